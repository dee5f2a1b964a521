#pragma once
#include <vector>

#include "export/DocumentCatalog.h"
#include "rooms/RoomEntry.h"

namespace qg {

// Every room of the game, one line each (RoomTable.cpp). The rest of the game reads it:
// room creation, the art and sound tools, the registry checks.
class RoomTable {
 public:
  static const std::vector<RoomEntry>& all();
  static const RoomEntry* find(int number);

  // Registers every room with room creation; the game's entry points call it once.
  static void install();
  // Each room's scene documents under its package file.
  static void addDocuments(DocumentCatalog& catalog);
};

}  // namespace qg
