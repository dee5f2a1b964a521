/*
 * Lays out the chest scene, whose dials Room1 wires up as a combination lock. Each dial is an
 * interactive dummy with a bounds area and ten symbol pictures stacked in one place, of which s1
 * alone starts shown. The pictures marked correct() form the code: from left to right, lock1 to
 * lock4, it is 6, 4, 5, 4. Initialisers run in declaration order, so a dial has to precede its
 * symbols, and the collections come after all the sprites.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chest with its four-dial lock (dials listed right to left, symbols s10 to s1),
// diamond 0 and the saddle.
class Room1Chest : public Document {
 public:
  explicit Room1Chest(IPackagePtr package = nullptr) : Document("Room1Chest", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Spans x 130 to 730 and y 170 to 370, an area that takes in all four dials.
  SpritePtr chestOpen = picture("chestOpen").at(130, 170).size(600, 200).hidden().shared();
  // The dials stand 130 apart, at 540, 410, 280 and 150, and are 119 wide, which leaves 11 between
  // neighbours.
  SpritePtr lock4 = dummy("lock4").at(540, 220).interactive();
  // As large as the symbols, so it covers the dial whichever of them is up.
  SpritePtr lock4_bounds = area("lock4_bounds").size(119, 116).in(lock4);
  // s10 stands for 0, as Room1Art::digitOf takes 10 % 10. Room1Art keys its painters by document
  // and picture name, here Room1Chest_lock4_s10, so a rename has to be made in both places.
  SpritePtr lock4_s10 = picture("lock4_s10").size(119, 116).hidden().in(lock4);
  SpritePtr lock4_s9 = picture("lock4_s9").size(119, 116).hidden().in(lock4);
  SpritePtr lock4_s8 = picture("lock4_s8").size(119, 116).hidden().in(lock4);
  SpritePtr lock4_s7 = picture("lock4_s7").size(119, 116).hidden().in(lock4);
  SpritePtr lock4_s6 = picture("lock4_s6").size(119, 116).hidden().in(lock4);
  SpritePtr lock4_s5 = picture("lock4_s5").size(119, 116).hidden().in(lock4);
  // The opened window is drawn from Room1Clues::CODE, so the four correct() marks have to spell
  // the same digits; change them together.
  SpritePtr lock4_s4 = picture("lock4_s4").size(119, 116).hidden().correct().in(lock4);
  SpritePtr lock4_s3 = picture("lock4_s3").size(119, 116).hidden().in(lock4);
  SpritePtr lock4_s2 = picture("lock4_s2").size(119, 116).hidden().in(lock4);
  // Without hidden() this is the symbol shown at the start. The lock therefore opens on 1, 1, 1,
  // 1, and no dial begins on its correct symbol.
  SpritePtr lock4_s1 = picture("lock4_s1").size(119, 116).in(lock4);
  SpritePtr lock3 = dummy("lock3").at(410, 220).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(119, 116).in(lock3);
  SpritePtr lock3_s10 = picture("lock3_s10").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s9 = picture("lock3_s9").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s8 = picture("lock3_s8").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s7 = picture("lock3_s7").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s6 = picture("lock3_s6").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s5 = picture("lock3_s5").size(119, 116).hidden().correct().in(lock3);
  SpritePtr lock3_s4 = picture("lock3_s4").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2").size(119, 116).hidden().in(lock3);
  SpritePtr lock3_s1 = picture("lock3_s1").size(119, 116).in(lock3);
  SpritePtr lock2 = dummy("lock2").at(280, 220).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(119, 116).in(lock2);
  SpritePtr lock2_s10 = picture("lock2_s10").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s9 = picture("lock2_s9").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s8 = picture("lock2_s8").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s7 = picture("lock2_s7").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s6 = picture("lock2_s6").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s5 = picture("lock2_s5").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s4 = picture("lock2_s4").size(119, 116).hidden().correct().in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s2 = picture("lock2_s2").size(119, 116).hidden().in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1").size(119, 116).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(150, 220).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(119, 116).in(lock1);
  SpritePtr lock1_s10 = picture("lock1_s10").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s9 = picture("lock1_s9").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s8 = picture("lock1_s8").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s7 = picture("lock1_s7").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s6 = picture("lock1_s6").size(119, 116).hidden().correct().in(lock1);
  SpritePtr lock1_s5 = picture("lock1_s5").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s4 = picture("lock1_s4").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s1 = picture("lock1_s1").size(119, 116).in(lock1);
  // Lies over the place of lock1, as the saddle does over lock3 and lock4, so the dials have to go
  // when these two appear.
  SpritePtr diamond = picture("diamond").at(160, 240).size(90, 70).hidden().interactive();
  // Inset 5 pixels on each side of the 90 by 70 diamond.
  HitArea diamond_area = area("diamond_area").at(165, 245).size(80, 60).hidden().interactive();
  SpritePtr saddle = picture("saddle").at(420, 230).size(170, 100).hidden().interactive();

  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  // Room1 passes this with lockCollection to actionCombinationLock, so the dials and their symbol
  // lists have to be kept in step.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
