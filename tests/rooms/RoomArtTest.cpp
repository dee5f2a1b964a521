// Every room's painters against the pictures its documents build: a painter named after
// no picture (a typo, a renamed object) would leave the clue unpainted without a word.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "export/DocumentCatalog.h"
#include "export/PlaceholderArt.h"
#include "rooms/RoomTable.h"

using namespace qg;

namespace {

TEST(RoomArtTest, EveryPainterDrawsAPictureOfItsRoom) {
  DocumentCatalog catalog;
  RoomTable::addDocuments(catalog);
  for (const auto& package : catalog.packages()) {
    std::set<std::string> painted;
    for (const auto& picture : PlaceholderArt::pictures(package)) {
      if (!picture.painter) continue;
      painted.insert(picture.assetId);
      const auto bitmap = PlaceholderArt::draw(picture);
      EXPECT_EQ(bitmap->width(), picture.width) << picture.assetId;
    }
    for (const auto& [assetId, painter] : package.painters)
      EXPECT_TRUE(painted.count(assetId)) << package.file << ": no picture " << assetId;
  }
}

}  // namespace
