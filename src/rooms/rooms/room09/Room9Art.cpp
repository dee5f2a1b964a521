#include "rooms/room09/Room9Art.h"

#include <algorithm>
#include <string>
#include <vector>

#include "export/ArtPen.h"
#include "rooms/room09/Room9Clues.h"
#include "rooms/room09/Room9Pipes.h"

namespace qg {

namespace {

using Pipe = Room9Clues::Pipe;

// A pipe run, drawn as a gold core in a dark wall.
void pipe(ArtPen& pen, double x0, double y0, double x1, double y1) {
  pen.line(x0, y0, x1, y1, 18, ArtPen::INK);
}
void core(ArtPen& pen, double x0, double y0, double x1, double y1) {
  pen.line(x0, y0, x1, y1, 9, ArtPen::GOLD);
}

// An element: each opening runs to a spine down the middle.
void drawElement(rt::BitmapData& picture, const Pipe& shape) {
  ArtPen pen(picture);
  pen.fill(0xFF4A3A30);
  const double cx = Room9Art::ELEMENT_W / 2.0, right = Room9Art::ELEMENT_W, bottom = Room9Art::ELEMENT_H;
  std::vector<double> spine;
  if (shape.north) spine.push_back(0);
  if (shape.south) spine.push_back(bottom);
  if (shape.west != Room9Clues::NONE) spine.push_back(Room9Art::laneY(shape.west));
  if (shape.east != Room9Clues::NONE) spine.push_back(Room9Art::laneY(shape.east));
  const auto [top, low] = std::minmax_element(spine.begin(), spine.end());
  for (auto draw : {pipe, core}) {
    draw(pen, cx, *top, cx, *low);
    if (shape.west != Room9Clues::NONE)
      draw(pen, 0, Room9Art::laneY(shape.west), cx, Room9Art::laneY(shape.west));
    if (shape.east != Room9Clues::NONE)
      draw(pen, cx, Room9Art::laneY(shape.east), right, Room9Art::laneY(shape.east));
  }
}

// The cabinet's fixed pipes: the taps over the outer slots, the short joints between
// the slots at the lanes of the solved row, and the spout down to the glass.
void drawCabinet(rt::BitmapData& picture) {
  ArtPen pen(picture);
  const Room9Pipes pipes;
  const auto& slots = pipes.elementCollection;
  for (auto draw : {pipe, core})
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const double x = slots[slot]->x(), y = slots[slot]->y(), cx = x + Room9Art::ELEMENT_W / 2.0;
      if (Room9Clues::TAP_OVER[slot]) draw(pen, cx, y - 90, cx, y);
      if (int(slot) == Room9Clues::GLASS_UNDER)
        draw(pen, cx, y + Room9Art::ELEMENT_H, cx, pipes.glass->y() + 8);
      if (slot + 1 < slots.size()) {
        const double lane = Room9Art::laneY(Room9Clues::PIPES[slot].east);
        draw(pen, x + Room9Art::ELEMENT_W, y + lane, slots[slot + 1]->x(), slots[slot + 1]->y() + lane);
      }
    }
  for (size_t slot = 0; slot < slots.size(); ++slot)
    if (Room9Clues::TAP_OVER[slot]) {
      const double cx = slots[slot]->x() + Room9Art::ELEMENT_W / 2.0, y = slots[slot]->y() - 90;
      pen.rect(cx - 30, y - 24, 60, 24, ArtPen::GREY);
      pen.frame(cx - 30, y - 24, 60, 24, 3, ArtPen::INK);
      pen.disc(cx, y - 40, 12, ArtPen::BLUE);
    }
}

void drawGlass(rt::BitmapData& picture, bool full) {
  ArtPen pen(picture);
  pen.clear();
  const double w = picture.width(), h = picture.height();
  if (full)
    pen.polygon({{w * 0.22, h * 0.3}, {w * 0.78, h * 0.3}, {w * 0.7, h * 0.92}, {w * 0.3, h * 0.92}},
                ArtPen::BLUE);
  pen.line(w * 0.2, h * 0.08, w * 0.3, h * 0.95, 4, ArtPen::INK);
  pen.line(w * 0.8, h * 0.08, w * 0.7, h * 0.95, 4, ArtPen::INK);
  pen.line(w * 0.3, h * 0.95, w * 0.7, h * 0.95, 4, ArtPen::INK);
}

// A dial's face: its digit, dark on white, so "multiply" leaves the dial's ground.
void drawDigit(rt::BitmapData& picture, int digit) {
  ArtPen pen(picture);
  pen.fill(ArtPen::WHITE);
  pen.frame(0, 0, picture.width(), picture.height(), 4, ArtPen::INK);
  pen.centredText(picture.width() / 2.0, picture.height() / 2.0, std::to_string(digit), ArtPen::INK,
                  picture.width() * 0.6, picture.height() * 0.7);
}

// The book: an open page that gives the cage's code in the dials' own faces.
void drawBook(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.rect(180, 150, 676, 420, ArtPen::PAPER);
  pen.frame(180, 150, 676, 420, 6, ArtPen::INK);
  pen.rect(515, 150, 6, 420, ArtPen::GREY);
  for (int i = 0; i < int(Room9Clues::CAGE_CODE.size()); ++i) {
    rt::BitmapData face(Room9Art::DIAL_SIZE, Room9Art::DIAL_SIZE);
    drawDigit(face, Room9Clues::CAGE_CODE[i]);
    pen.paste(face, Room9Art::codeX(i), Room9Art::CODE_Y);
  }
}

}  // namespace

DocumentCatalog::Painters Room9Art::painters() {
  DocumentCatalog::Painters painters{
      {"Room9Pipes_background", drawCabinet},
      {"Room9Pipes_glass", [](rt::BitmapData& picture) { drawGlass(picture, false); }},
      {"Room9Pipes_fullGlass", [](rt::BitmapData& picture) { drawGlass(picture, true); }},
      {"Room9Book_background", drawBook},
      // Plain, so no name stands over the dials.
      {"Room9Lock_background", [](rt::BitmapData&) {}},
  };
  for (size_t i = 0; i < Room9Clues::PIPES.size(); ++i)
    painters["Room9Pipes_element" + std::to_string(i + 1)] = [i](rt::BitmapData& picture) {
      drawElement(picture, Room9Clues::PIPES[i]);
    };
  for (int k = 1; k <= 10; ++k)
    painters["Room9Lock_lock4_s" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      drawDigit(picture, k - 1);
    };
  return painters;
}

}  // namespace qg
