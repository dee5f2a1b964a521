// A room built by the game with its placeholder package, up to the ready callback and
// on stage (where the skin styles its parts); and the same with its first frame drawn
// on the software canvas, where its pictures are decoded. Room 1 and the heaviest room
// (the secret room, 666).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "RealRoom.h"
#include "escapes/Room.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SoftwareCanvas.h"

using namespace qg;

namespace {

void BM_CreateRoomWithPackage(benchmark::State& state, int number) {
  RealRoom::prepare();
  for (auto _ : state) {
    auto room = RealRoom::create(number);
    benchmark::DoNotOptimize(room.get());
    state.PauseTiming();
    RealRoom::dispose(room);
    state.ResumeTiming();
  }
  RealRoom::finish();
}
BENCHMARK_CAPTURE(BM_CreateRoomWithPackage, Room1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateRoomWithPackage, SecretRoom, 666)->Unit(benchmark::kMillisecond);

void BM_CreateRoomAndDrawItsFirstFrame(benchmark::State& state, int number) {
  RealRoom::prepare();
  rt::sdl::SoftwareCanvas canvas{960, 640};
  for (auto _ : state) {
    auto room = RealRoom::create(number);
    auto renderer = std::make_unique<rt::sdl::DisplayRenderer>(canvas.renderer());
    renderer->drawStage(rt::Runtime::get().stage(), rt::Matrix{});
    SDL_RenderFlush(canvas.renderer());
    state.PauseTiming();
    renderer.reset();  // its textures go untimed, with the room
    RealRoom::dispose(room);
    state.ResumeTiming();
  }
  RealRoom::finish();
}
BENCHMARK_CAPTURE(BM_CreateRoomAndDrawItsFirstFrame, Room1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateRoomAndDrawItsFirstFrame, SecretRoom, 666)->Unit(benchmark::kMillisecond);

}  // namespace
