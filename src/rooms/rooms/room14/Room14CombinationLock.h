/*
 * Lays out a close-up of four symbol dials as a Document whose sprites are built by their own
 * member initialisers. A dial is a dummy that parents a bounds area and five pictures stacked on
 * one spot, with one picture left unhidden at the start and one marked correct. C++ runs these
 * initialisers in declaration order, so a dial has to stand above the sprites that name it in
 * in(). The correct marks read 1, 4, 1, 2 from lock1 to lock4, which is Room14Clues::chainCode, so
 * the two places have to change together.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chained lock "Combination2": four dials of five symbols, lock1 leftmost, behind the
// chain (which leaves the dials' centres free).
class Room14CombinationLock : public Document {
 public:
  // The string given to the base is also the first part of the asset names written out below, so a
  // rename has to reach both.
  explicit Room14CombinationLock(IPackagePtr package = nullptr)
      : Document("Room14CombinationLock", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The dials are declared from right to left and are not evenly spaced: the steps between their x
  // values 687, 559, 425 and 290 are 128, 134 and 135. Take positions from here instead of working
  // them out from a fixed step.
  SpritePtr lock4 = dummy("lock4").at(687, 312).interactive();
  // The area and the five pictures carry no at() of their own, so the whole dial is moved by
  // editing the dummy alone.
  SpritePtr lock4_bounds = area("lock4_bounds").size(125, 121).in(lock4);
  SpritePtr lock4_s5 = picture("lock4_s5").size(125, 121).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s4 = picture("lock4_s4").size(125, 121).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s3 = picture("lock4_s3").size(125, 121).hidden().blend("multiply").in(lock4);
  // The last digit of the code is 2, so the mark sits on s2. This picture starts hidden while s1
  // shows, so the dial starts off its answer.
  SpritePtr lock4_s2 = picture("lock4_s2").size(125, 121).hidden().correct().blend("multiply").in(lock4);
  SpritePtr lock4_s1 = picture("lock4_s1").size(125, 121).blend("multiply").in(lock4);
  SpritePtr lock3 = dummy("lock3").at(559, 312).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(125, 121).in(lock3);
  // The other three dials reuse lock4's pictures through asset(), so one set of five images serves
  // all four, and a changed image changes every dial.
  SpritePtr lock3_s5 = picture("lock3_s5")
                           .asset("Room14CombinationLock_lock4_s5")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s4 = picture("lock3_s4")
                           .asset("Room14CombinationLock_lock4_s4")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3")
                           .asset("Room14CombinationLock_lock4_s3")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2")
                           .asset("Room14CombinationLock_lock4_s2")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  // Both shown and correct from the start, because the third digit is 1: this dial already stands
  // on its answer.
  SpritePtr lock3_s1 = picture("lock3_s1")
                           .asset("Room14CombinationLock_lock4_s1")
                           .size(125, 121)
                           .correct()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock2 = dummy("lock2").at(425, 312).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(125, 121).in(lock2);
  SpritePtr lock2_s5 = picture("lock2_s5")
                           .asset("Room14CombinationLock_lock4_s5")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  // Second digit of the code, 4; s1 is the one that shows first.
  SpritePtr lock2_s4 = picture("lock2_s4")
                           .asset("Room14CombinationLock_lock4_s4")
                           .size(125, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3")
                           .asset("Room14CombinationLock_lock4_s3")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s2 = picture("lock2_s2")
                           .asset("Room14CombinationLock_lock4_s2")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s1 =
      picture("lock2_s1").asset("Room14CombinationLock_lock4_s1").size(125, 121).blend("multiply").in(lock2);
  SpritePtr lock1 = dummy("lock1").at(290, 312).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(125, 121).in(lock1);
  SpritePtr lock1_s5 = picture("lock1_s5")
                           .asset("Room14CombinationLock_lock4_s5")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s4 = picture("lock1_s4")
                           .asset("Room14CombinationLock_lock4_s4")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3")
                           .asset("Room14CombinationLock_lock4_s3")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2")
                           .asset("Room14CombinationLock_lock4_s2")
                           .size(125, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  // Shown and correct as well, so the lock opens on 1, 1, 1, 1 and differs from 1, 4, 1, 2 only at
  // lock2 and lock4.
  SpritePtr lock1_s1 = picture("lock1_s1")
                           .asset("Room14CombinationLock_lock4_s1")
                           .size(125, 121)
                           .correct()
                           .blend("multiply")
                           .in(lock1);
  // The strip covers y 270 to 306 and the dials begin at y 312, so a taller chain or a higher dial
  // would soon make them overlap.
  SpritePtr chain = picture("chain").at(280, 270).size(540, 36).interactive().shared();

  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
