// Writes the placeholder art: one library file per package of the game's documents,
// each picture a labelled box of the size its document gives.
//   placeholder_art <Data folder>
#include <iostream>
#include <memory>

#include "export/PlaceholderArt.h"
#include "newCapability/PopupTable.h"
#include "rooms/RoomTable.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "screens/ScreenTable.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: placeholder_art <Data folder>\n";
    return 2;
  }
  rt::Runtime::get().setImageCodec(std::make_unique<rt::sdl::SdlImageCodec>());
  qg::RoomTable::install();  // the step pictures are drawn from the rooms' walkthroughs
  qg::DocumentCatalog catalog;
  qg::RoomTable::addDocuments(catalog);
  qg::ScreenTable::addDocuments(catalog);
  qg::PopupTable::addDocuments(catalog);
  const int failed = qg::PlaceholderArt::writeAll(catalog, argv[1]);
  const auto written = catalog.packages().size() - size_t(failed);
  std::cout << "placeholder_art: " << written << " of " << catalog.packages().size()
            << " packages written to " << argv[1] << "\n";
  return failed == 0 ? 0 : 1;
}
