#include "rooms/room01/Room1Art.h"

#include <cmath>
#include <string>

#include "rooms/room01/Room1Clues.h"

namespace qg {

namespace {

// Dial picture s<n> shows n, s10 the 0 that follows 9.
void dial(rt::BitmapData& picture, int n) {
  ArtPen pen(picture);
  pen.textTile(Room1Art::digitOf(n), 0, 0, pen.width(), pen.height(), ArtPen::PAPER, ArtPen::INK);
}

// The opened window: the code written on its panes, dial 1 on the left.
void windowOpen(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(Room1Art::WOOD);
  pen.rect(10, 10, pen.width() - 20, pen.height() - 20, 0xFF2A3440);  // the room behind
  for (size_t d = 0; d < Room1Clues::CODE.size(); ++d) {
    const auto box = Room1Art::windowDigit(d, pen.width(), pen.height());
    pen.textTile(Room1Art::digitOf(Room1Clues::CODE[d]), box.x, box.y, box.w, box.h, Room1Art::PANE,
                 ArtPen::INK);
  }
}

}  // namespace

std::string Room1Art::digitOf(int n) {
  return std::to_string(n % 10);
}

ArtPen::Box Room1Art::windowDigit(size_t dial, double width, double height) {
  // Whole pixels, so each digit draws as it does alone.
  const double w = std::round(width * 0.19), gap = std::round(width * 0.03), h = std::round(height * 0.35);
  const double row = 4 * w + 3 * gap;
  return {std::round((width - row) / 2) + double(dial) * (w + gap), std::round((height - h) / 2), w, h};
}

DocumentCatalog::Painters Room1Art::painters() {
  DocumentCatalog::Painters painters;
  for (int lock = 1; lock <= int(Room1Clues::CODE.size()); ++lock)
    for (int n = 1; n <= Room1Clues::DIGITS; ++n)
      painters["Room1Chest_lock" + std::to_string(lock) + "_s" + std::to_string(n)] = [n](rt::BitmapData& p) {
        dial(p, n);
      };
  painters["Room1House_windowOpen"] = windowOpen;
  painters["Room1Main_windowOpen"] = windowOpen;
  return painters;
}

}  // namespace qg
