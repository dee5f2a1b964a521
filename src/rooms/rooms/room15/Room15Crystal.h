/*
 * Lays out the crystal scene and animates its flame. The flame's eight pictures lie on top of each
 * other in one group, and update steps through them and pulses the glow behind them. Taking the
 * torch toggles flame and glow off together. The panel and the portal swap places once the final
 * puzzle is solved, so the portal must start hidden.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The crystal: the torch and its flame, the panel to the swap puzzle, the scroll, and the
// portal that opens once the puzzle is solved.
class Room15Crystal : public Document {
 public:
  explicit Room15Crystal(IPackagePtr package = nullptr) : Document("Room15Crystal", std::move(package)) {}
  void update(double time, double dt) override;

  SpritePtr background = picture("background").size(1036, 720);
  HitArea panel_area = area("panel_area").at(230, 360).size(200, 170).hidden().interactive();
  SpritePtr panel = dummy("panel").interactive();
  SpritePtr torch = picture("torch").at(496, 290).size(80, 170).interactive();
  // The flame ends at y = 110 + 160 = 270, just above the torch's top at 290, and shares its x and
  // width.
  SpritePtr fireGroup = dummy("fireGroup").at(496, 110).interactive();
  SpritePtr fireGroup_fire8 =
      picture("fireGroup_fire8").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire7 =
      picture("fireGroup_fire7").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire6 =
      picture("fireGroup_fire6").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire5 =
      picture("fireGroup_fire5").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire4 =
      picture("fireGroup_fire4").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire3 =
      picture("fireGroup_fire3").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire2 =
      picture("fireGroup_fire2").size(80, 160).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire1 = picture("fireGroup_fire1").size(80, 160).alpha(0.8).blend("add").in(fireGroup);
  // Reaches 40 pixels past the flame at the sides and 20 above and below. The alpha here is only a
  // starting value, as update sets it anew.
  SpritePtr fire = picture("fire").at(456, 90).size(160, 200).alpha(128.0 / 255).blend("add");
  SpritePtr paper = picture("paper").at(710, 440).size(120, 80).alpha(189.0 / 255).interactive();
  HitArea paper_area = area("paper_area").at(700, 430).size(140, 100).hidden().interactive();
  SpritePtr solved = picture("solved").at(640, 140).size(200, 230).hidden().interactive().blend("add");

  // The pictures that update flips through; at twenty a second the eight take 0.4 seconds a round.
  Sprites fireGroup_fireCollection = collection("fireGroup_fireCollection");
};

}  // namespace qg
