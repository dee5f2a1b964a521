#pragma once
// Shared fixture and test documents for the engine's tests (test_game).
//
// Everything here is inline on purpose: the support library is linked by every test
// program, and only the engine's test program links the engine.
#include <memory>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "escapes/Actor.h"
#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "escapes/SoundLogs.h"
#include "escapes/events/GameplayEvent.h"
#include "export/Document.h"
#include "export/ExporterSupportSound.h"
#include "language/Language.h"
#include "runtime/Services.h"
#include "support/RuntimeTest.h"
#include "support/Scripted.h"
#include "util/Transition.h"

namespace qg::test {

// The room's items sheet: three items, all shown and clickable.
class TestItems : public Document {
 public:
  explicit TestItems(IPackagePtr package = nullptr) : Document("TestItems", std::move(package)) {}
  SpritePtr key = picture("key").at(0, 0).size(80, 60).interactive();
  SpritePtr candle = picture("candle").at(0, 0).size(80, 60).interactive();
  SpritePtr match = picture("match").at(0, 0).size(80, 60).interactive();
};

// The main scene: a background, a door with a hit area, a chest that opens a
// close-up, a key lying about, and a lid shown in both scenes (shared).
class TestMain : public Document {
 public:
  explicit TestMain(IPackagePtr package = nullptr) : Document("TestMain", std::move(package)) {}
  SpritePtr background = picture("background").at(0, 0).size(860, 540);
  SpritePtr chestOpen = picture("chestOpen").at(500, 300).size(120, 90).hidden().shared();
  HitArea door_area = area("door_area").at(100, 100).size(150, 300).hidden().interactive();
  SpritePtr door = dummy("door").interactive();
  SpritePtr chest = picture("chest").at(500, 300).size(120, 90).interactive();
  SpritePtr key = picture("key").at(300, 450).size(60, 30).interactive();
  SpritePtr box = picture("box").at(700, 400).size(80, 80).interactive();
};

// A close-up of the chest: its lid (shared with the main scene), a button and a
// diamond.
class TestChest : public Document {
 public:
  explicit TestChest(IPackagePtr package = nullptr) : Document("TestChest", std::move(package)) {}
  SpritePtr background = picture("background").at(0, 0).size(860, 540);
  SpritePtr chestOpen = picture("chestOpen").at(200, 150).size(400, 300).hidden().shared();
  SpritePtr button = picture("button").at(400, 300).size(60, 60).interactive();
  SpritePtr diamond = picture("diamond").at(600, 200).size(40, 40).hidden().interactive();
};

// A room of the three documents above, built the way room scripts build theirs:
// items first, then the main scene, then the close-up; it starts on the main scene.
// Tests bind the actions they need after construction.
class TestRoom : public Scripted<Room> {
 public:
  TestRoom(IPackagePtr package, int seed, bool needsActor = true)
      : Scripted<Room>(std::move(package), seed, needsActor) {
    items = createScene<TestItems>();
    main = createScene<TestMain>();
    chest = createScene<TestChest>();
    startRoom(main);
  }
  std::shared_ptr<TestItems> items;
  std::shared_ptr<TestMain> main;
  std::shared_ptr<TestChest> chest;
};

}  // namespace qg::test

// Fresh runtime, configuration (defaults, screen 960 x 640), language, walkthrough
// state and a recording sound manager for every test; the debug log is captured.
class EngineTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    qg::Configuration::resetToDefaults();
    qg::Configuration::screenWidth = 960;
    qg::Configuration::screenHeight = 640;
    qg::Transition::enabled = true;
    qg::Language::resetShared();
    qg::Game::currentRoom = 1;
    qg::Game::setCurAnsState();
    auto recorder = std::make_unique<rt::RecordingSoundManager>();
    _sound = recorder.get();
    runtime().setSoundManager(std::move(recorder));
  }
  void TearDown() override {
    for (auto& room : _rooms)
      if (!room->wasDisposed()) room->dispose();
    _rooms.clear();
    heard.clear();
    qg::Configuration::resetToDefaults();
    qg::Transition::enabled = true;
    RuntimeTest::TearDown();
  }

  // A test room; on the stage unless told otherwise (a room out of the display tree
  // plays no sounds). The fixture disposes of it after the test.
  std::shared_ptr<qg::test::TestRoom> makeRoom(bool onStage = true, bool needsActor = true) {
    auto room = std::make_shared<qg::test::TestRoom>(nullptr, 1, needsActor);
    _rooms.push_back(room);
    if (onStage) stage().addChild(room);
    return room;
  }

  // Collects, in order, the gameplay messages of the room and of its parts into heard.
  void listen(qg::Room& room) {
    room.messages().addEventListener(qg::GameplayEvent::GAMEPLAY_CHANGE, [this](rt::Event& e) {
      heard.push_back(static_cast<qg::GameplayEvent&>(e).message);
    });
  }

  // A mouse-up on the object, as the player's click would deliver.
  static void click(const rt::DisplayObjectPtr& object) {
    rt::MouseEvent up(rt::EventType::MOUSE_UP);
    object->dispatchEvent(up);
  }

  // The inputs of the room's record after its two header bytes.
  static std::vector<uint8_t> inputs(const qg::Room& room) {
    const auto& r = room.replay();
    return r.size() > 2 ? std::vector<uint8_t>(r.begin() + 2, r.end()) : std::vector<uint8_t>{};
  }

  rt::RecordingSoundManager& sounds() { return *_sound; }

  std::vector<std::string> heard;

 private:
  rt::RecordingSoundManager* _sound = nullptr;
  std::vector<std::shared_ptr<qg::Room>> _rooms;
};
