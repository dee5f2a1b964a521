/*
 * The hall is declared as a background with clickable areas, and with pictures for the states its
 * objects can be in, such as the shield up or down and the pool full or drained. The later states
 * start hidden. The class itself animates only the torches: update steps both groups of flame
 * frames through their collections and sets the alpha of both glows from the same time and the
 * same settings, which keeps them in step. The frame collections must therefore hold the flames
 * before update is called.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The hall behind the burned door: the pool, the sword behind the shield, the bucket, the
// drawbridge, the lever lock and two burning torches.
class RoomSpecial1Hub : public Document {
 public:
  explicit RoomSpecial1Hub(IPackagePtr package = nullptr) : Document("RoomSpecial1Hub", std::move(package)) {}
  void update(double time, double dt) override;

  SpritePtr background = picture("background").size(1036, 720);
  // The water sprite is a dummy without a size, so this area supplies the rectangle for the pool.
  HitArea water_area = area("water_area").at(716, 449).size(321, 271).hidden().interactive();
  SpritePtr water = dummy("water").interactive();
  // The group places all eight flame frames at once, since they have no position of their own. It
  // is the right-hand torch, although it is declared first.
  SpritePtr fireGroup2 = dummy("fireGroup2").at(820, 170).interactive();
  SpritePtr fireGroup2_fire8 =
      picture("fireGroup2_fire8").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire7 =
      picture("fireGroup2_fire7").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire6 =
      picture("fireGroup2_fire6").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire5 =
      picture("fireGroup2_fire5").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire4 =
      picture("fireGroup2_fire4").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire3 =
      picture("fireGroup2_fire3").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire2 =
      picture("fireGroup2_fire2").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup2);
  // The first frame is the one left visible, so the torch burns before the first update. The add
  // blend sums colours, so several visible frames would brighten each other.
  SpritePtr fireGroup2_fire1 =
      picture("fireGroup2_fire1").size(70, 100).alpha(0.8).blend("add").in(fireGroup2);
  // The glow is centred under its flame: 790 + 130 / 2 and 820 + 70 / 2 both give 855. The alpha
  // here is only a starting value, as update overwrites it.
  SpritePtr fire2 = picture("fire2").at(790, 280).size(130, 40).alpha(128.0 / 255).blend("add");
  SpritePtr fireGroup = dummy("fireGroup").at(140, 170).interactive();
  SpritePtr fireGroup_fire8 =
      picture("fireGroup_fire8").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire7 =
      picture("fireGroup_fire7").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire6 =
      picture("fireGroup_fire6").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire5 =
      picture("fireGroup_fire5").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire4 =
      picture("fireGroup_fire4").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire3 =
      picture("fireGroup_fire3").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire2 =
      picture("fireGroup_fire2").size(70, 100).alpha(0.8).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire1 = picture("fireGroup_fire1").size(70, 100).alpha(0.8).blend("add").in(fireGroup);
  // Reuses fire2's picture, and is centred on the left torch in the same way: 110 + 65 and 140 +
  // 35 both give 175.
  SpritePtr fire = picture("fire")
                       .asset("RoomSpecial1Hub_fire2")
                       .at(110, 280)
                       .size(130, 40)
                       .alpha(128.0 / 255)
                       .blend("add");
  SpritePtr sword = picture("sword").at(526, 154).size(123, 204).interactive();
  HitArea sword_area = area("sword_area").at(526, 154).size(123, 204).hidden().interactive();
  // Overlaps the sword from x 526 to 638 and y 201 to 323, so the two compete for the same part of
  // the screen while the shield is up.
  SpritePtr shieldUp = picture("shieldUp").at(518, 201).size(120, 122).interactive();
  HitArea shieldUp_area = area("shieldUp_area").at(518, 201).size(120, 122).hidden().interactive();
  SpritePtr shieldDown = picture("shieldDown").at(500, 370).size(160, 50).hidden();
  HitArea waterDrained_area = area("waterDrained_area").at(719, 449).size(317, 271).hidden().interactive();
  // Ends at 719 + 317 = 1036 and 449 + 271 = 720, the bottom right corner of the background.
  SpritePtr waterDrained = picture("waterDrained").at(719, 449).size(317, 271).hidden().interactive();
  // Starts at y 453, just where the drawbridge's area ends (199 + 254), so the two meet without
  // overlapping.
  HitArea rotationSequence_area =
      area("rotationSequence_area").at(272, 453).size(335, 140).hidden().interactive();
  SpritePtr rotationSequence = dummy("rotationSequence").interactive();
  SpritePtr bucket = picture("bucket").at(661, 455).size(109, 127).interactive();
  // Overlaps the pool's areas at its right side, up to x 770, so resizing either one affects which
  // of them lies under a click there.
  HitArea bucket_area = area("bucket_area").at(661, 455).size(109, 127).hidden().interactive();
  HitArea bridgeUp_area = area("bridgeUp_area").at(242, 199).size(246, 254).hidden().interactive();
  SpritePtr bridgeUp = dummy("bridgeUp").interactive();
  // The lever in its slot follows the lock's lever states; it never takes a click.
  SpritePtr leverBig = picture("leverBig").at(583, 449).size(50, 90).hidden().shared();
  // Has the same picture and place as leverBig but is a sprite of its own, so each lever state can
  // be shown or hidden separately.
  SpritePtr leverSmall =
      picture("leverSmall").asset("RoomSpecial1Hub_leverBig").at(583, 449).size(50, 90).hidden().shared();
  // Takes the same rectangle as bridgeUp_area, so the lowered bridge covers the place where the
  // raised one was clicked.
  SpritePtr bridgeDown = picture("bridgeDown").at(242, 199).size(246, 254).hidden().interactive();
  SpritePtr overlay = picture("overlay").at(0, 640).size(1036, 80).alpha(214.0 / 255);

  Sprites fireCollection = collection("fireCollection");
  // These two per-torch collections are the ones update flips through; the frames of one torch
  // must not end up in the other's.
  Sprites fireGroup_fireCollection = collection("fireGroup_fireCollection");
  Sprites fireGroup2_fireCollection = collection("fireGroup2_fireCollection");
  Sprites fireGroupCollection = collection("fireGroupCollection");
  SpriteLists fireGroupCollection_fireCollection = collections("fireGroupCollection_fireCollection");
};

}  // namespace qg
