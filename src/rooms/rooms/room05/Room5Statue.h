/*
 * Lays out the statue's close-up, which leads on to the base and changes when the cover there is
 * broken.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The statue: the skeleton lying over one key half, the pick, and the base below.
class Room5Statue : public Document {
 public:
  explicit Room5Statue(IPackagePtr package = nullptr) : Document("Room5Statue", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Lies wholly within the skeleton's rectangle and starts hidden; the flip on the skeleton shows
  // it.
  SpritePtr keyPart2 = picture("keyPart2").at(440, 200).size(120, 90).hidden().interactive();
  HitArea keyPart2_area = area("keyPart2_area").at(430, 190).size(140, 110).hidden().interactive();
  SpritePtr coverOpen = picture("coverOpen").at(380, 400).size(250, 200).hidden().shared();
  // Encloses the whole coverOpen picture, 380 to 630 across within 359 to 656, so the opened base
  // is still entered by clicking it.
  HitArea base_area = area("base_area").at(359, 388).size(297, 249).hidden().interactive();
  SpritePtr base = dummy("base").interactive();
  SpritePtr skeleton = picture("skeleton").at(390, 150).size(220, 200).interactive().shared();
  SpritePtr pick = picture("pick").at(630, 500).size(90, 100).interactive();
  HitArea pick_area = area("pick_area").at(623, 492).size(107, 114).hidden().interactive();

  Sprites keyPartCollection = collection("keyPartCollection");
};

}  // namespace qg
