// Restoring a room: a real record replayed into a fresh room, as the shell does when the
// player comes back. The records are played through the walk runner: every walk of
// tests/walks as it stands, room 1 records of 50 to 800 inputs of two kinds (scene
// changes: into the horse's close-up and back; dial clicks on the chest's lock), and
// the heaviest room's (the secret room's) scene changes, into the wall's close-up and back.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "RealRoom.h"
#include "escapes/InputRecord.h"
#include "escapes/Room.h"

using namespace qg;

namespace {

int roomOf(const std::string& script) {
  return std::stoi(script.substr(script.find("room ") + 5));
}

void replay(benchmark::State& state, const std::function<std::string()>& scriptOf) {
  RealRoom::prepare();
  const std::string script = scriptOf();
  const std::vector<uint8_t> record = RealRoom::recordOf(script);
  const int number = roomOf(script);
  const auto inputs = InputRecord::readInputs(record).size();
  for (auto _ : state) {
    state.PauseTiming();
    auto room = RealRoom::create(number);
    state.ResumeTiming();
    room->loadFromReplay(record);
    state.PauseTiming();
    if (room->replay() != record) state.SkipWithError("the replay did not rebuild the record");
    RealRoom::dispose(room);
    state.ResumeTiming();
  }
  state.counters["inputs"] = static_cast<double>(inputs);
  state.counters["per_input"] = benchmark::Counter(static_cast<double>(state.iterations() * inputs),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  RealRoom::finish();
}

// A room's walk up to its first way back (in room 1: the well's task done), then into
// a close-up and back.
std::string sceneChanges(const std::string& walkName, const std::string& closeUp, int inputs) {
  const std::string walk = RealRoom::walkScript(walkName);
  std::string script = walk.substr(0, walk.find("\nback\n") + 6);
  const int before = static_cast<int>(InputRecord::readInputs(RealRoom::recordOf(script)).size());
  RealRoom::prepare();
  for (int i = before; i < inputs; i += 2) script += "click " + closeUp + "\nback\n";
  return script;
}

// Room 1 at its chest's lock, then the first dial turned round and round.
std::string dialClicks(int inputs) {
  const std::string walk = RealRoom::walkScript("room1");
  std::string script = walk.substr(0, walk.find("# The code:"));
  const int before = static_cast<int>(InputRecord::readInputs(RealRoom::recordOf(script)).size());
  RealRoom::prepare();
  for (int i = before; i < inputs; ++i) script += "click Room1Chest.lock1\n";
  return script;
}

// Twenty replays each: every one needs a fresh room, built (untimed) with its package.
const bool registered = [] {
  for (const char* walk : {"room1", "room5", "room9", "room13", "room15", "roomSpecial1"})
    benchmark::RegisterBenchmark((std::string("BM_ReplayWalkRecord/") + walk).c_str(), replay,
                                 [walk] { return RealRoom::walkScript(walk); })
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
  for (int inputs : {50, 100, 200, 400, 800}) {
    benchmark::RegisterBenchmark(("BM_ReplayRoom1SceneChanges/" + std::to_string(inputs)).c_str(), replay,
                                 [inputs] { return sceneChanges("room1", "Room1Main.horse", inputs); })
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_ReplayRoom1DialClicks/" + std::to_string(inputs)).c_str(), replay,
                                 [inputs] { return dialClicks(inputs); })
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
  }
  for (int inputs : {400, 800})
    benchmark::RegisterBenchmark(
        ("BM_ReplaySecretRoomSceneChanges/" + std::to_string(inputs)).c_str(), replay,
        [inputs] { return sceneChanges("roomSpecial1", "RoomSpecial1Main.wallSide", inputs); })
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
