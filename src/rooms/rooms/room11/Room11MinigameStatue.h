/*
 * Describes the lock view as a tree of sprites: eight dial containers, each holding a bounds area
 * and eight faces, and around them the block's place, the water and the lists over dials and
 * faces. Each dial starts with s1 as its one face not hidden, and has one face marked correct.
 * Members are built in the order they stand, which puts a dial before its faces and lets later
 * sprites lie over earlier ones. The correct marks, the codes in Room11Clues and the dial step in
 * Room11Steps state the same answer, so they have to change together.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The statue lock behind the great door's water: eight dials of eight symbols in two
// rows, top lock1 to lock4 from the left, bottom lock8 to lock5. The top row shows lock4's
// symbols, the bottom row lock8's. lock1 is the missing block: its place takes the block
// until it is set in. The water lies over everything, follows the door view's and lets
// every click through.
class Room11MinigameStatue : public Document {
 public:
  explicit Room11MinigameStatue(IPackagePtr package = nullptr)
      : Document("Room11MinigameStatue", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Ends at y 260, above the highest dial at 292, so showing it covers none of them.
  SpritePtr solved = picture("solved").at(398, 70).size(240, 190).hidden();
  // Frames lock1's place: it spans 200, 285 to 341, 417, around a dial that reaches from 211, 297
  // to 330, 413. It stands before the dials so that lock1 is drawn over it.
  SpritePtr lockBackground = picture("lockBackground").at(200, 285).size(141, 132).hidden();
  // The dial itself is interactive, its faces and bounds are not. It must stay above its children
  // here, because in(lock8) reads this member and members are initialised in order of declaration.
  SpritePtr lock8 = dummy("lock8").at(205, 420).interactive();
  // Wider than the faces, which run from 12, 24 to 113, 114 inside these 125 by 121; the area
  // keeps its size whichever face is showing.
  SpritePtr lock8_bounds = area("lock8_bounds").size(125, 121).in(lock8);
  // Bottom faces measure 101 by 90, the same numbers as bottomFaceWidth and bottomFaceHeight in
  // Room11Art. They are written out again here, so a new size has to be set in both places.
  SpritePtr lock8_s8 = picture("lock8_s8").at(12, 24).size(101, 90).hidden().in(lock8);
  SpritePtr lock8_s7 = picture("lock8_s7").at(12, 24).size(101, 90).hidden().in(lock8);
  // Leftmost in the bottom row, so it answers to bottomCode[0], which is 6. Symbol numbers start
  // at 1 and the arrays at 0: s6 is bottomSymbols[5], the plus.
  SpritePtr lock8_s6 = picture("lock8_s6").at(12, 24).size(101, 90).hidden().correct().in(lock8);
  SpritePtr lock8_s5 = picture("lock8_s5").at(12, 24).size(101, 90).hidden().in(lock8);
  SpritePtr lock8_s4 = picture("lock8_s4").at(12, 24).size(101, 90).hidden().in(lock8);
  SpritePtr lock8_s3 = picture("lock8_s3").at(12, 24).size(101, 90).hidden().in(lock8);
  SpritePtr lock8_s2 = picture("lock8_s2").at(12, 24).size(101, 90).hidden().in(lock8);
  SpritePtr lock8_s1 = picture("lock8_s1").at(12, 24).size(101, 90).in(lock8);
  // The steps between dials are uneven, 167, 164 and 166 from lock8 to lock5, so these positions
  // can't be replaced by one pitch.
  SpritePtr lock7 = dummy("lock7").at(372, 421).interactive();
  SpritePtr lock7_bounds = area("lock7_bounds").size(125, 121).in(lock7);
  // The sprite keeps its own name but takes lock8's picture through asset(). One set of eight
  // pictures thus serves the whole bottom row, and a change to lock8's art shows on all four
  // dials.
  SpritePtr lock7_s8 =
      picture("lock7_s8").asset("Room11MinigameStatue_lock8_s8").at(12, 24).size(101, 90).hidden().in(lock7);
  SpritePtr lock7_s7 =
      picture("lock7_s7").asset("Room11MinigameStatue_lock8_s7").at(12, 24).size(101, 90).hidden().in(lock7);
  SpritePtr lock7_s6 =
      picture("lock7_s6").asset("Room11MinigameStatue_lock8_s6").at(12, 24).size(101, 90).hidden().in(lock7);
  SpritePtr lock7_s5 =
      picture("lock7_s5").asset("Room11MinigameStatue_lock8_s5").at(12, 24).size(101, 90).hidden().in(lock7);
  SpritePtr lock7_s4 =
      picture("lock7_s4").asset("Room11MinigameStatue_lock8_s4").at(12, 24).size(101, 90).hidden().in(lock7);
  SpritePtr lock7_s3 =
      picture("lock7_s3").asset("Room11MinigameStatue_lock8_s3").at(12, 24).size(101, 90).hidden().in(lock7);
  SpritePtr lock7_s2 =
      picture("lock7_s2").asset("Room11MinigameStatue_lock8_s2").at(12, 24).size(101, 90).hidden().in(lock7);
  // bottomCode[1] is 1, the face every dial starts with. This dial is therefore right before it is
  // touched, and it carries correct() without hidden(), unlike the other seven.
  SpritePtr lock7_s1 =
      picture("lock7_s1").asset("Room11MinigameStatue_lock8_s1").at(12, 24).size(101, 90).correct().in(lock7);
  SpritePtr lock6 = dummy("lock6").at(536, 421).interactive();
  SpritePtr lock6_bounds = area("lock6_bounds").size(125, 121).in(lock6);
  SpritePtr lock6_s8 =
      picture("lock6_s8").asset("Room11MinigameStatue_lock8_s8").at(12, 24).size(101, 90).hidden().in(lock6);
  SpritePtr lock6_s7 =
      picture("lock6_s7").asset("Room11MinigameStatue_lock8_s7").at(12, 24).size(101, 90).hidden().in(lock6);
  SpritePtr lock6_s6 =
      picture("lock6_s6").asset("Room11MinigameStatue_lock8_s6").at(12, 24).size(101, 90).hidden().in(lock6);
  // Third from the left: bottomCode[2] is 5, and bottomSymbols[4] is the triangle.
  SpritePtr lock6_s5 = picture("lock6_s5")
                           .asset("Room11MinigameStatue_lock8_s5")
                           .at(12, 24)
                           .size(101, 90)
                           .hidden()
                           .correct()
                           .in(lock6);
  SpritePtr lock6_s4 =
      picture("lock6_s4").asset("Room11MinigameStatue_lock8_s4").at(12, 24).size(101, 90).hidden().in(lock6);
  SpritePtr lock6_s3 =
      picture("lock6_s3").asset("Room11MinigameStatue_lock8_s3").at(12, 24).size(101, 90).hidden().in(lock6);
  SpritePtr lock6_s2 =
      picture("lock6_s2").asset("Room11MinigameStatue_lock8_s2").at(12, 24).size(101, 90).hidden().in(lock6);
  SpritePtr lock6_s1 =
      picture("lock6_s1").asset("Room11MinigameStatue_lock8_s1").at(12, 24).size(101, 90).in(lock6);
  SpritePtr lock5 = dummy("lock5").at(702, 421).interactive();
  SpritePtr lock5_bounds = area("lock5_bounds").size(125, 121).in(lock5);
  SpritePtr lock5_s8 =
      picture("lock5_s8").asset("Room11MinigameStatue_lock8_s8").at(12, 24).size(101, 90).hidden().in(lock5);
  SpritePtr lock5_s7 =
      picture("lock5_s7").asset("Room11MinigameStatue_lock8_s7").at(12, 24).size(101, 90).hidden().in(lock5);
  SpritePtr lock5_s6 =
      picture("lock5_s6").asset("Room11MinigameStatue_lock8_s6").at(12, 24).size(101, 90).hidden().in(lock5);
  SpritePtr lock5_s5 =
      picture("lock5_s5").asset("Room11MinigameStatue_lock8_s5").at(12, 24).size(101, 90).hidden().in(lock5);
  SpritePtr lock5_s4 =
      picture("lock5_s4").asset("Room11MinigameStatue_lock8_s4").at(12, 24).size(101, 90).hidden().in(lock5);
  SpritePtr lock5_s3 =
      picture("lock5_s3").asset("Room11MinigameStatue_lock8_s3").at(12, 24).size(101, 90).hidden().in(lock5);
  // Last in the row: bottomCode[3] is 2, the hexagon. The same number means another symbol in the
  // top row, where s2 is the triangle, so a code is only readable together with its row.
  SpritePtr lock5_s2 = picture("lock5_s2")
                           .asset("Room11MinigameStatue_lock8_s2")
                           .at(12, 24)
                           .size(101, 90)
                           .hidden()
                           .correct()
                           .in(lock5);
  SpritePtr lock5_s1 =
      picture("lock5_s1").asset("Room11MinigameStatue_lock8_s1").at(12, 24).size(101, 90).in(lock5);
  // Top dials are a little smaller, 119 by 116. This one ends at y 408, short of the water's upper
  // edge at 415.
  SpritePtr lock4 = dummy("lock4").at(707, 292).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(119, 116).in(lock4);
  // Top faces sit at 12, 22 and measure 95 by 86, as topFaceWidth and topFaceHeight in Room11Art
  // have it. These eight are the pictures that lock1, lock2 and lock3 borrow.
  SpritePtr lock4_s8 = picture("lock4_s8").at(12, 22).size(95, 86).hidden().in(lock4);
  SpritePtr lock4_s7 = picture("lock4_s7").at(12, 22).size(95, 86).hidden().in(lock4);
  SpritePtr lock4_s6 = picture("lock4_s6").at(12, 22).size(95, 86).hidden().in(lock4);
  SpritePtr lock4_s5 = picture("lock4_s5").at(12, 22).size(95, 86).hidden().in(lock4);
  SpritePtr lock4_s4 = picture("lock4_s4").at(12, 22).size(95, 86).hidden().in(lock4);
  // topCode[3] is 3, and topSymbols[2] is the square.
  SpritePtr lock4_s3 = picture("lock4_s3").at(12, 22).size(95, 86).hidden().correct().in(lock4);
  SpritePtr lock4_s2 = picture("lock4_s2").at(12, 22).size(95, 86).hidden().in(lock4);
  SpritePtr lock4_s1 = picture("lock4_s1").at(12, 22).size(95, 86).in(lock4);
  SpritePtr lock3 = dummy("lock3").at(542, 292).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(119, 116).in(lock3);
  SpritePtr lock3_s8 =
      picture("lock3_s8").asset("Room11MinigameStatue_lock4_s8").at(12, 22).size(95, 86).hidden().in(lock3);
  SpritePtr lock3_s7 =
      picture("lock3_s7").asset("Room11MinigameStatue_lock4_s7").at(12, 22).size(95, 86).hidden().in(lock3);
  SpritePtr lock3_s6 =
      picture("lock3_s6").asset("Room11MinigameStatue_lock4_s6").at(12, 22).size(95, 86).hidden().in(lock3);
  SpritePtr lock3_s5 =
      picture("lock3_s5").asset("Room11MinigameStatue_lock4_s5").at(12, 22).size(95, 86).hidden().in(lock3);
  SpritePtr lock3_s4 =
      picture("lock3_s4").asset("Room11MinigameStatue_lock4_s4").at(12, 22).size(95, 86).hidden().in(lock3);
  // The code repeats a symbol: topCode[2] is 3 as well, so lock3 and lock4 both end on the square.
  SpritePtr lock3_s3 = picture("lock3_s3")
                           .asset("Room11MinigameStatue_lock4_s3")
                           .at(12, 22)
                           .size(95, 86)
                           .hidden()
                           .correct()
                           .in(lock3);
  SpritePtr lock3_s2 =
      picture("lock3_s2").asset("Room11MinigameStatue_lock4_s2").at(12, 22).size(95, 86).hidden().in(lock3);
  SpritePtr lock3_s1 =
      picture("lock3_s1").asset("Room11MinigameStatue_lock4_s1").at(12, 22).size(95, 86).in(lock3);
  SpritePtr lock2 = dummy("lock2").at(376, 293).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(119, 116).in(lock2);
  SpritePtr lock2_s8 =
      picture("lock2_s8").asset("Room11MinigameStatue_lock4_s8").at(12, 22).size(95, 86).hidden().in(lock2);
  SpritePtr lock2_s7 =
      picture("lock2_s7").asset("Room11MinigameStatue_lock4_s7").at(12, 22).size(95, 86).hidden().in(lock2);
  SpritePtr lock2_s6 =
      picture("lock2_s6").asset("Room11MinigameStatue_lock4_s6").at(12, 22).size(95, 86).hidden().in(lock2);
  SpritePtr lock2_s5 =
      picture("lock2_s5").asset("Room11MinigameStatue_lock4_s5").at(12, 22).size(95, 86).hidden().in(lock2);
  SpritePtr lock2_s4 =
      picture("lock2_s4").asset("Room11MinigameStatue_lock4_s4").at(12, 22).size(95, 86).hidden().in(lock2);
  SpritePtr lock2_s3 =
      picture("lock2_s3").asset("Room11MinigameStatue_lock4_s3").at(12, 22).size(95, 86).hidden().in(lock2);
  // topCode[1] is 2, the triangle at topSymbols[1].
  SpritePtr lock2_s2 = picture("lock2_s2")
                           .asset("Room11MinigameStatue_lock4_s2")
                           .at(12, 22)
                           .size(95, 86)
                           .hidden()
                           .correct()
                           .in(lock2);
  SpritePtr lock2_s1 =
      picture("lock2_s1").asset("Room11MinigameStatue_lock4_s1").at(12, 22).size(95, 86).in(lock2);
  // Hidden as a whole, so its faces stay unseen although s1 itself is not hidden. The sound of the
  // block going in is tied to Room11MinigameStatue.lock1.show, so a new name for this dial must be
  // carried over to SoundsRoom11.
  SpritePtr lock1 = dummy("lock1").at(211, 297).hidden().interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(119, 116).in(lock1);
  // First from the left in the top row: topCode[0] is 8, and topSymbols[7] is the heart.
  SpritePtr lock1_s8 = picture("lock1_s8")
                           .asset("Room11MinigameStatue_lock4_s8")
                           .at(12, 22)
                           .size(95, 86)
                           .hidden()
                           .correct()
                           .in(lock1);
  SpritePtr lock1_s7 =
      picture("lock1_s7").asset("Room11MinigameStatue_lock4_s7").at(12, 22).size(95, 86).hidden().in(lock1);
  SpritePtr lock1_s6 =
      picture("lock1_s6").asset("Room11MinigameStatue_lock4_s6").at(12, 22).size(95, 86).hidden().in(lock1);
  SpritePtr lock1_s5 =
      picture("lock1_s5").asset("Room11MinigameStatue_lock4_s5").at(12, 22).size(95, 86).hidden().in(lock1);
  SpritePtr lock1_s4 =
      picture("lock1_s4").asset("Room11MinigameStatue_lock4_s4").at(12, 22).size(95, 86).hidden().in(lock1);
  SpritePtr lock1_s3 =
      picture("lock1_s3").asset("Room11MinigameStatue_lock4_s3").at(12, 22).size(95, 86).hidden().in(lock1);
  SpritePtr lock1_s2 =
      picture("lock1_s2").asset("Room11MinigameStatue_lock4_s2").at(12, 22).size(95, 86).hidden().in(lock1);
  SpritePtr lock1_s1 =
      picture("lock1_s1").asset("Room11MinigameStatue_lock4_s1").at(12, 22).size(95, 86).in(lock1);
  // Covers lock1's whole place, from 174, 263 to 358, 419, yet stops short of its neighbours:
  // lock2 begins at x 376 and lock8 at y 420.
  HitArea putLock_area = area("putLock_area").at(174, 263).size(184, 156).hidden().interactive();
  // Starts hidden, like lock1, so the block's place has to be shown before it can play its part.
  SpritePtr putLock = dummy("putLock").hidden().interactive();
  // Reaches from y 415 to 595 and from x 150 to 890. The bottom row, between 420 and 542, lies
  // wholly under it, while the top row ends at 413 and stays clear.
  SpritePtr water = picture("water").at(150, 415).size(740, 180).shared();

  // The lists are declared after all the sprites, so the dials and faces exist by the time these
  // members are initialised.
  Sprites lockCollection = collection("lockCollection");
  // The face lists go by dial number, which is not the order on screen: in the bottom row lock8 is
  // the leftmost and lock5 the rightmost.
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  Sprites lock5_sCollection = collection("lock5_sCollection");
  Sprites lock6_sCollection = collection("lock6_sCollection");
  Sprites lock7_sCollection = collection("lock7_sCollection");
  Sprites lock8_sCollection = collection("lock8_sCollection");
  // One list of faces for each dial, held together, where the eight members above give them
  // singly.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
