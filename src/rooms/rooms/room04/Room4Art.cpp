#include "rooms/room04/Room4Art.h"

#include <algorithm>

#include "export/ArtPen.h"

namespace qg {

namespace {

constexpr uint32_t BOX = 0xFF7A5230, BRASS = 0xFFC8A050, HOLLOW = 0xFF2A1C10;

// The winding key in its box, its bow upright or turned across.
void windingKey(rt::BitmapData& picture, bool across) {
  ArtPen pen(picture);
  pen.clear();
  const double cx = pen.width() / 2.0, cy = pen.height() / 2.0, r = std::min(cx, cy) * 0.8;
  pen.line(cx, cy, cx, cy + r, 8, BRASS);  // the shank into the box
  if (across) {
    pen.ring(cx - r * 0.55, cy, r * 0.35, 8, BRASS);
    pen.ring(cx + r * 0.55, cy, r * 0.35, 8, BRASS);
  } else {
    pen.ring(cx, cy - r * 0.55, r * 0.35, 8, BRASS);
    pen.ring(cx, cy + r * 0.15, r * 0.35, 8, BRASS);
  }
  pen.disc(cx, cy, 6, ArtPen::INK);
}

void boxOpen(rt::BitmapData& picture) {
  ArtPen pen(picture);
  const double w = pen.width(), h = pen.height();
  pen.clear();
  pen.rect(0, h * 0.4, w, h * 0.6, BOX);
  pen.rect(w * 0.06, h * 0.46, w * 0.88, h * 0.44, HOLLOW);  // open: its inside shows
  pen.polygon({{0, h * 0.4}, {w, h * 0.4}, {w * 0.9, 0}, {w * 0.1, 0}}, 0xFF9A6A40);  // the lid, raised
}

}  // namespace

DocumentCatalog::Painters Room4Art::painters() {
  return {{"Room4Mantle_inserted1", [](rt::BitmapData& p) { windingKey(p, false); }},
          {"Room4Mantle_inserted2", [](rt::BitmapData& p) { windingKey(p, true); }},
          {"Room4Mantle_boxOpen", boxOpen},
          {"Room4Main_boxOpen", boxOpen}};
}

}  // namespace qg
