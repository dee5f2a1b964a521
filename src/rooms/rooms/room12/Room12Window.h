/*
 * Holds both ends of a drag puzzle: loose pieces at the sides and, under the same numbers, their
 * places in the middle. A place borrows its piece's picture, and pieces and places alike start
 * hidden. The drawer and the match are declared after them, and the area for laying the pieces in
 * comes last of the sprites. The two collections follow, once both sets exist.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The broken window: eight loose glass pieces (left and right of the view) to drag
// onto their places in its middle, each place showing its piece's own picture; mended,
// the secret drawer opens on the match. The place for the pieces lies over everything
// until they are laid in.
class Room12Window : public Document {
  // About 0.7, so the view behind shows through the glass; without the .0 the division would give
  // 0.
  static constexpr double GLASS = 179.0 / 255;

 public:
  explicit Room12Window(IPackagePtr package = nullptr) : Document("Room12Window", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The loose pieces start clear of the places: those on the left end by x 216 and those on the
  // right begin at 640 or beyond, while the places span 320 to 619.
  SpritePtr piece8 = picture("piece8").at(126, 103).size(90, 100).alpha(GLASS).hidden().interactive();
  SpritePtr piece7 = picture("piece7").at(126, 285).size(90, 80).alpha(GLASS).hidden().interactive();
  SpritePtr piece6 = picture("piece6").at(66, 436).size(110, 80).alpha(GLASS).hidden().interactive();
  SpritePtr piece5 = picture("piece5").at(107, 538).size(90, 50).alpha(GLASS).hidden().interactive();
  SpritePtr piece4 = picture("piece4").at(693, 135).size(90, 80).alpha(GLASS).hidden().interactive();
  SpritePtr piece3 = picture("piece3").at(751, 327).size(90, 80).alpha(GLASS).hidden().interactive();
  SpritePtr piece2 = picture("piece2").at(775, 421).size(90, 80).alpha(GLASS).hidden().interactive();
  SpritePtr piece1 = picture("piece1").at(640, 516).size(90, 80).alpha(GLASS).hidden().interactive();
  // Draws the loose piece's picture through asset, so a place needs no picture under its own name.
  // The number is what ties the two: piece 8 belongs to place 8.
  SpritePtr piecePlaced8 = picture("piecePlaced8")
                               .asset("Room12Window_piece8")
                               .at(434, 127)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  SpritePtr piecePlaced7 = picture("piecePlaced7")
                               .asset("Room12Window_piece7")
                               .at(358, 358)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  SpritePtr piecePlaced6 = picture("piecePlaced6")
                               .asset("Room12Window_piece6")
                               .at(529, 213)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  // Shares x 488 to 577 and y 325 to 355 with place 4, so a point there lies in both rectangles
  // and position alone does not tell which place is meant.
  SpritePtr piecePlaced5 = picture("piecePlaced5")
                               .asset("Room12Window_piece5")
                               .at(488, 305)
                               .size(90, 50)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  SpritePtr piecePlaced4 = picture("piecePlaced4")
                               .asset("Room12Window_piece4")
                               .at(487, 325)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  SpritePtr piecePlaced3 = picture("piecePlaced3")
                               .asset("Room12Window_piece3")
                               .at(320, 245)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  SpritePtr piecePlaced2 = picture("piecePlaced2")
                               .asset("Room12Window_piece2")
                               .at(454, 358)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  SpritePtr piecePlaced1 = picture("piecePlaced1")
                               .asset("Room12Window_piece1")
                               .at(327, 287)
                               .size(90, 80)
                               .alpha(GLASS)
                               .hidden()
                               .interactive();
  // Multiply blending darkens what lies behind and leaves it unchanged where the picture is white.
  // The drawer spans x 600 to 820 and y 470 to 580, which takes in the match.
  SpritePtr secretOpen = picture("secretOpen").at(600, 470).size(220, 110).blend("multiply").hidden();
  SpritePtr match = picture("match").at(700, 545).size(110, 30).hidden().interactive();
  // Ten pixels larger than the match on every side (700 - 10, 545 - 10, 110 + 20, 30 + 20), so a
  // near miss of the thin match still falls inside.
  HitArea match_area = area("match_area").at(690, 535).size(130, 50).hidden().interactive();
  HitArea placePieces_area = area("placePieces_area").at(109, 113).size(795, 489).hidden().interactive();
  // The sound table refers to this sprite by the string Room12Window.placePieces.hide, which the
  // compiler cannot check, so a new name has to be carried over there by hand.
  SpritePtr placePieces = dummy("placePieces").interactive();

  Sprites pieceCollection = collection("pieceCollection");
  Sprites piecePlacedCollection = collection("piecePlacedCollection");
};

}  // namespace qg
