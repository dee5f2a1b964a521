/*
 * Lays out the close-up of the chest as data: a background, five dials, and the open chest with
 * its key. Each dial is an interactive dummy holding one bounds area and nine symbol pictures
 * stacked on the same spot, with s1 alone visible at the start and exactly one marked correct. The
 * sprites are built by member initialisers, which run in declaration order, so a dial must stay
 * above the parts that name it in in(). The collections at the end group the dials and their
 * symbols by name.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chest with its five-dial lock: the dials stand lock5 leftmost to lock1 rightmost,
// each listing its symbols s9 down to s1, and all of them show lock5's nine symbols.
// Solved, the chest opens on the key.
class Room8Chest : public Document {
 public:
  // The base Document is constructed before the members, which is why the initialisers below can
  // already call picture(), dummy() and area().
  explicit Room8Chest(IPackagePtr package = nullptr) : Document("Room8Chest", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The dial takes the interaction, and its pictures are not interactive themselves. Positions of
  // its parts are relative to it: a symbol at (0, 12) in lock5 lands at (173, 276) in the scene.
  SpritePtr lock5 = dummy("lock5").at(173, 264).interactive();
  // Fixes the dial's extent at 134 by 129 whichever symbol shows. A symbol is 105 high and starts
  // at 12, so 12 units stay free above and below it (12 + 105 + 12 = 129).
  SpritePtr lock5_bounds = area("lock5_bounds").size(134, 129).in(lock5);
  // The nine lock5 pictures name no asset of their own choosing; the other four dials point at
  // these, so changing one of them changes that symbol on every dial.
  SpritePtr lock5_s9 = picture("lock5_s9").at(0, 12).size(134, 105).hidden().in(lock5);
  SpritePtr lock5_s8 = picture("lock5_s8").at(0, 12).size(134, 105).hidden().in(lock5);
  SpritePtr lock5_s7 = picture("lock5_s7").at(0, 12).size(134, 105).hidden().in(lock5);
  SpritePtr lock5_s6 = picture("lock5_s6").at(0, 12).size(134, 105).hidden().in(lock5);
  SpritePtr lock5_s5 = picture("lock5_s5").at(0, 12).size(134, 105).hidden().in(lock5);
  SpritePtr lock5_s4 = picture("lock5_s4").at(0, 12).size(134, 105).hidden().in(lock5);
  // Must agree with Room8Clues::CHEST_CODE, whose last entry, 3, belongs to lock5; s3 is
  // SYMBOLS[2], the square.
  SpritePtr lock5_s3 = picture("lock5_s3").at(0, 12).size(134, 105).hidden().correct().in(lock5);
  SpritePtr lock5_s2 = picture("lock5_s2").at(0, 12).size(134, 105).hidden().in(lock5);
  // The only symbol of this dial not hidden, so the dial starts on s1. A second visible one would
  // overlap it, as they share one position.
  SpritePtr lock5_s1 = picture("lock5_s1").at(0, 12).size(134, 105).in(lock5);
  SpritePtr lock4 = dummy("lock4").at(310, 264).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(134, 129).in(lock4);
  // Correct symbol of lock4: CHEST_CODE[3] is 9, and SYMBOLS[8] is the moon. The asset is lock5's,
  // but the sprite is lock4's own, so its hidden and correct marks do not touch lock5.
  SpritePtr lock4_s9 =
      picture("lock4_s9").asset("Room8Chest_lock5_s9").at(0, 12).size(134, 105).hidden().correct().in(lock4);
  SpritePtr lock4_s8 =
      picture("lock4_s8").asset("Room8Chest_lock5_s8").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s7 =
      picture("lock4_s7").asset("Room8Chest_lock5_s7").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s6 =
      picture("lock4_s6").asset("Room8Chest_lock5_s6").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s5 =
      picture("lock4_s5").asset("Room8Chest_lock5_s5").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s4 =
      picture("lock4_s4").asset("Room8Chest_lock5_s4").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s3 =
      picture("lock4_s3").asset("Room8Chest_lock5_s3").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s2 =
      picture("lock4_s2").asset("Room8Chest_lock5_s2").at(0, 12).size(134, 105).hidden().in(lock4);
  SpritePtr lock4_s1 = picture("lock4_s1").asset("Room8Chest_lock5_s1").at(0, 12).size(134, 105).in(lock4);
  // The dials are not evenly spaced: their left edges step by 137, 142, 137 and 142, so an x
  // cannot be worked out from one constant pitch.
  SpritePtr lock3 = dummy("lock3").at(452, 264).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(134, 129).in(lock3);
  SpritePtr lock3_s9 =
      picture("lock3_s9").asset("Room8Chest_lock5_s9").at(0, 12).size(134, 105).hidden().in(lock3);
  // Correct symbol of lock3: CHEST_CODE[2] is 8, and SYMBOLS[7] is the heart.
  SpritePtr lock3_s8 =
      picture("lock3_s8").asset("Room8Chest_lock5_s8").at(0, 12).size(134, 105).hidden().correct().in(lock3);
  SpritePtr lock3_s7 =
      picture("lock3_s7").asset("Room8Chest_lock5_s7").at(0, 12).size(134, 105).hidden().in(lock3);
  SpritePtr lock3_s6 =
      picture("lock3_s6").asset("Room8Chest_lock5_s6").at(0, 12).size(134, 105).hidden().in(lock3);
  SpritePtr lock3_s5 =
      picture("lock3_s5").asset("Room8Chest_lock5_s5").at(0, 12).size(134, 105).hidden().in(lock3);
  SpritePtr lock3_s4 =
      picture("lock3_s4").asset("Room8Chest_lock5_s4").at(0, 12).size(134, 105).hidden().in(lock3);
  SpritePtr lock3_s3 =
      picture("lock3_s3").asset("Room8Chest_lock5_s3").at(0, 12).size(134, 105).hidden().in(lock3);
  SpritePtr lock3_s2 =
      picture("lock3_s2").asset("Room8Chest_lock5_s2").at(0, 12).size(134, 105).hidden().in(lock3);
  SpritePtr lock3_s1 = picture("lock3_s1").asset("Room8Chest_lock5_s1").at(0, 12).size(134, 105).in(lock3);
  SpritePtr lock2 = dummy("lock2").at(589, 264).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(134, 129).in(lock2);
  SpritePtr lock2_s9 =
      picture("lock2_s9").asset("Room8Chest_lock5_s9").at(0, 12).size(134, 105).hidden().in(lock2);
  SpritePtr lock2_s8 =
      picture("lock2_s8").asset("Room8Chest_lock5_s8").at(0, 12).size(134, 105).hidden().in(lock2);
  SpritePtr lock2_s7 =
      picture("lock2_s7").asset("Room8Chest_lock5_s7").at(0, 12).size(134, 105).hidden().in(lock2);
  SpritePtr lock2_s6 =
      picture("lock2_s6").asset("Room8Chest_lock5_s6").at(0, 12).size(134, 105).hidden().in(lock2);
  SpritePtr lock2_s5 =
      picture("lock2_s5").asset("Room8Chest_lock5_s5").at(0, 12).size(134, 105).hidden().in(lock2);
  // Correct symbol of lock2: CHEST_CODE[1] is 4, and SYMBOLS[3] is the diamond.
  SpritePtr lock2_s4 =
      picture("lock2_s4").asset("Room8Chest_lock5_s4").at(0, 12).size(134, 105).hidden().correct().in(lock2);
  SpritePtr lock2_s3 =
      picture("lock2_s3").asset("Room8Chest_lock5_s3").at(0, 12).size(134, 105).hidden().in(lock2);
  SpritePtr lock2_s2 =
      picture("lock2_s2").asset("Room8Chest_lock5_s2").at(0, 12).size(134, 105).hidden().in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1").asset("Room8Chest_lock5_s1").at(0, 12).size(134, 105).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(731, 264).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(134, 129).in(lock1);
  SpritePtr lock1_s9 =
      picture("lock1_s9").asset("Room8Chest_lock5_s9").at(0, 12).size(134, 105).hidden().in(lock1);
  SpritePtr lock1_s8 =
      picture("lock1_s8").asset("Room8Chest_lock5_s8").at(0, 12).size(134, 105).hidden().in(lock1);
  // Correct symbol of lock1: CHEST_CODE[0] is 7, and SYMBOLS[6] is the plus. Read left to right on
  // screen, the marks give 3, 9, 8, 4, 7, the order used in the walkthrough text.
  SpritePtr lock1_s7 =
      picture("lock1_s7").asset("Room8Chest_lock5_s7").at(0, 12).size(134, 105).hidden().correct().in(lock1);
  SpritePtr lock1_s6 =
      picture("lock1_s6").asset("Room8Chest_lock5_s6").at(0, 12).size(134, 105).hidden().in(lock1);
  SpritePtr lock1_s5 =
      picture("lock1_s5").asset("Room8Chest_lock5_s5").at(0, 12).size(134, 105).hidden().in(lock1);
  SpritePtr lock1_s4 =
      picture("lock1_s4").asset("Room8Chest_lock5_s4").at(0, 12).size(134, 105).hidden().in(lock1);
  SpritePtr lock1_s3 =
      picture("lock1_s3").asset("Room8Chest_lock5_s3").at(0, 12).size(134, 105).hidden().in(lock1);
  SpritePtr lock1_s2 =
      picture("lock1_s2").asset("Room8Chest_lock5_s2").at(0, 12).size(134, 105).hidden().in(lock1);
  SpritePtr lock1_s1 = picture("lock1_s1").asset("Room8Chest_lock5_s1").at(0, 12).size(134, 105).in(lock1);
  // Showing this sprite is what the sound table listens for as Room8Chest.chestOpen.show, so a
  // rename has to be made there too. Room8Main has a shared sprite of the same name.
  SpritePtr chestOpen = picture("chestOpen").at(250, 410).size(540, 150).hidden().shared();
  // Lies inside the open chest's rectangle (x 475 to 565 within 250 to 790) and starts hidden like
  // it.
  SpritePtr key = picture("key").at(475, 450).size(90, 60).hidden().interactive();

  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  // Index 0 is lock1 and index 4 is lock5, the reverse of the screen order;
  // Room8Clues::DIALS_LEFT_TO_RIGHT and CHEST_CODE both count on this.
  Sprites lockCollection = collection("lockCollection");
  Sprites lock5_sCollection = collection("lock5_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  // One symbol list for each dial, to be used side by side with lockCollection.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
