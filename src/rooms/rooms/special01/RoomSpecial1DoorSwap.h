/*
 * The sealed door is declared as a four by four grid of tiles inside one group, with a marker, an
 * overlay and a key hole outside it. The tiles are numbered row by row from the top left, and
 * their positions are relative to the group. Exchanging tiles and revealing the key hole are not
 * done by this class, which only sets the starting state: tiles shown, marker and key hole hidden.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The treasure hall's sealed door: a picture cut into sixteen tiles, exchanged two at a
// time; the key hole shows once it is whole.
class RoomSpecial1DoorSwap : public Document {
 public:
  explicit RoomSpecial1DoorSwap(IPackagePtr package = nullptr)
      : Document("RoomSpecial1DoorSwap", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Both the group and its tiles are interactive, and mouseChildren is set because the player
  // picks single tiles, not the grid as a whole.
  SpritePtr swap = dummy("swap").at(263, 107).interactive().mouseChildren();
  // Tile n sits at column n % 4 and row n / 4, times 125. Tile 6 gives column 2, row 1 and so 250,
  // 125. The pivot 62 is half of 125 rounded down.
  SpritePtr swap_slice0 = picture("swap_slice0").at(0, 0).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice1 =
      picture("swap_slice1").at(125, 0).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice2 =
      picture("swap_slice2").at(250, 0).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice3 =
      picture("swap_slice3").at(375, 0).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice4 =
      picture("swap_slice4").at(0, 125).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice5 =
      picture("swap_slice5").at(125, 125).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice6 =
      picture("swap_slice6").at(250, 125).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice7 =
      picture("swap_slice7").at(375, 125).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice8 =
      picture("swap_slice8").at(0, 250).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice9 =
      picture("swap_slice9").at(125, 250).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice10 =
      picture("swap_slice10").at(250, 250).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice11 =
      picture("swap_slice11").at(375, 250).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice12 =
      picture("swap_slice12").at(0, 375).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice13 =
      picture("swap_slice13").at(125, 375).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice14 =
      picture("swap_slice14").at(250, 375).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr swap_slice15 =
      picture("swap_slice15").at(375, 375).pivot(62, 62).size(125, 125).interactive().in(swap);
  SpritePtr overlay = picture("overlay").at(243, 612).size(540, 28);
  // Declared outside the swap group, so its coordinates are not relative to the grid as the tiles'
  // are.
  SpritePtr marker = picture("marker").pivot(56, 56).size(112, 112).alpha(171.0 / 255).hidden();
  // Uses the same rectangle as the keyHole picture and starts hidden with it; change the two
  // together.
  HitArea keyHole_area = area("keyHole_area").at(444, 373).size(147, 155).hidden().interactive();
  SpritePtr keyHole = picture("keyHole").at(444, 373).size(147, 155).hidden().interactive();

  Sprites swap_sliceCollection = collection("swap_sliceCollection");
};

}  // namespace qg
