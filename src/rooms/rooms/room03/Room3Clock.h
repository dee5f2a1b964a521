/*
 * Lays out the clock close-up around one centre, 518, 340, which the face, the placed gear and the
 * key share. The circles lie 210 pixels from it, 45 degrees apart, with circle1 at the top and the
 * numbers running clockwise. Pressing them in the order of Room3Clues::CIRCLE_ORDER leads to the
 * open face, which takes the gear, and then the key appears.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The standing clock: eight circles round its face (listed from the eighth to the
// first, each a blink picture, its hit area and itself), the face that opens, the
// placed gear and the key behind it.
class Room3Clock : public Document {
 public:
  explicit Room3Clock(IPackagePtr package = nullptr) : Document("Room3Clock", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Shared with the smaller faceOpen in Room3Main. Its show message also drives the opening sound
  // and a walkthrough step, so both depend on this name.
  SpritePtr faceOpen = picture("faceOpen").at(418, 240).size(200, 200).hidden().interactive().shared();
  SpritePtr blink8 = picture("blink8").at(335, 157).size(70, 70).hidden();
  HitArea circle8_area = area("circle8_area").at(335, 157).size(70, 70).hidden().interactive();
  SpritePtr circle8 = dummy("circle8").interactive();
  SpritePtr blink7 = picture("blink7").at(273, 305).size(70, 70).hidden();
  HitArea circle7_area = area("circle7_area").at(273, 305).size(70, 70).hidden().interactive();
  SpritePtr circle7 = dummy("circle7").interactive();
  SpritePtr blink6 = picture("blink6").at(335, 453).size(70, 70).hidden();
  HitArea circle6_area = area("circle6_area").at(335, 453).size(70, 70).hidden().interactive();
  SpritePtr circle6 = dummy("circle6").interactive();
  SpritePtr blink5 = picture("blink5").at(483, 515).size(70, 70).hidden();
  HitArea circle5_area = area("circle5_area").at(483, 515).size(70, 70).hidden().interactive();
  SpritePtr circle5 = dummy("circle5").interactive();
  SpritePtr blink4 = picture("blink4").at(631, 453).size(70, 70).hidden();
  HitArea circle4_area = area("circle4_area").at(631, 453).size(70, 70).hidden().interactive();
  SpritePtr circle4 = dummy("circle4").interactive();
  SpritePtr blink3 = picture("blink3").at(693, 305).size(70, 70).hidden();
  HitArea circle3_area = area("circle3_area").at(693, 305).size(70, 70).hidden().interactive();
  SpritePtr circle3 = dummy("circle3").interactive();
  // A diagonal place: its centre is 631 + 35, 157 + 35 = 666, 192, which is 148 right of and 148
  // above the clock's centre, or about 210 along the diagonal.
  SpritePtr blink2 = picture("blink2").at(631, 157).size(70, 70).hidden();
  HitArea circle2_area = area("circle2_area").at(631, 157).size(70, 70).hidden().interactive();
  SpritePtr circle2 = dummy("circle2").interactive();
  SpritePtr blink1 = picture("blink1").at(483, 95).size(70, 70).hidden();
  HitArea circle1_area = area("circle1_area").at(483, 95).size(70, 70).hidden().interactive();
  SpritePtr circle1 = dummy("circle1").interactive();
  // Fills the same rectangle as faceOpen and comes after it, so it lies over the open face.
  SpritePtr gearPlaced = picture("gearPlaced").at(418, 240).size(200, 200).hidden().shared();
  SpritePtr key = picture("key").at(473, 310).size(90, 60).hidden().interactive();
  // Reaches 10 pixels past the key on every side.
  HitArea key_area = area("key_area").at(463, 300).size(110, 80).hidden().interactive();

  // Room3Clues::circleIndices counts circle1 as index 0, so this list has to run by number, not in
  // the order of declaration above.
  Sprites circleCollection = collection("circleCollection");
  Sprites blinkCollection = collection("blinkCollection");
};

}  // namespace qg
