#pragma once
#include "export/Document.h"

namespace qg {

// The mantle: the musket, and the winding-key box with its place, three turns of the
// key, and once open the key and diamond 2. Only one stage, or the key and the
// diamond, shows at a time, so their overlapping areas never compete.
class Room4Mantle : public Document {
 public:
  explicit Room4Mantle(IPackagePtr package = nullptr) : Document("Room4Mantle", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr boxOpen = picture("boxOpen").at(560, 200).size(220, 150).hidden().shared();
  SpritePtr key = picture("key").at(578, 250).size(90, 50).hidden().interactive();
  HitArea key_area = area("key_area").at(570, 240).size(105, 70).hidden().interactive();
  SpritePtr musket = picture("musket").at(150, 420).size(520, 80).interactive().shared();
  SpritePtr diamond = picture("diamond").at(688, 250).size(84, 50).alpha(145.0 / 255).hidden().interactive();
  HitArea diamond_area = area("diamond_area").at(680, 240).size(100, 70).hidden().interactive();
  HitArea placeKey_area = area("placeKey_area").at(560, 200).size(220, 150).hidden().interactive();
  SpritePtr placeKey = dummy("placeKey").interactive();
  SpritePtr inserted1 = picture("inserted1").at(620, 220).size(100, 110).hidden().interactive();
  HitArea inserted1_area = area("inserted1_area").at(560, 200).size(220, 150).hidden().interactive();
  SpritePtr inserted2 = picture("inserted2").at(620, 220).size(100, 110).hidden().interactive();
  HitArea inserted2_area = area("inserted2_area").at(560, 200).size(220, 150).hidden().interactive();
  SpritePtr inserted3 =
      picture("inserted3").asset("Room4Mantle_inserted1").at(620, 220).size(100, 110).hidden().interactive();
  HitArea inserted3_area = area("inserted3_area").at(560, 200).size(220, 150).hidden().interactive();

  Sprites insertedCollection = collection("insertedCollection");
};

}  // namespace qg
