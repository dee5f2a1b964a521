#include "rooms/room05/Room5Art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "rooms/room05/Room5Clues.h"
#include "rooms/room05/Room5StatueBase.h"
#include "rooms/room05/Room5TombOpen.h"

namespace qg {

namespace {

constexpr uint32_t STONE = 0xFF7C776C, DARK = 0xFF3A362E;
// The plaques sit between the overlay's buttons and the shields' tops.
constexpr double PLAQUE_SCALE = 0.35, PLAQUE_Y = 178;

// The shields of each group (green, red, blue) as the base lays them out.
std::array<Sprites, 3> groups(const Room5StatueBase& base) {
  return {base.greenShieldCollection, base.redShieldCollection, base.blueShieldCollection};
}

std::pair<double, double> centroid(const Sprites& shields) {
  double x = 0, y = 0;
  for (const auto& shield : shields) x += shield->x(), y += shield->y();
  return {x / double(shields.size()), y / double(shields.size())};
}

// A pointer on a dial, turned clockwise from up by the angle.
void pointer(ArtPen& pen, double cx, double cy, double length, double degrees, double thickness,
             uint32_t argb) {
  const double a = degrees * std::numbers::pi / 180;
  pen.arrow(cx - std::sin(a) * length * 0.3, cy + std::cos(a) * length * 0.3, cx + std::sin(a) * length,
            cy - std::cos(a) * length, thickness, argb);
}

// A shield's outline, inset by the margin (a share of the picture).
std::vector<std::pair<double, double>> shieldShape(double w, double h, double margin) {
  return {{w * margin, h * margin},
          {w * (1 - margin), h * margin},
          {w * (1 - margin), h * 0.5},
          {w * 0.5, h * (1 - margin / 2)},
          {w * margin, h * 0.5}};
}

void shield(rt::BitmapData& picture, ArtPen::Symbol symbol) {
  ArtPen pen(picture);
  const double w = pen.width(), h = pen.height();
  pen.clear();
  pen.polygon(shieldShape(w, h, 0.02), DARK);
  pen.polygon(shieldShape(w, h, 0.08), Room5Art::STEEL);
  pen.symbol(symbol, w / 2, h * 0.42, std::min(w, h) * 0.55, ArtPen::INK);
}

// The base: above each group a plaque with its shields' symbols where they belong.
void statueBase(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(STONE);
  for (size_t group = 0; group < 3; ++group) {
    double left = 1e9, top = 1e9, far = -1e9, bottom = -1e9;
    for (size_t slot = 0; slot < 3; ++slot) {
      const auto [x, y] = Room5Art::plaqueSlot(group, slot);
      left = std::min(left, x), far = std::max(far, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    const double margin = Room5Art::PLAQUE_SYMBOL * 0.6;
    pen.rect(left - margin, top - margin, far - left + 2 * margin, bottom - top + 2 * margin,
             Room5Art::PLAQUE);
    pen.frame(left - margin, top - margin, far - left + 2 * margin, bottom - top + 2 * margin, 4, DARK);
    for (size_t slot = 0; slot < 3; ++slot) {
      const auto [x, y] = Room5Art::plaqueSlot(group, slot);
      const int shown = Room5Clues::SHIELD_PICTURES[group][slot];
      pen.symbol(Room5Clues::SHIELD_SYMBOLS[size_t(shown - 1)], x, y, Room5Art::PLAQUE_SYMBOL, ArtPen::INK);
    }
  }
}

// The circle from the two key halves, its pointer up as it is placed.
void circle(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  const double cx = pen.width() / 2.0, cy = pen.height() / 2.0, r = std::min(cx, cy) - 2;
  pen.disc(cx, cy, r, Room5Art::STEEL);
  pen.ring(cx, cy, r - 4, 8, DARK);
  pointer(pen, cx, cy, r * 0.8, 0, 14, ArtPen::RED);
}

// Below the tomb: by each button a pointer showing where it turns the circle.
void tombOpen(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(0xFF4A463E);
  const Room5TombOpen tomb;
  const auto [cx, cy] = std::pair{tomb.circle->x(), tomb.circle->y()};
  pen.disc(cx, cy, 110, DARK);
  for (int button = 1; button <= 4; ++button) {
    const double a = Room5Clues::angleOf(button) * std::numbers::pi / 180;
    const double bx = cx + std::sin(a) * 140, by = cy - std::cos(a) * 140;
    pen.disc(bx, by, 38, STONE);
    pen.ring(bx, by, 38, 6, ArtPen::INK);
    pointer(pen, bx, by, 30, Room5Clues::angleOf(button), 8, ArtPen::RED);
  }
}

// Unlit, the map is too dark to read.
void keyMap(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(0xFF3A3226);
  pen.frame(0, 0, pen.width(), pen.height(), 6, 0xFF241E16);
}

// Lit: the circle's four positions, numbered in the order to turn it.
void keyMapLit(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(Room5Art::OLD_PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 6, 0xFFA08858);
  for (size_t step = 0; step < Room5Clues::BUTTON_ORDER.size(); ++step) {
    const auto [x, y] = Room5Art::mapStep(step);
    pen.centredText(x - 2.4 * Room5Art::MAP_DIAL, y, std::to_string(step + 1), ArtPen::INK, 40, 50);
    pen.disc(x, y, Room5Art::MAP_DIAL, Room5Art::STEEL);
    pen.ring(x, y, Room5Art::MAP_DIAL, 4, DARK);
    pointer(pen, x, y, Room5Art::MAP_DIAL * 0.8, Room5Clues::angleOf(Room5Clues::BUTTON_ORDER[step]), 7,
            ArtPen::RED);
  }
}

}  // namespace

std::pair<double, double> Room5Art::plaqueSlot(size_t group, size_t slot) {
  const Room5StatueBase base;
  const auto shields = groups(base)[group];
  const auto [gx, gy] = centroid(shields);
  // Whole pixels: the symbols are drawn alike wherever they stand.
  return {std::round(gx + (shields[slot]->x() - gx) * PLAQUE_SCALE),
          std::round(PLAQUE_Y + (shields[slot]->y() - gy) * PLAQUE_SCALE)};
}

std::pair<double, double> Room5Art::mapStep(size_t step) {
  // The map's own size (Room5Paper): four rows down its middle.
  constexpr double WIDTH = 340, HEIGHT = 430;
  return {WIDTH / 2 + MAP_DIAL, HEIGHT * (double(step) + 0.5) / 4};
}

DocumentCatalog::Painters Room5Art::painters() {
  DocumentCatalog::Painters painters;
  for (int k = 1; k <= 3; ++k)
    painters["Room5StatueBase_greenShield" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      shield(picture, Room5Clues::SHIELD_SYMBOLS[size_t(k - 1)]);
    };
  painters["Room5StatueBase_background"] = statueBase;
  painters["Room5StatueBase_marker"] = ArtPen::selectionMarker;
  painters["Room5TombOpen_circle"] = circle;
  painters["Room5TombOpen_background"] = tombOpen;
  painters["Room5Paper_keyMap"] = keyMap;
  painters["Room5Paper_keyMapLit"] = keyMapLit;
  return painters;
}

}  // namespace qg
