#pragma once
// The fixture every room's tests share: the headless game, a walker that plays scripts
// through real clicks, and what the tests ask of the room it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "WalkSetup.h"
#include "Walker.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "export/ArtPen.h"
#include "export/Document.h"
#include "export/DocumentCatalog.h"
#include "export/PlaceholderArt.h"
#include "rooms/RoomTable.h"
#include "runtime/BitmapData.h"
#include "runtime/Files.h"
#include "sounds/SoundsCommon.h"

namespace qg {

// The room's document at its creation index (the record codes it as index + 2).
template <class D>
std::shared_ptr<D> sceneOf(Room& room, size_t index) {
  auto document = std::dynamic_pointer_cast<D>(room.scenes().at(index));
  EXPECT_TRUE(document) << index;
  return document;
}

// The sprites' names, in order.
inline std::vector<std::string> namesOf(const Sprites& sprites) {
  std::vector<std::string> names;
  for (const auto& sprite : sprites) names.push_back(sprite->name());
  return names;
}

// What a saved record relies on in one of the room's documents.
struct SceneShape {
  const char* name;
  size_t objects;
  std::vector<std::string> shared;  // the shared sprites, in creation order
};

// The sounds of the first catalogue that answers a message, as the room asks them: its
// own, then the common one. Empty when none answers.
template <class OwnCatalogue>
ExporterSupportSound::SoundList firstSounds(const std::string& message) {
  static const OwnCatalogue own{};
  static const SoundsCommon common{};
  for (const ExporterSupportSound* catalogue :
       {static_cast<const ExporterSupportSound*>(&own), static_cast<const ExporterSupportSound*>(&common)})
    if (const auto* ids = catalogue->match(message)) return *ids;
  return {};
}

// The first sound of that answer; "" plays nothing.
template <class OwnCatalogue>
std::string firstSound(const std::string& message) {
  auto ids = firstSounds<OwnCatalogue>(message);
  return ids.empty() ? "" : ids.front();
}

// The picture a room's painter draws for an asset on a plain box of the given size.
inline rt::BitmapData paintedBy(const DocumentCatalog::Painters& painters, const std::string& assetId,
                                int width, int height) {
  rt::BitmapData picture(width, height, 0xFF406080);
  painters.at(assetId)(picture);
  return picture;
}

// Whether `part` stands in `picture` with its top-left at (x, y), pixel for pixel: a
// clue shows a piece's own face.
inline ::testing::AssertionResult shows(const rt::BitmapData& picture, const rt::BitmapData& part, int x,
                                        int y) {
  for (int py = 0; py < part.height(); ++py)
    for (int px = 0; px < part.width(); ++px)
      if (picture.getPixel32(x + px, y + py) != part.getPixel32(px, py))
        return ::testing::AssertionFailure() << "differs at " << px << ", " << py;
  return ::testing::AssertionSuccess();
}

// The picture the art tool draws for an asset of a room's package, at the size its
// document gives it; null when no painter draws it.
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

// How many pixels of the box have exactly this colour.
inline int pixelsOfColour(const rt::BitmapData& picture, uint32_t argb, const ArtPen::Box& box) {
  int count = 0;
  for (int y = int(box.y); y < int(box.y + box.h); ++y)
    for (int x = int(box.x); x < int(box.x + box.w); ++x)
      if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.getPixel32(x, y) == argb)
        ++count;
  return count;
}

}  // namespace qg

class RoomWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { qg::WalkSetup::prepare(QG_BINARY_DIR); }
  void TearDown() override {
    // The room goes before the game it plays in.
    walker.reset();
    qg::WalkSetup::finish();
  }

  // Plays a script; with freshRooms set, each walk plays a room (and hears) of its own.
  qg::Walker::Result walk(const std::string& script, bool mustPass = true) {
    if (freshRooms) {
      walker = listening();
      heard.clear();
    }
    auto result = walker->run(script);
    if (mustPass) {
      EXPECT_TRUE(result.ok) << result.reason;
    }
    return result;
  }
  template <class D>
  std::shared_ptr<D> scene(size_t index) {
    return qg::sceneOf<D>(*walker->room(), index);
  }

  bool holds(const qg::SpritePtr& item) { return walker->room()->inventory()->hasItem(item); }
  std::string selected() {
    auto item = walker->room()->inventory()->selectedItem();
    return item ? item->name() : "";
  }
  std::vector<std::string> itemNames() {
    std::vector<std::string> names;
    for (const auto& item : walker->room()->inventory()->items()) names.push_back(item->name());
    return names;
  }
  long count(const std::string& message) const { return std::count(heard.begin(), heard.end(), message); }
  // The last n bytes of the room's record.
  std::vector<uint8_t> lastBytes(size_t n) {
    const auto& record = walker->room()->replay();
    return std::vector<uint8_t>(record.end() - static_cast<std::ptrdiff_t>(n), record.end());
  }

  // The room's documents in creation order, each with its object count and shared sprites.
  void expectScenes(const std::vector<qg::SceneShape>& expected) {
    const auto& scenes = walker->room()->scenes();
    ASSERT_EQ(scenes.size(), expected.size());
    for (size_t s = 0; s < expected.size(); ++s) {
      const auto& doc = *scenes[s];
      EXPECT_EQ(doc.name(), expected[s].name);
      EXPECT_EQ(doc.allObjects().size(), expected[s].objects) << doc.name();
      EXPECT_EQ(qg::namesOf(doc.sharedSprites()), expected[s].shared) << doc.name();
    }
  }

  // The room's whole walk (tests/walks/roomN.walk).
  static std::string fullWalk(int room) {
    auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room" + std::to_string(room) +
                                    ".walk");
    EXPECT_TRUE(text) << room;
    return text ? *text : "";
  }
  // The room's walk up to (not including) its first line that starts with `stop`.
  static std::string walkBefore(int room, const std::string& stop) {
    const std::string text = fullWalk(room);
    const size_t cut = text.find("\n" + stop);
    EXPECT_NE(cut, std::string::npos) << stop;
    return cut == std::string::npos ? "" : text.substr(0, cut + 1);
  }

  std::unique_ptr<qg::Walker> walker = listening();
  bool freshRooms = false;
  // The messages the walker announced, in order.
  std::vector<std::string> heard;

 private:
  // The walker prints each message indented by two spaces.
  std::unique_ptr<qg::Walker> listening() {
    auto fresh = std::make_unique<qg::Walker>();
    fresh->out = [this](const std::string& line) {
      if (line.rfind("  ", 0) == 0) heard.push_back(line.substr(2));
    };
    return fresh;
  }
};
