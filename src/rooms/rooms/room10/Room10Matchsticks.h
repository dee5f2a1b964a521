/*
 * Lays out the matchbox first as a tile puzzle, then as an open box whose matches and striking
 * strip start hidden. The tile positions repeat the grid in Room10Clues, which Room10Art uses to
 * cut the label, so the two must change together or the upright tiles no longer join.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The matchbox: six picture tiles in a 3 x 2 frame, each turning about its centre; set
// upright they open the box on the matches and the striking strip.
class Room10Matchsticks : public Document {
 public:
  explicit Room10Matchsticks(IPackagePtr package = nullptr)
      : Document("Room10Matchsticks", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr puzzle = dummy("puzzle").at(383, 243).interactive().mouseChildren();
  // The pivot 80, 82 is the middle of a 160 by 164 tile, so a turn keeps the tile in its cell.
  SpritePtr puzzle_slice0 =
      picture("puzzle_slice0").at(0, 0).pivot(80, 82).size(160, 164).interactive().in(puzzle);
  SpritePtr puzzle_slice1 =
      picture("puzzle_slice1").at(160, 0).pivot(80, 82).size(160, 164).interactive().in(puzzle);
  SpritePtr puzzle_slice2 =
      picture("puzzle_slice2").at(320, 0).pivot(80, 82).size(160, 164).interactive().in(puzzle);
  SpritePtr puzzle_slice3 =
      picture("puzzle_slice3").at(0, 165).pivot(80, 82).size(160, 164).interactive().in(puzzle);
  SpritePtr puzzle_slice4 =
      picture("puzzle_slice4").at(160, 165).pivot(80, 82).size(160, 164).interactive().in(puzzle);
  // Tile 5 is column 5 mod 3 = 2, row 5 div 3 = 1, hence 2 * 160 = 320 and 165.
  SpritePtr puzzle_slice5 =
      picture("puzzle_slice5").at(320, 165).pivot(80, 82).size(160, 164).interactive().in(puzzle);
  SpritePtr matches = picture("matches").at(77, 40).size(300, 570).hidden();
  SpritePtr matchesTaken = picture("matchesTaken").at(120, 256).size(220, 50).hidden();
  // Ends at y = 243, the puzzle's own y, so the striking zone lies above the tiles.
  HitArea lightMatchstick_area =
      area("lightMatchstick_area").at(160, 0).size(654, 243).hidden().interactive();
  SpritePtr lightMatchstick = dummy("lightMatchstick").hidden().interactive();
  HitArea takeMatches_area = area("takeMatches_area").at(95, 211).size(264, 391).hidden().interactive();
  SpritePtr takeMatches = dummy("takeMatches").hidden().interactive();

  Sprites puzzle_sliceCollection = collection("puzzle_sliceCollection");
};

}  // namespace qg
