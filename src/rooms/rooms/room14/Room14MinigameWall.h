/*
 * Builds a row of eight symbol dials and, above it, a compartment with two finds that starts
 * hidden. Each dial is a dummy holding a bounds area and four pictures, of which s2 alone starts
 * shown and one of the others is marked correct. From lock8 to lock1 the marks read 1, 4, 3, 3, 3,
 * 3, 4, 1, as in Room14Clues::wallCode, so a new code means moving marks here too. Each dial is
 * declared before its pictures because in() uses it, and members are initialised in declaration
 * order.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The wall compartment: eight dials of four symbols, lock8 leftmost; behind them the hole,
// the lens and the second planet.
class Room14MinigameWall : public Document {
 public:
  // The name passed to the base matches the prefix of the asset names used by lock7 to lock1.
  explicit Room14MinigameWall(IPackagePtr package = nullptr)
      : Document("Room14MinigameWall", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The row starts at x 85 and ends at 839 + 113 = 952. Its steps vary from 103 to 113 while a
  // dial is 113 wide, so some neighbours overlap: lock5 ends at x 528 and lock4 begins at 518.
  SpritePtr lock8 = dummy("lock8").at(85, 434).interactive();
  SpritePtr lock8_bounds = area("lock8_bounds").size(113, 121).in(lock8);
  // These four pictures set no asset(), and the other seven dials borrow them by name. Renaming or
  // removing one of them affects the whole row.
  SpritePtr lock8_s4 = picture("lock8_s4").size(113, 121).hidden().blend("multiply").in(lock8);
  SpritePtr lock8_s3 = picture("lock8_s3").size(113, 121).hidden().blend("multiply").in(lock8);
  // The only picture of the dial without hidden(), so it is the symbol shown first. The same holds
  // for s2 in every dial of this row, and exactly one picture per dial should start this way,
  // since they all share one spot.
  SpritePtr lock8_s2 = picture("lock8_s2").size(113, 121).blend("multiply").in(lock8);
  // First digit, 1. As the code has no 2 in it, none of the eight dials starts on its answer.
  SpritePtr lock8_s1 = picture("lock8_s1").size(113, 121).hidden().correct().blend("multiply").in(lock8);
  SpritePtr lock7 = dummy("lock7").at(198, 434).interactive();
  SpritePtr lock7_bounds = area("lock7_bounds").size(113, 121).in(lock7);
  // Second digit, 4. The correct mark is the only difference between this picture and the s4 of a
  // dial such as lock6, so it is easy to lose when dials are copied.
  SpritePtr lock7_s4 = picture("lock7_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock7);
  SpritePtr lock7_s3 = picture("lock7_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock7);
  SpritePtr lock7_s2 =
      picture("lock7_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock7);
  SpritePtr lock7_s1 = picture("lock7_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock7);
  SpritePtr lock6 = dummy("lock6").at(305, 434).interactive();
  SpritePtr lock6_bounds = area("lock6_bounds").size(113, 121).in(lock6);
  SpritePtr lock6_s4 = picture("lock6_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock6);
  // Third digit, 3, the first of four in a row: lock6, lock5, lock4 and lock3 all have the mark on
  // s3.
  SpritePtr lock6_s3 = picture("lock6_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock6);
  SpritePtr lock6_s2 =
      picture("lock6_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock6);
  SpritePtr lock6_s1 = picture("lock6_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock6);
  SpritePtr lock5 = dummy("lock5").at(415, 434).interactive();
  SpritePtr lock5_bounds = area("lock5_bounds").size(113, 121).in(lock5);
  SpritePtr lock5_s4 = picture("lock5_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock5);
  // Fourth digit, 3.
  SpritePtr lock5_s3 = picture("lock5_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock5);
  SpritePtr lock5_s2 =
      picture("lock5_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock5);
  SpritePtr lock5_s1 = picture("lock5_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock5);
  SpritePtr lock4 = dummy("lock4").at(518, 434).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(113, 121).in(lock4);
  SpritePtr lock4_s4 = picture("lock4_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock4);
  // Fifth digit, 3. The code reads the same from both ends, so its second half mirrors the first,
  // and a mistaken reading direction would go unnoticed here.
  SpritePtr lock4_s3 = picture("lock4_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock4);
  SpritePtr lock4_s2 =
      picture("lock4_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock4);
  SpritePtr lock4_s1 = picture("lock4_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock4);
  SpritePtr lock3 = dummy("lock3").at(625, 434).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(113, 121).in(lock3);
  SpritePtr lock3_s4 = picture("lock3_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  // Sixth digit, 3, the last of the run.
  SpritePtr lock3_s3 = picture("lock3_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s2 =
      picture("lock3_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock3);
  SpritePtr lock3_s1 = picture("lock3_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock2 = dummy("lock2").at(732, 434).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(113, 121).in(lock2);
  // Seventh digit, 4, the mirror of lock7.
  SpritePtr lock2_s4 = picture("lock2_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s2 =
      picture("lock2_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock1 = dummy("lock1").at(839, 434).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(113, 121).in(lock1);
  SpritePtr lock1_s4 = picture("lock1_s4")
                           .asset("Room14MinigameWall_lock8_s4")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3")
                           .asset("Room14MinigameWall_lock8_s3")
                           .size(113, 121)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s2 =
      picture("lock1_s2").asset("Room14MinigameWall_lock8_s2").size(113, 121).blend("multiply").in(lock1);
  // Last digit, 1, the mirror of lock8.
  SpritePtr lock1_s1 = picture("lock1_s1")
                           .asset("Room14MinigameWall_lock8_s1")
                           .size(113, 121)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock1);
  // Spans x 250 to 790 and y 150 to 380, which keeps it clear of the dials that begin at y 434.
  // The lens and the planet both lie inside it, and it is declared ahead of them.
  SpritePtr hole = picture("hole").at(250, 150).size(540, 230).hidden();
  // Borrows the picture of the Room14Items document, so the lens here and the item share one image
  // and a change to it shows in both.
  SpritePtr scope =
      picture("scope").asset("Room14Items_scope").at(310, 190).size(150, 150).hidden().interactive();
  // Ten units larger than the lens on every side: 310 - 10 = 300 and 150 + 20 = 170. Keep that
  // margin when the lens moves.
  HitArea scope_area = area("scope_area").at(300, 180).size(170, 170).hidden().interactive();
  // The alpha is the one planet2 has in Room14Items, about 0.56; it is written as 143.0 because
  // 143 / 255 in integers would give 0.
  SpritePtr planet2 =
      picture("planet2").at(580, 190).size(150, 150).alpha(143.0 / 255).hidden().interactive();
  // The same margin of ten around the planet. It begins at x 570 and the lens's area ends at x
  // 470, so the two never compete for a click.
  HitArea planet2_area = area("planet2_area").at(570, 180).size(170, 170).hidden().interactive();

  // Declared after every sprite, so the sprite members are all initialised before these calls are
  // made.
  Sprites planetCollection = collection("planetCollection");
  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  Sprites lock5_sCollection = collection("lock5_sCollection");
  Sprites lock6_sCollection = collection("lock6_sCollection");
  Sprites lock7_sCollection = collection("lock7_sCollection");
  Sprites lock8_sCollection = collection("lock8_sCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
