#include "export/EmbeddedImages.h"

#include <algorithm>
#include <map>
#include <set>

#include "runtime/Log.h"
#include "runtime/PixelPainter.h"

namespace qg {

namespace {

using Style = EmbeddedImages::Style;

constexpr uint32_t RING_DARK = 0xFF202020;

std::vector<EmbeddedImages::Image> makeTable() {
  std::vector<EmbeddedImages::Image> t = {
      // inventory strip: colours only, since words here would read in one language
      {"InventoryBackground", 100, 720, 0xFF5A4632, ""},
      {"InventorySelectedItemBackground", 100, 84, 0xFFE0C060, ""},
      {"InventorySelectedItemBackgroundMask", 100, 84, 0xFFFFFFFF, "", Style::Mask},
      {"InventoryForeground", 100, 504, 0xFF3C2C1E, ""},
      {"InventoryForegroundMask", 100, 504, 0xFFFFFFFF, "", Style::Mask},
      {"InventorySelectedItemForeground", 100, 84, 0xFFFFE890, ""},
      {"InventorySelectedItemForegroundMask", 100, 84, 0xFFFFFFFF, "", Style::Mask},
      // in-room overlay
      // The buttons' words are drawn over them at run time, in the player's language.
      {"OverlayDiamondsBackground", 90, 90, 0xFF3050A0, ""},
      {"OverlayFlyingDiamond", 40, 40, 0xFF60C0FF, "D"},
      {"OverlayFlyingDiamondMask", 40, 40, 0xFFFFFFFF, "", Style::Mask},
      {"OverlayShine", 30, 30, 0xFFFFFFC0, "*"},
      {"OverlayShineMask", 30, 30, 0xFFFFFFFF, "", Style::Mask},
      {"OverlayButtonMenu", 80, 80, 0xFF406080, ""},
      {"OverlayButtonHelp", 80, 80, 0xFF408060, ""},
      {"OverlayTipBadge", 30, 30, 0xFFE04040, "", Style::Disc},
      {"OverlayButtonMoreGames", 80, 80, 0xFF806040, ""},
      // level badge
      {"LevelBackground", 100, 40, 0xFF303030, ""},  // the number chip sits in its middle
      {"LevelSpecial", 36, 20, 0xFFC0A020, "S"},
      // item name box
      {"TextBoxBackground1", 12, 44, 0xFF202020, ""},
      {"TextBoxBackground2", 8, 44, 0xFF202020, ""},
      {"TextBoxBackground3", 12, 44, 0xFF202020, ""},
      // room parts
      {"BackButton", 80, 80, 0xFF705090, ""},  // its word is drawn at run time
      {"FocusPoint", 64, 64, 0xFFFFD040, "", Style::Ring},
      {"DialogBackground", 624, 200, 0xFFF0E6C8, ""},
      {"ActorPortrait", 200, 252, 0xFFB08060, "Portrait"},
      {"Finger", 48, 48, 0xFFFFC8A0, "Click"},
  };
  for (int n = 1; n <= 15; ++n) {
    t.push_back({"Level" + std::to_string(n), n < 10 ? 20 : 30, 20, 0xFFE0E0E0, std::to_string(n)});
  }
  return t;
}

void drawDisc(rt::BitmapData& target, uint32_t colour) {
  const double r = std::min(target.width(), target.height()) / 2.0;
  rt::PixelPainter::fillCircle(target, target.width() / 2.0, target.height() / 2.0, r, colour);
}

void drawMask(rt::BitmapData& target) {
  const double cx = target.width() / 2.0, cy = target.height() / 2.0;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
      target.setPixel32(x, y, dx * dx + dy * dy <= 1 ? 0xFFFFFFFF : 0xFF000000);
    }
  }
}

}  // namespace

const std::vector<EmbeddedImages::Image>& EmbeddedImages::table() {
  static const std::vector<Image> images = makeTable();
  return images;
}

bool EmbeddedImages::has(const std::string& name) {
  for (const auto& image : table()) {
    if (image.name == name) return true;
  }
  return false;
}

rt::BitmapDataPtr EmbeddedImages::get(const std::string& name) {
  // Painted once a name (pixel by pixel, the rings dearly); each caller gets its own
  // copy, which it may draw on.
  static std::map<std::string, rt::BitmapDataPtr> painted;
  for (const auto& image : table()) {
    if (image.name != name) continue;
    auto& master = painted[name];
    if (!master) master = draw(image);
    return std::make_shared<rt::BitmapData>(*master);
  }
  static std::set<std::string> reported;
  if (reported.insert(name).second) rt::Log::write("NOTE(Varnek): no embedded image named " + name);
  return rt::PixelPainter::placeholder(64, 64, 0xFFFF00FF, name);
}

rt::BitmapDataPtr EmbeddedImages::draw(const Image& image) {
  switch (image.style) {
    case Style::Box:
      return rt::PixelPainter::placeholder(image.width, image.height, image.colour, image.label,
                                           image.labelTop,
                                           image.labelHeight < 0 ? image.height : image.labelHeight);
    case Style::Disc: {
      auto picture = std::make_shared<rt::BitmapData>(image.width, image.height, 0x00000000);
      drawDisc(*picture, image.colour);
      return picture;
    }
    case Style::Ring: {  // a circle with a clear middle, so the marked object shows through
      // A light band between two dark ones: one of them stands out on any colour.
      auto picture = std::make_shared<rt::BitmapData>(image.width, image.height, 0x00000000);
      const double cx = image.width / 2.0, cy = image.height / 2.0, r = std::min(cx, cy);
      rt::PixelPainter::fillCircle(*picture, cx, cy, r, RING_DARK);
      rt::PixelPainter::fillCircle(*picture, cx, cy, r - 2, image.colour);
      rt::PixelPainter::fillCircle(*picture, cx, cy, r - 6, RING_DARK);
      rt::PixelPainter::fillCircle(*picture, cx, cy, r - 8, 0x00000000);
      return picture;
    }
    case Style::Mask: {
      auto picture = std::make_shared<rt::BitmapData>(image.width, image.height, 0xFF000000);
      drawMask(*picture);
      return picture;
    }
  }
  return nullptr;
}

}  // namespace qg
