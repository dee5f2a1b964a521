// Restoring a room: a 400-input record replayed into a fresh room, as the shell does
// when the player comes back to a room.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Configuration.h"
#include "escapes/Game.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "export/Document.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/Transition.h"

using namespace qg;

namespace {

// Must be a multiple of 4, because playedRecord makes INPUTS / 4 rounds of four clicks. With 402
// it would still play 400, while the counters divided by 402.
constexpr int INPUTS = 400;

class BenchItems : public Document {
 public:
  explicit BenchItems(IPackagePtr package = nullptr) : Document("BenchItems", std::move(package)) {}
  SpritePtr key = area("key").size(80, 60).interactive();
};

class BenchMain : public Document {
 public:
  explicit BenchMain(IPackagePtr package = nullptr) : Document("BenchMain", std::move(package)) {}
  SpritePtr background = area("background").size(860, 540);
  SpritePtr lamp = area("lamp").at(100, 100).size(50, 80).interactive();
  SpritePtr light = area("light").at(90, 90).size(70, 100).hidden().interactive();
  SpritePtr chest = area("chest").at(500, 300).size(120, 90).interactive();
};

class BenchChest : public Document {
 public:
  explicit BenchChest(IPackagePtr package = nullptr) : Document("BenchChest", std::move(package)) {}
  SpritePtr background = area("background").size(860, 540);
  // lid and lidOpen cover the same rectangle and only lidOpen starts hidden; the two flips in
  // BenchRoom exchange them.
  SpritePtr lid = area("lid").at(200, 150).size(400, 300).interactive();
  SpritePtr lidOpen = area("lidOpen").at(200, 150).size(400, 300).hidden().interactive();
};

// A small room in the shape of a real one: a lamp to switch, a chest close-up with a
// lid to open and shut.
class BenchRoom : public Room {
 public:
  // The scenes come before the actions, which refer to their objects. The arguments to Room are
  // fixed, so the room that records and the rooms that replay are built alike.
  BenchRoom() : Room(nullptr, 1, true) {
    items = createScene<BenchItems>();
    main = createScene<BenchMain>();
    chest = createScene<BenchChest>();
    actionUse(main->lamp, actionToggle({main->light}));
    actionMove(main->chest, chest);
    actionFlip(chest->lid, chest->lidOpen);
    actionFlip(chest->lidOpen, chest->lid);
    startRoom(main);
  }
  std::shared_ptr<BenchItems> items;
  std::shared_ptr<BenchMain> main;
  std::shared_ptr<BenchChest> chest;
};

// Sends the release straight to the object, with no press before it and no hit test on the stage.
void click(const rt::DisplayObjectPtr& object) {
  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  object->dispatchEvent(up);
}

void setUp() {
  rt::Log::setQuiet(true);
  rt::Runtime::reset();
  Configuration::resetToDefaults();
  Configuration::screenWidth = 960;
  Configuration::screenHeight = 640;
  Game::currentRoom = 1;
  Game::setCurAnsState();
}

// Plays 400 inputs: lamp, into the close-up, lid, back, in rounds.
std::vector<uint8_t> playedRecord() {
  auto room = std::make_shared<BenchRoom>();
  // Transitions are off only while the record is made; the flag is on again before the timed rooms
  // are built.
  Transition::enabled = false;
  for (int i = 0; i < INPUTS / 4; ++i) {
    click(room->main->lamp);
    click(room->main->chest);
    // Picks whichever lid is enabled, so successive rounds open and shut the chest in turn.
    click(room->chest->lid->enabled() ? room->chest->lid : room->chest->lidOpen);
    click(room->backButton());
  }
  Transition::enabled = true;
  // The record is taken before dispose, while the room is still whole.
  std::vector<uint8_t> record = room->replay();
  room->dispose();
  return record;
}

}  // namespace

static void BM_ReplayIntoFreshRoom(benchmark::State& state) {
  setUp();
  const std::vector<uint8_t> record = playedRecord();
  for (auto _ : state) {
    // Building the room and putting it on stage are left out of the time; only loadFromReplay is
    // measured.
    state.PauseTiming();
    auto room = std::make_shared<BenchRoom>();
    rt::Runtime::get().stage().addChild(room);
    state.ResumeTiming();
    room->loadFromReplay(record);
    state.PauseTiming();
    // The replayed room keeps a record of its own, which must equal the one fed in; otherwise the
    // run is reported as an error instead of a time.
    if (room->replay() != record) state.SkipWithError("the replay did not rebuild the record");
    room->dispose();
    room->removeFromParent();
    // The timer must be running again here, since the next pass begins by pausing it.
    state.ResumeTiming();
  }
  // The inverted rate of inputs: time per input (shown as "us").
  state.counters["per_input"] = benchmark::Counter(static_cast<double>(state.iterations()) * INPUTS,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Ten passes count as 10 * 400 = 4000 inputs; if they took 2 s, per_input would show 500 us.
  state.SetItemsProcessed(state.iterations() * INPUTS);
  state.SetLabel("replay of a 400-input record into a fresh test room");
}
BENCHMARK(BM_ReplayIntoFreshRoom)->Unit(benchmark::kMillisecond);
