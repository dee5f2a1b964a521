// A drawn frame of a real room on the software canvas, drawn as the window draws (one
// renderer kept from frame to frame, with its textures): the main view at rest, and
// the first frame after each scene change (into a close-up and back), for room 1 and
// the heaviest room (the secret room: the most pictures and pixels); and the frames of
// room 1's exit zoom. And every room's heaviest scene at rest, met along its walk,
// against the raw copy of the same pictures ("over_copy", goal: at most 2).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "RealRoom.h"
#include "Walker.h"
#include "core/Configuration.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/IdleSlice.h"
#include "runtime/sdl/SoftwareCanvas.h"
#include "util/Duration.h"

using namespace qg;

namespace {

struct Screen {
  rt::sdl::SoftwareCanvas canvas{960, 640};
  rt::sdl::DisplayRenderer renderer{canvas.renderer()};

  // One turn of the loop and the stage drawn, whole: a frame that changed in a few places
  // only is drawn only there, which bench_game_idle_cpu sees.
  void frame() {
    rt::Runtime::get().advance(16);
    renderer.forgetFrame();
    renderer.drawStage(rt::Runtime::get().stage(), rt::Matrix{});
    renderer.endFrame();
    SDL_RenderFlush(canvas.renderer());
  }
};

// A room's walk played up to its first way back (in room 1: the well's task done).
std::unique_ptr<Walker> played(const std::string& walkName) {
  RealRoom::prepare();
  auto walker = std::make_unique<Walker>();
  walker->replayCheck = false;
  const std::string walk = RealRoom::walkScript(walkName);
  auto result = walker->run(walk.substr(0, walk.find("\nback\n") + 6));
  if (!result.ok) throw std::runtime_error(result.reason);
  return walker;
}

void BM_FrameAtRest(benchmark::State& state, const char* walkName) {
  auto walker = played(walkName);
  Screen screen;
  screen.frame();  // the textures of the view are made
  for (auto _ : state) screen.frame();
  walker.reset();
  RealRoom::finish();
}
BENCHMARK_CAPTURE(BM_FrameAtRest, Room1, "room1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameAtRest, SecretRoom, "roomSpecial1")->Unit(benchmark::kMillisecond);

void BM_FirstFrameAfterSceneChange(benchmark::State& state, const char* walkName, const char* closeUp) {
  auto walker = played(walkName);
  const auto& room = walker->room();
  Screen screen;
  screen.frame();
  auto into = RealRoom::object(*room, closeUp);
  bool inside = false;
  for (auto _ : state) {
    state.PauseTiming();
    const int depth = room->sceneStack()->sceneRecordCount();
    if (inside)
      RealRoom::click(*room->backButton());
    else
      RealRoom::click(*into);
    inside = !inside;
    state.ResumeTiming();
    screen.frame();
    state.PauseTiming();
    RealRoom::settle();
    if (room->sceneStack()->sceneRecordCount() == depth) state.SkipWithError("the scene did not change");
    screen.frame();
    state.ResumeTiming();
  }
  walker.reset();
  RealRoom::finish();
}
BENCHMARK_CAPTURE(BM_FirstFrameAfterSceneChange, Room1, "room1", "Room1Main.horse")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrameAfterSceneChange, SecretRoom, "roomSpecial1", "RoomSpecial1Main.wallSide")
    ->Unit(benchmark::kMillisecond);

// The processor time of this thread so far: a slice's own cost, whatever the machine's
// load took from it.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The first frame of a close-up not shown before, the room open a moment before it: with
// the idle time the window gives between frames (a slice a frame in which the pictures
// of the scenes on show and one step away, decoded off the frame thread, are made
// textures; `worst_slice_ms` the longest slice, `worst_slice_cpu_ms` the most processor
// time one took), and without it, when that frame decodes and uploads its own.
void BM_FirstFrameOfSceneNotSeen(benchmark::State& state, const char* walkName, const char* closeUp) {
  const bool idle = state.range(0) != 0;
  double worstSlice = 0, worstSliceCpu = 0;
  for (auto _ : state) {
    auto walker = played(walkName);
    const auto& room = walker->room();
    double seconds = 0;
    {
      Screen screen;
      rt::sdl::IdleSlice slice(screen.renderer);
      for (int frame = 0; frame < 120; ++frame) {  // two seconds, at the window's pace
        const auto began = std::chrono::steady_clock::now();
        screen.frame();
        if (idle) {
          const double cpuStart = threadCpuSeconds();
          const auto sliceStart = std::chrono::steady_clock::now();
          slice.run(rt::Runtime::get().stage(), sliceStart + std::chrono::milliseconds(4));
          worstSlice =
              std::max(worstSlice,
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - sliceStart).count());
          worstSliceCpu = std::max(worstSliceCpu, threadCpuSeconds() - cpuStart);
        }
        std::this_thread::sleep_until(began + std::chrono::microseconds(16667));
      }
      const int depth = room->sceneStack()->sceneRecordCount();
      RealRoom::click(*RealRoom::object(*room, closeUp));
      const auto start = std::chrono::steady_clock::now();
      screen.frame();
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      RealRoom::settle();
      if (room->sceneStack()->sceneRecordCount() == depth) state.SkipWithError("the scene did not change");
    }
    walker.reset();
    RealRoom::finish();
    state.SetIterationTime(seconds);
  }
  if (idle) {
    state.counters["worst_slice_ms"] = worstSlice * 1e3;
    state.counters["worst_slice_cpu_ms"] = worstSliceCpu * 1e3;
  }
}
// Without and with the idle time, each run a fresh room (a whole walk), so few runs.
void withAndWithoutIdle(benchmark::internal::Benchmark* b) {
  b->ArgName("idle")->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_FirstFrameOfSceneNotSeen, Room1, "room1", "Room1Main.horse")->Apply(withAndWithoutIdle);
BENCHMARK_CAPTURE(BM_FirstFrameOfSceneNotSeen, SecretRoom, "roomSpecial1", "RoomSpecial1Main.wallSide")
    ->Apply(withAndWithoutIdle);

// Each frame of the zoom onto the exit after the tutorial's last press, with the
// animations a player can switch on, until the zoom ends; the time is the mean frame,
// `worst_ms` the slowest.
void BM_Room1ExitZoomFrames(benchmark::State& state) {
  const std::string walk = RealRoom::walkScript("room1");
  const std::string lastPress = "click Room1Horse.saddle\n";
  const std::string script = walk.substr(0, walk.rfind(lastPress) + lastPress.size());
  std::istringstream lines(script);
  int pressesInScript = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    pressesInScript += verb == "click" || verb == "item" || verb == "back" || verb == "tap" || verb == "drag";
  }
  std::vector<double> frames;
  for (auto _ : state) {
    RealRoom::prepare();
    Configuration::expensiveAnimation = true;  // else the zoom is a still pose
    const int zoomFrames = int(Duration::outro() * 1000 / 16) + 1;
    double seconds = 0;
    int drawn = 0;
    {
      Screen screen;
      Walker walker;
      walker.replayCheck = false;
      int presses = 0;
      walker.press = [&](const std::function<void()>& press) {
        press();
        screen.frame();  // every scene is drawn as it is shown, as in the window
        if (++presses != pressesInScript) return;
        for (; drawn < zoomFrames; ++drawn) {
          const auto start = std::chrono::steady_clock::now();
          screen.frame();
          const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          seconds += t;
          frames.push_back(t);
        }
      };
      auto result = walker.run(script);
      if (!result.ok) state.SkipWithError(result.reason.c_str());
      if (result.ok && drawn == 0) state.SkipWithError("the last press was not seen");
    }
    RealRoom::finish();
    state.SetIterationTime(drawn ? seconds / drawn : 0);
  }
  if (!frames.empty()) state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end()) * 1e3;
}
BENCHMARK(BM_Room1ExitZoomFrames)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The pictures a frame shows, each copied unturned into its bounds (the part of it on
// the screen), nothing else: what showing them costs at the least.
struct RawCopy {
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect from;
    SDL_FRect to;
  };
  std::vector<Copy> copies;

  void collect(rt::sdl::DisplayRenderer& renderer, const rt::DisplayObject& node, const rt::Matrix& parent) {
    if (!node.visible() || node.alpha() <= 0) return;
    const rt::Matrix m = parent * node.localMatrix();
    if (const auto* bitmap = dynamic_cast<const rt::Bitmap*>(&node)) {
      const rt::BitmapDataPtr& data = bitmap->bitmapData();
      if (data && !data->empty())
        if (SDL_Texture* t = renderer.textures().get(data, rt::sdl::TextureCache::Form::Plain)) {
          const rt::Rectangle r = m.applyToRect({0, 0, double(data->width()), double(data->height())});
          const double x0 = std::max(r.x, 0.0), y0 = std::max(r.y, 0.0), x1 = std::min(r.x + r.width, 960.0),
                       y1 = std::min(r.y + r.height, 640.0);
          if (x1 > x0 && y1 > y0) {
            const double sx = data->width() / r.width, sy = data->height() / r.height;
            const SDL_Rect from{int((x0 - r.x) * sx), int((y0 - r.y) * sy),
                                std::max(1, int(std::ceil((x1 - x0) * sx))),
                                std::max(1, int(std::ceil((y1 - y0) * sy)))};
            copies.push_back({t, from, {float(x0), float(y0), float(x1 - x0), float(y1 - y0)}});
          }
        }
    }
    for (const auto& child : node.children()) collect(renderer, *child, m);
  }
  void draw(SDL_Renderer* r) const {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const auto& c : copies) SDL_RenderCopyF(r, c.texture, &c.from, &c.to);
    SDL_RenderFlush(r);
  }
};

template <class F>
double medianSeconds(int runs, F&& f) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[size_t(runs / 2)];
}

// Along the room's whole walk, after each press once everything has settled: a frame of
// the screen at rest (the third drawn, so what is kept from frame to frame is kept),
// and the raw copy of its pictures. The time is the heaviest such frame; `raw_ms` its
// raw copy, `over_copy` the one over the other, `press` where in the walk it was.
void BM_HeaviestSceneAtRest(benchmark::State& state, const char* walkName) {
  for (auto _ : state) {
    RealRoom::prepare();
    double worst = 0, worstRaw = 0;
    int presses = 0, worstPress = 0;
    {
      Screen screen;
      Walker walker;
      walker.replayCheck = false;
      walker.press = [&](const std::function<void()>& press) {
        press();
        ++presses;
        RealRoom::settle();
        for (int i = 0; i < 3; ++i) screen.frame();
        const double tree = medianSeconds(5, [&] { screen.frame(); });
        RawCopy raw;
        raw.collect(screen.renderer, rt::Runtime::get().stage(), rt::Matrix{});
        raw.draw(screen.canvas.renderer());  // its textures made
        const double copy = medianSeconds(5, [&] { raw.draw(screen.canvas.renderer()); });
        if (tree > worst) {
          worst = tree;
          worstRaw = copy;
          worstPress = presses;
        }
      };
      auto result = walker.run(RealRoom::walkScript(walkName));
      if (!result.ok) state.SkipWithError(result.reason.c_str());
    }
    RealRoom::finish();
    state.SetIterationTime(worst);
    state.counters["raw_ms"] = worstRaw * 1e3;
    state.counters["over_copy"] = worstRaw > 0 ? worst / worstRaw : 0;
    state.counters["press"] = worstPress;
  }
}
#define HEAVIEST(name)                                   \
  BENCHMARK_CAPTURE(BM_HeaviestSceneAtRest, name, #name) \
      ->UseManualTime()                                  \
      ->Iterations(1)                                    \
      ->Unit(benchmark::kMillisecond)
HEAVIEST(room1);
HEAVIEST(room2);
HEAVIEST(room3);
HEAVIEST(room4);
HEAVIEST(room5);
HEAVIEST(room6);
HEAVIEST(room7);
HEAVIEST(room8);
HEAVIEST(room9);
HEAVIEST(room10);
HEAVIEST(room11);
HEAVIEST(room12);
HEAVIEST(room13);
HEAVIEST(room14);
HEAVIEST(room15);
HEAVIEST(roomSpecial1);

}  // namespace
