#pragma once
#include <memory>
#include <vector>

#include "escapes/RoomRegistry.h"
#include "export/DocumentCatalog.h"
#include "rooms/RoomEntry.h"

namespace qg {

// Every room of the game, one line each (RoomTable.cpp). The rest of the game reads it:
// room creation, the art and sound tools, the registry checks.
class RoomTable {
 public:
  static const std::vector<RoomEntry>& all();
  static const RoomEntry* find(int number);

  // The table as the engine's registry, built once (a number or a name given twice
  // stops it with std::invalid_argument).
  static const std::shared_ptr<const RoomRegistry>& registry();
  // Installs the registry in the engine; the game's entry points call it at start-up.
  static void install();
  // Each room's scene documents under its package file.
  static void addDocuments(DocumentCatalog& catalog);
};

}  // namespace qg
