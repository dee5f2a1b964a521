/*
 * Links the first room's document classes to the package path "Rooms/Room1"; a document class left
 * out of the list is not registered here.
 */
#include "documents/GameDocuments.h"

#include "documents/rooms/Room1Chest.h"
#include "documents/rooms/Room1Horse.h"
#include "documents/rooms/Room1House.h"
#include "documents/rooms/Room1Items.h"
#include "documents/rooms/Room1Main.h"
#include "documents/rooms/Room1Well.h"

namespace qg {

void GameDocuments::registerAll(DocumentCatalog& catalog) {
  catalog.add<Room1Items, Room1Main, Room1Chest, Room1Horse, Room1House, Room1Well>("Rooms/Room1");
}

}  // namespace qg
