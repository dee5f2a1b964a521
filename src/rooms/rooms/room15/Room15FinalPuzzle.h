/*
 * Lays out the final puzzle: a group of nine tiles, a cover that waits for the missing piece, and
 * a marker for the selection. Room15 passes tiles and marker to the swap interaction, which stays
 * locked while the cover is there. The positions given here put the tiles in their solved order.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The swap puzzle: nine tiles in a 3 x 3 frame, the cover over the top middle slot, the
// marker of the selected tile.
class Room15FinalPuzzle : public Document {
 public:
  explicit Room15FinalPuzzle(IPackagePtr package = nullptr)
      : Document("Room15FinalPuzzle", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr puzzle = dummy("puzzle").at(337, 177).interactive().mouseChildren();
  // Slice k lies at (128 * (k % 3), 128 * (k / 3)), the same offset at which Room15Art cuts it
  // from the panel; slice 5 is at (256, 128) in both.
  SpritePtr puzzle_slice0 =
      picture("puzzle_slice0").at(0, 0).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice1 =
      picture("puzzle_slice1").at(128, 0).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice2 =
      picture("puzzle_slice2").at(256, 0).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice3 =
      picture("puzzle_slice3").at(0, 128).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice4 =
      picture("puzzle_slice4").at(128, 128).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice5 =
      picture("puzzle_slice5").at(256, 128).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice6 =
      picture("puzzle_slice6").at(0, 256).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice7 =
      picture("puzzle_slice7").at(128, 256).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  SpritePtr puzzle_slice8 =
      picture("puzzle_slice8").at(256, 256).pivot(64, 64).size(128, 128).interactive().in(puzzle);
  // Not part of the group, so it adds the group's offset itself: 337 + 128 = 465 matches slice 1.
  SpritePtr missingPiece = picture("missingPiece").at(465, 177).size(128, 128).interactive();
  SpritePtr marker = picture("marker").pivot(65, 66).size(130, 132).hidden();

  Sprites puzzle_sliceCollection = collection("puzzle_sliceCollection");
};

}  // namespace qg
