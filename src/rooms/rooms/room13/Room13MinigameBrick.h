#pragma once
#include <string>

#include "export/Document.h"

namespace qg {

// The brick wall behind the wolf's door: the dirt over nine stone buttons (listed s9 to
// s1, standing s1 s2 s3 / s4 s5 s6 / s7 s8 s9), a glow marker over each (all of
// marker9's picture), the hole the solved buttons open and the piece inside; the knife.
class Room13MinigameBrick : public Document {
 public:
  explicit Room13MinigameBrick(IPackagePtr package = nullptr)
      : Document("Room13MinigameBrick", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea s9_area = area("s9_area").at(585, 421).size(129, 112).hidden().interactive();
  SpritePtr s9 = dummy("s9").hidden().interactive();
  HitArea s8_area = area("s8_area").at(449, 419).size(129, 112).hidden().interactive();
  SpritePtr s8 = dummy("s8").hidden().interactive();
  HitArea s7_area = area("s7_area").at(313, 421).size(129, 112).hidden().interactive();
  SpritePtr s7 = dummy("s7").hidden().interactive();
  HitArea s6_area = area("s6_area").at(585, 284).size(129, 112).hidden().interactive();
  SpritePtr s6 = dummy("s6").hidden().interactive();
  HitArea s5_area = area("s5_area").at(450, 284).size(129, 112).hidden().interactive();
  SpritePtr s5 = dummy("s5").hidden().interactive();
  HitArea s4_area = area("s4_area").at(314, 284).size(129, 112).hidden().interactive();
  SpritePtr s4 = dummy("s4").hidden().interactive();
  HitArea s3_area = area("s3_area").at(585, 152).size(129, 112).hidden().interactive();
  SpritePtr s3 = dummy("s3").hidden().interactive();
  HitArea s2_area = area("s2_area").at(452, 154).size(129, 112).hidden().interactive();
  SpritePtr s2 = dummy("s2").hidden().interactive();
  HitArea s1_area = area("s1_area").at(317, 152).size(129, 112).hidden().interactive();
  SpritePtr s1 = dummy("s1").hidden().interactive();
  SpritePtr marker9 = marker("marker9").at(588, 410);
  SpritePtr marker8 = marker("marker8").at(446, 410);
  SpritePtr marker7 = marker("marker7").at(304, 410);
  SpritePtr marker6 = marker("marker6").at(588, 275);
  SpritePtr marker5 = marker("marker5").at(446, 275);
  SpritePtr marker4 = marker("marker4").at(304, 275);
  SpritePtr marker3 = marker("marker3").at(588, 140);
  SpritePtr marker2 = marker("marker2").at(446, 140);
  SpritePtr marker1 = marker("marker1").at(304, 140);
  SpritePtr hole = picture("hole").at(446, 150).size(140, 136).blend("multiply").hidden();
  SpritePtr piece = picture("piece").at(472, 186).size(88, 88).hidden().interactive();
  HitArea piece_area = area("piece_area").at(446, 150).size(140, 136).hidden().interactive();
  SpritePtr dirt = picture("dirt").at(300, 140).size(430, 400).interactive();
  SpritePtr knife = picture("knife").at(770, 470).size(140, 50).interactive();

  Sprites sCollection = collection("sCollection");
  Sprites markerCollection = collection("markerCollection");

 private:
  // A button's glow: marker9's picture, faint, shown only while it blinks.
  ObjectSpec<InteractiveSprite> marker(std::string name) {
    auto described =
        picture(std::move(name)).asset("Room13MinigameBrick_marker9").size(155, 136).alpha(51 / 255.0);
    described.hidden();
    return described;
  }
};

}  // namespace qg
