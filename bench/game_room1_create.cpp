// Room 1 built by the game with its placeholder package, up to the ready callback and
// on stage (where the skin styles its parts); and the same with its first frame drawn
// on the software canvas, where its pictures are decoded.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "RealRoom.h"
#include "escapes/Room.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SoftwareCanvas.h"

using namespace qg;

namespace {

void BM_CreateRoom1WithPackage(benchmark::State& state) {
  RealRoom::prepare();
  for (auto _ : state) {
    auto room = RealRoom::create(1);
    benchmark::DoNotOptimize(room.get());
    state.PauseTiming();
    RealRoom::dispose(room);
    state.ResumeTiming();
  }
  RealRoom::finish();
}
BENCHMARK(BM_CreateRoom1WithPackage)->Unit(benchmark::kMillisecond);

void BM_CreateRoom1AndDrawItsFirstFrame(benchmark::State& state) {
  RealRoom::prepare();
  rt::sdl::SoftwareCanvas canvas{960, 640};
  for (auto _ : state) {
    auto room = RealRoom::create(1);
    rt::sdl::DisplayRenderer renderer{canvas.renderer()};
    renderer.drawStage(rt::Runtime::get().stage(), rt::Matrix{});
    SDL_RenderFlush(canvas.renderer());
    state.PauseTiming();
    RealRoom::dispose(room);
    state.ResumeTiming();
  }
  RealRoom::finish();
}
BENCHMARK(BM_CreateRoom1AndDrawItsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
