/*
 * Lays out the five dials of the statue's lock and marks the face that solves each one. A dial is
 * an interactive dummy that holds its bounds and six faces, of which one is visible at a time. The
 * collections at the end group these sprites, and Room2's constructor passes two of them to the
 * combination lock. The correct marks are written out here, so they have to agree with
 * Room2Clues::CODE, which the window picture is drawn from.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The right statue's five-dial lock, dials listed from the fifth to the first. Every
// dial shows the symbols of dial 5, from c6 down to c1, and starts on c1; the symbols
// leave the top of the dial free for its name.
class Room2RightStatue : public Document {
 public:
  // The Document base is built before the members, so their initialisers can already call
  // picture(), dummy() and area().
  explicit Room2RightStatue(IPackagePtr package = nullptr)
      : Document("Room2RightStatue", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The dials stand 162 apart: 142 wide with a gap of 20. From dial 1 at x 123 to the right edge
  // of dial 5 at 913, the row leaves 123 free on both sides of the 1036 wide scene.
  SpritePtr lock5 = dummy("lock5").at(771, 400).interactive();
  // Covers the whole dial, 141 high: the 31 left free at the top plus the 110 of a face.
  SpritePtr lock5_bounds = area("lock5_bounds").size(142, 141).in(lock5);
  // Positions inside a dial are relative to it, which is why the faces of all five dials use the
  // same 0, 31.
  SpritePtr lock5_c6 = picture("lock5_c6").at(0, 31).size(142, 110).hidden().in(lock5);
  SpritePtr lock5_c5 = picture("lock5_c5").at(0, 31).size(142, 110).hidden().in(lock5);
  SpritePtr lock5_c4 = picture("lock5_c4").at(0, 31).size(142, 110).hidden().in(lock5);
  SpritePtr lock5_c3 = picture("lock5_c3").at(0, 31).size(142, 110).hidden().in(lock5);
  // The solution for dial 5: the last entry of CODE is 2.
  SpritePtr lock5_c2 = picture("lock5_c2").at(0, 31).size(142, 110).hidden().correct().in(lock5);
  // The one face of the dial that is not hidden at the start. No dial has c1 as its correct face,
  // so each has to be turned at least once.
  SpritePtr lock5_c1 = picture("lock5_c1").at(0, 31).size(142, 110).in(lock5);
  SpritePtr lock4 = dummy("lock4").at(609, 400).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(142, 141).in(lock4);
  // Dials 4 to 1 keep their own sprite names but show dial 5's pictures through asset(), so
  // Room2Art paints six faces rather than thirty. Renaming a lock5 picture breaks the other dials
  // as well.
  SpritePtr lock4_c6 =
      picture("lock4_c6").asset("Room2RightStatue_lock5_c6").at(0, 31).size(142, 110).hidden().in(lock4);
  SpritePtr lock4_c5 =
      picture("lock4_c5").asset("Room2RightStatue_lock5_c5").at(0, 31).size(142, 110).hidden().in(lock4);
  // The solution for dial 4: CODE[3] is 4, three clicks on from c1.
  SpritePtr lock4_c4 = picture("lock4_c4")
                           .asset("Room2RightStatue_lock5_c4")
                           .at(0, 31)
                           .size(142, 110)
                           .hidden()
                           .correct()
                           .in(lock4);
  SpritePtr lock4_c3 =
      picture("lock4_c3").asset("Room2RightStatue_lock5_c3").at(0, 31).size(142, 110).hidden().in(lock4);
  SpritePtr lock4_c2 =
      picture("lock4_c2").asset("Room2RightStatue_lock5_c2").at(0, 31).size(142, 110).hidden().in(lock4);
  SpritePtr lock4_c1 =
      picture("lock4_c1").asset("Room2RightStatue_lock5_c1").at(0, 31).size(142, 110).in(lock4);
  SpritePtr lock3 = dummy("lock3").at(447, 400).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(142, 141).in(lock3);
  SpritePtr lock3_c6 =
      picture("lock3_c6").asset("Room2RightStatue_lock5_c6").at(0, 31).size(142, 110).hidden().in(lock3);
  SpritePtr lock3_c5 =
      picture("lock3_c5").asset("Room2RightStatue_lock5_c5").at(0, 31).size(142, 110).hidden().in(lock3);
  SpritePtr lock3_c4 =
      picture("lock3_c4").asset("Room2RightStatue_lock5_c4").at(0, 31).size(142, 110).hidden().in(lock3);
  // The solution for dial 3: CODE[2] is 3, two clicks on from c1.
  SpritePtr lock3_c3 = picture("lock3_c3")
                           .asset("Room2RightStatue_lock5_c3")
                           .at(0, 31)
                           .size(142, 110)
                           .hidden()
                           .correct()
                           .in(lock3);
  SpritePtr lock3_c2 =
      picture("lock3_c2").asset("Room2RightStatue_lock5_c2").at(0, 31).size(142, 110).hidden().in(lock3);
  SpritePtr lock3_c1 =
      picture("lock3_c1").asset("Room2RightStatue_lock5_c1").at(0, 31).size(142, 110).in(lock3);
  SpritePtr lock2 = dummy("lock2").at(285, 400).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(142, 141).in(lock2);
  SpritePtr lock2_c6 =
      picture("lock2_c6").asset("Room2RightStatue_lock5_c6").at(0, 31).size(142, 110).hidden().in(lock2);
  // The solution for dial 2: CODE[1] is 5, four clicks on from c1.
  SpritePtr lock2_c5 = picture("lock2_c5")
                           .asset("Room2RightStatue_lock5_c5")
                           .at(0, 31)
                           .size(142, 110)
                           .hidden()
                           .correct()
                           .in(lock2);
  SpritePtr lock2_c4 =
      picture("lock2_c4").asset("Room2RightStatue_lock5_c4").at(0, 31).size(142, 110).hidden().in(lock2);
  SpritePtr lock2_c3 =
      picture("lock2_c3").asset("Room2RightStatue_lock5_c3").at(0, 31).size(142, 110).hidden().in(lock2);
  SpritePtr lock2_c2 =
      picture("lock2_c2").asset("Room2RightStatue_lock5_c2").at(0, 31).size(142, 110).hidden().in(lock2);
  SpritePtr lock2_c1 =
      picture("lock2_c1").asset("Room2RightStatue_lock5_c1").at(0, 31).size(142, 110).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(123, 400).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(142, 141).in(lock1);
  // The solution for dial 1: CODE[0] is 6, five clicks on from c1 and the last face in the turn
  // order.
  SpritePtr lock1_c6 = picture("lock1_c6")
                           .asset("Room2RightStatue_lock5_c6")
                           .at(0, 31)
                           .size(142, 110)
                           .hidden()
                           .correct()
                           .in(lock1);
  SpritePtr lock1_c5 =
      picture("lock1_c5").asset("Room2RightStatue_lock5_c5").at(0, 31).size(142, 110).hidden().in(lock1);
  SpritePtr lock1_c4 =
      picture("lock1_c4").asset("Room2RightStatue_lock5_c4").at(0, 31).size(142, 110).hidden().in(lock1);
  SpritePtr lock1_c3 =
      picture("lock1_c3").asset("Room2RightStatue_lock5_c3").at(0, 31).size(142, 110).hidden().in(lock1);
  SpritePtr lock1_c2 =
      picture("lock1_c2").asset("Room2RightStatue_lock5_c2").at(0, 31).size(142, 110).hidden().in(lock1);
  SpritePtr lock1_c1 =
      picture("lock1_c1").asset("Room2RightStatue_lock5_c1").at(0, 31).size(142, 110).in(lock1);

  // Members initialise in declaration order, so the dials and faces exist by the time these calls
  // run; keep the collections last.
  Sprites lock2_cCollection = collection("lock2_cCollection");
  Sprites lockCollection = collection("lockCollection");
  Sprites lock3_cCollection = collection("lock3_cCollection");
  Sprites lock1_cCollection = collection("lock1_cCollection");
  Sprites lock4_cCollection = collection("lock4_cCollection");
  Sprites lock5_cCollection = collection("lock5_cCollection");
  // Goes to actionCombinationLock() together with lockCollection: the dials in one, the lists of
  // their faces in the other.
  SpriteLists lockCollection_cCollection = collections("lockCollection_cCollection");
};

}  // namespace qg
