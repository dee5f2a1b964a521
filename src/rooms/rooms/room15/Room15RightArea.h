/*
 * Sets up the right area with only the background, the red key and the empty place visible or
 * ready; the ringer, lock and paper begin hidden, and showing each of them triggers its own sound
 * in SoundsRoom15.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The right area: the red gem, the bell's place, and what the bell's first ring drops.
class Room15RightArea : public Document {
 public:
  explicit Room15RightArea(IPackagePtr package = nullptr) : Document("Room15RightArea", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The 138.0 keeps the division in floating point, about 0.54; with two integers it would be 0.
  SpritePtr redKey = picture("redKey").at(169, 466).size(88, 84).alpha(138.0 / 255).interactive();
  HitArea redKey_area = area("redKey_area").at(159, 456).size(108, 104).hidden().interactive();
  HitArea placeRinger_area = area("placeRinger_area").at(449, 97).size(345, 318).hidden().interactive();
  SpritePtr placeRinger = dummy("placeRinger").interactive();
  SpritePtr ringer = picture("ringer").at(458, 232).size(282, 325).hidden().interactive();
  HitArea ringer_area = area("ringer_area").at(458, 232).size(282, 325).hidden().interactive();
  SpritePtr lock = picture("lock").at(537, 458).size(174, 125).hidden().interactive();
  SpritePtr paper = picture("paper").at(515, 466).size(135, 118).alpha(161.0 / 255).hidden().interactive();
  // Matches the paper's rectangle exactly, without the 10 pixel margin that redKey_area adds.
  HitArea paper_area = area("paper_area").at(515, 466).size(135, 118).hidden().interactive();
  HitArea lock_area = area("lock_area").at(537, 458).size(174, 125).hidden().interactive();
};

}  // namespace qg
