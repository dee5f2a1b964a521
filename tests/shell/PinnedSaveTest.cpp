// A room's saves point at its documents' objects by index. An object added before
// another moves the clicks on it: the walk's pinned record names the first byte that
// moved, and once the room's version is raised a save of the older version is kept
// aside and the player told, never replayed into the wrong objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PinnedRecord.h"
#include "ShellFixture.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "export/Document.h"
#include "rooms/RoomTable.h"
#include "shell/RoomSession.h"
#include "shell/ShellNotice.h"
#include "support/EngineTest.h"
#include "support/rooms/InstalledRooms.h"

namespace qg::test {
namespace {

// The main scene as released, and as edited since: a rug laid before the key.
class PinMain : public Document {
 public:
  explicit PinMain(IPackagePtr package = nullptr) : Document("PinMain", std::move(package)) {}
  SpritePtr background = picture("background").at(0, 0).size(860, 540);
  SpritePtr lamp = picture("lamp").at(100, 100).size(60, 60).interactive();
  SpritePtr key = picture("key").at(300, 450).size(60, 30).interactive();
};
class PinMainEdited : public Document {
 public:
  explicit PinMainEdited(IPackagePtr package = nullptr) : Document("PinMain", std::move(package)) {}
  SpritePtr background = picture("background").at(0, 0).size(860, 540);
  SpritePtr lamp = picture("lamp").at(100, 100).size(60, 60).interactive();
  SpritePtr rug = picture("rug").at(500, 400).size(120, 60).interactive();
  SpritePtr key = picture("key").at(300, 450).size(60, 30).interactive();
};

// A room whose key is taken into the inventory.
template <class Main>
class PinRoom : public Room {
 public:
  PinRoom(IPackagePtr package, int seed, int version) : Room(std::move(package), seed, true, version) {
    items = createScene<TestItems>();
    main = createScene<Main>();
    actionTake(main->key, items->key);
    startRoom(main);
  }
  std::shared_ptr<TestItems> items;
  std::shared_ptr<Main> main;
};

std::vector<uint8_t> keyTakenIn(const std::shared_ptr<Room>& room, const SpritePtr& key) {
  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  key->dispatchEvent(up);
  return room->replay();
}

class PinnedSaveTest : public ShellFixture {
 protected:
  void TearDown() override {
    RoomTable::install();
    ShellFixture::TearDown();
  }
};

TEST_F(PinnedSaveTest, AnObjectAddedBeforeAnotherFailsThePinnedRecordAtTheByteThatMoved) {
  auto released = std::make_shared<PinRoom<PinMain>>(nullptr, 7, 1);
  auto edited = std::make_shared<PinRoom<PinMainEdited>>(nullptr, 7, 1);
  const auto pinned = keyTakenIn(released, released->main->key);
  const auto live = keyTakenIn(edited, edited->main->key);
  ASSERT_EQ(pinned.size(), 4u);
  EXPECT_EQ(PinnedRecord::compare("7", pinned, pinned), "");
  const std::string moved = PinnedRecord::compare("7", pinned, live);
  EXPECT_NE(moved.find("room 7 "), std::string::npos) << moved;
  EXPECT_NE(moved.find("byte 3 was 2, is 3"), std::string::npos) << moved;
  EXPECT_NE(moved.find("Raise the room's version"), std::string::npos) << moved;
  EXPECT_NE(moved.find("re-record"), std::string::npos) << moved;
  EXPECT_NE(PinnedRecord::compare("7", pinned, {1, 2}).find("byte 2 was 3, is the end"), std::string::npos);
  EXPECT_EQ(PinnedRecord::pathFor("tests/walks/room7.walk"), "tests/walks/room7.record");
  released->dispose();
  edited->dispose();
}

TEST_F(PinnedSaveTest, ASaveOfTheRoomsOlderVersionIsKeptAsideAndThePlayerToldNeverReplayed) {
  auto released = std::make_shared<PinRoom<PinMain>>(nullptr, 7, 1);
  const auto oldSave = keyTakenIn(released, released->main->key);
  released->dispose();
  ASSERT_TRUE(rt::Files::writeBytes(RoomSession::savePath(7), oldSave));
  // The edited room raised its version.
  installRooms({{7, [](IPackagePtr, int seed) {
                   return std::make_shared<PinRoom<PinMainEdited>>(nullptr, seed, 2);
                 }}});

  std::vector<std::string> told;
  RoomSession::Hooks hooks;
  hooks.notice = [&](const std::string& key) { told.push_back(key); };
  RoomSession session(7, hooks);
  session.open(rt::Runtime::get().stage(), {});
  settle();
  ASSERT_TRUE(session.room());
  EXPECT_EQ(session.room()->replay(), (std::vector<uint8_t>{2, 2})) << "fresh, never replayed";
  EXPECT_TRUE(session.room()->inventory()->items().empty());
  EXPECT_EQ(told, std::vector<std::string>{ShellNotice::SAVE_SET_ASIDE});
  EXPECT_TRUE(rt::Log::contains("it was saved by another version of the room"));
  EXPECT_EQ(rt::Files::readBytes(RoomSession::savePath(7) + ".bad"), oldSave) << "kept as it was";
  session.close();
}

}  // namespace
}  // namespace qg::test
