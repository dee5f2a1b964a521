#pragma once
#include "export/Document.h"

namespace qg {

// The statue's base: three groups of three shields, each to be swapped home, under a
// cover that must be broken first, and the box that opens once all three are home.
// A shield's origin (placement point plus pivot) is its home slot; red and blue reuse
// the green pictures.
class Room5StatueBase : public Document {
 public:
  explicit Room5StatueBase(IPackagePtr package = nullptr) : Document("Room5StatueBase", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr greenShield1 = picture("greenShield1").at(92, 245).pivot(61, 64).size(122, 128).interactive();
  SpritePtr greenShield2 = picture("greenShield2").at(148, 358).pivot(59, 84).size(118, 168).interactive();
  SpritePtr greenShield3 = picture("greenShield3").at(199, 241).pivot(63, 63).size(126, 126).interactive();
  SpritePtr redShield1 = picture("redShield1")
                             .asset("Room5StatueBase_greenShield3")
                             .at(388, 241)
                             .pivot(63, 63)
                             .size(126, 126)
                             .interactive();
  SpritePtr redShield2 = picture("redShield2")
                             .asset("Room5StatueBase_greenShield1")
                             .at(507, 242)
                             .pivot(61, 64)
                             .size(122, 128)
                             .interactive();
  SpritePtr redShield3 = picture("redShield3")
                             .asset("Room5StatueBase_greenShield2")
                             .at(448, 356)
                             .pivot(59, 84)
                             .size(118, 168)
                             .interactive();
  SpritePtr blueShield1 = picture("blueShield1")
                              .asset("Room5StatueBase_greenShield2")
                              .at(807, 236)
                              .pivot(59, 84)
                              .size(118, 168)
                              .interactive();
  SpritePtr blueShield2 = picture("blueShield2")
                              .asset("Room5StatueBase_greenShield1")
                              .at(753, 390)
                              .pivot(61, 64)
                              .size(122, 128)
                              .interactive();
  SpritePtr blueShield3 = picture("blueShield3")
                              .asset("Room5StatueBase_greenShield3")
                              .at(688, 243)
                              .pivot(63, 63)
                              .size(126, 126)
                              .interactive();
  // Drawn above the shields; kept below the red group's lower slot so its shield shows.
  SpritePtr coverClosed = picture("coverClosed").at(388, 506).size(200, 128);
  HitArea breakCover_area = area("breakCover_area").at(388, 442).size(200, 192).hidden().interactive();
  SpritePtr breakCover = dummy("breakCover").interactive();
  SpritePtr boxDoorOpen = picture("boxDoorOpen").at(270, 415).size(180, 180).hidden();
  SpritePtr keyPart1 = picture("keyPart1").at(300, 450).size(120, 110).hidden().interactive();
  // Overlaps the cover's area; the cover is gone before the key half shows.
  HitArea keyPart1_area = area("keyPart1_area").at(266, 410).size(187, 190).hidden().interactive();
  // The swap puzzles put its origin on the selected shield's origin.
  SpritePtr marker = picture("marker").at(89, 227).pivot(64, 82).size(128, 164).alpha(115.0 / 255).hidden();

  Sprites keyPartCollection = collection("keyPartCollection");
  Sprites redShieldCollection = collection("redShieldCollection");
  Sprites greenShieldCollection = collection("greenShieldCollection");
  Sprites blueShieldCollection = collection("blueShieldCollection");
};

}  // namespace qg
