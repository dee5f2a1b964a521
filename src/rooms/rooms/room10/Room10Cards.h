/*
 * Lays out the memory game as eight tile holders, each with a face named _c2 and a back named _c1.
 * Tiles Xk and Yk form pair k, since Room10Art paints both faces in the same colour. Showing the
 * solved strip is the message that plays its sound and is tied to the walkthrough's card step.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The cards: four pairs face down in two rows, a memory game. Each card holds its face
// (hidden) and its back; the backs lie in the rows, the faces where the cards stand.
class Room10Cards : public Document {
 public:
  explicit Room10Cards(IPackagePtr package = nullptr) : Document("Room10Cards", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Each holder must stay declared before its face and back: members are initialised in
  // declaration order, and both children pass the holder to in().
  SpritePtr tileY4 = dummy("tileY4").at(344, 12).interactive();
  SpritePtr tileY4_c2 = picture("tileY4_c2").size(120, 110).hidden().in(tileY4);
  // Positions inside a holder are relative to it: 344 + 332 = 676 and 12 + 128 = 140 put this back
  // at the right end of the upper row.
  SpritePtr tileY4_c1 = picture("tileY4_c1").at(332, 128).size(120, 110).in(tileY4);
  SpritePtr tileX4 = dummy("tileX4").at(361, 117).interactive();
  SpritePtr tileX4_c2 = picture("tileX4_c2").size(142, 133).hidden().in(tileX4);
  SpritePtr tileX4_c1 = picture("tileX4_c1").at(22, 23).size(120, 110).in(tileX4);
  SpritePtr tileY3 = dummy("tileY3").at(516, 112).interactive();
  SpritePtr tileY3_c2 = picture("tileY3_c2").size(138, 137).hidden().in(tileY3);
  SpritePtr tileY3_c1 = picture("tileY3_c1").at(18, 27).size(120, 110).in(tileY3);
  SpritePtr tileX3 = dummy("tileX3").at(150, 262).interactive();
  SpritePtr tileX3_c2 = picture("tileX3_c2").size(146, 111).hidden().in(tileX3);
  SpritePtr tileX3_c1 = picture("tileX3_c1").at(26, 1).size(120, 110).in(tileX3);
  SpritePtr tileY2 = dummy("tileY2").at(223, 137).interactive();
  SpritePtr tileY2_c2 = picture("tileY2_c2").size(139, 121).hidden().in(tileY2);
  SpritePtr tileY2_c1 = picture("tileY2_c1").at(19, 11).size(120, 110).in(tileY2);
  SpritePtr tileX2 = dummy("tileX2").at(512, 251).interactive();
  SpritePtr tileX2_c2 = picture("tileX2_c2").size(135, 122).hidden().in(tileX2);
  SpritePtr tileX2_c1 = picture("tileX2_c1").at(15, 12).size(120, 110).in(tileX2);
  SpritePtr tileY1 = dummy("tileY1").at(320, 249).interactive();
  // Face sizes differ from card to card, and the painted disc scales with the shorter side: here
  // 125 * 0.32 gives a radius of 40.
  SpritePtr tileY1_c2 = picture("tileY1_c2").size(161, 125).hidden().in(tileY1);
  SpritePtr tileY1_c1 = picture("tileY1_c1").at(41, 15).size(120, 110).in(tileY1);
  SpritePtr tileX1 = dummy("tileX1").at(695, 256).interactive();
  SpritePtr tileX1_c2 = picture("tileX1_c2").size(128, 115).hidden().in(tileX1);
  // Face down this card is all but transparent.
  SpritePtr tileX1_c1 = picture("tileX1_c1").at(8, 5).size(120, 110).alpha(3.0 / 255).in(tileX1);
  // Room10Art puts the colour centres at x = 300, 430, 560 and 690 and y = 15 within this picture.
  // With a radius of 12 they span y 3 to 27, so a strip much lower than 30 would cut them.
  SpritePtr cardsSolved = picture("cardsSolved").at(33, 90).size(760, 30).hidden();

  Sprites tileXCollection = collection("tileXCollection");
  Sprites tileYCollection = collection("tileYCollection");
  Sprites tileX1_cCollection = collection("tileX1_cCollection");
  Sprites tileX2_cCollection = collection("tileX2_cCollection");
  Sprites tileX3_cCollection = collection("tileX3_cCollection");
  Sprites tileX4_cCollection = collection("tileX4_cCollection");
  Sprites tileY1_cCollection = collection("tileY1_cCollection");
  Sprites tileY2_cCollection = collection("tileY2_cCollection");
  Sprites tileY3_cCollection = collection("tileY3_cCollection");
  Sprites tileY4_cCollection = collection("tileY4_cCollection");
  SpriteLists tileXCollection_cCollection = collections("tileXCollection_cCollection");
  SpriteLists tileYCollection_cCollection = collections("tileYCollection_cCollection");
};

}  // namespace qg
