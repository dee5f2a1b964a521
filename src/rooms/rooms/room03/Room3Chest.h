/*
 * Lays out a 1036 by 720 close-up of a chest whose five dials each stack eight same-sized
 * pictures, a1 to a8, in one place. At the start every dial shows a1 and hides the other seven,
 * and one picture per dial carries the correct mark. Read from lock1 to lock5 the marks fall on
 * a7, a1, a2, a5 and a8, the same numbers as Room3Clues::CHEST_CODE. The two are written
 * separately, so a new code must be changed in both places or the clue and the lock disagree.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chest with its five-dial lock (dials listed from the fifth to the first, symbols
// a8 down to a1; every dial draws dial 5's symbols), the open chest and the gear.
class Room3Chest : public Document {
 public:
  explicit Room3Chest(IPackagePtr package = nullptr) : Document("Room3Chest", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The dials stand 120 apart, from x 220 for lock1 to x 700 for lock5, and each is 93 wide, so 27
  // pixels stay free between neighbours. The numbering therefore runs left to right although the
  // declarations run right to left.
  SpritePtr lock5 = dummy("lock5").at(700, 400).interactive();
  SpritePtr lock5_bounds = area("lock5_bounds").size(93, 123).in(lock5);
  // The pictures give no position of their own and hang in the dial, so moving lock5 moves its
  // bounds and its eight symbols together. This one is dial 5's answer, symbol 8, the hexagon in
  // Room3Clues::SYMBOLS.
  SpritePtr lock5_a8 = picture("lock5_a8").size(93, 123).hidden().correct().in(lock5);
  SpritePtr lock5_a7 = picture("lock5_a7").size(93, 123).hidden().in(lock5);
  SpritePtr lock5_a6 = picture("lock5_a6").size(93, 123).hidden().in(lock5);
  SpritePtr lock5_a5 = picture("lock5_a5").size(93, 123).hidden().in(lock5);
  SpritePtr lock5_a4 = picture("lock5_a4").size(93, 123).hidden().in(lock5);
  SpritePtr lock5_a3 = picture("lock5_a3").size(93, 123).hidden().in(lock5);
  SpritePtr lock5_a2 = picture("lock5_a2").size(93, 123).hidden().in(lock5);
  // The one symbol of this dial not hidden at the start. With a1 showing and a click turning to
  // the next number, dial 5 needs seven clicks to reach a8.
  SpritePtr lock5_a1 = picture("lock5_a1").size(93, 123).in(lock5);
  SpritePtr lock4 = dummy("lock4").at(580, 400).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(93, 123).in(lock4);
  // The asset name points at dial 5's picture, so a symbol redrawn there changes on all five
  // dials, and renaming a lock5 picture means changing these names too.
  SpritePtr lock4_a8 = picture("lock4_a8").size(93, 123).asset("Room3Chest_lock5_a8").hidden().in(lock4);
  SpritePtr lock4_a7 = picture("lock4_a7").size(93, 123).asset("Room3Chest_lock5_a7").hidden().in(lock4);
  SpritePtr lock4_a6 = picture("lock4_a6").size(93, 123).asset("Room3Chest_lock5_a6").hidden().in(lock4);
  // Dial 4's answer, symbol 5, four clicks on from a1.
  SpritePtr lock4_a5 =
      picture("lock4_a5").size(93, 123).asset("Room3Chest_lock5_a5").hidden().correct().in(lock4);
  SpritePtr lock4_a4 = picture("lock4_a4").size(93, 123).asset("Room3Chest_lock5_a4").hidden().in(lock4);
  SpritePtr lock4_a3 = picture("lock4_a3").size(93, 123).asset("Room3Chest_lock5_a3").hidden().in(lock4);
  SpritePtr lock4_a2 = picture("lock4_a2").size(93, 123).asset("Room3Chest_lock5_a2").hidden().in(lock4);
  SpritePtr lock4_a1 = picture("lock4_a1").size(93, 123).asset("Room3Chest_lock5_a1").in(lock4);
  SpritePtr lock3 = dummy("lock3").at(460, 400).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(93, 123).in(lock3);
  SpritePtr lock3_a8 = picture("lock3_a8").size(93, 123).asset("Room3Chest_lock5_a8").hidden().in(lock3);
  SpritePtr lock3_a7 = picture("lock3_a7").size(93, 123).asset("Room3Chest_lock5_a7").hidden().in(lock3);
  SpritePtr lock3_a6 = picture("lock3_a6").size(93, 123).asset("Room3Chest_lock5_a6").hidden().in(lock3);
  SpritePtr lock3_a5 = picture("lock3_a5").size(93, 123).asset("Room3Chest_lock5_a5").hidden().in(lock3);
  SpritePtr lock3_a4 = picture("lock3_a4").size(93, 123).asset("Room3Chest_lock5_a4").hidden().in(lock3);
  SpritePtr lock3_a3 = picture("lock3_a3").size(93, 123).asset("Room3Chest_lock5_a3").hidden().in(lock3);
  // Dial 3's answer, symbol 2, one click on from a1.
  SpritePtr lock3_a2 =
      picture("lock3_a2").size(93, 123).asset("Room3Chest_lock5_a2").hidden().correct().in(lock3);
  SpritePtr lock3_a1 = picture("lock3_a1").size(93, 123).asset("Room3Chest_lock5_a1").in(lock3);
  SpritePtr lock2 = dummy("lock2").at(340, 400).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(93, 123).in(lock2);
  SpritePtr lock2_a8 = picture("lock2_a8").size(93, 123).asset("Room3Chest_lock5_a8").hidden().in(lock2);
  SpritePtr lock2_a7 = picture("lock2_a7").size(93, 123).asset("Room3Chest_lock5_a7").hidden().in(lock2);
  SpritePtr lock2_a6 = picture("lock2_a6").size(93, 123).asset("Room3Chest_lock5_a6").hidden().in(lock2);
  SpritePtr lock2_a5 = picture("lock2_a5").size(93, 123).asset("Room3Chest_lock5_a5").hidden().in(lock2);
  SpritePtr lock2_a4 = picture("lock2_a4").size(93, 123).asset("Room3Chest_lock5_a4").hidden().in(lock2);
  SpritePtr lock2_a3 = picture("lock2_a3").size(93, 123).asset("Room3Chest_lock5_a3").hidden().in(lock2);
  SpritePtr lock2_a2 = picture("lock2_a2").size(93, 123).asset("Room3Chest_lock5_a2").hidden().in(lock2);
  // Dial 2's answer is also its starting symbol, so it is the one dial that is right before any
  // click; turning it moves it off the code.
  SpritePtr lock2_a1 = picture("lock2_a1").size(93, 123).asset("Room3Chest_lock5_a1").correct().in(lock2);
  SpritePtr lock1 = dummy("lock1").at(220, 400).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(93, 123).in(lock1);
  SpritePtr lock1_a8 = picture("lock1_a8").size(93, 123).asset("Room3Chest_lock5_a8").hidden().in(lock1);
  // Dial 1's answer, symbol 7, six clicks on from a1.
  SpritePtr lock1_a7 =
      picture("lock1_a7").size(93, 123).asset("Room3Chest_lock5_a7").hidden().correct().in(lock1);
  SpritePtr lock1_a6 = picture("lock1_a6").size(93, 123).asset("Room3Chest_lock5_a6").hidden().in(lock1);
  SpritePtr lock1_a5 = picture("lock1_a5").size(93, 123).asset("Room3Chest_lock5_a5").hidden().in(lock1);
  SpritePtr lock1_a4 = picture("lock1_a4").size(93, 123).asset("Room3Chest_lock5_a4").hidden().in(lock1);
  SpritePtr lock1_a3 = picture("lock1_a3").size(93, 123).asset("Room3Chest_lock5_a3").hidden().in(lock1);
  SpritePtr lock1_a2 = picture("lock1_a2").size(93, 123).asset("Room3Chest_lock5_a2").hidden().in(lock1);
  SpritePtr lock1_a1 = picture("lock1_a1").size(93, 123).asset("Room3Chest_lock5_a1").in(lock1);
  // Spans x 180 to 860 and y 240 to 570, which covers all five dials. Room3Upstairs has a smaller
  // shared picture of the same name, and SoundsRoom3 hangs the opening sound on this one's show
  // message, so the name matters in both places.
  SpritePtr chestOpen = picture("chestOpen").at(180, 240).size(680, 330).hidden().shared();
  // Shares its corner with lock3, at 460, 400, and comes after the dials and chestOpen so that it
  // lies over them.
  SpritePtr gear = picture("gear").at(460, 400).size(120, 120).hidden().interactive();

  Sprites lock2_aCollection = collection("lock2_aCollection");
  Sprites lockCollection = collection("lockCollection");
  Sprites lock3_aCollection = collection("lock3_aCollection");
  Sprites lock1_aCollection = collection("lock1_aCollection");
  Sprites lock4_aCollection = collection("lock4_aCollection");
  Sprites lock5_aCollection = collection("lock5_aCollection");
  // One list per dial, where the collections above are flat lists.
  SpriteLists lockCollection_aCollection = collections("lockCollection_aCollection");
};

}  // namespace qg
