// Peak memory of playing room 1: the whole tutorial walk with every frame drawn by the
// software canvas, then its record replayed, the pictures of the scenes on show and
// one step away decoded after every press as the window's idle time decodes them. The figure is the process's
// peak resident size (this program only: no window, no GPU driver, no textures), read
// from the system.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>

#include "RealRoom.h"
#include "Walker.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlRasterizer.h"

using namespace qg;

// jemalloc's statistics where the program runs on it (as the game does), else glibc's.
extern "C" int mallctl(const char* name, void* old, size_t* oldLength, void* value, size_t length)
    __attribute__((weak));

namespace {

double heapInUseMegabytes() {
  if (mallctl) {
    uint64_t epoch = 1;
    size_t length = sizeof epoch;
    mallctl("epoch", &epoch, &length, &epoch, length);  // refreshes the figures
    size_t allocated = 0;
    length = sizeof allocated;
    if (mallctl("stats.allocated", &allocated, &length, nullptr, 0) == 0)
      return static_cast<double>(allocated) / (1024.0 * 1024.0);
  }
  return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_PeakMemoryPlayingRoom1(benchmark::State& state) {
  double heap = 0;
  for (auto _ : state) {
    RealRoom::prepare();
    {
      Walker walker;
      walker.press = [&](const std::function<void()>& press) {
        press();
        benchmark::DoNotOptimize(rt::sdl::SdlRasterizer::drawStage(rt::Runtime::get().stage()));
        auto& keeper = rt::PictureKeeper::shared();
        keeper.idle(rt::Runtime::get().stage(), std::chrono::steady_clock::now() + std::chrono::hours(1));
        keeper.waitForWorker();
        heap = std::max(heap, heapInUseMegabytes());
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
