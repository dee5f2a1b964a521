// The room's input record is its save: the header bytes and every input since the room
// was created. Restoring a room replays a stored record into a fresh one.
#include "escapes/Room.h"
#include "escapes/RoomReplayer.h"

namespace qg {

void Room::loadFromReplay(const std::vector<uint8_t>& record, int speed) {
  RoomReplayer::replay(*this, record, speed);
}

}  // namespace qg
