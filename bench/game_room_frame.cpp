// A drawn frame of a real room on the software canvas, drawn as the window draws (one
// renderer kept from frame to frame, with its textures): the main view at rest, and
// the first frame after each scene change (into a close-up and back), for room 1 and
// the heaviest room (the secret room: the most pictures and pixels); and the frames of
// room 1's exit zoom.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "RealRoom.h"
#include "Walker.h"
#include "core/Configuration.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SoftwareCanvas.h"
#include "util/Duration.h"

using namespace qg;

namespace {

struct Screen {
  rt::sdl::SoftwareCanvas canvas{960, 640};
  rt::sdl::DisplayRenderer renderer{canvas.renderer()};

  // One turn of the loop and the stage drawn.
  void frame() {
    rt::Runtime::get().advance(16);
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

// The first frame of a close-up not shown before, the room open a moment before it: with
// the idle time the window gives between frames (a slice a frame in which the pictures
// of the scenes on show and one step away, decoded off the frame thread, are made
// textures), and without it, when that frame decodes and uploads its own.
void BM_FirstFrameOfSceneNotSeen(benchmark::State& state, const char* walkName, const char* closeUp) {
  const bool idle = state.range(0) != 0;
  for (auto _ : state) {
    auto walker = played(walkName);
    const auto& room = walker->room();
    double seconds = 0;
    {
      Screen screen;
      for (int frame = 0; frame < 120; ++frame) {  // two seconds
        screen.frame();
        if (idle)
          rt::PictureKeeper::shared().idle(
              rt::Runtime::get().stage(), std::chrono::steady_clock::now() + std::chrono::milliseconds(4),
              [&](const rt::BitmapDataPtr& picture) { screen.renderer.prepare(picture); },
              [&](const rt::BitmapData& picture) { return screen.renderer.textures().holds(picture); });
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

}  // namespace
