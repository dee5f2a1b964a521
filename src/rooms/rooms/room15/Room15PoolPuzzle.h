/*
 * Lays out the pool view as one Document: a background, a key with a wider hit area, two versions
 * of a rotator piece, a five by five grid of tiles, a shadow and a blocker. The members are built
 * by their in-class initializers, in declaration order, after the Document base has its name and
 * package. The tiles are children of one dummy, so their coordinates count from its place and not
 * from the background's corner. The code here sets only the starting look; it turns no tile and
 * checks no result. The string names matter beyond this class, because SoundsRoom15 refers to
 * several of them by text.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The drained pool: 25 tiles to turn upright, the blocker they free, the rotator piece
// and the green gem.
class Room15PoolPuzzle : public Document {
 public:
  // The base is built first, so the name and package are in place before the initializers below
  // call picture(), area() or dummy(). The name is also the prefix in sound triggers such as
  // Room15PoolPuzzle.blocker.hide, so a rename has to be made there too.
  explicit Room15PoolPuzzle(IPackagePtr package = nullptr)
      : Document("Room15PoolPuzzle", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr greenKey = picture("greenKey").at(93, 350).size(97, 118).interactive();
  // The key's rectangle grown by 10 pixels on each side: 93 - 10 = 83 and 350 - 10 = 340 for the
  // corner, 97 + 20 = 117 and 118 + 20 = 138 for the size. Move or resize the two together, or the
  // margin becomes uneven.
  HitArea greenKey_area = area("greenKey_area").at(83, 340).size(117, 138).hidden().interactive();
  SpritePtr rotatorPiece = picture("rotatorPiece").at(83, 0).size(120, 300).interactive();
  // Starts hidden while rotatorPiece is shown. It has the same size but stands 4 pixels further
  // right, 87 against 83. Showing it is what triggers the metal rotation sound, which is bound to
  // rotatorPieceGood.show.
  SpritePtr rotatorPieceGood = picture("rotatorPieceGood").at(87, 0).size(120, 300).hidden();
  // Has to stay above the tiles: members are initialized in declaration order and each tile passes
  // this pointer to in(), so a tile declared earlier would read it before it is set. Moving this
  // one position moves the whole grid, but the shadow has its own copy of the numbers.
  SpritePtr rotationPuzzle = dummy("rotationPuzzle").at(302, 163).interactive().mouseChildren();
  // Tile k stands at x = 84 * (k % 5), y = 84 * (k / 5) inside the dummy. The pivot is half of the
  // 84 pixel side, so a tile turns about its own middle and keeps to its cell; with an uneven
  // pivot it would swing over its neighbours.
  SpritePtr rotationPuzzle_slice0 =
      picture("rotationPuzzle_slice0").at(0, 0).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice1 =
      picture("rotationPuzzle_slice1").at(84, 0).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice2 =
      picture("rotationPuzzle_slice2").at(168, 0).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice3 =
      picture("rotationPuzzle_slice3").at(252, 0).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice4 =
      picture("rotationPuzzle_slice4").at(336, 0).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  // The second row begins here, as 5 % 5 = 0 and 5 / 5 = 1 give (0, 84).
  SpritePtr rotationPuzzle_slice5 =
      picture("rotationPuzzle_slice5").at(0, 84).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice6 =
      picture("rotationPuzzle_slice6").at(84, 84).pivot(42, 42).size(84, 84).interactive().in(rotationPuzzle);
  // A worked place: 7 % 5 = 2 gives x = 168, and 7 / 5 = 1 gives y = 84.
  SpritePtr rotationPuzzle_slice7 = picture("rotationPuzzle_slice7")
                                        .at(168, 84)
                                        .pivot(42, 42)
                                        .size(84, 84)
                                        .interactive()
                                        .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice8 = picture("rotationPuzzle_slice8")
                                        .at(252, 84)
                                        .pivot(42, 42)
                                        .size(84, 84)
                                        .interactive()
                                        .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice9 = picture("rotationPuzzle_slice9")
                                        .at(336, 84)
                                        .pivot(42, 42)
                                        .size(84, 84)
                                        .interactive()
                                        .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice10 = picture("rotationPuzzle_slice10")
                                         .at(0, 168)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice11 = picture("rotationPuzzle_slice11")
                                         .at(84, 168)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  // The middle tile, two cells in from every edge: 12 % 5 and 12 / 5 are both 2, hence (168, 168).
  SpritePtr rotationPuzzle_slice12 = picture("rotationPuzzle_slice12")
                                         .at(168, 168)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice13 = picture("rotationPuzzle_slice13")
                                         .at(252, 168)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice14 = picture("rotationPuzzle_slice14")
                                         .at(336, 168)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice15 = picture("rotationPuzzle_slice15")
                                         .at(0, 252)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice16 = picture("rotationPuzzle_slice16")
                                         .at(84, 252)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice17 = picture("rotationPuzzle_slice17")
                                         .at(168, 252)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice18 = picture("rotationPuzzle_slice18")
                                         .at(252, 252)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice19 = picture("rotationPuzzle_slice19")
                                         .at(336, 252)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice20 = picture("rotationPuzzle_slice20")
                                         .at(0, 336)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice21 = picture("rotationPuzzle_slice21")
                                         .at(84, 336)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice22 = picture("rotationPuzzle_slice22")
                                         .at(168, 336)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  SpritePtr rotationPuzzle_slice23 = picture("rotationPuzzle_slice23")
                                         .at(252, 336)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  // The last cell ends at 336 + 84 = 420 both ways, which is the side of the shadow below.
  SpritePtr rotationPuzzle_slice24 = picture("rotationPuzzle_slice24")
                                         .at(336, 336)
                                         .pivot(42, 42)
                                         .size(84, 84)
                                         .interactive()
                                         .in(rotationPuzzle);
  // Covers exactly the grid: the same (302, 163) as the dummy, and 5 * 84 = 420 for each side. It
  // is placed on its own and not inside the dummy, so both must change if the puzzle moves.
  SpritePtr shadow = picture("shadow").at(302, 163).size(420, 420);
  // Stands clear of the tiles, whose right edge is at 302 + 420 = 722. It is not made interactive
  // here, and hiding it triggers the blocker removal sound.
  SpritePtr blocker = picture("blocker").at(819, 252).size(110, 220);

  // Declared last, so its initializer runs when all 25 tiles exist. The call is handed no tiles,
  // only this name, which repeats their shared prefix rotationPuzzle_slice.
  Sprites rotationPuzzle_sliceCollection = collection("rotationPuzzle_sliceCollection");
};

}  // namespace qg
