#include "rooms/room07/Room7Art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room07/Room7Clues.h"
#include "rooms/room07/Room7Crane.h"

namespace qg {

namespace {

struct Box {
  double x, y, w, h;
};

// Up, a lever stands upright with a gold knob; pressed, it lies low to the right with a
// red knob. The hint and the crane draw the same lever.
std::pair<double, double> knob(const Box& b, bool pressed) {
  if (pressed) return {b.x + b.w * 0.85, b.y + b.h * 0.62};
  return {b.x + b.w / 2, b.y + b.h * 0.14};
}

void lever(ArtPen& pen, const Box& b, bool pressed) {
  const double baseY = b.y + b.h * 0.86;
  pen.rect(b.x + b.w * 0.1, baseY, b.w * 0.8, b.h * 0.1, ArtPen::INK);
  const auto [kx, ky] = knob(b, pressed);
  const uint32_t colour = pressed ? ArtPen::RED : ArtPen::GOLD;
  pen.line(b.x + b.w / 2, baseY, kx, ky, std::max(3.0, b.w * 0.12), pressed ? ArtPen::RED : ArtPen::GREY);
  pen.disc(kx, ky, std::max(4.0, b.w * 0.16), colour);
}

// The hint: six numbered steps, each the four handles as they stand, the one to press red.
constexpr double PANEL_W = 140, PANEL_H = 150;

Box hintPanel(int step) {
  return {10 + (step % 3) * 143.0, 22 + (step / 3) * 158.0, PANEL_W, PANEL_H};
}

Box hintLever(int step, int place) {
  const Box panel = hintPanel(step);
  return {panel.x + 10 + place * 30.0, panel.y + 36, 30, 108};
}

void drawHint(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  for (int step = 0; step < int(Room7Clues::HANDLE_SEQUENCE.size()); ++step) {
    const Box panel = hintPanel(step);
    pen.frame(panel.x, panel.y, panel.w, panel.h, 3, ArtPen::INK);
    pen.text(panel.x + 8, panel.y + 6, std::to_string(step + 1), ArtPen::INK, 3);
    const int pressed = Room7Clues::placeOf(Room7Clues::HANDLE_SEQUENCE[step]);
    for (int place = 0; place < int(Room7Clues::HANDLES_LEFT_TO_RIGHT.size()); ++place)
      lever(pen, hintLever(step, place), place == pressed);
  }
}

Box regionOf(const SpritePtr& handle) {
  const auto area = handle->hitArea();
  return {area->x(), area->y(), area->width(), area->height()};
}

// The crane's view with its four levers up where the handles take their clicks.
void drawCrane(rt::BitmapData& picture) {
  ArtPen pen(picture);
  const Room7Crane crane;
  for (const auto& handle : crane.handleCollection) lever(pen, regionOf(handle), false);
}

void drawPressed(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  lever(pen, {0, 0, double(picture.width()), double(picture.height())}, true);
}

// The detonator's wiring: a colour field that runs from left to right and top to bottom,
// rays and a ring round the middle, so each tile has a place of its own, and one wire that snakes through
// every tile row by row from the battery to the charge. It joins up only with every tile in its slot.
rt::BitmapData makeWiring() {
  const int size = Room7Clues::TILE_SIZE, columns = Room7Clues::TILE_COLUMNS, rows = Room7Clues::TILE_ROWS;
  rt::BitmapData picture(size * columns, size * rows, 0xFF000000);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t red = 70 + 150 * x / picture.width(), green = 70 + 150 * y / picture.height();
      picture.setPixel32(x, y, 0xFF000000 | (red << 16) | (green << 8) | 0x90);
    }
  ArtPen pen(picture);
  // Rays from the middle and a wide ring round it: every tile's rays point to where the
  // middle lies from it, and the ring gives the inner tiles arcs of their own.
  const double mx = picture.width() / 2.0, my = picture.height() / 2.0;
  for (int ray = 0; ray < 24; ++ray) {
    const double angle = ray * std::numbers::pi / 12;
    pen.line(mx, my, mx + 400 * std::cos(angle), my + 400 * std::sin(angle), 5, 0x70FFFFFF);
  }
  pen.ring(mx, my, picture.width() * 0.36, 14, 0x90FFFFFF);
  auto centre = [&](int column, int row) {
    return std::pair<double, double>{size * (column + 0.5), size * (row + 0.5)};
  };
  std::vector<std::pair<double, double>> path;
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < columns; ++i) path.push_back(centre(row % 2 == 0 ? i : columns - 1 - i, row));
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    pen.line(path[i].first, path[i].second, path[i + 1].first, path[i + 1].second, 22, ArtPen::INK);
    pen.line(path[i].first, path[i].second, path[i + 1].first, path[i + 1].second, 12, ArtPen::RED);
  }
  pen.rect(path.front().first - 40, path.front().second - 30, 80, 60, ArtPen::GOLD);  // the battery
  pen.frame(path.front().first - 40, path.front().second - 30, 80, 60, 4, ArtPen::INK);
  pen.symbol(ArtPen::Symbol::Plus, path.front().first, path.front().second, 36, ArtPen::INK);
  pen.symbol(ArtPen::Symbol::Star, path.back().first, path.back().second, 90, ArtPen::GOLD);  // the charge
  pen.ring(path.back().first, path.back().second, 44, 6, ArtPen::INK);
  pen.frame(0, 0, picture.width(), picture.height(), 8, ArtPen::INK);
  return picture;
}

void drawTile(rt::BitmapData& picture, int k) {
  const int size = Room7Clues::TILE_SIZE;
  ArtPen(picture).copyFrom(Room7Art::wiring(), size * (k % Room7Clues::TILE_COLUMNS),
                           size * (k / Room7Clues::TILE_COLUMNS));
}

// Multiplied over the tiles: white leaves them as they are, the lines part the slots.
void drawGrid(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::WHITE);
  for (int i = 0; i <= Room7Clues::TILE_COLUMNS; ++i)
    pen.rect(i * Room7Clues::TILE_SIZE - 2, 0, 4, picture.height(), ArtPen::GREY);
  for (int i = 0; i <= Room7Clues::TILE_ROWS; ++i)
    pen.rect(0, i * Room7Clues::TILE_SIZE - 2, picture.width(), 4, ArtPen::GREY);
}

}  // namespace

const rt::BitmapData& Room7Art::wiring() {
  static const rt::BitmapData picture = makeWiring();
  return picture;
}

std::pair<double, double> Room7Art::hintKnob(int step, int place) {
  return knob(hintLever(step, place), true);
}

DocumentCatalog::Painters Room7Art::painters() {
  DocumentCatalog::Painters painters{{"Room7Hint_hint", drawHint},
                                     {"Room7Crane_background", drawCrane},
                                     {"Room7PuzzleZoom_grid", drawGrid},
                                     {"Room7PuzzleZoom_marker", ArtPen::selectionMarker}};
  for (int k = 1; k <= 4; ++k) painters["Room7Crane_handleDown" + std::to_string(k)] = drawPressed;
  for (int k = 0; k < Room7Clues::TILE_COLUMNS * Room7Clues::TILE_ROWS; ++k)
    painters["Room7PuzzleZoom_swapPuzzle_slice" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      drawTile(picture, k);
    };
  return painters;
}

}  // namespace qg
