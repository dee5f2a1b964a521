#pragma once
// What the rooms' clue tests ask of the placeholder art: a picture as the art tool draws
// it, and whether a part of it is exactly a given drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "export/ArtPen.h"
#include "export/DocumentCatalog.h"
#include "export/PlaceholderArt.h"
#include "rooms/RoomTable.h"
#include "runtime/BitmapData.h"

namespace qg {

// The picture the art tool draws for an asset of a room's package; null when it has none.
inline rt::BitmapDataPtr drawnPicture(const std::string& packageFile, const std::string& assetId) {
  DocumentCatalog catalog;
  RoomTable::addDocuments(catalog);
  const auto* package = catalog.find(packageFile);
  if (!package) return nullptr;
  auto pictures = PlaceholderArt::pictures(*package);
  auto found =
      std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.assetId == assetId; });
  if (found == pictures.end() || !found->painter) return nullptr;
  return PlaceholderArt::draw(*found);
}

// A symbol tile drawn alone, as a dial or a clue draws it.
inline rt::BitmapData tileAlone(ArtPen::Symbol symbol, int w, int h, uint32_t face, uint32_t edge) {
  rt::BitmapData tile(w, h, 0xFF000000);
  ArtPen(tile).symbolTile(symbol, 0, 0, w, h, face, edge);
  return tile;
}

// The part of picture at (x, y) is exactly part.
inline ::testing::AssertionResult showsAt(const rt::BitmapData& picture, const ArtPen::Box& at,
                                          const rt::BitmapData& part) {
  const int x0 = int(at.x), y0 = int(at.y);
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      if (picture.getPixel32(x0 + x, y0 + y) != part.getPixel32(x, y))
        return ::testing::AssertionFailure() << "differs at " << x0 + x << ", " << y0 + y;
  return ::testing::AssertionSuccess();
}

// How many pixels of the box have exactly this colour.
inline int pixelsOf(const rt::BitmapData& picture, uint32_t argb, const ArtPen::Box& box) {
  int count = 0;
  for (int y = int(box.y); y < int(box.y + box.h); ++y)
    for (int x = int(box.x); x < int(box.x + box.w); ++x)
      if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.getPixel32(x, y) == argb)
        ++count;
  return count;
}

}  // namespace qg
