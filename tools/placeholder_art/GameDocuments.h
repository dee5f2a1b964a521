#pragma once
#include "export/DocumentCatalog.h"

namespace qg {

// Every package of the game with the documents that draw on it.
void registerGameDocuments(DocumentCatalog& catalog);

}  // namespace qg
