/*
 * Stacks three ring pictures that start hidden beneath a still picture of the device, with two
 * planet places shown and the two turning spots hidden until later.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The planet device: three rings about one centre, shown once both planets are in place;
// the planets' spots turn the two inner rings.
class Room14MinigamePlanet : public Document {
 public:
  explicit Room14MinigamePlanet(IPackagePtr package = nullptr)
      : Document("Room14MinigamePlanet", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Position plus pivot gives the common centre: 326 + 192 = 518 and 176 + 190 = 366. The next
  // ring gives 438 + 80 and 288 + 78, the same point, so a moved ring needs its pivot changed as
  // well.
  SpritePtr rotator3 = picture("rotator3").at(326, 176).pivot(192, 190).size(384, 380).hidden();
  SpritePtr rotator2 = picture("rotator2").at(438, 288).pivot(80, 78).size(160, 156).hidden();
  SpritePtr rotator1 = picture("rotator1").at(321, 118).pivot(197, 247).size(394, 494).hidden().interactive();
  // Same box as rotator3.
  SpritePtr defaultPosition = picture("defaultPosition").at(326, 176).size(384, 380);
  HitArea lock3_area = area("lock3_area").at(121, 193).size(140, 190).hidden().interactive();
  SpritePtr lock3 = dummy("lock3").hidden().interactive();
  HitArea lock2_area = area("lock2_area").at(762, 175).size(157, 227).hidden().interactive();
  SpritePtr lock2 = dummy("lock2").hidden().interactive();
  SpritePtr putPlanet2 = picture("putPlanet2").at(134, 214).size(114, 150).interactive();
  SpritePtr putPlanet = picture("putPlanet").at(580, 120).size(140, 190).interactive();

  Sprites rotatorCollection = collection("rotatorCollection");
  Sprites lockCollection = collection("lockCollection");
  Sprites putPlanetCollection = collection("putPlanetCollection");
};

}  // namespace qg
