#include "GameDocuments.h"

namespace qg {

// One line per room (and one for the menus): its registration function adds its
// documents under its package file, e.g.
//   registerRoom1Documents(catalog);  // catalog.add<Room1Items, Room1Main, ...>("Rooms/Room1")
void registerGameDocuments(DocumentCatalog& catalog) { (void)catalog; }

}  // namespace qg
