/*
 * Lays out the left area, where using the torch swaps the ice for its melted picture and brings up
 * the missing piece.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The left area: the ice the torch melts, freeing the square piece, and the bell.
class Room15LeftArea : public Document {
 public:
  explicit Room15LeftArea(IPackagePtr package = nullptr) : Document("Room15LeftArea", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea toMelt_area = area("toMelt_area").at(507, 135).size(338, 302).hidden().interactive();
  SpritePtr toMelt = dummy("toMelt").interactive();
  SpritePtr ringer = picture("ringer").at(197, 244).size(242, 327).interactive();
  HitArea ringer_area = area("ringer_area").at(197, 244).size(242, 327).hidden().interactive();
  SpritePtr melted = picture("melted").at(507, 135).size(338, 302).hidden();
  // Lies within the melted picture and is toggled in the same step, so it must start hidden or
  // melting would hide it.
  SpritePtr missingPiece = picture("missingPiece").at(542, 194).size(195, 188).hidden().interactive();
  HitArea missingPiece_area = area("missingPiece_area").at(542, 194).size(195, 188).hidden().interactive();
};

}  // namespace qg
