// Drawing a 500-picture scene with the software renderer: through the display tree,
// and as raw SDL_RenderCopy calls on the same textures. "tree_over_raw" is the tree's
// overhead (goal: at most 1.3). And a heavy turned scene at rest (a large turned
// picture, turned rings and tiles, under a transparent close-up's veil) against the
// raw copy of the same pictures unturned: "turned_over_copy" (goal: at most 2).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Log.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SoftwareCanvas.h"

namespace {
constexpr int PICTURES = 500, GROUPS = 10, SIZE = 32;

struct Scene {
  rt::sdl::SoftwareCanvas canvas{960, 640};
  rt::sdl::DisplayRenderer renderer{canvas.renderer()};
  rt::StagePtr stage = std::make_shared<rt::Stage>(960, 640);
  std::vector<rt::BitmapPtr> pictures;
  std::vector<SDL_Texture*> textures;
  std::vector<SDL_FRect> places;

  Scene() {
    rt::Log::setQuiet(true);
    for (int g = 0; g < GROUPS; ++g) {
      auto group = rt::DisplayObject::create<rt::Sprite>();
      group->setX(g * 90);
      stage->addChild(group);
      for (int i = 0; i < PICTURES / GROUPS; ++i) {
        int n = g * (PICTURES / GROUPS) + i;
        auto data =
            std::make_shared<rt::BitmapData>(SIZE, SIZE, 0xC0000000u | uint32_t(n * 2654435761u & 0xFFFFFF));
        auto b = rt::DisplayObject::create<rt::Bitmap>(data);
        b->setX((i % 5) * 18);
        b->setY((i / 5) * 60 + (n % 3) * 5);
        group->addChild(b);
        pictures.push_back(b);
        places.push_back({float(g * 90 + b->x()), float(b->y()), SIZE, SIZE});
      }
    }
    drawTree();  // uploads every texture once
    for (auto& p : pictures)
      textures.push_back(renderer.textures().get(p->bitmapData(), rt::sdl::TextureCache::Form::Plain));
  }
  void drawTree() {
    renderer.forgetFrame();  // whole, as the first frame of a scene
    renderer.drawStage(*stage, rt::Matrix{});
    renderer.endFrame();
    SDL_RenderFlush(canvas.renderer());
  }
  void drawRaw() {
    SDL_Renderer* r = canvas.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderFillRect(r, nullptr);
    for (size_t i = 0; i < textures.size(); ++i) SDL_RenderCopyF(r, textures[i], nullptr, &places[i]);
    SDL_RenderFlush(r);
  }
};

Scene& scene() {
  static Scene* s = new Scene();
  return *s;
}

void BM_DisplayTree500(benchmark::State& state) {
  for (auto _ : state) scene().drawTree();
}
BENCHMARK(BM_DisplayTree500)->Unit(benchmark::kMicrosecond);

void BM_RawRenderCopy500(benchmark::State& state) {
  for (auto _ : state) scene().drawRaw();
}
BENCHMARK(BM_RawRenderCopy500)->Unit(benchmark::kMicrosecond);

// The tree and the raw copies in one loop, so the ratio compares like with like.
template <class SceneType>
void treeOverRaw(benchmark::State& state, SceneType& drawn, const char* counter) {
  using Clock = std::chrono::steady_clock;
  Clock::duration tree{}, raw{};
  for (auto _ : state) {
    auto a = Clock::now();
    drawn.drawTree();
    auto b = Clock::now();
    drawn.drawRaw();
    raw += Clock::now() - b;
    tree += b - a;
  }
  state.counters[counter] = raw.count() > 0 ? double(tree.count()) / double(raw.count()) : 0;
}

void BM_TreeOverRaw(benchmark::State& state) {
  treeOverRaw(state, scene(), "tree_over_raw");
}
BENCHMARK(BM_TreeOverRaw)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// As a minigame lays out a rotator, rings and tiles at rest, with a close-up's veil on top.
struct TurnedScene {
  rt::sdl::SoftwareCanvas canvas{960, 640};
  rt::sdl::DisplayRenderer renderer{canvas.renderer()};
  rt::StagePtr stage = std::make_shared<rt::Stage>(960, 640);
  std::vector<rt::BitmapPtr> pictures;
  std::vector<SDL_Texture*> textures;
  std::vector<SDL_FRect> places;

  void add(int w, int h, uint32_t argb, double x, double y, double rotation) {
    auto b = rt::DisplayObject::create<rt::Bitmap>(std::make_shared<rt::BitmapData>(w, h, argb));
    b->setX(x);
    b->setY(y);
    b->setRotation(rotation);
    stage->addChild(b);
    pictures.push_back(b);
    places.push_back({float(x), float(y), float(w), float(h)});
  }
  TurnedScene() {
    rt::Log::setQuiet(true);
    add(960, 640, 0xFF203040, 0, 0, 0);        // the backdrop
    add(420, 420, 0xC080A0C0, 480, 80, -120);  // the rotator
    for (int i = 0; i < 3; ++i)
      add(300 - i * 70, 300 - i * 70, 0xA0C08040, 200 + i * 20, 150, 35.0 * (i + 1));
    for (int i = 0; i < 12; ++i)
      add(64, 64, 0xFF40C080, 80 + (i % 6) * 130, 480 + (i / 6) * 70, 15.0 * i + 7);
    auto veil = rt::DisplayObject::create<rt::Sprite>();
    veil->graphics().beginFill(0x000000, 0.54);
    veil->graphics().drawRect(0, 0, 960, 640);
    stage->addChild(veil);
    auto closeUp =
        rt::DisplayObject::create<rt::Bitmap>(std::make_shared<rt::BitmapData>(400, 300, 0xE0E0C0A0));
    closeUp->setX(280);
    closeUp->setY(170);
    stage->addChild(closeUp);
    pictures.push_back(closeUp);
    places.push_back({280, 170, 400, 300});
    for (int i = 0; i < 3; ++i) drawTree();  // at rest: whatever is kept is made
    for (auto& p : pictures)
      textures.push_back(renderer.textures().get(p->bitmapData(), rt::sdl::TextureCache::Form::Plain));
  }
  void drawTree() {
    renderer.forgetFrame();  // whole, as the first frame of a scene
    renderer.drawStage(*stage, rt::Matrix{});
    renderer.endFrame();
    SDL_RenderFlush(canvas.renderer());
  }
  // The same pictures copied unturned, the veil as one blended fill.
  void drawRaw() {
    SDL_Renderer* r = canvas.renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (size_t i = 0; i + 1 < textures.size(); ++i) SDL_RenderCopyF(r, textures[i], nullptr, &places[i]);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 138);
    SDL_RenderFillRect(r, nullptr);
    SDL_RenderCopyF(r, textures.back(), nullptr, &places.back());
    SDL_RenderFlush(r);
  }
};

TurnedScene& turnedScene() {
  static TurnedScene* s = new TurnedScene();
  return *s;
}

void BM_TurnedSceneAtRest(benchmark::State& state) {
  for (auto _ : state) turnedScene().drawTree();
}
BENCHMARK(BM_TurnedSceneAtRest)->Unit(benchmark::kMicrosecond);

void BM_TurnedSceneOverCopy(benchmark::State& state) {
  treeOverRaw(state, turnedScene(), "turned_over_copy");
}
BENCHMARK(BM_TurnedSceneOverCopy)->Unit(benchmark::kMicrosecond);
}  // namespace
