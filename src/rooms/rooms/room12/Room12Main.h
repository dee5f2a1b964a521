/*
 * Builds the room's wide view as a flat set of named sprites and hit rectangles, made by member
 * initialisers. A hotspot pairs a rectangle, named with _area, with a dummy sprite of the same
 * stem, while changes made in the close-ups show as pictures that start hidden. The flame frames
 * hang from two group sprites, so a group's position places its whole flip-book. Members
 * initialise in declaration order, so a sprite has to stand above whatever refers to it.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The candle room seen whole: seven hotspots into the close-ups, the pictures that
// mirror the close-ups' changes, the mended window, and the fire: two flame flip-books
// (frames made from 8 down to 1) and two pulsing glows, all moved by update.
class Room12Main : public Document {
  // The .0 matters: 204.0 / 255 is 0.8, while whole-number division would give 0 and leave the
  // flames invisible.
  static constexpr double FLAME = 204.0 / 255;

 public:
  // The Document base is built before the members below, so their picture, area and dummy calls
  // run on a finished base.
  explicit Room12Main(IPackagePtr package = nullptr) : Document("Room12Main", std::move(package)) {}
  void update(double time, double dt) override;

  SpritePtr background = picture("background").size(1036, 720);
  // Uses the same rectangle as window_area; move the two together, or the mended picture and its
  // hotspot drift apart.
  SpritePtr windowFixed = picture("windowFixed").at(612, 212).size(153, 163).hidden();
  SpritePtr chestOpen = picture("chestOpen").at(165, 506).size(219, 146).hidden().shared();
  SpritePtr exit = picture("exit").at(473, 454).size(229, 125).hidden().shared();
  // Spans x 760 to 890 and y 560 to 640, which falls inside water_area, so the placed bowl shows
  // within the basin's hotspot.
  SpritePtr bowlPlaced = picture("bowlPlaced").at(760, 560).size(130, 80).hidden().shared();
  // Visible from the start, unlike bowlPlaced. It begins at y 596, below candles_area, which ends
  // at 579 (454 + 125), so a click on the bowl is not also inside the candles' rectangle.
  SpritePtr bowl = picture("bowl").at(560, 596).size(90, 50).alpha(176.0 / 255).interactive().shared();
  HitArea angel_area = area("angel_area").at(415, 265).size(116, 171).hidden().interactive();
  SpritePtr angel = dummy("angel").interactive();
  HitArea window_area = area("window_area").at(612, 212).size(153, 163).hidden().interactive();
  SpritePtr window = dummy("window").interactive();
  HitArea bookshelf_area = area("bookshelf_area").at(821, 254).size(195, 269).hidden().interactive();
  SpritePtr bookshelf = dummy("bookshelf").interactive();
  HitArea water_area = area("water_area").at(702, 517).size(248, 166).hidden().interactive();
  SpritePtr water = dummy("water").interactive();
  HitArea chest_area = area("chest_area").at(165, 506).size(219, 146).hidden().interactive();
  SpritePtr chest = dummy("chest").interactive();
  HitArea piano_area = area("piano_area").at(149, 267).size(185, 228).hidden().interactive();
  SpritePtr piano = dummy("piano").interactive();
  HitArea candles_area = area("candles_area").at(473, 454).size(229, 125).hidden().interactive();
  SpritePtr candles = dummy("candles").interactive();
  // Must stay above its frames, because in(fireGroup2) reads this member while they are being
  // initialised.
  SpritePtr fireGroup2 = dummy("fireGroup2").at(356, 238).interactive();
  SpritePtr fireGroup2_fire8 =
      picture("fireGroup2_fire8").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire7 =
      picture("fireGroup2_fire7").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire6 =
      picture("fireGroup2_fire6").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire5 =
      picture("fireGroup2_fire5").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire4 =
      picture("fireGroup2_fire4").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire3 =
      picture("fireGroup2_fire3").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  SpritePtr fireGroup2_fire2 =
      picture("fireGroup2_fire2").size(56, 80).alpha(FLAME).blend("add").hidden().in(fireGroup2);
  // The one frame of this group that is not hidden, so a flame shows before the first frame
  // change.
  SpritePtr fireGroup2_fire1 =
      picture("fireGroup2_fire1").size(56, 80).alpha(FLAME).blend("add").in(fireGroup2);
  SpritePtr fireGroup = dummy("fireGroup").at(900, 196).interactive();
  SpritePtr fireGroup_fire8 =
      picture("fireGroup_fire8").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire7 =
      picture("fireGroup_fire7").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire6 =
      picture("fireGroup_fire6").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire5 =
      picture("fireGroup_fire5").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire4 =
      picture("fireGroup_fire4").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire3 =
      picture("fireGroup_fire3").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire2 =
      picture("fireGroup_fire2").size(48, 56).alpha(FLAME).blend("add").hidden().in(fireGroup);
  SpritePtr fireGroup_fire1 = picture("fireGroup_fire1").size(48, 56).alpha(FLAME).blend("add").in(fireGroup);
  SpritePtr fire = picture("fire").at(300, 140).size(120, 90).alpha(128.0 / 255).blend("add");
  SpritePtr fire2 = picture("fire2").at(824, 128).size(120, 64).alpha(128.0 / 255).blend("add");

  // The collections stay last, so that every sprite above already exists when their initialisers
  // run.
  Sprites fireCollection = collection("fireCollection");
  Sprites fireGroup_fireCollection = collection("fireGroup_fireCollection");
  Sprites fireGroup2_fireCollection = collection("fireGroup2_fireCollection");
  Sprites fireGroupCollection = collection("fireGroupCollection");
  SpriteLists fireGroupCollection_fireCollection = collections("fireGroupCollection_fireCollection");
};

}  // namespace qg
