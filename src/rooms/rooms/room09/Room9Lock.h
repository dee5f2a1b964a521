/*
 * Lays out a close-up of four clickable dials, each a dummy holding ten stacked digit pictures of
 * which one is visible at the start. One picture per dial is marked as its solution, so the code
 * lives in the placement of the correct() calls and not in a constant. The lists at the end group
 * the sprites by dial. Symbol positions are relative to their dial, so moving a dummy carries its
 * digits along.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The cage's lock: four dials in a row, lock1 at the left, built from lock4 at the right.
// Every dial shows lock4's ten digit pictures, symbol sK reading K - 1, so a click turns
// the digit up by one; the code is 1-4-3-5.
class Room9Lock : public Document {
 public:
  // The name given to the base is also the prefix of the asset ids used below, such as
  // Room9Lock_lock4_s10, so the two must change together.
  explicit Room9Lock(IPackagePtr package = nullptr) : Document("Room9Lock", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The dummy has no picture of its own; it is the interactive parent of this dial's bounds and
  // symbols. Its x of 718 plus the 164 width of its bounds puts the right edge at 882, inside the
  // 1036 wide background.
  SpritePtr lock4 = dummy("lock4").at(718, 353).interactive();
  // The bounds give the dial a face of 164 by 160. A 100 by 100 symbol at 32, 30 is therefore
  // centred on it: 32 + 100 + 32 = 164 and 30 + 100 + 30 = 160. A change to either size needs a
  // new symbol offset.
  SpritePtr lock4_bounds = area("lock4_bounds").size(164, 160).in(lock4);
  // The ten symbols lie in one place, so nine of them must start hidden or the digits would show
  // on top of each other. Multiply blending darkens what lies beneath: white in a picture leaves
  // it unchanged and black stays black.
  SpritePtr lock4_s10 = picture("lock4_s10").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s9 = picture("lock4_s9").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s8 = picture("lock4_s8").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s7 = picture("lock4_s7").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  // The one correct() symbol of this dial: s6 reads 6 - 1 = 5, the last digit of the code. To
  // change that digit, move correct() to another symbol of the same dial and update the lock
  // step's text in Room9Steps.
  SpritePtr lock4_s6 =
      picture("lock4_s6").at(32, 30).size(100, 100).hidden().correct().blend("multiply").in(lock4);
  SpritePtr lock4_s5 = picture("lock4_s5").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s4 = picture("lock4_s4").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s3 = picture("lock4_s3").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s2 = picture("lock4_s2").at(32, 30).size(100, 100).hidden().blend("multiply").in(lock4);
  // Symbol s1 lacks hidden(), so the dial opens on 0, and five clicks lead from here to s6.
  SpritePtr lock4_s1 = picture("lock4_s1").at(32, 30).size(100, 100).blend("multiply").in(lock4);
  // This dial stands 718 - 526 = 192 to the left of lock4. Its face ends at 526 + 164 = 690, which
  // leaves a gap of 28, so a click cannot fall on two dials.
  SpritePtr lock3 = dummy("lock3").at(526, 353).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(164, 160).in(lock3);
  // asset() names lock4's picture, so one set of ten images serves all four dials. The sprite
  // still needs its own name and parent, because each dial shows and hides its symbols
  // independently of the others.
  SpritePtr lock3_s10 = picture("lock3_s10")
                            .asset("Room9Lock_lock4_s10")
                            .at(32, 30)
                            .size(100, 100)
                            .hidden()
                            .blend("multiply")
                            .in(lock3);
  SpritePtr lock3_s9 = picture("lock3_s9")
                           .asset("Room9Lock_lock4_s9")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s8 = picture("lock3_s8")
                           .asset("Room9Lock_lock4_s8")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s7 = picture("lock3_s7")
                           .asset("Room9Lock_lock4_s7")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s6 = picture("lock3_s6")
                           .asset("Room9Lock_lock4_s6")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s5 = picture("lock3_s5")
                           .asset("Room9Lock_lock4_s5")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  // The solution of the third dial: s4 reads 4 - 1 = 3. The mark belongs to the sprite and not to
  // the shared image, so lock4_s4 shows the same digit without being correct.
  SpritePtr lock3_s4 = picture("lock3_s4")
                           .asset("Room9Lock_lock4_s4")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3")
                           .asset("Room9Lock_lock4_s3")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2")
                           .asset("Room9Lock_lock4_s2")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  // Visible from the start like lock4_s1, so this dial also opens on 0 and needs three clicks to
  // reach s4.
  SpritePtr lock3_s1 =
      picture("lock3_s1").asset("Room9Lock_lock4_s1").at(32, 30).size(100, 100).blend("multiply").in(lock3);
  // The step to the left is 526 - 333 = 193 here, against 192 before and 196 after. The dials are
  // not evenly spaced, so an x computed from the dial's index would miss these places.
  SpritePtr lock2 = dummy("lock2").at(333, 353).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(164, 160).in(lock2);
  SpritePtr lock2_s10 = picture("lock2_s10")
                            .asset("Room9Lock_lock4_s10")
                            .at(32, 30)
                            .size(100, 100)
                            .hidden()
                            .blend("multiply")
                            .in(lock2);
  SpritePtr lock2_s9 = picture("lock2_s9")
                           .asset("Room9Lock_lock4_s9")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s8 = picture("lock2_s8")
                           .asset("Room9Lock_lock4_s8")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s7 = picture("lock2_s7")
                           .asset("Room9Lock_lock4_s7")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s6 = picture("lock2_s6")
                           .asset("Room9Lock_lock4_s6")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  // The solution of the second dial: s5 reads 5 - 1 = 4.
  SpritePtr lock2_s5 = picture("lock2_s5")
                           .asset("Room9Lock_lock4_s5")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s4 = picture("lock2_s4")
                           .asset("Room9Lock_lock4_s4")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3")
                           .asset("Room9Lock_lock4_s3")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s2 = picture("lock2_s2")
                           .asset("Room9Lock_lock4_s2")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  // The starting 0 of the second dial, four clicks away from s5.
  SpritePtr lock2_s1 =
      picture("lock2_s1").asset("Room9Lock_lock4_s1").at(32, 30).size(100, 100).blend("multiply").in(lock2);
  // The leftmost dial carries the first digit of the code, so the dial numbers follow the reading
  // order although the declarations run from right to left. Its face ends at 137 + 164 = 301, 32
  // short of lock2.
  SpritePtr lock1 = dummy("lock1").at(137, 353).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(164, 160).in(lock1);
  SpritePtr lock1_s10 = picture("lock1_s10")
                            .asset("Room9Lock_lock4_s10")
                            .at(32, 30)
                            .size(100, 100)
                            .hidden()
                            .blend("multiply")
                            .in(lock1);
  SpritePtr lock1_s9 = picture("lock1_s9")
                           .asset("Room9Lock_lock4_s9")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s8 = picture("lock1_s8")
                           .asset("Room9Lock_lock4_s8")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s7 = picture("lock1_s7")
                           .asset("Room9Lock_lock4_s7")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s6 = picture("lock1_s6")
                           .asset("Room9Lock_lock4_s6")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s5 = picture("lock1_s5")
                           .asset("Room9Lock_lock4_s5")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s4 = picture("lock1_s4")
                           .asset("Room9Lock_lock4_s4")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3")
                           .asset("Room9Lock_lock4_s3")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  // The solution of the first dial: s2 reads 2 - 1 = 1, a single click from the start.
  SpritePtr lock1_s2 = picture("lock1_s2")
                           .asset("Room9Lock_lock4_s2")
                           .at(32, 30)
                           .size(100, 100)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock1);
  // With this symbol visible, the four dials open on 0-0-0-0. No starting symbol is marked
  // correct, so the lock is unsolved at first, and the code takes 1 + 4 + 3 + 5 = 13 clicks.
  SpritePtr lock1_s1 =
      picture("lock1_s1").asset("Room9Lock_lock4_s1").at(32, 30).size(100, 100).blend("multiply").in(lock1);

  // Members are initialised in the order of their declaration, so the collections are created
  // after every sprite above exists. Keep them below the sprites when adding or moving any.
  Sprites lockCollection = collection("lockCollection");
  // One symbol list per dial follows. The sprites above are declared from s10 down to s1, the
  // reverse of the digit order.
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  // A list of lists, as its type says: the outer level stands for the dials and the inner one for
  // the symbols of a dial.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
