#pragma once
#include "export/DocumentCatalog.h"

namespace qg {

// Every package of the game with the documents that draw on it.
class GameDocuments {
 public:
  static void registerAll(DocumentCatalog& catalog);
};

}  // namespace qg
