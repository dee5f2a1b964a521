// Each press of the tutorial's walk (tests/walks/room1.walk) as the game makes it: the
// room opened by the shell's room session, which saves the room's record at every input,
// and the sounds played by the SDL mixer (on its dummy driver, so the clips are really
// decoded and mixed). The saves go to a folder on the disk (the build's) or to one in
// memory (/dev/shm). The room is brought to the state before the press by the walk
// itself, at once, so the writer may still be busy with the save of the press before (a
// burst, the hardest case); only the press is timed, on the frame thread, its save
// included.
//
// Beside them, in the same run, their floor: the same walk through the walk runner's own
// path (no session, no save, sounds recorded, not mixed), as bench_game_room_clicks plays
// it.
//
// Each press is timed twice: on the clock (`median_us`) and in the frame thread's own CPU
// time (`cpu_median_us`), which leaves out the moments another program of a busy machine
// held the core.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RealRoom.h"
#include "WalkLines.h"
#include "WalkSetup.h"
#include "Walker.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlSoundManager.h"
#include "shell/RoomSession.h"

using namespace qg;
namespace fs = std::filesystem;

namespace {

constexpr double GOAL_US = 20;

// How the room is played: its floor, or through its session with the saves on the disk
// (a folder of the build) or in memory (/dev/shm), the mixer on.
enum class Way { FLOOR, DISK, MEMORY };

const char* nameOf(Way way) {
  return way == Way::FLOOR ? "floor" : way == Way::DISK ? "disk" : "memory";
}

std::string storageFor(Way way) {
  const fs::path base = way == Way::MEMORY ? fs::path("/dev/shm") : fs::path(QG_BINARY_DIR);
  return (base / ("qg-bench-saves-" + std::to_string(::getpid()))).string();
}

double threadSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The game as it runs a room: fresh saves, the mixer on its dummy driver (none: the
// floor's recorded sounds).
rt::sdl::SdlSoundManager* prepareGame(benchmark::State& state, const std::string& storage,
                                      bool mixed = true) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::remove_all(storage);
  WalkSetup::prepare(QG_BINARY_DIR, storage);
  rt::Log::setQuiet(true);
  rt::Runtime::get().setSoundManager(std::make_unique<rt::RecordingSoundManager>());  // the last one closes
  if (!mixed) return nullptr;
  auto mixer = std::make_unique<rt::sdl::SdlSoundManager>();
  if (!mixer->audible()) state.SkipWithError("the mixer did not open on its dummy driver");
  auto* sound = mixer.get();
  rt::Runtime::get().setSoundManager(std::move(mixer));
  return sound;
}

struct PressTimes {
  std::map<int, std::vector<double>> wall, cpu;  // press number -> seconds, one an iteration
  int effects = 0;                               // sounds the mixer played on the way
};

// Plays the script its way; times press `only` (0: every press).
void playTimed(benchmark::State& state, const std::string& script, int only, Way way, PressTimes& times) {
  const std::string storage = storageFor(way);
  auto* sound = prepareGame(state, storage, way != Way::FLOOR);
  {
    std::unique_ptr<RoomSession> session;
    Walker walker;
    walker.replayCheck = false;
    if (way != Way::FLOOR)
      walker.open = [&](int number) {
        session = std::make_unique<RoomSession>(number, RoomSession::Hooks{});
        session->open(rt::Runtime::get().stage(), {});
        for (int i = 0; i < 100 && !session->room(); ++i) rt::Runtime::get().advance(16);
        return session->room();
      };
    int seen = 0;
    walker.press = [&](const std::function<void()>& press) {
      ++seen;
      if (only && seen != only) return press();
      const double cpu = threadSeconds();
      const auto start = std::chrono::steady_clock::now();
      press();
      times.wall[seen].push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      times.cpu[seen].push_back(threadSeconds() - cpu);
    };
    auto result = walker.run(script);
    if (!result.ok) state.SkipWithError(result.reason.c_str());
    if (sound) times.effects = sound->effectsStarted();
    session.reset();  // its last save on the disk
  }
  RealRoom::finish();
  fs::remove_all(storage);
}

// One press of the walk, its walk replayed to it each time.
void timePress(benchmark::State& state, const std::string& prefix, int press, Way way) {
  PressTimes times;
  for (auto _ : state) {
    playTimed(state, prefix, press, way, times);
    state.SetIterationTime(times.wall[press].back());
  }
  state.counters["median_us"] = median(times.wall[press]) * 1e6;
  state.counters["cpu_median_us"] = median(times.cpu[press]) * 1e6;
  state.counters["effects"] = times.effects;
}

// What the presses of one way came to, from each press's medians.
struct WalkFigures {
  int over = 0, overCpu = 0;
  double worst = 0, worstCpu = 0, sum = 0;
};

WalkFigures figuresOf(const PressTimes& times) {
  WalkFigures f;
  for (const auto& [press, wall] : times.wall) {
    const double m = median(wall) * 1e6, c = median(times.cpu.at(press)) * 1e6;
    f.over += m > GOAL_US;
    f.overCpu += c > GOAL_US;
    f.worst = std::max(f.worst, m);
    f.worstCpu = std::max(f.worstCpu, c);
    f.sum += m;
  }
  return f;
}

// The seconds of the presses timed by the latest walk.
double latestWalkSeconds(const PressTimes& times, size_t before) {
  double seconds = 0;
  for (const auto& [press, wall] : times.wall)
    if (wall.size() > before) seconds += wall.back();
  return seconds;
}

size_t walksTimed(const PressTimes& times) {
  return times.wall.empty() ? 0 : times.wall.begin()->second.size();
}

// The whole walk at once, every press timed: how many presses are over the goal.
void timeWalk(benchmark::State& state, Way way) {
  const std::string script = RealRoom::walkScript("room1");
  PressTimes times;
  for (auto _ : state) {
    const size_t before = walksTimed(times);
    playTimed(state, script, 0, way, times);
    state.SetIterationTime(latestWalkSeconds(times, before));
  }
  if (std::getenv("QG_PRESS_TABLE"))  // each press's medians, clock and CPU, to stderr
    for (const auto& [press, wall] : times.wall)
      std::fprintf(stderr, "%d %.1f %.1f\n", press, median(wall) * 1e6, median(times.cpu[press]) * 1e6);
  const WalkFigures f = figuresOf(times);
  state.counters["presses"] = double(times.wall.size());
  state.counters["over_20us"] = f.over;
  state.counters["worst_us"] = f.worst;
  state.counters["all_us"] = f.sum;
  state.counters["cpu_over_20us"] = f.overCpu;
  state.counters["cpu_worst_us"] = f.worstCpu;
  state.counters["effects"] = times.effects;
}

// The three ways in turn, one walk of each an iteration: on a machine whose speed
// wanders from minute to minute, each way's medians come from the same moments, so
// they can be set side by side.
void timeWalksInTurn(benchmark::State& state) {
  const std::string script = RealRoom::walkScript("room1");
  std::map<Way, PressTimes> times;
  for (auto _ : state) {
    double seconds = 0;
    for (Way way : {Way::FLOOR, Way::DISK, Way::MEMORY}) {
      const size_t before = walksTimed(times[way]);
      playTimed(state, script, 0, way, times[way]);
      seconds += latestWalkSeconds(times[way], before);
    }
    state.SetIterationTime(seconds);
  }
  for (const auto& [way, pressTimes] : times) {
    const WalkFigures f = figuresOf(pressTimes);
    const std::string name = nameOf(way);
    state.counters[name + "_over_20us"] = f.over;
    state.counters[name + "_worst_us"] = f.worst;
    state.counters[name + "_all_us"] = f.sum;
  }
}
BENCHMARK(timeWalksInTurn)
    ->Name("BM_Room1SavedWalksInTurn")
    ->UseManualTime()
    ->Iterations(31)
    ->Unit(benchmark::kMicrosecond);

// Opening the room through its session, up to the ready room on the stage: its package,
// its scenes styled, its clips given to the decoding thread (which no press does now).
void BM_Room1OpenWithItsClips(benchmark::State& state) {
  const std::string storage = storageFor(Way::MEMORY);
  size_t clips = 0;
  for (auto _ : state) {
    auto* sound = prepareGame(state, storage);
    const auto start = std::chrono::steady_clock::now();
    RoomSession session(1, {});
    session.open(rt::Runtime::get().stage(), {});
    for (int i = 0; i < 100 && !session.room(); ++i) rt::Runtime::get().advance(16);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!session.room()) state.SkipWithError("room 1 did not open");
    sound->waitForClips();  // decoded on the sound manager's own thread meanwhile
    clips = sound->clipsDecoded();
    session.close();
    RealRoom::finish();
  }
  fs::remove_all(storage);
  state.counters["clips"] = double(clips);
}
BENCHMARK(BM_Room1OpenWithItsClips)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void registerAll(Way way) {
  const char* folder = nameOf(way);
  benchmark::RegisterBenchmark((std::string("BM_Room1SavedWalk/") + folder).c_str(), timeWalk, way)
      ->UseManualTime()
      ->Iterations(31)
      ->Unit(benchmark::kMicrosecond);
  std::istringstream in(RealRoom::walkScript("room1"));
  std::string prefix;
  int presses = 0;
  for (std::string line; std::getline(in, line);) {
    prefix += line + "\n";
    if (!isPress(line)) continue;
    ++presses;
    char name[64];
    std::snprintf(name, sizeof name, "BM_Room1SavedPress/%s/%03d:", folder, presses);
    benchmark::RegisterBenchmark((name + trimmed(line)).c_str(), timePress, prefix, presses, way)
        ->UseManualTime()
        ->Iterations(15)
        ->Unit(benchmark::kMicrosecond);
  }
}

const bool registered = [] {
  for (Way way : {Way::FLOOR, Way::DISK, Way::MEMORY}) registerAll(way);
  return true;
}();

}  // namespace
