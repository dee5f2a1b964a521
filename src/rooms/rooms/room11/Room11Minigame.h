#pragma once
#include <string>

#include "export/Document.h"

namespace qg {

// The column's tile puzzle: eighteen tiles in six columns and three rows inside the frame,
// each turning about its own centre, 62, 62 from its corner; upright is solved.
class Room11Minigame : public Document {
 public:
  explicit Room11Minigame(IPackagePtr package = nullptr) : Document("Room11Minigame", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr rotationPuzzle = dummy("rotationPuzzle").at(173, 186).interactive().mouseChildren();
  SpritePtr rotationPuzzle_slice0 = tile("rotationPuzzle_slice0", 0, 0);
  SpritePtr rotationPuzzle_slice1 = tile("rotationPuzzle_slice1", 124, 0);
  SpritePtr rotationPuzzle_slice2 = tile("rotationPuzzle_slice2", 248, 0);
  SpritePtr rotationPuzzle_slice3 = tile("rotationPuzzle_slice3", 372, 0);
  SpritePtr rotationPuzzle_slice4 = tile("rotationPuzzle_slice4", 496, 0);
  SpritePtr rotationPuzzle_slice5 = tile("rotationPuzzle_slice5", 620, 0);
  SpritePtr rotationPuzzle_slice6 = tile("rotationPuzzle_slice6", 0, 125);
  SpritePtr rotationPuzzle_slice7 = tile("rotationPuzzle_slice7", 124, 125);
  SpritePtr rotationPuzzle_slice8 = tile("rotationPuzzle_slice8", 248, 125);
  SpritePtr rotationPuzzle_slice9 = tile("rotationPuzzle_slice9", 372, 125);
  SpritePtr rotationPuzzle_slice10 = tile("rotationPuzzle_slice10", 496, 125);
  SpritePtr rotationPuzzle_slice11 = tile("rotationPuzzle_slice11", 620, 125);
  SpritePtr rotationPuzzle_slice12 = tile("rotationPuzzle_slice12", 0, 250);
  SpritePtr rotationPuzzle_slice13 = tile("rotationPuzzle_slice13", 124, 250);
  SpritePtr rotationPuzzle_slice14 = tile("rotationPuzzle_slice14", 248, 250);
  SpritePtr rotationPuzzle_slice15 = tile("rotationPuzzle_slice15", 372, 250);
  SpritePtr rotationPuzzle_slice16 = tile("rotationPuzzle_slice16", 496, 250);
  SpritePtr rotationPuzzle_slice17 = tile("rotationPuzzle_slice17", 620, 250);

  Sprites rotationPuzzle_sliceCollection = collection("rotationPuzzle_sliceCollection");

 private:
  // A tile of the frame with its top left corner at (x, y).
  SpritePtr tile(std::string name, double x, double y) {
    return picture(std::move(name)).at(x, y).pivot(62, 62).size(124, 125).interactive().in(rotationPuzzle);
  }
};

}  // namespace qg
