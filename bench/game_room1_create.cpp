// Room 1 built by the game with its placeholder package, up to the ready callback and
// on stage (where the skin styles its parts).
#include <benchmark/benchmark.h>

#include "RealRoom.h"
#include "escapes/Room.h"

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

}  // namespace
