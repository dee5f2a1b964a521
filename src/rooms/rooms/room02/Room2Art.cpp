/*
 * Paints the room 2 pictures that carry clues, taking symbols and code from Room2Clues. painters()
 * hands out the drawing functions under their asset names, and windowPane() gives the layout that
 * the window painter uses for both the frame and the panes.
 */
#include "rooms/room02/Room2Art.h"

#include <cmath>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room02/Room2Clues.h"

namespace qg {

namespace {

constexpr uint32_t STONE = Room2Art::STONE, DARK_STONE = Room2Art::DARK_STONE, NIGHT = 0xFF101418;
constexpr double PANE_WIDTH = 100, PANE_HEIGHT = 170, PANE_GAP = 14;

void dialFace(rt::BitmapData& picture, ArtPen::Symbol symbol) {
  ArtPen pen(picture);
  pen.symbolTile(symbol, 0, 0, pen.width(), pen.height(), STONE, DARK_STONE);
}

// Through the scope: the window's five panes, each with one symbol of the code, dial 1
// on the left.
void window(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(NIGHT);
  const double cx = pen.width() / 2.0, cy = pen.height() / 2.0;
  pen.disc(cx, cy, 330, DARK_STONE);
  // The first and last pane fix the frame: it runs 20 beyond them on each side, from x 220 to 816,
  // which still fits inside the disc of radius 330.
  const auto first = Room2Art::windowPane(0), last = Room2Art::windowPane(Room2Clues::CODE.size() - 1);
  pen.rect(first.x - 20, first.y - 20, last.x + last.w - first.x + 40, first.h + 40, 0xFF6B4A2A);
  for (size_t dial = 0; dial < Room2Clues::CODE.size(); ++dial) {
    const auto pane = Room2Art::windowPane(dial);
    // Panes count from 0 but symbol numbers from 1: dial 0 has code 6, and symbolOf(6) is
    // SYMBOLS[5], the moon.
    pen.symbolTile(Room2Clues::symbolOf(Room2Clues::CODE[dial]), pane.x, pane.y, pane.w, pane.h,
                   Room2Art::GLASS, ArtPen::INK);
  }
  pen.ring(cx, cy, 345, 30, ArtPen::INK);  // the scope's rim
}

// The left statue's plinth: the six symbols in the order a dial turns, c1 first.
void leftStatue(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(0xFF4F6B3A);
  pen.rect(330, 60, 380, 660, STONE);        // the statue
  pen.rect(130, 470, 776, 170, DARK_STONE);  // the plinth
  // The symbols' centres run from 204 to 824 in steps of 124, inside the plinth's 130 to 906.
  const double size = 72, step = 124, left = 168;
  for (size_t k = 0; k < Room2Clues::SYMBOLS.size(); ++k) {
    const double cx = left + size / 2 + double(k) * step;
    pen.disc(cx, 555, size * 0.62, STONE);
    pen.symbol(Room2Clues::SYMBOLS[k], cx, 555, size * 0.8, ArtPen::INK);
    // No arrow follows the sixth symbol, as there is no next one to point at.
    if (k + 1 < Room2Clues::SYMBOLS.size())
      pen.arrow(cx + size * 0.66, 555, cx + step - size * 0.66, 555, 6, ArtPen::GOLD);
  }
}

}  // namespace

ArtPen::Box Room2Art::windowPane(size_t dial) {
  // The window picture's size: the scene's.
  constexpr double WIDTH = 1036, HEIGHT = 720;
  // Five panes and four gaps make 556, so the row starts at (1036 - 556) / 2 = 240; pane 4 starts
  // at 240 + 4 * 114 = 696 and ends at 796, leaving 240 on the right too.
  const double row = 5 * PANE_WIDTH + 4 * PANE_GAP;
  return {std::round((WIDTH - row) / 2) + double(dial) * (PANE_WIDTH + PANE_GAP),
          std::round((HEIGHT - PANE_HEIGHT) / 2), PANE_WIDTH, PANE_HEIGHT};
}

DocumentCatalog::Painters Room2Art::painters() {
  DocumentCatalog::Painters painters;
  // Only dial 5's faces are painted, since the other dials borrow them by asset name. k is
  // captured by value because the painter outlives the loop.
  for (int k = 1; k <= int(Room2Clues::SYMBOLS.size()); ++k)
    painters["Room2RightStatue_lock5_c" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      dialFace(picture, Room2Clues::symbolOf(k));
    };
  painters["Room2Window_background"] = window;
  painters["Room2LeftStatue_background"] = leftStatue;
  return painters;
}

}  // namespace qg
