// Each press of a room's walk through the stage: the hit test, the room's handler, the
// sound match, the step tables and the record; the tutorial (tests/walks/room1.walk) and
// the heaviest room (the secret room, tests/walks/roomSpecial1.walk). The room is
// brought to the state before the press by the walk itself; only the press is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "RealRoom.h"
#include "WalkLines.h"
#include "Walker.h"

using namespace qg;

namespace {

void timePress(benchmark::State& state, const std::string& prefix, int presses) {
  std::vector<double> times;
  for (auto _ : state) {
    RealRoom::prepare();
    double seconds = 0;
    {
      Walker walker;
      walker.replayCheck = false;
      int seen = 0;
      walker.press = [&](const std::function<void()>& press) {
        if (++seen != presses) return press();
        const auto start = std::chrono::steady_clock::now();
        press();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      };
      auto result = walker.run(prefix);
      if (!result.ok) state.SkipWithError(result.reason.c_str());
    }
    RealRoom::finish();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) state.counters["median_us"] = times[times.size() / 2] * 1e6;
}

// One benchmark a press, named by its number and its line of the walk.
void registerPresses(const std::string& walkName, const char* label, int iterations) {
  std::istringstream in(RealRoom::walkScript(walkName));
  std::string prefix;
  int presses = 0;
  for (std::string line; std::getline(in, line);) {
    prefix += line + "\n";
    if (!isPress(line)) continue;
    ++presses;
    char name[64];
    std::snprintf(name, sizeof name, "BM_%sPress/%03d:", label, presses);
    benchmark::RegisterBenchmark((name + trimmed(line)).c_str(), timePress, prefix, presses)
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMicrosecond);
  }
}

const bool registered = [] {
  registerPresses("room1", "Room1Tutorial", 15);
  registerPresses("roomSpecial1", "SecretRoom", 7);  // its later presses replay a long walk
  return true;
}();

}  // namespace
