#include "rooms/special01/RoomSpecial1Art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "export/ArtPen.h"
#include "rooms/special01/RoomSpecial1Clues.h"

namespace qg {

namespace {

using Painters = DocumentCatalog::Painters;
using Clues = RoomSpecial1Clues;
constexpr uint32_t STONE = 0xFF4A4440, BRICK = 0xFF9A9088, HOLE = 0xFF1C1816, LEATHER = 0xFFC89A60;

// A dial seen as the lever lock shows it: the big one a pale plate with a blue rim, the
// small one gold; its pointer aims at the button that last turned it.
void dial(ArtPen& pen, bool big, double cx, double cy, double r, int button) {
  static constexpr double dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
  if (big) {
    pen.disc(cx, cy, r, ArtPen::PAPER);
    pen.ring(cx, cy, r * 0.93, r * 0.12, ArtPen::BLUE);
  } else {
    pen.disc(cx, cy, r, ArtPen::GOLD);
  }
  const double from = big ? r * 0.5 : 0;
  pen.arrow(cx + dx[button] * from, cy + dy[button] * from, cx + dx[button] * r * 0.95,
            cy + dy[button] * r * 0.95, std::max(4.0, r * 0.1), ArtPen::INK);
}

// The note: the six presses in order, each as the dial it turns pointing at its button.
void rotationHint(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 6, ArtPen::INK);
  const auto code = Clues::leverCode();
  const double cellW = (pen.width() - 20) / 3.0, cellH = (pen.height() - 20) / 2.0;
  for (size_t i = 0; i < code.size(); ++i) {
    const double x = 10 + cellW * double(i % 3), y = 10 + cellH * double(i / 3);
    const bool big = code[i] / Clues::leverButtons == 0;
    pen.text(x + 6, y + 6, std::to_string(i + 1), ArtPen::RED, 4);
    dial(pen, big, x + cellW / 2, y + cellH / 2 + 12, big ? cellW * 0.4 : cellW * 0.22,
         code[i] % Clues::leverButtons);
  }
}

void rotationLockBackground(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(STONE);
  // The four buttons round the dials.
  for (auto [x, y] : {std::pair{462, 67}, {690, 303}, {463, 536}, {231, 312}}) {
    pen.disc(x + 56, y + 52, 46, BRICK);
    pen.ring(x + 56, y + 52, 46, 6, ArtPen::INK);
  }
  // Beside the lever's slot: up turns the big dial, down the small one.
  dial(pen, true, 830, 230, 34, 0);
  dial(pen, false, 830, 480, 20, 0);
  pen.arrow(830, 300, 830, 270, 6, ArtPen::WHITE);
  pen.arrow(830, 410, 830, 450, 6, ArtPen::WHITE);
}

void lever(rt::BitmapData& picture, bool up) {
  ArtPen pen(picture);
  pen.clear();
  const double cx = pen.width() / 2.0, top = 16, bottom = pen.height() - 16;
  pen.line(cx, up ? bottom : top, cx, up ? top : bottom, 10, ArtPen::INK);
  pen.disc(cx, up ? top : bottom, 15, up ? ArtPen::BLUE : ArtPen::GOLD);
}

Painters doorLock() {
  Painters painters;
  for (int s = 1; s <= int(Clues::doorSymbols.size()); ++s)
    painters["RoomSpecial1DoorLock_lock4_s" + std::to_string(s)] = [s](rt::BitmapData& picture) {
      RoomSpecial1Art::doorFace(picture, s);
    };
  return painters;
}

// The wall beside the lava: its bricks, and under the loose stone a plaque with the
// door's code in the dials' own faces.
void wallBackground(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(STONE);
  for (int row = 0; row * 60 < pen.height(); ++row) {
    pen.rect(0, row * 60, pen.width(), 4, HOLE);
    for (int x = (row % 2) * 70; x < pen.width(); x += 140) pen.rect(x, row * 60, 4, 60, HOLE);
  }
  using Art = RoomSpecial1Art;
  const int count = int(Clues::doorCode.size());
  pen.rect(Art::plaqueLeft - 12, Art::plaqueTop - 12, Art::faceWidth * count + 24, Art::faceHeight + 24,
           ArtPen::INK);
  rt::BitmapData face(Art::faceWidth, Art::faceHeight);
  for (int i = 0; i < count; ++i) {
    Art::doorFace(face, Clues::doorCode[size_t(i)]);
    pen.paste(face, Art::plaqueLeft + Art::faceWidth * i, Art::plaqueTop);
  }
}

// The loose stone: flush, pulled half out, pulled out of its dark hole.
void stone(rt::BitmapData& picture, int step) {
  ArtPen pen(picture);
  const double w = pen.width(), h = pen.height();
  pen.fill(step == 1 ? BRICK : HOLE);
  const double shift = step == 1 ? 0 : step == 2 ? 12 : 26;
  pen.rect(shift, shift, w - shift, h - shift, BRICK);
  pen.frame(shift, shift, w - shift, h - shift, 4, ArtPen::INK);
  if (step > 1) pen.arrow(w * 0.3, h * 0.3, w * 0.7, h * 0.7, 6, ArtPen::WHITE);
}

// The shield behind its stones; the arrow on its rim shows which way is up.
void shieldBackground(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(0xFF7A5A3A);
  pen.frame(0, 0, pen.width(), pen.height(), 8, ArtPen::INK);
  pen.arrow(pen.width() / 2.0, 28, pen.width() / 2.0, 4, 6, ArtPen::GOLD);
}

// A stone of the shield: its arrow points up when the stone stands home.
void shieldStone(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  const double c = pen.width() / 2.0, r = c - 3;
  pen.disc(c, c, r, ArtPen::PAPER);
  pen.ring(c, c, r - 3, 6, ArtPen::INK);
  pen.arrow(c, c + r * 0.6, c, c - r * 0.8, r * 0.16, ArtPen::RED);
}

// The sealed door's picture, whole: a gradient, a gold ring and a star over a key hole,
// lines across; the sixteen tiles are its slices, so it joins only when every tile is home.
rt::BitmapData sealedDoor() {
  rt::BitmapData picture(500, 500);
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 500; ++x) {
      const uint32_t r = uint32_t(40 + 180 * x / 500), g = uint32_t(60 + 130 * y / 500),
                     b = uint32_t(180 - 120 * x / 500);
      picture.setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
    }
  ArtPen pen(picture);
  pen.line(0, 0, 500, 500, 12, ArtPen::INK);
  pen.line(500, 0, 0, 500, 12, ArtPen::INK);
  pen.ring(250, 250, 200, 26, ArtPen::GOLD);
  pen.symbol(ArtPen::Symbol::Star, 250, 230, 300, ArtPen::WHITE);
  pen.disc(254, 325, 26, ArtPen::INK);
  pen.polygon({{240, 330}, {268, 330}, {282, 410}, {226, 410}}, ArtPen::INK);
  return picture;
}

Painters doorSwap() {
  Painters painters;
  for (int k = 0; k < 16; ++k)
    painters["RoomSpecial1DoorSwap_swap_slice" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      static const rt::BitmapData whole = sealedDoor();
      ArtPen(picture).copyFrom(whole, 125 * (k % 4), 125 * (k / 4));
    };
  painters["RoomSpecial1DoorSwap_marker"] = [](rt::BitmapData& picture) {
    ArtPen pen(picture);
    pen.clear();
    pen.frame(0, 0, picture.width(), picture.height(), 10, ArtPen::GOLD);
  };
  return painters;
}

// The altar's slots, on and off, as its background shows them by each button.
void slotMap(ArtPen& pen, double cx, double cy, const std::vector<int>& lit) {
  for (int s = 1; s <= 6; ++s) {
    const double x = cx + ((s - 1) % 2 == 0 ? -14 : 14), y = cy + ((s - 1) / 2 - 1) * 28;
    const bool on = std::find(lit.begin(), lit.end(), s) != lit.end();
    if (on) pen.disc(x, y, 11, ArtPen::GOLD);
    pen.ring(x, y, 11, 4, ArtPen::INK);
  }
}

void altarBackground(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(STONE);
  // The slots' frame: two columns of three.
  pen.rect(405, 115, 260, 430, HOLE);
  const auto buttons = Clues::swordButtons();
  const std::pair<int, int> places[] = {{120, 260}, {250, 260}, {120, 400}, {250, 400}, {780, 400}};
  for (size_t b = 0; b < buttons.size(); ++b) {
    const double cx = places[b].first + 59, cy = places[b].second + 61;
    pen.disc(cx, cy, 56, BRICK);
    pen.ring(cx, cy, 56, 6, ArtPen::INK);
    slotMap(pen, cx, cy, buttons[b]);
  }
  // The reset: every slot off again.
  pen.disc(709, 188, 56, BRICK);
  pen.ring(709, 188, 56, 6, ArtPen::RED);
  slotMap(pen, 709, 188, {});
}

void slot(rt::BitmapData& picture, bool on) {
  ArtPen pen(picture);
  pen.fill(HOLE);
  const double cx = pen.width() / 2.0, cy = pen.height() / 2.0;
  if (on) {
    pen.disc(cx, cy, 44, ArtPen::GOLD);
    pen.ring(cx, cy, 48, 5, ArtPen::WHITE);
  } else {
    pen.ring(cx, cy, 44, 6, ArtPen::GREY);
  }
}

Painters altar() {
  Painters painters{{"RoomSpecial1SwordPuzzle_background", altarBackground}};
  for (int s = 1; s <= 6; ++s) {
    painters["RoomSpecial1SwordPuzzle_slotA" + std::to_string(s)] = [](rt::BitmapData& p) { slot(p, true); };
    if (s != 5)
      painters["RoomSpecial1SwordPuzzle_slotB" + std::to_string(s)] = [](rt::BitmapData& p) {
        slot(p, false);
      };
  }
  return painters;
}

// The glider: the bare frame, the canvas with its six seams to sew marked, a sewn seam.
void kiteFrame(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  const double w = pen.width(), h = pen.height();
  pen.frame(20, 20, w - 40, h - 40, 10, ArtPen::INK);
  pen.line(20, 20, w - 20, h - 20, 8, ArtPen::INK);
  pen.line(w - 20, 20, 20, h - 20, 8, ArtPen::INK);
}

void kiteCanvas(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(LEATHER);
  pen.frame(0, 0, pen.width(), pen.height(), 10, ArtPen::INK);
  for (double y : {40.0, 170.0, 300.0})
    for (double x : {30.0, 310.0}) {
      pen.frame(x, y, 96, 80, 4, ArtPen::RED);
      pen.symbol(ArtPen::Symbol::Cross, x + 48, y + 40, 40, ArtPen::RED);
    }
}

void seam(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(LEATHER);
  const double h = pen.height();
  for (double x = 8; x + 12 < pen.width(); x += 12) pen.line(x, h * 0.3, x + 12, h * 0.7, 5, ArtPen::INK);
  pen.frame(0, 0, pen.width(), h, 3, ArtPen::GREEN);
}

}  // namespace

void RoomSpecial1Art::doorFace(rt::BitmapData& face, int symbol) {
  ArtPen pen(face);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 6, ArtPen::INK);
  pen.symbol(Clues::doorSymbols[size_t(symbol - 1)], pen.width() / 2.0, pen.height() / 2.0,
             pen.height() * 0.65, ArtPen::INK);
}

DocumentCatalog::Painters RoomSpecial1Art::painters() {
  Painters painters{
      {"RoomSpecial1RotationHint_hint", rotationHint},
      {"RoomSpecial1RotationLock_background", rotationLockBackground},
      {"RoomSpecial1RotationLock_rotatorBig",
       [](rt::BitmapData& p) {
         ArtPen pen(p);
         pen.clear();
         dial(pen, true, p.width() / 2.0, p.height() / 2.0, p.width() / 2.0 - 2, 0);
       }},
      {"RoomSpecial1RotationLock_rotatorSmall",
       [](rt::BitmapData& p) {
         ArtPen pen(p);
         pen.clear();
         dial(pen, false, p.width() / 2.0, p.height() / 2.0, p.width() / 2.0 - 2, 0);
       }},
      {"RoomSpecial1RotationLock_leverBig", [](rt::BitmapData& p) { lever(p, true); }},
      {"RoomSpecial1RotationLock_leverSmall", [](rt::BitmapData& p) { lever(p, false); }},
      {"RoomSpecial1WallSide_background", wallBackground},
      {"RoomSpecial1Shield_background", shieldBackground},
      // The dials' faces are multiplied in: a pale ground keeps them as drawn.
      {"RoomSpecial1DoorLock_background", [](rt::BitmapData& p) { ArtPen(p).fill(0xFFB8B0A0); }},
      {"RoomSpecial1WallSide_stone1", [](rt::BitmapData& p) { stone(p, 1); }},
      {"RoomSpecial1WallSide_stone2", [](rt::BitmapData& p) { stone(p, 2); }},
      {"RoomSpecial1WallSide_stone3", [](rt::BitmapData& p) { stone(p, 3); }},
      {"RoomSpecial1Kite_frame", kiteFrame},
      {"RoomSpecial1Kite_leather", kiteCanvas},
      {"RoomSpecial1Kite_tied6", seam},
  };
  for (int r = 1; r <= 6; ++r) painters["RoomSpecial1Shield_rotator" + std::to_string(r)] = shieldStone;
  for (auto part : {doorLock(), doorSwap(), altar()}) painters.insert(part.begin(), part.end());
  return painters;
}

}  // namespace qg
