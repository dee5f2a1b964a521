/*
 * Builds the garden lock from four dials, each a dummy with a bounds area and four symbol
 * pictures, and then lays the pot's place over one of them. Each dial shows s1 at first and has
 * one picture marked correct; from lock4 to lock1 the marks read 1, 4, 1, 2, the order of
 * Room14Clues::gardenCode. A dial must be declared before its pictures, because in() reads a
 * member that has to be initialised by then.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The garden lock "Combination3": four dials of four symbols, lock4 leftmost; the place
// for the pot lies over lock2 until the pot is in.
class Room14MinigameGarden : public Document {
 public:
  explicit Room14MinigameGarden(IPackagePtr package = nullptr)
      : Document("Room14MinigameGarden", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Numbering runs against the chained lock: here lock4 is the leftmost dial, at x 193, and lock1
  // the rightmost, at x 706. Both codes are 1, 4, 1, 2 as read, but they fall on differently
  // numbered dials.
  SpritePtr lock4 = dummy("lock4").at(193, 229).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(141, 284).in(lock4);
  SpritePtr lock4_s4 = picture("lock4_s4").size(141, 284).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s3 = picture("lock4_s3").size(141, 284).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s2 = picture("lock4_s2").size(141, 284).hidden().blend("multiply").in(lock4);
  // First digit, 1. The picture is correct and not hidden, so this dial starts on its answer.
  SpritePtr lock4_s1 = picture("lock4_s1").size(141, 284).correct().blend("multiply").in(lock4);
  SpritePtr lock3 = dummy("lock3").at(363, 229).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(141, 284).in(lock3);
  // Second digit, 4. The dial starts on s1 and so has to be turned. Its images are lock4's, named
  // in full because the member name differs.
  SpritePtr lock3_s4 = picture("lock3_s4")
                           .asset("Room14MinigameGarden_lock4_s4")
                           .size(141, 284)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3")
                           .asset("Room14MinigameGarden_lock4_s3")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2")
                           .asset("Room14MinigameGarden_lock4_s2")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s1 =
      picture("lock3_s1").asset("Room14MinigameGarden_lock4_s1").size(141, 284).blend("multiply").in(lock3);
  SpritePtr lock2 = dummy("lock2").at(533, 229).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(141, 284).in(lock2);
  SpritePtr lock2_s4 = picture("lock2_s4")
                           .asset("Room14MinigameGarden_lock4_s4")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3")
                           .asset("Room14MinigameGarden_lock4_s3")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s2 = picture("lock2_s2")
                           .asset("Room14MinigameGarden_lock4_s2")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  // Third digit, 1, again shown from the start, though beforeBush covers most of this dial at
  // first.
  SpritePtr lock2_s1 = picture("lock2_s1")
                           .asset("Room14MinigameGarden_lock4_s1")
                           .size(141, 284)
                           .correct()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock1 = dummy("lock1").at(706, 229).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(141, 284).in(lock1);
  SpritePtr lock1_s4 = picture("lock1_s4")
                           .asset("Room14MinigameGarden_lock4_s4")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3")
                           .asset("Room14MinigameGarden_lock4_s3")
                           .size(141, 284)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  // Last digit, 2. With the dials starting at 1, 1, 1, 1, only lock3 and this one are off their
  // answers.
  SpritePtr lock1_s2 = picture("lock1_s2")
                           .asset("Room14MinigameGarden_lock4_s2")
                           .size(141, 284)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s1 =
      picture("lock1_s1").asset("Room14MinigameGarden_lock4_s1").size(141, 284).blend("multiply").in(lock1);
  // Covers x 527 to 727 and y 218 to 478. That takes in the full width of lock2, x 533 to 674, but
  // leaves the lowest 35 units of the dial bare, as it reaches down to y 513.
  SpritePtr beforeBush = picture("beforeBush").at(527, 218).size(200, 260).interactive();
  // Wider than the picture: x 461 to 741. It also reaches over the right 43 units of lock3 and the
  // left 35 of lock1, so its extent matters to those dials too.
  HitArea placePot_area = area("placePot_area").at(461, 209).size(280, 287).hidden().interactive();
  SpritePtr placePot = dummy("placePot").interactive();

  // The collections follow all the sprites, so every sprite member is already initialised when
  // these calls run.
  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
