/*
 * Lays out the tile puzzle: sixteen slices are children of swapPuzzle, with the grid and the
 * selection marker declared after them as separate sprites. The positions written here are the
 * solved ones, matching the cuts Room7Art makes from the wiring picture. Tile size and column
 * count are repeated as plain numbers, so a change to Room7Clues must be carried over by hand.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The dynamite's detonator: sixteen tiles in a 4 x 4 frame, under a grid that lets clicks
// through; the marker frames the selected tile.
class Room7PuzzleZoom : public Document {
 public:
  explicit Room7PuzzleZoom(IPackagePtr package = nullptr) : Document("Room7PuzzleZoom", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The slices' positions count from this corner, so moving the puzzle means moving swapPuzzle and
  // grid together. mouseChildren is set because the slices inside take the clicks.
  SpritePtr swapPuzzle = dummy("swapPuzzle").at(257, 109).interactive().mouseChildren();
  SpritePtr swapPuzzle_slice0 =
      picture("swapPuzzle_slice0").at(0, 0).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice1 =
      picture("swapPuzzle_slice1").at(130, 0).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice2 =
      picture("swapPuzzle_slice2").at(260, 0).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice3 =
      picture("swapPuzzle_slice3").at(390, 0).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice4 =
      picture("swapPuzzle_slice4").at(0, 130).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  // Slice k sits at 130 * (k mod 4), 130 * (k div 4): for 5 that is column 1, row 1, so 130, 130.
  // The pivot of 65, 65 is the tile's middle.
  SpritePtr swapPuzzle_slice5 =
      picture("swapPuzzle_slice5").at(130, 130).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice6 =
      picture("swapPuzzle_slice6").at(260, 130).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice7 =
      picture("swapPuzzle_slice7").at(390, 130).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice8 =
      picture("swapPuzzle_slice8").at(0, 260).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice9 =
      picture("swapPuzzle_slice9").at(130, 260).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice10 =
      picture("swapPuzzle_slice10").at(260, 260).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice11 =
      picture("swapPuzzle_slice11").at(390, 260).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  // The wire ends on this tile: odd rows run right to left, so the last stop is column 0 of row 3,
  // tile 3 * 4 + 0 = 12.
  SpritePtr swapPuzzle_slice12 =
      picture("swapPuzzle_slice12").at(0, 390).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice13 =
      picture("swapPuzzle_slice13").at(130, 390).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice14 =
      picture("swapPuzzle_slice14").at(260, 390).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  SpritePtr swapPuzzle_slice15 =
      picture("swapPuzzle_slice15").at(390, 390).pivot(65, 65).size(130, 130).interactive().in(swapPuzzle);
  // Four tiles of 130 make 520. The picture is filled with white, which would cover the tiles
  // without the multiply blend.
  SpritePtr grid = picture("grid").at(257, 109).size(520, 520).blend("multiply");
  SpritePtr marker = picture("marker").pivot(62, 67).size(124, 134).hidden();

  Sprites swapPuzzle_sliceCollection = collection("swapPuzzle_sliceCollection");
};

}  // namespace qg
