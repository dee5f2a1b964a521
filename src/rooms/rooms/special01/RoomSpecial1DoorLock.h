/*
 * The lock is laid out as a tree of sprites: four dial groups side by side, each holding one
 * bounds area and ten faces stacked on the same spot. The class has no logic for turning a dial,
 * only member initialisers, which C++ runs from top to bottom in declaration order. Each dial
 * group therefore stands before the faces placed in it, and the collections come last. Forty faces
 * share ten pictures, declared with lock4 and named again by the other dials. One face per dial
 * carries the correct mark, and together the marks spell the door's code.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The burned door's lock: four dials of ten symbols, lock1 leftmost; each dial answers
// anywhere in its bounds.
class RoomSpecial1DoorLock : public Document {
 public:
  // The base class is constructed before the members below, so the name and the package are
  // already handed over when the first picture is declared. The package is moved, so the parameter
  // must not be used after the base initialiser.
  explicit RoomSpecial1DoorLock(IPackagePtr package = nullptr)
      : Document("RoomSpecial1DoorLock", std::move(package)) {}

  // Each string repeats the name of its member. The compiler does not check that the two agree, so
  // a rename has to change both.
  SpritePtr background = picture("background").size(1036, 720);
  // The dials are declared from right to left, lock4 first, although lock1 is the leftmost. The
  // group's position is the origin for everything placed in it: the faces give no position of
  // their own, so moving a dial takes a change to this one line.
  SpritePtr lock4 = dummy("lock4").at(718, 353).interactive();
  // The bounds are as large as a face, 164 by 160, so the dial reacts over the same rectangle
  // whichever symbol shows. With the origin at 718, 353 they reach to 882, 513.
  SpritePtr lock4_bounds = area("lock4_bounds").size(164, 160).in(lock4);
  // Faces run from s10 down to s1, so declaration order is the reverse of symbol order. The
  // multiply blend darkens what lies beneath and leaves it unchanged where the face is white, so
  // two visible faces would show through each other; a dial should have just one visible.
  SpritePtr lock4_s10 = picture("lock4_s10").size(164, 160).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s9 = picture("lock4_s9").size(164, 160).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s8 = picture("lock4_s8").size(164, 160).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s7 = picture("lock4_s7").size(164, 160).hidden().blend("multiply").in(lock4);
  // The mark makes symbol 6 the answer of the rightmost dial, matching the last entry of
  // RoomSpecial1Clues::doorCode. The marks in this class are written out by hand and do not read
  // doorCode, so a new code must be entered in both places.
  SpritePtr lock4_s6 = picture("lock4_s6").size(164, 160).hidden().correct().blend("multiply").in(lock4);
  SpritePtr lock4_s5 = picture("lock4_s5").size(164, 160).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s4 = picture("lock4_s4").size(164, 160).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s3 = picture("lock4_s3").size(164, 160).hidden().blend("multiply").in(lock4);
  SpritePtr lock4_s2 = picture("lock4_s2").size(164, 160).hidden().blend("multiply").in(lock4);
  // The one face of this dial without hidden(), so the dial starts on symbol 1. The other dials
  // start the same way, giving 1, 1, 1, 1 against the code 6, 2, 5, 6: no dial is right at the
  // start.
  SpritePtr lock4_s1 = picture("lock4_s1").size(164, 160).blend("multiply").in(lock4);
  // The dials are not evenly spaced. Their left edges are 137, 333, 526 and 718, which makes steps
  // of 196, 193 and 192, so a position cannot be worked out from the dial number with one fixed
  // step.
  SpritePtr lock3 = dummy("lock3").at(526, 353).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(164, 160).in(lock3);
  // The asset name points at lock4's picture, made of the document name and the sprite name,
  // instead of a picture named after lock3. Renaming the document or a lock4 face therefore means
  // changing these strings for the three other dials too.
  SpritePtr lock3_s10 = picture("lock3_s10")
                            .asset("RoomSpecial1DoorLock_lock4_s10")
                            .size(164, 160)
                            .hidden()
                            .blend("multiply")
                            .in(lock3);
  SpritePtr lock3_s9 = picture("lock3_s9")
                           .asset("RoomSpecial1DoorLock_lock4_s9")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s8 = picture("lock3_s8")
                           .asset("RoomSpecial1DoorLock_lock4_s8")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s7 = picture("lock3_s7")
                           .asset("RoomSpecial1DoorLock_lock4_s7")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s6 = picture("lock3_s6")
                           .asset("RoomSpecial1DoorLock_lock4_s6")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  // Symbol 5 answers the third dial, the third entry of doorCode. The face is hidden like its
  // neighbours, as the mark does not change what shows at the start.
  SpritePtr lock3_s5 = picture("lock3_s5")
                           .asset("RoomSpecial1DoorLock_lock4_s5")
                           .size(164, 160)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s4 = picture("lock3_s4")
                           .asset("RoomSpecial1DoorLock_lock4_s4")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3")
                           .asset("RoomSpecial1DoorLock_lock4_s3")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2")
                           .asset("RoomSpecial1DoorLock_lock4_s2")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock3);
  SpritePtr lock3_s1 =
      picture("lock3_s1").asset("RoomSpecial1DoorLock_lock4_s1").size(164, 160).blend("multiply").in(lock3);
  // Covers x 333 to 497, which leaves 29 pixels before lock3 at 526, so the bounds of neighbouring
  // dials do not overlap.
  SpritePtr lock2 = dummy("lock2").at(333, 353).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(164, 160).in(lock2);
  SpritePtr lock2_s10 = picture("lock2_s10")
                            .asset("RoomSpecial1DoorLock_lock4_s10")
                            .size(164, 160)
                            .hidden()
                            .blend("multiply")
                            .in(lock2);
  SpritePtr lock2_s9 = picture("lock2_s9")
                           .asset("RoomSpecial1DoorLock_lock4_s9")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s8 = picture("lock2_s8")
                           .asset("RoomSpecial1DoorLock_lock4_s8")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s7 = picture("lock2_s7")
                           .asset("RoomSpecial1DoorLock_lock4_s7")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s6 = picture("lock2_s6")
                           .asset("RoomSpecial1DoorLock_lock4_s6")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s5 = picture("lock2_s5")
                           .asset("RoomSpecial1DoorLock_lock4_s5")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s4 = picture("lock2_s4")
                           .asset("RoomSpecial1DoorLock_lock4_s4")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3")
                           .asset("RoomSpecial1DoorLock_lock4_s3")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock2);
  // Symbol 2 answers the second dial, the second entry of doorCode.
  SpritePtr lock2_s2 = picture("lock2_s2")
                           .asset("RoomSpecial1DoorLock_lock4_s2")
                           .size(164, 160)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock2);
  SpritePtr lock2_s1 =
      picture("lock2_s1").asset("RoomSpecial1DoorLock_lock4_s1").size(164, 160).blend("multiply").in(lock2);
  // The leftmost dial, and so the first digit of the code, though it is declared last.
  SpritePtr lock1 = dummy("lock1").at(137, 353).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(164, 160).in(lock1);
  SpritePtr lock1_s10 = picture("lock1_s10")
                            .asset("RoomSpecial1DoorLock_lock4_s10")
                            .size(164, 160)
                            .hidden()
                            .blend("multiply")
                            .in(lock1);
  SpritePtr lock1_s9 = picture("lock1_s9")
                           .asset("RoomSpecial1DoorLock_lock4_s9")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s8 = picture("lock1_s8")
                           .asset("RoomSpecial1DoorLock_lock4_s8")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s7 = picture("lock1_s7")
                           .asset("RoomSpecial1DoorLock_lock4_s7")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  // Symbol 6 answers this dial as it does lock4. The code uses 6 twice, so the same picture is
  // marked on two dials, and the mark belongs to the sprite and not to the shared asset.
  SpritePtr lock1_s6 = picture("lock1_s6")
                           .asset("RoomSpecial1DoorLock_lock4_s6")
                           .size(164, 160)
                           .hidden()
                           .correct()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s5 = picture("lock1_s5")
                           .asset("RoomSpecial1DoorLock_lock4_s5")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s4 = picture("lock1_s4")
                           .asset("RoomSpecial1DoorLock_lock4_s4")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3")
                           .asset("RoomSpecial1DoorLock_lock4_s3")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2")
                           .asset("RoomSpecial1DoorLock_lock4_s2")
                           .size(164, 160)
                           .hidden()
                           .blend("multiply")
                           .in(lock1);
  SpritePtr lock1_s1 =
      picture("lock1_s1").asset("RoomSpecial1DoorLock_lock4_s1").size(164, 160).blend("multiply").in(lock1);

  // The collections are requested by name after all the sprites above have been initialised; keep
  // them below any sprite that is added.
  Sprites lockCollection = collection("lockCollection");
  // One collection per dial, numbered like the dials from the left, so the faces of one dial can
  // be handled apart from the others.
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  // The only member of type SpriteLists, a list of lists where the collections above are flat.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
