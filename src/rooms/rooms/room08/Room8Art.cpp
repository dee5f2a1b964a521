/*
 * Paints the pictures that carry the room's clues and hands them out by name through painters().
 * The scroll and the chest's dials both draw their symbols with drawFace, so the clue looks just
 * like the dial it describes. The brick pictures come from one function that takes the stage of
 * damage.
 */
#include "rooms/room08/Room8Art.h"

#include <algorithm>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room08/Room8Clues.h"

namespace qg {

namespace {

// The scroll: the five dials' symbols in a row, read left to right as the dials stand.
void drawScroll(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, picture.width(), picture.height(), 6, 0xFF8A6A3A);
  for (int place = 0; place < int(Room8Clues::DIALS_LEFT_TO_RIGHT.size()); ++place) {
    rt::BitmapData face(Room8Art::FACE, Room8Art::FACE);
    // CHEST_CODE is indexed by dial, not by screen place, so the place is first turned into a dial
    // number. Using place directly would show the code in the wrong order wherever the two differ.
    Room8Art::drawFace(face, Room8Clues::CHEST_CODE[Room8Clues::DIALS_LEFT_TO_RIGHT[place]]);
    pen.paste(face, Room8Art::faceX(place), Room8Art::FACE_Y);
  }
  // The arrow gives the reading direction. It runs from 13 to 13 + 4 * 76 + 70 = 387 at height
  // 260; the fixed 4 is the last of five dials and must change with their number.
  pen.arrow(Room8Art::faceX(0), Room8Art::FACE_Y + Room8Art::FACE + 40, Room8Art::faceX(4) + Room8Art::FACE,
            Room8Art::FACE_Y + Room8Art::FACE + 40, 6, ArtPen::INK);
}

// The loose bricks of the right wall, cracked further by each blow (stages 2 and 3) and
// lying loose after the third (stage 4).
void drawBricks(rt::BitmapData& picture, int stage) {
  ArtPen pen(picture);
  const double w = picture.width(), h = picture.height(), bw = w / 4, bh = h / 5;
  const double gap = stage == 4 ? 10 : 3;
  pen.fill(0xFF5A4032);
  for (int row = 0; row < 5; ++row)
    for (int column = -1; column < 5; ++column) {
      // Odd rows shift by half a brick, so column -1 is needed to fill their left edge: with
      // bricks 100 wide it spans -50 to 50.
      const double x = column * bw + (row % 2) * bw / 2;
      pen.rect(x + gap / 2, row * bh + gap / 2, bw - gap, bh - gap, 0xFFB05A3A);
    }
  // Stage 2 gets 3 cracks and stage 3 gets 6. Each crack's place depends on its own number alone,
  // so earlier cracks stay put as new ones join.
  for (int crack = 0; crack < (stage - 1) * 3; ++crack) {
    const double x = w * (0.15 + 0.13 * crack), y = h * (0.1 + 0.17 * (crack % 5));
    pen.line(x, y, x + w * 0.08, y + h * 0.12, 3, ArtPen::INK);
    pen.line(x + w * 0.08, y + h * 0.12, x + w * 0.02, y + h * 0.25, 3, ArtPen::INK);
  }
}

}  // namespace

void Room8Art::drawFace(rt::BitmapData& picture, int k) {
  ArtPen pen(picture);
  const double w = picture.width(), h = picture.height(), size = std::min(w, h) * 0.8;
  pen.fill(ArtPen::WHITE);
  pen.frame(0, 0, w, h, 3, ArtPen::GREY);
  // Symbol numbers start at 1 and the array at 0. A k of 0 or one beyond the array's size would
  // read outside it.
  pen.symbol(Room8Clues::SYMBOLS[k - 1], w / 2, h / 2, size, ArtPen::INK);
}

DocumentCatalog::Painters Room8Art::painters() {
  DocumentCatalog::Painters painters{
      {"Room8Scroll_scroll", drawScroll},
      {"Room8RightWall_bricksTaken", [](rt::BitmapData& picture) { ArtPen(picture).fill(0xFF201810); }}};
  // Painting starts at stage 2, and the stage is captured by value because the painter outlives
  // the loop variable.
  for (int stage = 2; stage <= 4; ++stage)
    painters["Room8RightWall_bricks" + std::to_string(stage)] = [stage](rt::BitmapData& picture) {
      drawBricks(picture, stage);
    };
  for (int k = 1; k <= int(Room8Clues::SYMBOLS.size()); ++k)
    painters["Room8Chest_lock5_s" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      drawFace(picture, k);
    };
  return painters;
}

}  // namespace qg
