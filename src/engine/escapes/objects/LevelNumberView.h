#pragma once
#include "export/Document.h"

namespace qg {

// The level badge in the top-right corner: a background and one hidden picture per
// level, of which LevelNumber shows one.
class LevelNumberView : public Document {
 public:
  explicit LevelNumberView(IPackagePtr packageBacking = nullptr);

  SpritePtr background = sprite("background").image("LevelBackground").at(1, 0);
  SpritePtr n15 = digit("n15", 15, 34, 10);
  SpritePtr n14 = digit("n14", 14, 34, 11);
  SpritePtr n13 = digit("n13", 13, 34, 10);
  SpritePtr n12 = digit("n12", 12, 34, 10);
  SpritePtr n11 = digit("n11", 11, 34, 11);
  SpritePtr n10 = digit("n10", 10, 34, 10);
  SpritePtr n9 = digit("n9", 9, 40, 10);
  SpritePtr n8 = digit("n8", 8, 40, 10);
  SpritePtr n7 = digit("n7", 7, 40, 11);
  SpritePtr n6 = digit("n6", 6, 40, 10);
  SpritePtr n5 = digit("n5", 5, 40, 10);
  SpritePtr n4 = digit("n4", 4, 40, 11);
  SpritePtr n3 = digit("n3", 3, 40, 10);
  SpritePtr n2 = digit("n2", 2, 40, 10);
  SpritePtr n1 = digit("n1", 1, 40, 10);
  SpritePtr nSpecial = sprite("nSpecial").image("LevelSpecial").at(33, 11).hidden();

  // n1 to n15: entry level - 1 is that level's picture.
  Sprites nCollection = collection("nCollection");

 private:
  ObjectSpec<InteractiveSprite> digit(const char* name, int level, double x, double y);
};

}  // namespace qg
