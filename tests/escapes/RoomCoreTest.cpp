/*
 * Drives small rooms with clicks, inventory and scene changes and frame time, then compares what
 * comes out: replay bytes, gameplay messages, sounds played or held, and the state of sprites. The
 * unnamed namespace holds rooms and documents shaped to reach one limit or hook; other tests take
 * their room from makeRoom(). A replay starts with two header bytes, which inputs() leaves out, so
 * inputs() can be empty while replay() is not. The logs heard and steps grow with each event, so a
 * test that sets things up first clears heard before the part it checks. Time moves by
 * runtime().advance, in milliseconds.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/HintMarker.h"
#include "escapes/RoomScript.h"
#include "escapes/Skin.h"
#include "escapes/StateBoolean.h"
#include "escapes/events/ActorEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "runtime/TextField.h"
#include "sounds/SoundsCommon.h"
#include "support/EngineTest.h"
#include "util/packageFormats/IPackage.h"

using namespace qg;
using qg::test::TestRoom;

namespace {

// A third document that shows the chest's lid too.
class TestLid : public Document {
 public:
  explicit TestLid(IPackagePtr package = nullptr) : Document("TestLid", std::move(package)) {}
  // Has the name that the lid sprites of TestMain and TestChest carry and is marked shared, which
  // lets the room link it to both of them.
  SpritePtr chestOpen = picture("chestOpen").size(50, 50).hidden().shared();
};

// Three documents are the fewest that tell linking by pairs from linking in a chain: by pairs each
// lid has two followers, in a chain the two end ones would have one.
class ThreeLidsRoom : public Room {
 public:
  ThreeLidsRoom() : Room(nullptr, 1) {
    main = createScene<test::TestMain>();
    chest = createScene<test::TestChest>();
    lid = createScene<TestLid>();
    // Only main is started. The other two scenes are created but not pushed, and the links between
    // their sprites hold all the same.
    startRoom(main);
  }
  std::shared_ptr<test::TestMain> main;
  std::shared_ptr<test::TestChest> chest;
  std::shared_ptr<TestLid> lid;
};

// A document of N invisible areas.
template <int N>
class ManyObjects : public Document {
 public:
  explicit ManyObjects(IPackagePtr package = nullptr) : Document("ManyObjects", std::move(package)) {
    // The index gives every area a name of its own, a0 to a254 for N = 255. The pointer is dropped
    // at each turn, yet the object still counts towards the document's size.
    for (int i = 0; i < N; ++i) SpritePtr made = area("a" + std::to_string(i)).size(1, 1);
  }
};

// Creates and starts its scene inside the constructor, so a document that is refused shows up as
// an exception out of make_shared, and no room comes into being.
template <int N>
class BigRoom : public Room {
 public:
  BigRoom() : Room(nullptr, 1) { startRoom(createScene<ManyObjects<N>>()); }
};

// Records every frame update it receives.
class FrameLog : public Document {
 public:
  explicit FrameLog(IPackagePtr package = nullptr) : Document("FrameLog", std::move(package)) {}
  // Both values are in seconds. The room chooses them, and dt keeps growing from frame to frame:
  // see the frame test, where it goes from 0.7 to 1.7.
  void update(double time, double dt) override { frames.emplace_back(time, dt); }
  std::vector<std::pair<double, double>> frames;
};

// Makes the log the started scene, so that the room's frame updates reach it.
class FrameRoom : public Room {
 public:
  FrameRoom() : Room(nullptr, 1) {
    log = createScene<FrameLog>();
    startRoom(log);
  }
  std::shared_ptr<FrameLog> log;
};

// Exposes the helpers puzzles use.
// A room of the game's kind, built through RoomScript.
class Script : public RoomScript<Script> {
 public:
  using Sounds = SoundsCommon;
  explicit Script(int version) : RoomScript(nullptr, 1, version) {}
  // Passes no version, so that the test sees the default of RoomScript itself and not a number
  // repeated here.
  Script() : RoomScript(nullptr, 1) {}
};

class PuzzleRoom : public TestRoom {
 public:
  // The using lines below make these members callable from a test, which stands outside the class
  // hierarchy.
  PuzzleRoom() : TestRoom(nullptr, 1) {}
  using Room::clickPart;
  using Room::mouseOff;
  using Room::mouseOn;
};

// A catalogue of the tests' own: the patterns it is given, each with its ids.
class TestSounds : public ExporterSupportSound {
 public:
  TestSounds(std::vector<std::pair<std::string, SoundList>> patterns) {
    // Patterns are defined in the order given. In the patterns of these tests $ stands for the
    // varying part: "Inventory.add.$" matches "Inventory.add.key".
    for (auto& [pattern, ids] : patterns) defineSounds(pattern, ids);
  }
};

// A catalogue that registers clips and defines nothing.
class TestClips : public ExporterSupportSound {
 public:
  // Registering is enough for a room to hold a clip, so hold counts can be tested without a
  // message or a pattern.
  explicit TestClips(const std::vector<std::string>& ids) {
    for (const auto& id : ids) registerSound(id);
  }
};

// Loads nothing, and counts dispose calls instead of noting that one came, so a second call would
// show as 2.
class CountingPackage : public IPackage {
 public:
  void dispose() override { ++disposed; }
  void load(const std::string&) override {}
  int disposed = 0;
};

}  // namespace

class RoomCoreTest : public EngineTest {
 protected:
  // Writes the order of what a click causes into trace.
  void trace(Room& room) {
    // The replay's size is read while the event is being delivered, which turns it into a clock: 2
    // bytes is the bare header, so the click is not recorded yet, and 4 means its two bytes are
    // in. The listener keeps a reference to the room, so it suits rooms that outlive their events.
    room.addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this, &room](rt::Event& e) {
      steps.push_back("message " + static_cast<GameplayEvent&>(e).message + " at " +
                      std::to_string(room.replay().size()) + " bytes");
    });
    room.addEventListener(Room::ROOM_CHANGED, [this, &room](rt::Event&) {
      steps.push_back("roomChanged after " + std::to_string(room.replay().size()) + " bytes");
    });
  }
  std::vector<std::string> steps;
};

TEST_F(RoomCoreTest, AClickAnnouncesThenRecordsThenSignalsThenRunsItsHandler) {
  auto room = makeRoom();
  trace(*room);
  room->actionUse(room->main->box, [this] { steps.push_back("handler"); });
  click(room->main->box);
  // Announced before it is recorded, recorded before "roomChanged", handled last.
  EXPECT_EQ(steps, (std::vector<std::string>{"message TestMain.box.used.emptyHanded at 2 bytes",
                                             "roomChanged after 4 bytes", "handler"}));
  // Scene 1 (items are scene 0), object 6.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 6}));
}

TEST_F(RoomCoreTest, ARefusedClickIsStillAnnouncedAndRecorded) {
  auto room = makeRoom();
  trace(*room);
  // The third argument is the predicate. Returning false holds back the handler alone; the
  // message, the bytes and the signal have gone out by then.
  room->actionUse(
      room->main->box, [this] { steps.push_back("handler"); }, [] { return false; });
  click(room->main->box);
  EXPECT_EQ(steps, (std::vector<std::string>{"message TestMain.box.used.emptyHanded at 2 bytes",
                                             "roomChanged after 4 bytes"}));
  // The same bytes as for an accepted click: the record says what was pressed, not what came of
  // it.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 6}));
}

TEST_F(RoomCoreTest, AClickOnAHiddenObjectDoesNothing) {
  auto room = makeRoom();
  trace(*room);
  // The diamond starts hidden and its scene is not pushed. Binding an action to it must not make
  // it clickable.
  room->actionUse(room->chest->diamond, [this] { steps.push_back("handler"); });
  click(room->chest->diamond);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(inputs(*room).empty());
}

// Each binding deals with the click by itself and checks the sprite when its turn comes. With the
// box hidden by the first handler, the second finds it disabled and adds no bytes, which leaves
// {3, 6}. With the box still shown, both record and the pair appears twice.
TEST_F(RoomCoreTest, AnObjectBoundTwiceRecordsEachBindingThatStillFindsItShown) {
  struct Case {
    bool firstHides;
    std::vector<uint8_t> expected;
  };
  for (const Case& c : {Case{true, {3, 6}}, Case{false, {3, 6, 3, 6}}}) {
    auto room = makeRoom();
    int secondRan = 0;
    room->actionUse(room->main->box, [&room, &c] {
      // Uses the default, animated form. The enabled state drops at once, so the second binding is
      // stopped within the same click, with no time advanced in between.
      if (c.firstHides) room->changeEnabledState(room->main->box, false);
    });
    room->actionUse(room->main->box, [&secondRan] { ++secondRan; });
    click(room->main->box);
    EXPECT_EQ(inputs(*room), c.expected) << "first hides: " << c.firstHides;
    EXPECT_EQ(secondRan, c.firstHides ? 0 : 1);
  }
}

TEST_F(RoomCoreTest, TheClickMessageNamesTheSelectedItem) {
  auto room = makeRoom();
  listen(*room);
  room->actionUse(room->main->door, [] {});
  room->inventory()->addItem(room->items->candle, false);
  room->inventory()->setSelectedItem(room->items->candle);
  // Drops what the setup announced, so that front() is the first message of the click.
  heard.clear();
  click(room->main->door);
  // Has to be an ASSERT: calling front() on an empty vector is undefined, so the test must stop
  // here.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "TestMain.door.used.candle");
}

TEST_F(RoomCoreTest, TheRecordStartsWithTheVersionsAndRecordsEveryKindOfInput) {
  auto room = makeRoom();
  // The first byte is the room's own version, 1 by default. The second is 2 here and stays 2 for
  // rooms of version 1, 2 and 3 alike.
  EXPECT_EQ(room->replay(), (std::vector<uint8_t>{1, 2}));
  int changes = 0;
  room->addEventListener(Room::ROOM_CHANGED, [&changes](rt::Event&) { ++changes; });

  InventoryEvent itemClick(InventoryEvent::ITEM_CLICKED, room->items->candle);
  room->inventory()->dispatchEvent(itemClick);
  ActorEvent tap(ActorEvent::ACTOR_CLICKED);
  room->actor()->dispatchEvent(tap);
  // Pushed by code and not by the player, so it adds no byte and no signal; it is there to give
  // the back button a scene to leave.
  room->sceneStack()->push(room->chest);
  click(room->backButton());

  // Three inputs in four bytes: 2, 1 is the click on an item with the item's number, 1 the tap on
  // the companion, 0 the back button. Each one raises ROOM_CHANGED once, hence 3 changes.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{2, 1, 1, 0}));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(room->sceneStack()->sceneRecordCount(), 1);
  EXPECT_FALSE(room->markerSceneStack->enabled());
}

TEST_F(RoomCoreTest, AnotherRoomVersionHeadsItsRecord) {
  class Version3 : public Room {
   public:
    Version3() : Room(nullptr, 1, false, 3) {}
  };
  auto room = std::make_shared<Version3>();
  EXPECT_EQ(room->replay(), (std::vector<uint8_t>{3, 2}));
  // Built with false as its third argument, this room has no companion, so code shared between
  // rooms must expect a null actor().
  EXPECT_EQ(room->actor(), nullptr);
}

TEST_F(RoomCoreTest, ARoomScriptIsVersion1UntilItRaisesItsVersion) {
  auto first = std::make_shared<Script>();
  auto raised = std::make_shared<Script>(2);
  EXPECT_EQ(first->replay(), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(raised->replay(), (std::vector<uint8_t>{2, 2}));
  EXPECT_NE(first->actor(), nullptr) << "a room of the game has its companion";
  // These rooms were made with make_shared and not by makeRoom(), so the test disposes them
  // itself.
  first->dispose();
  raised->dispose();
}

// A change to a shared sprite carries over to its followers, but only the sprite that was
// addressed is announced. One change therefore gives one message, whichever document it came
// through.
TEST_F(RoomCoreTest, ChangeEnabledStateAnnouncesDocumentObjectsOnceAndFollowersSilently) {
  auto room = makeRoom();
  listen(*room);
  room->changeEnabledState(room->main->chestOpen, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"TestMain.chestOpen.show"}));
  EXPECT_TRUE(room->chest->chestOpen->enabled());

  heard.clear();
  room->changeEnabledState(room->main->chestOpen, true);  // already shown
  // Addressed through the chest's copy this time, so the message names TestChest although the main
  // scene's lid is hidden too. The single entry also proves that the repeated show before it was
  // silent.
  room->changeEnabledState(room->chest->chestOpen, false, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"TestChest.chestOpen.hide"}));
  EXPECT_FALSE(room->main->chestOpen->enabled());
  EXPECT_FALSE(room->chest->chestOpen->visible()) << "not animated: hidden at once";

  heard.clear();
  auto flag = std::make_shared<StateBoolean>(false);
  // A StateBoolean belongs to no document, so its change raises no message; the one entry expected
  // further down comes from the marker.
  room->changeEnabledState(flag, true);
  EXPECT_TRUE(flag->enabled());
  // The marker is a sprite but has no document either. It is announced with "null" in the place of
  // the document's name.
  room->changeEnabledState(room->markerSceneStack, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"null.#marker.show"}));
}

TEST_F(RoomCoreTest, SharedSpritesOfThreeDocumentsAreLinkedPairByPair) {
  auto room = std::make_shared<ThreeLidsRoom>();
  EXPECT_EQ(room->main->chestOpen->followersInternal().size(), 2u);
  EXPECT_EQ(room->chest->chestOpen->followersInternal().size(), 2u);
  EXPECT_EQ(room->lid->chestOpen->followersInternal().size(), 2u);
  EXPECT_EQ(room->scenes().size(), 3u);

  // Starts from the document created last, which shows that the links also run back to the earlier
  // ones. A one-way link from first to last would leave both expectations false.
  room->changeEnabledState(room->lid->chestOpen, true, false);
  EXPECT_TRUE(room->main->chestOpen->enabled());
  EXPECT_TRUE(room->chest->chestOpen->enabled());
  room->dispose();
}

TEST_F(RoomCoreTest, SoundsComeFromTheFirstCatalogueThatMatches) {
  auto room = makeRoom();
  auto own =
      std::make_shared<TestSounds>(std::vector<std::pair<std::string, ExporterSupportSound::SoundList>>{
          {"TestMain.$.used.$", {"Own_Use"}}, {"Inventory.add.$", {"Own_Add"}}});
  auto common =
      std::make_shared<TestSounds>(std::vector<std::pair<std::string, ExporterSupportSound::SoundList>>{
          {"Inventory.add.$", {"Common_A", "Common_B"}}, {"Inventory.select.$", {"Common_Select"}}});
  // Catalogues are asked in this order and the first match ends the search. "Inventory.add.key"
  // matches both and plays Own_Add alone, "Inventory.select.key" falls through to common, and
  // "Inventory.remove.key" matches neither: three messages, two sounds.
  room->setSoundHandlers({own, common});

  room->announce("Inventory.add.key");
  room->announce("Inventory.select.key");
  room->announce("Inventory.remove.key");
  ASSERT_EQ(sounds().played.size(), 2u);
  EXPECT_EQ(sounds().played[0].id, "Own_Add");
  EXPECT_EQ(sounds().played[1].id, "Common_Select");
  EXPECT_EQ(sounds().played[1].group, "Sound");

  // Setting handlers replaces the list, it does not append. With own gone, the same message now
  // reaches common and its two ids.
  room->setSoundHandlers({common});
  // The random number picks an id by its share of the range: with two ids, 0.49 gives 0.49 * 2 =
  // 0.98, so index 0, and 0.5 gives index 1. The value just below 1 checks that the index stays
  // inside the list.
  for (double r : {0.0, 0.49, 0.5, 0.999999}) {
    runtime().setRandom([r] { return r; });
    room->announce("Inventory.add.key");
  }
  std::vector<std::string> picked;
  // Starts at 2 to pass over the two sounds played before the handlers were replaced.
  for (size_t i = 2; i < sounds().played.size(); ++i) picked.push_back(sounds().played[i].id);
  EXPECT_EQ(picked, (std::vector<std::string>{"Common_A", "Common_A", "Common_B", "Common_B"}));
}

// Ready before the first press that plays them, let go with the room.
TEST_F(RoomCoreTest, ARoomHoldsItsCataloguesClipsUntilItIsDisposed) {
  auto room = makeRoom();
  // Holds count by catalogue, not by room: Common_Step is registered in both, so it is held twice.
  room->setSoundHandlers({std::make_shared<TestClips>(std::vector<std::string>{"Own_Door", "Common_Step"}),
                          std::make_shared<TestClips>(std::vector<std::string>{"Common_Step"})});
  EXPECT_EQ(sounds().held, (std::map<std::string, int>{{"Common_Step", 2}, {"Own_Door", 1}}));
  auto next = std::make_shared<TestRoom>(nullptr, 2, true);  // held by nothing else
  next->setSoundHandlers({std::make_shared<TestClips>(std::vector<std::string>{"Common_Step"})});
  // Common_Step stood at 3, two from this room and one from next. Replacing the catalogues gives
  // back this room's two and leaves the one of next, while Own_Door ends at 1 again.
  room->setSoundHandlers({std::make_shared<TestClips>(std::vector<std::string>{"Own_Door"})});
  EXPECT_EQ(sounds().held, (std::map<std::string, int>{{"Common_Step", 1}, {"Own_Door", 1}}))
      << "catalogues set again: the old ones let go";
  room->dispose();
  // A second dispose must not give anything back twice. If it did, the hold that belongs to next
  // could be lost.
  room->dispose();
  EXPECT_EQ(sounds().held, (std::map<std::string, int>{{"Common_Step", 1}}));
  // Drops the last pointer without a dispose, so the release has to come from destruction.
  next.reset();
  EXPECT_TRUE(sounds().held.empty()) << "a room dropped undisposed lets go too";
}

TEST_F(RoomCoreTest, NoSoundOutOfTheTreeWhileSoundsAreOffOrTheGroupIsMuted) {
  Configuration::debugSoundListEnabled = true;
  auto common =
      std::make_shared<TestSounds>(std::vector<std::pair<std::string, ExporterSupportSound::SoundList>>{
          {"Inventory.add.$", {"Common_A"}}});

  // Passing false leaves the room out of the display tree. There announce stops before the sound
  // log, so even the history stays empty.
  auto offStage = makeRoom(false);
  offStage->setSoundHandlers({common});
  offStage->announce("Inventory.add.key");
  EXPECT_TRUE(offStage->soundLogs()->history().empty());

  auto room = makeRoom();
  room->setSoundHandlers({common});
  // Switched off, a room does not log the message either. This differs from the muted group below,
  // where the message is logged and only the playing is left out.
  room->setSoundsDisabled(true);
  room->announce("Inventory.add.key");
  EXPECT_TRUE(room->soundLogs()->history().empty());
  room->setSoundsDisabled(false);

  sounds().setGroupVolume("Sound", 0);
  room->announce("Inventory.add.key");
  room->announce("Nothing.matches.this");
  EXPECT_TRUE(sounds().played.empty());
  EXPECT_EQ(room->soundLogs()->history(),
            (std::vector<std::string>{"Inventory.add.key", "Nothing.matches.this"}));
  // Muted, a matched message is still shown as matched (green), newest first.
  auto colourOf = [&](size_t line) {
    auto shown = room->soundLogs()->lines()[line];
    auto field = std::dynamic_pointer_cast<rt::TextField>(shown->getChildByName("field"));
    return field ? field->defaultTextFormat().color : 0u;
  };
  EXPECT_EQ(colourOf(0), 0xFFFFFFu) << "Nothing.matches.this";
  EXPECT_EQ(colourOf(1), 0x44FF44u) << "Inventory.add.key";
  EXPECT_FALSE(rt::Log::contains("Inventory.add.key")) << "the debug log needs two more switches";

  // Set after the room was built, so these switches must be read at each announce and not kept
  // from construction.
  Configuration::debugShowSoundList = true;
  Configuration::debugSoundMessages = true;
  room->announce("Inventory.add.candle");
  EXPECT_TRUE(rt::Log::contains("Inventory.add.candle"));
}

TEST_F(RoomCoreTest, TheBackButtonShowsOnlyOverASecondSceneThatAllowsIt) {
  auto room = makeRoom(false);
  EXPECT_FALSE(room->backButton()->visible());
  room->sceneStack()->push(room->chest);
  EXPECT_FALSE(room->backButton()->visible()) << "nothing syncs it out of the display tree";
  room->sceneStack()->pop();

  // From here on the button follows the scene stack, since the room is now in the display tree.
  stage().addChild(room);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool visible;
  };
  // The order matters: each step starts from the stack and the switches the one before it left, so
  // a step cannot be moved or dropped alone. The fifth argument of push, true in one step, refuses
  // the back button for that scene.
  const std::vector<Step> steps = {
      {"push", [&] { room->sceneStack()->push(room->chest); }, true},
      {"switched off", [&] { room->setBackButtonEnabled(false); }, false},
      {"switched on", [&] { room->setBackButtonEnabled(true); }, true},
      {"pop", [&] { room->sceneStack()->pop(); }, false},
      {"push refusing it", [&] { room->sceneStack()->push(room->chest, false, nullptr, nullptr, true); },
       false},
      {"pop again", [&] { room->sceneStack()->pop(); }, false},
      {"push allowing it", [&] { room->sceneStack()->push(room->chest); }, true},
      {"sounds off, pop",
       [&] {
         // With sounds off the button is not brought up to date. The pop leaves just the main
         // scene, yet the button keeps the visible state it had.
         room->setSoundsDisabled(true);
         room->sceneStack()->pop();
       },
       true},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(room->backButton()->visible(), step.visible) << step.what;
  }
}

TEST_F(RoomCoreTest, StartRoomTakesDocumentsOfUpTo255Objects) {
  // Object numbers are saved in one byte, which sets the limit: 255 objects are accepted and 256
  // are not.
  auto fits = std::make_shared<BigRoom<255>>();
  EXPECT_EQ(fits->sceneStack()->sceneRecordCount(), 1);
  fits->dispose();
  // EXPECT_THROW would check the type alone. The text is compared as well, since it has to name
  // the document that is too big.
  try {
    auto tooMany = std::make_shared<BigRoom<256>>();
    FAIL() << "a document of 256 objects was accepted";
  } catch (const AssertionError& e) {
    EXPECT_STREQ(
        e.what(),
        "TODO(Varnek): Too many objects in document (ManyObjects) to save in a byte. Implement VLQ uint "
        "saving.");
  }
}

TEST_F(RoomCoreTest, StartRoomShowsTheMainSceneAtRestOnceTheIntroEnds) {
  // Must be set before the room is made, because the intro starts with it.
  Configuration::expensiveAnimation = true;
  auto room = makeRoom();
  const auto& main = room->main;
  EXPECT_DOUBLE_EQ(main->x(), -215);
  EXPECT_DOUBLE_EQ(main->y(), -135);
  EXPECT_DOUBLE_EQ(main->scaleX(), 1.5);
  EXPECT_DOUBLE_EQ(main->alpha(), 0);
  // Two seconds outlast the intro. It has to end exactly at rest, position 0 and scale 1, so that
  // points in the scene equal points in the room afterwards.
  runtime().advance(2000);
  EXPECT_DOUBLE_EQ(main->x(), 0);
  EXPECT_DOUBLE_EQ(main->scaleY(), 1);
  EXPECT_DOUBLE_EQ(main->alpha(), 1);
}

TEST_F(RoomCoreTest, ARoomNeedsTheScreenSize) {
  // The size is checked during construction, so the bad value is set first and the constructor is
  // what throws.
  Configuration::screenWidth = -1;
  EXPECT_THROW(std::make_shared<TestRoom>(nullptr, 1), AssertionError);
}

TEST_F(RoomCoreTest, FramesPassTheClockAndTheTimeSinceTheFirstFramesWholeSecond) {
  // Puts the clock at 1.2 s, so that a time counted from zero, from the room's creation or from
  // the first frame can be told apart. The first frame comes at 1.7, whose whole second is 1: dt
  // is 1.7 - 1 = 0.7. The second comes at 2.7, and dt is 2.7 - 1 = 1.7.
  runtime().advance(1200);  // the clock runs before the room exists
  // Not added to the stage: frame updates reach the scene without it.
  auto room = std::make_shared<FrameRoom>();
  runtime().advance(500);
  runtime().advance(1000);
  ASSERT_EQ(room->log->frames.size(), 2u);
  EXPECT_DOUBLE_EQ(room->log->frames[0].first, 1.7);
  EXPECT_NEAR(room->log->frames[0].second, 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(room->log->frames[1].first, 2.7);
  EXPECT_NEAR(room->log->frames[1].second, 1.7, 1e-9);

  // The room object and its log outlive dispose through the pointers held here, so a late update
  // would still be counted.
  room->dispose();
  runtime().advance(100);
  EXPECT_EQ(room->log->frames.size(), 2u);
}

TEST_F(RoomCoreTest, DisposeCancelsWhatTheRoomStartedAndDropsItsParts) {
  auto package = std::make_shared<CountingPackage>();
  auto room = std::make_shared<TestRoom>(package, 1);
  stage().addChild(room);
  int ran = 0, frames = 0;
  // Two kinds of delayed work, both due after a tenth of a second: one owned by the room, the
  // other tied to it by the alive token. Dispose must stop both.
  room->scheduleOwned(100, [&ran] { ++ran; });
  Transition::delay(
      0.1, [&ran] { ++ran; }, room->aliveToken());
  room->markerSceneStack->addEventListener(rt::EventType::ENTER_FRAME, [&frames](rt::Event&) { ++frames; });
  room->actionUse(room->main->box, [&ran] { ++ran; });
  room->changeEnabledState(room->main->key, false);  // an essential fade, 0.5 s
  // Read before dispose, as the value the fade must keep if it stops where it stands.
  const double keyAlpha = room->main->key->alpha();

  room->dispose();
  // One second outlasts the two delays and the 0.5 s fade, so whatever was not cancelled would
  // have run by now.
  runtime().advance(1000);
  click(room->main->box);

  EXPECT_EQ(ran, 0);
  EXPECT_EQ(frames, 0);
  EXPECT_DOUBLE_EQ(room->main->key->alpha(), keyAlpha) << "the fade was cancelled";
  EXPECT_TRUE(inputs(*room).empty());
  EXPECT_TRUE(room->wasDisposed());
  EXPECT_EQ(room->sceneStack(), nullptr);
  EXPECT_EQ(room->inventory(), nullptr);
  EXPECT_EQ(room->numChildren(), 0);
  EXPECT_EQ(package->disposed, 1);
  EXPECT_EQ(room->replay(), (std::vector<uint8_t>{1, 2})) << "the record stays";
}

TEST_F(RoomCoreTest, APopCallbackMayEndTheRoomDuringABackPress) {
  auto room = makeRoom();
  int changes = 0;
  room->addEventListener(Room::ROOM_CHANGED, [&changes](rt::Event&) { ++changes; });
  // The callback disposes the room while the room's own back handler is still running. The local
  // pointer keeps the object alive; the handler must still check for disposal before it goes on.
  room->sceneStack()->push(room->chest, false, nullptr, [&room] { room->dispose(); });
  click(room->backButton());
  runtime().advance(1000);
  EXPECT_TRUE(room->wasDisposed());
  EXPECT_EQ(changes, 0) << "nothing runs on a disposed room";
  // The byte was written before the pop and so survives. A back press signals ROOM_CHANGED after
  // the pop, unlike a click, which signals before its handler; that is why no change is counted
  // here.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{0}));
}

TEST_F(RoomCoreTest, PuzzlePartsCanBeTakenOutOfPlayAndBackAndClickedAsThePlayerWould) {
  auto room = std::make_shared<PuzzleRoom>();
  auto& door = room->main->door;  // a group container
  // Set to true first, so that the last check proves the old value is remembered and given back.
  door->setMouseChildren(true);
  PuzzleRoom::mouseOff(door);
  EXPECT_FALSE(door->mouseEnabled());
  EXPECT_FALSE(door->mouseChildren());
  PuzzleRoom::mouseOn(door);
  EXPECT_TRUE(door->mouseEnabled());
  EXPECT_TRUE(door->mouseChildren()) << "given back as it was";

  room->actionUse(room->main->box, [] {});
  // Gives the same two bytes as a click on the stage, so a click made by a puzzle enters the
  // record like the player's own.
  room->clickPart(room->main->box);
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 6}));
  room->dispose();
}

TEST_F(RoomCoreTest, ThePartsStackUpInTheOrderTheSkinStylesThemBy) {
  auto room = makeRoom();
  std::vector<std::string> names;
  // Children are listed from back to front: the scenes lie at the bottom and the sound logs on
  // top. Adding a part in another place changes this list.
  for (const auto& child : room->children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"#sceneStack", "#back", "#marker", "#inventory",
                                             "LevelNumberView", "#actor", "SoundLogs"}));
  EXPECT_EQ(room->name(), "#room");
  EXPECT_FALSE(room->actor()->visible());
}

TEST_F(RoomCoreTest, ANewSkinTakesOverFromTheOldOne) {
  auto room = makeRoom();
  auto first = std::make_shared<Skin>();
  auto second = std::make_shared<Skin>();
  room->setSkin(first);
  EXPECT_EQ(first->root(), rt::DisplayObjectPtr(room));
  room->setSkin(second);
  // The old skin has to lose its root. Otherwise two skins would stay attached to one room.
  EXPECT_EQ(first->root(), nullptr);
  EXPECT_EQ(second->root(), rt::DisplayObjectPtr(room));
  EXPECT_EQ(room->skin(), second);
}

TEST_F(RoomCoreTest, TwoScenesOfOneNameAreRefused) {
  // Messages name an object by its document, as in "TestMain.box", so two scenes of one name could
  // not be told apart. The second createScene throws out of the constructor.
  struct Twice : public Room {
    Twice() : Room(nullptr, 1) {
      createScene<test::TestMain>();
      createScene<test::TestMain>();
    }
  };
  EXPECT_THROW(Twice(), AssertionError);
}

TEST_F(RoomCoreTest, TheMessageStreamCarriesEveryPartsMessagesInOrder) {
  auto room = makeRoom();
  std::vector<std::string> stream;
  // One listener on messages() hears the sprites, the inventory and the scene stack, in the order
  // in which things happen.
  room->messages().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [&](rt::Event& e) {
    stream.push_back(static_cast<GameplayEvent&>(e).message);
  });
  // One click on the key gives three messages: the use, the key hidden in the scene, then the item
  // added to the inventory. A move gives two: the use and the push.
  room->actionTake(room->main->key, room->items->key);
  room->actionMove(room->main->chest, room->chest);
  click(room->main->key);
  click(room->main->chest);
  EXPECT_EQ(stream, (std::vector<std::string>{"TestMain.key.used.emptyHanded", "TestMain.key.hide",
                                              "Inventory.add.key", "TestMain.chest.used.emptyHanded",
                                              "SceneStack.push.TestChest"}));
}
