/*
 * Plays a room, or hands it bytes, and checks that loadFromReplay rebuilds the same state and the
 * same record, since replayed inputs are recorded again. A record is the room version, the format
 * version, then inputs: 0 for the back button, 1 for a tap on the dialogue, 255 with a length and
 * payload for a room's own input, otherwise a scene code from 2 up and an object index. Actions
 * are not in the record, so a room has to be bound like the played one before it loads. A second
 * argument spreads the inputs over the test clock.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "escapes/StateBoolean.h"
#include "support/EngineTest.h"

using namespace qg;
using test::TestRoom;
using Bytes = std::vector<uint8_t>;

namespace {

// The test room's "script": what every object does. A saved room is rebuilt by
// binding it again and replaying its record.
struct Script {
  StateBooleanPtr lidOpen;
  int exits = 0;

  // The listener keeps this, so the Script has to outlive the room's last event; the tests declare
  // it before the room. The uses form a chain: the chest's button opens the lid flag the door asks
  // for, and the key, once taken and selected, makes the box show the diamond, which gives the
  // candle.
  void bind(TestRoom& room) {
    auto& m = *room.main;
    auto& c = *room.chest;
    auto& items = *room.items;
    lidOpen = room.createStateBoolean(false);
    room.addEventListener(Room::ROOM_FINISHED, [this](rt::Event&) { ++exits; });
    room.actionTake(m.key, items.key);
    room.actionMove(m.chest, room.chest);
    room.actionUse(c.button, room.actionToggle({c.chestOpen, lidOpen}));
    room.actionUse(m.box, room.actionEnable({c.diamond}), room.predicateItem(items.key));
    room.actionTake(c.diamond, items.candle);
    room.actionUse(m.background, room.actionActorDeliverLines("test.hello"));
    room.actionExit(m.door, room.predicateEnabled(lidOpen));
  }
};

// Alpha is compared exactly, so a fade still under way in one room makes it differ from the other.
struct ObjectState {
  bool enabled;
  bool visible;
  double alpha;
  bool operator==(const ObjectState&) const = default;
};

std::vector<std::vector<ObjectState>> objectStates(const Room& room) {
  std::vector<std::vector<ObjectState>> states;
  for (const auto& scene : room.scenes()) {
    auto& list = states.emplace_back();
    for (const auto& object : scene->allObjects())
      list.push_back({object->enabled(), object->visible(), object->alpha()});
  }
  return states;
}

std::vector<std::string> names(const Sprites& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item->name());
  return out;
}

std::vector<std::string> stackNames(const Room& room) {
  std::vector<std::string> out;
  for (const auto& record : room.sceneStack()->records()) out.push_back(record.name);
  return out;
}

class ReplayTest : public EngineTest {
 protected:
  // A fresh room with the script bound, as room creation would hand it over.
  std::shared_ptr<TestRoom> freshRoom(Script& script, bool needsActor = true) {
    auto room = makeRoom(true, needsActor);
    script.bind(*room);
    return room;
  }

  static uint8_t indexOf(const SpritePtr& object) { return static_cast<uint8_t>(object->index); }
};

TEST_F(ReplayTest, ARecordReplayedIntoAFreshRoomRebuildsTheRoomAndItsRecord) {
  Script played;
  auto a = freshRoom(played);
  click(a->main->door);  // refused: the lid is shut
  click(a->main->key);
  click(a->main->background);
  // The background's lines are up, so the tap goes to the dialogue and is recorded as a bare 1
  // with no object byte.
  a->actor()->simulateClick();
  click(a->main->chest);
  click(a->chest->button);
  click(a->backButton());
  click(a->items->key);
  click(a->main->box);
  click(a->main->chest);
  click(a->chest->diamond);
  click(a->backButton());
  click(a->main->door);
  runtime().advance(5000);  // every fade and flight over
  // The header 1, 2 and then 13 inputs. The refused door click is in the record as well, so a
  // replay repeats the refusal at the same point.
  const Bytes expected = {1,
                          2,
                          3,
                          indexOf(a->main->door),
                          3,
                          indexOf(a->main->key),
                          3,
                          indexOf(a->main->background),
                          1,
                          3,
                          indexOf(a->main->chest),
                          4,
                          indexOf(a->chest->button),
                          0,
                          2,
                          indexOf(a->items->key),
                          3,
                          indexOf(a->main->box),
                          3,
                          indexOf(a->main->chest),
                          4,
                          indexOf(a->chest->diamond),
                          0,
                          3,
                          indexOf(a->main->door)};
  ASSERT_EQ(a->replay(), expected);

  Script restored;
  auto b = freshRoom(restored);
  int changes = 0;
  b->addEventListener(Room::ROOM_CHANGED, [&](rt::Event&) { ++changes; });
  b->loadFromReplay(a->replay());

  EXPECT_EQ(b->replay(), a->replay());
  // One event for each input: ten object clicks, the tap and two steps back.
  EXPECT_EQ(changes, 13);
  EXPECT_EQ(objectStates(*b), objectStates(*a));
  EXPECT_EQ(names(b->inventory()->items()), names(a->inventory()->items()));
  EXPECT_EQ(names(b->inventory()->items()), std::vector<std::string>{"candle"});
  EXPECT_EQ(stackNames(*b), stackNames(*a));
  EXPECT_EQ(restored.lidOpen->enabled(), played.lidOpen->enabled());
  // The door is clicked twice in the record, but the lid is open only for the second click.
  EXPECT_EQ(restored.exits, 1);
  EXPECT_EQ(b->backButton()->visible(), a->backButton()->visible());
  EXPECT_TRUE(Transition::enabled);
  EXPECT_FALSE(b->soundsDisabled());
}

TEST_F(ReplayTest, ReplayRunsSilentlyWithAnimationsOffAndPutsBothSwitchesBack) {
  Script script;
  auto room = freshRoom(script);
  std::vector<bool> animations, silent;
  // The script's own use of the box wants the key and refuses here; this one has no predicate and
  // runs empty-handed. A run adds one value to each list, so the one-element lists below also
  // prove that it ran once.
  room->actionUse(room->main->box, [&] {
    animations.push_back(Transition::enabled);
    silent.push_back(room->soundsDisabled());
  });
  room->loadFromReplay({1, 2, 3, indexOf(room->main->box)});
  EXPECT_EQ(animations, std::vector<bool>{false});
  EXPECT_EQ(silent, std::vector<bool>{true});
  EXPECT_TRUE(Transition::enabled);
  EXPECT_FALSE(room->soundsDisabled());
}

TEST_F(ReplayTest, AnErrorInAReplayedInputStillPutsTheSwitchesBack) {
  // Both starting values are needed: a load that simply switched the sounds on at the end would
  // pass with false and fail with true.
  for (bool silentBefore : {false, true}) {
    SCOPED_TRACE(silentBefore ? "sounds off before" : "sounds on before");
    Script script;
    auto room = freshRoom(script);
    room->actionUse(room->main->box, [] { throw std::runtime_error("broken script"); });
    room->setSoundsDisabled(silentBefore);
    EXPECT_THROW(room->loadFromReplay({1, 2, 3, indexOf(room->main->box)}), std::runtime_error);
    EXPECT_TRUE(Transition::enabled);
    EXPECT_EQ(room->soundsDisabled(), silentBefore);
  }
}

TEST_F(ReplayTest, RecordsThatCannotBeReplayedAreRefusedOrCutAtTheBadInput) {
  struct Case {
    const char* name;
    Bytes record;
    const char* line;  // logged, or null for none
    Bytes after;       // the room's record afterwards
    bool playFirst = false;
  };
  // Has to live as long as cases, whose entries keep its c_str pointer.
  const std::string failed = "NOTE(Varnek): Replay click has failed";
  // A bad header or a room already played refuses the whole record. A bad input cuts it: with 1,
  // 2, 3, 5, 40, 0, 3, 4 the key click 3, 5 runs and stays, 40 names no scene, and the good chest
  // click 3, 4 behind it is not run. In the cut-off own input the 4 promises four payload bytes
  // and one follows.
  const std::vector<Case> cases = {
      {"empty", {}, "NOTE(Varnek): Replay is shorter than its header.", {1, 2}},
      {"version byte only", {1}, "NOTE(Varnek): Replay is shorter than its header.", {1, 2}},
      {"wrong room version",
       {2, 2, 3, 5},
       "NOTE(Varnek): Room version doesn't match the save version. Aborting loading.",
       {1, 2}},
      {"wrong format",
       {1, 3, 3, 5},
       "NOTE(Varnek): Replay has a different format version than this system supports. Aborting loading.",
       {1, 2}},
      {"room already played",
       {1, 2, 3, 5},
       "NOTE(Varnek): This room has already some content in it. Replay can't be done.",
       {1, 2, 3, 4},
       true},
      {"scene that is not there", {1, 2, 3, 5, 40, 0, 3, 4}, failed.c_str(), {1, 2, 3, 5}},
      {"object past the end", {1, 2, 3, 5, 3, 200, 3, 4}, failed.c_str(), {1, 2, 3, 5}},
      {"click without its object byte", {1, 2, 3, 5, 3}, failed.c_str(), {1, 2, 3, 5}},
      {"header only", {1, 2}, nullptr, {1, 2}},
      {"an input of its own in a room that has none",
       {1, 2, 3, 5, 255, 2, 9, 9, 3, 4},
       failed.c_str(),
       {1, 2, 3, 5}},
      {"an input of its own cut off", {1, 2, 3, 5, 255, 4, 1}, failed.c_str(), {1, 2, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Captured lines pile up over the loop: one left by an earlier case would satisfy contains, or
    // break the header-only case.
    rt::Log::clearCaptured();
    Script script;
    auto room = freshRoom(script);
    ASSERT_EQ(room->main->key->index, 5);
    ASSERT_EQ(room->main->chest->index, 4);
    if (c.playFirst) click(room->main->chest);
    room->loadFromReplay(c.record);
    if (c.line) {
      EXPECT_TRUE(rt::Log::contains(c.line));
    } else {
      EXPECT_FALSE(rt::Log::contains("NOTE(Varnek): "));
    }
    EXPECT_EQ(room->replay(), c.after);
    EXPECT_TRUE(Transition::enabled);
    EXPECT_FALSE(room->soundsDisabled());
  }
}

TEST_F(ReplayTest, ADisposedRoomIgnoresAReplay) {
  Script script;
  auto room = freshRoom(script);
  room->dispose();
  room->loadFromReplay({1, 2, 3, 5});
  EXPECT_EQ(room->replay(), (Bytes{1, 2}));
  EXPECT_FALSE(rt::Log::contains("NOTE(Varnek): "));
}

TEST_F(ReplayTest, ATapCodeInARoomWithoutADialogueBoxIsSkipped) {
  Script script;
  auto room = freshRoom(script, false);
  // Without an actor there is nothing to tap: the 1 is passed over and missing from the new
  // record, and the key click after it runs.
  room->loadFromReplay({1, 2, 1, 3, 5});
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 5}));
  EXPECT_FALSE(rt::Log::contains("NOTE(Varnek): Replay click has failed"));
}

TEST_F(ReplayTest, AClickOnAnObjectNowHiddenDropsOutAndTheReplayGoesOn) {
  Script script;
  auto room = freshRoom(script);
  // Hidden before the load, so 3, 5 finds its object but cannot click it. Unlike a missing object
  // this does not end the replay: 3, 4 still opens the chest.
  room->changeEnabledState(room->main->key, false, false);
  room->loadFromReplay({1, 2, 3, 5, 3, 4});
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(stackNames(*room), (std::vector<std::string>{"TestMain", "TestChest"}));
  EXPECT_TRUE(room->backButton()->visible());
}

TEST_F(ReplayTest, AtSpeedEachInputRunsInItsTurnAndNoneAfterAFailure) {
  Script script;
  auto room = freshRoom(script);
  // With a delay of 100 the key click is due at 100, the bad scene code at 200 and the chest click
  // at 300; nothing runs during the call itself.
  room->loadFromReplay({1, 2, 3, 5, 40, 0, 3, 4}, 100);
  EXPECT_EQ(room->replay(), (Bytes{1, 2}));
  EXPECT_TRUE(Transition::enabled);  // back as soon as the inputs are scheduled
  EXPECT_FALSE(room->soundsDisabled());

  runtime().advance(100);
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 5}));
  EXPECT_TRUE(room->soundsDisabled());
  runtime().advance(100);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Replay click has failed"));
  // The failure ends the replay here, so the sounds come back now and not after the last input.
  EXPECT_FALSE(room->soundsDisabled());
  runtime().advance(100);
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 5}));
  EXPECT_EQ(room->sceneStack()->sceneRecordCount(), 1);
}

TEST_F(ReplayTest, AtSpeedTheLastInputPutsTheSoundsBackAndSyncsTheBackButton) {
  Script script;
  auto room = freshRoom(script);
  room->loadFromReplay({1, 2, 3, 5, 3, 4}, 50);
  runtime().advance(50);
  EXPECT_TRUE(room->soundsDisabled());
  runtime().advance(50);
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 5, 3, 4}));
  EXPECT_FALSE(room->soundsDisabled());
  EXPECT_TRUE(room->backButton()->visible());
}

TEST_F(ReplayTest, ASecondReplayWhileATimedOneRunsIsRefused) {
  Script script;
  auto room = freshRoom(script);
  room->loadFromReplay({1, 2, 3, 5, 3, 4}, 50);
  // The first load has run nothing yet and the record is still empty, so the check for a played
  // room could not catch this; the room has to know that a replay is pending.
  room->loadFromReplay({1, 2, 3, 5, 3, 4}, 50);
  EXPECT_TRUE(
      rt::Log::contains("NOTE(Varnek): This room is still replaying a record. Replay can't be done."));
  runtime().advance(200);
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 5, 3, 4})) << "recorded once";
  room->loadFromReplay({1, 2}, 50);  // over: the ordinary refusal of a played room applies
  EXPECT_TRUE(rt::Log::contains("This room has already some content in it."));
}

TEST_F(ReplayTest, AtSpeedNothingRunsAfterTheRoomIsDisposed) {
  Script script;
  auto room = freshRoom(script);
  room->loadFromReplay({1, 2, 3, 5, 3, 4, 0}, 100);
  runtime().advance(100);
  room->dispose();
  // The clicks due at 200 and 300 fall in this stretch.
  runtime().advance(300);
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 5}));
}

// A document of 201 clickable areas: object bytes above 127 must read back unsigned.
class WideScene : public Document {
 public:
  explicit WideScene(IPackagePtr package = nullptr) : Document("WideScene", std::move(package)) {
    // Indexes 0 to 200. The last one needs the eighth bit: read as a signed byte, 200 would be
    // -56.
    for (int i = 0; i < 201; ++i) SpritePtr made = area("a" + std::to_string(i)).size(10, 10).interactive();
  }
};

class WideRoom : public Room {
 public:
  // The scene made here has code 2, which TestRoom gives to its items. Area 200 toggles area 0, so
  // a replayed click leaves a trace outside the record.
  WideRoom() : Room(nullptr, 1) {
    scene = createScene<WideScene>();
    startRoom(scene);
    actionUse(scene->allObjects()[200], actionToggle({scene->allObjects()[0]}));
  }
  std::shared_ptr<WideScene> scene;
};

TEST_F(ReplayTest, AnObjectIndexAbove127Replays) {
  auto a = std::make_shared<WideRoom>();
  click(a->scene->allObjects()[200]);
  ASSERT_EQ(a->replay(), (Bytes{1, 2, 2, 200}));
  auto b = std::make_shared<WideRoom>();
  b->loadFromReplay(a->replay());
  EXPECT_EQ(b->replay(), a->replay());
  EXPECT_FALSE(b->scene->allObjects()[0]->enabled());
  a->dispose();
  b->dispose();
}

}  // namespace

namespace {

// A room with an input of its own, as a drag puzzle has: "placing" shows the chest's
// diamond and is recorded with the diamond's index; a replay places it again.
class RoomWithOwnInput : public TestRoom {
 public:
  using TestRoom::TestRoom;
  // Used by play and replay alike, which is why a restored room ends with the same record. The
  // room puts 255 and the length 1 in front of the payload.
  void place() {
    chest->diamond->setEnabled(true);
    recordOwnInput({uint8_t(chest->diamond->index)});
  }

 protected:
  bool replayOwnInput(const std::vector<uint8_t>& payload) override {
    // The size is tested first, so payload[0] is not read from an empty payload. A diamond already
    // shown is refused too: placing it twice would record it twice. On false nothing has been
    // changed or recorded.
    if (payload.size() != 1 || payload[0] != chest->diamond->index || chest->diamond->enabled()) return false;
    place();
    return true;
  }
};

}  // namespace

TEST_F(ReplayTest, ARoomsOwnInputIsRecordedAndGivenBackToItOnReplay) {
  RoomWithOwnInput played(nullptr, 1);
  int changes = 0;
  played.addEventListener(Room::ROOM_CHANGED, [&](rt::Event&) { ++changes; });
  played.actionTake(played.main->key, played.items->key);
  played.place();
  click(played.main->key);
  EXPECT_EQ(changes, 2);
  const Bytes record = played.replay();
  EXPECT_EQ(record, (Bytes{1, 2, 255, 1, indexOf(played.chest->diamond), 3, indexOf(played.main->key)}));

  RoomWithOwnInput restored(nullptr, 1);
  // Bound by hand as above: the record says that the key was clicked, not that this takes it.
  restored.actionTake(restored.main->key, restored.items->key);
  restored.loadFromReplay(record);
  EXPECT_EQ(restored.replay(), record);
  EXPECT_TRUE(restored.chest->diamond->enabled());
  EXPECT_TRUE(restored.inventory()->hasItem(restored.items->key));
  played.dispose();
  restored.dispose();
}
