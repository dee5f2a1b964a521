/*
 * Lays six turnable pictures over one backdrop, all clickable from the start; the turning sound
 * finds them by the rotator part of their names.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The raised shield: six stones, each turning in quarter turns about its centre.
class RoomSpecial1Shield : public Document {
 public:
  explicit RoomSpecial1Shield(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Shield", std::move(package)) {}

  SpritePtr background = picture("background").at(270, 100).size(500, 520);
  // The pivot is half the size, so a turn leaves the stone in place: its fixed centre is 606 + 62
  // = 668 and 377 + 62 = 439. Change size and pivot together.
  SpritePtr rotator6 = picture("rotator6").at(606, 377).pivot(62, 62).size(124, 124).interactive();
  SpritePtr rotator5 = picture("rotator5").at(440, 439).pivot(70, 70).size(140, 140).interactive();
  SpritePtr rotator4 = picture("rotator4").at(301, 298).pivot(62, 62).size(124, 124).interactive();
  SpritePtr rotator3 = picture("rotator3").at(449, 297).pivot(63, 63).size(126, 126).interactive();
  SpritePtr rotator2 = picture("rotator2").at(567, 209).pivot(62, 62).size(124, 124).interactive();
  SpritePtr rotator1 = picture("rotator1").at(451, 130).pivot(62, 62).size(124, 124).interactive();

  Sprites rotatorCollection = collection("rotatorCollection");
};

}  // namespace qg
