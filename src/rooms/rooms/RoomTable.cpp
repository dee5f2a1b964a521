/*
 * Holds the fixed list of rooms and derives the engine's registry and the art documents from it.
 * all() is the single source: find() searches it, registry() converts it once, and install() and
 * addDocuments() pass the results on. A new room needs its header here and one line in all().
 */
#include "rooms/RoomTable.h"

#include "rooms/room01/Room1.h"
#include "rooms/room02/Room2.h"
#include "rooms/room03/Room3.h"
#include "rooms/room04/Room4.h"
#include "rooms/room05/Room5.h"
#include "rooms/room06/Room6.h"
#include "rooms/room07/Room7.h"
#include "rooms/room08/Room8.h"
#include "rooms/room09/Room9.h"
#include "rooms/room10/Room10.h"
#include "rooms/room11/Room11.h"
#include "rooms/room12/Room12.h"
#include "rooms/room13/Room13.h"
#include "rooms/room14/Room14.h"
#include "rooms/room15/Room15.h"
#include "rooms/special01/RoomSpecial1.h"

namespace qg {

// The table is a function-local static, built at the first call, so the reference and the pointers
// that find() returns stay valid while the program runs.
const std::vector<RoomEntry>& RoomTable::all() {
  // One line a room, in room order.
  // clang-format off
  static const std::vector<RoomEntry> rooms = {
      RoomEntry::of<Room1>(1),
      RoomEntry::of<Room2>(2),
      RoomEntry::of<Room3>(3),
      RoomEntry::of<Room4>(4),
      RoomEntry::of<Room5>(5),
      RoomEntry::of<Room6>(6),
      RoomEntry::of<Room7>(7),
      RoomEntry::of<Room8>(8),
      RoomEntry::of<Room9>(9),
      RoomEntry::of<Room10>(10),
      RoomEntry::of<Room11>(11),
      RoomEntry::of<Room12>(12),
      RoomEntry::of<Room13>(13),
      RoomEntry::of<Room14>(14),
      RoomEntry::of<Room15>(15),
      RoomEntry::of<RoomSpecial1>(666),
  };
  // clang-format on
  return rooms;
}

// Searches by number because the number is not the index: 666 sits at index 15. A number without a
// room, such as 16, gives nullptr.
const RoomEntry* RoomTable::find(int number) {
  for (const auto& room : all())
    if (room.number == number) return &room;
  return nullptr;
}

const std::shared_ptr<const RoomRegistry>& RoomTable::registry() {
  // If building the registry throws, the static stays unset and the next call tries again.
  static const std::shared_ptr<const RoomRegistry> rooms = [] {
    std::vector<RoomRegistration> registrations;
    for (const auto& room : all()) registrations.push_back(room.registration());
    return std::make_shared<const RoomRegistry>(std::move(registrations));
  }();
  return rooms;
}

void RoomTable::install() {
  GameMain::installRooms(registry());
}

void RoomTable::addDocuments(DocumentCatalog& catalog) {
  for (const auto& room : all()) {
    for (const auto& document : room.documents) catalog.addDocument(room.packageFile, document);
    // A room without an Art struct passes an empty set of painters.
    catalog.addPainters(room.packageFile, room.art);
  }
}

}  // namespace qg
