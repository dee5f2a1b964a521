// Peak memory of playing room 1: the whole tutorial walk with every frame drawn by the
// software canvas, then its record replayed, the room's pictures not shown yet decoded
// after every press as the window's idle time decodes them. The figure is the process's
// peak resident size (this program only: no window, no GPU driver, no textures), read
// from the system.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "RealRoom.h"
#include "Walker.h"
#include "runtime/BitmapData.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlRasterizer.h"

using namespace qg;

namespace {

void BM_PeakMemoryPlayingRoom1(benchmark::State& state) {
  double heap = 0;
  for (auto _ : state) {
    RealRoom::prepare();
    {
      Walker walker;
      walker.press = [&](const std::function<void()>& press) {
        press();
        benchmark::DoNotOptimize(rt::sdl::SdlRasterizer::drawStage(rt::Runtime::get().stage()));
        rt::BitmapData::makeWaiting(std::chrono::steady_clock::now() + std::chrono::hours(1));
        heap = std::max(heap, static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0));
      };
      auto result = walker.run(RealRoom::walkScript("room1"));
      if (!result.ok) state.SkipWithError(result.reason.c_str());
    }
    RealRoom::finish();
  }
  state.counters["peak_rss_MB"] = RealRoom::peakResidentMegabytes();
  state.counters["peak_heap_MB"] = heap;
}
BENCHMARK(BM_PeakMemoryPlayingRoom1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
