#pragma once
#include "export/Document.h"

namespace qg {

// The left view: the chains before and after the key (one place for both), the acid and
// the cage that the acid brings down.
class Room13Left : public Document {
 public:
  explicit Room13Left(IPackagePtr package = nullptr) : Document("Room13Left", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr beforeKey = picture("beforeKey").at(474, 456).size(198, 148).interactive();
  HitArea beforeKey_area = area("beforeKey_area").at(464, 446).size(218, 168).hidden().interactive();
  SpritePtr beforeAcid = picture("beforeAcid").at(474, 456).size(198, 148).hidden().interactive();
  HitArea beforeAcid_area = area("beforeAcid_area").at(464, 446).size(218, 168).hidden().interactive();
  SpritePtr acid = picture("acid").at(250, 420).size(90, 110).interactive();
  HitArea acid_area = area("acid_area").at(240, 410).size(110, 130).hidden().interactive();
  SpritePtr cagedown = picture("cagedown").at(720, 190).size(200, 250).hidden().interactive();
};

}  // namespace qg
