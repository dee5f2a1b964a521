// Every room of the room table, built headless without its package, against the
// game's shared tables: a room left out of a list, or a table naming an object no
// document has, fails here rather than during play. It grows with the room table.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <typeinfo>

#include "WalkSetup.h"
#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "export/Document.h"
#include "rooms/RoomTable.h"
#include "rooms/SoundCatalogs.h"

using namespace qg;

namespace {

class RoomRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { WalkSetup::prepare(QG_BINARY_DIR); }
  void TearDown() override { WalkSetup::finish(); }
};

// "Room12Main" -> 12, "RoomSpecial1Hub" -> 666: the room a document or key belongs to.
int roomOfName(const std::string& name) {
  static const std::regex room(R"(^Room(Special)?(\d+)[A-Z_].*)");
  std::smatch m;
  if (!std::regex_match(name, m, room)) return 0;
  const int n = std::stoi(m[2]);
  return m[1].matched ? GameMain::SPECIAL_ROOM + n - 1 : n;
}

// Every catalogued document of the registered rooms, built without a package, by name.
std::map<std::string, IDocumentPtr> catalogued() {
  std::map<std::string, IDocumentPtr> documents;
  for (const auto& room : RoomTable::all())
    for (const auto& make : room.documents) {
      auto document = make(nullptr);
      EXPECT_TRUE(documents.emplace(document->name(), document).second)
          << "two documents of the game are named " << document->name();
    }
  return documents;
}

bool hasObject(const IDocumentPtr& document, const std::string& name) {
  auto concrete = std::dynamic_pointer_cast<Document>(document);
  return concrete && concrete->object(name);
}

}  // namespace

TEST_F(RoomRegistryTest, EveryRoomIsFoundByItsNumberAndBuildsTheScenesItsLineCatalogues) {
  ASSERT_FALSE(RoomTable::all().empty());
  for (const auto& entry : RoomTable::all()) {
    SCOPED_TRACE(entry.qualifiedName);
    EXPECT_EQ(entry.number >= GameMain::SPECIAL_ROOM ? GameMain::doesRoomSpecialExist(entry.number - 665)
                                                     : GameMain::doesRoomExist(entry.number),
              true);
    auto room = entry.factory(nullptr, entry.number);
    ASSERT_EQ(room->scenes().size(), entry.documents.size());
    for (size_t i = 0; i < entry.documents.size(); ++i)
      EXPECT_EQ(room->scenes()[i]->name(), entry.documents[i](nullptr)->name()) << "scene " << i;

    // Its own catalogue is the table's, and every id its patterns play is registered.
    ASSERT_FALSE(room->soundHandlers().empty());
    const auto& own = *room->soundHandlers().front();
    EXPECT_EQ(typeid(own), typeid(*entry.sounds()));
    std::set<std::string> registered;
    for (const auto& catalogue : room->soundHandlers())
      registered.insert(catalogue->registeredIds().begin(), catalogue->registeredIds().end());
    for (const auto& catalogue : room->soundHandlers())
      for (const auto& id : catalogue->definedIds())
        EXPECT_TRUE(registered.count(id)) << id << " is not registered";
    room->dispose();
  }
}

TEST_F(RoomRegistryTest, TheSharedTablesNameObjectsOfTheRegisteredRoomsDocuments) {
  const auto documents = catalogued();
  std::set<int> registered;
  for (const auto& room : RoomTable::all()) registered.insert(room.number);

  // Messages "Document.object.show" and item ids "Document_object", for the rooms built so far.
  auto check = [&](const std::string& key, char separator, const char* table) {
    if (!registered.count(roomOfName(key))) return;
    const auto cut = key.find(separator);
    ASSERT_NE(cut, std::string::npos) << table << ": " << key;
    const std::string document = key.substr(0, cut);
    std::string object = key.substr(cut + 1);
    if (separator == '.') object = object.substr(0, object.find('.'));
    auto found = documents.find(document);
    ASSERT_NE(found, documents.end()) << table << ": " << key << " names no catalogued document";
    EXPECT_TRUE(hasObject(found->second, object))
        << table << ": " << key << " names no object of " << document;
  };
  for (const auto& key : Game::messageTriggerKeys()) check(key, '.', "step messages");
  for (const auto& key : Game::itemTriggerKeys()) check(key, '_', "step items");
  for (const auto& [key, name] : Inventory::itemsInfo()) check(key, '_', "item names");
}

TEST_F(RoomRegistryTest, TheSoundToolsListEveryRoomsCatalogue) {
  std::set<std::string> listed;
  for (const auto& make : SoundCatalogs::all()) {
    auto catalogue = make();
    listed.insert(typeid(*catalogue).name());
  }
  for (const auto& room : RoomTable::all()) EXPECT_TRUE(listed.count(typeid(*room.sounds()).name()));
}
