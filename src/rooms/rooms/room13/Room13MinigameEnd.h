/*
 * Lays out the final lock and holds its solution. One large area takes the components, and behind
 * it six hidden dials each own a bounds area and six symbols built by symbol(). One symbol of each
 * dial is marked correct(), and these marks together are the code. Members are initialised in the
 * order they are declared, so a dial must stand before the symbols that are built from it.
 */
#pragma once
#include <string>

#include "export/Document.h"

namespace qg {

// The final lock behind the crack: the place for the components, then six dials of six
// symbols (listed lock6 to lock1, each symbol list _s6 to _s1; every dial shows lock6's
// pictures), standing in three rows of two: lock1 lock2, lock4 lock3, lock5 lock6.
class Room13MinigameEnd : public Document {
 public:
  explicit Room13MinigameEnd(IPackagePtr package = nullptr)
      : Document("Room13MinigameEnd", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr componentsAdded = picture("componentsAdded").at(526, 330).size(92, 110).hidden().interactive();
  // Spans x 193 to 872 and y 98 to 670, so it covers the places of all six dials, which start
  // hidden.
  HitArea placeComponents_area =
      area("placeComponents_area").at(193, 98).size(679, 572).hidden().interactive();
  SpritePtr placeComponents = dummy("placeComponents").interactive();
  // Must come before its symbols, since symbol() reads the dial's name and puts the picture inside
  // it. Symbol positions count from the dial's own corner, which is why one set of offsets serves
  // every dial.
  SpritePtr lock6 = dummy("lock6").at(506, 503).hidden().interactive();
  // Starts at the dial's corner and is larger than any symbol needs: s6 reaches furthest right, to
  // 30 + 88 = 118 of 135, and s5 furthest down, to 26 + 84 = 110 of 121.
  SpritePtr lock6_bounds = area("lock6_bounds").size(135, 121).in(lock6);
  SpritePtr lock6_s6 = symbol(lock6, 6);
  // The correct marks, read in the rows as they stand, give 1 6, 3 2, 4 5, the same code that the
  // last step of Room13Steps spells out; change both together.
  SpritePtr lock6_s5 = symbol(lock6, 5).correct();
  SpritePtr lock6_s4 = symbol(lock6, 4);
  SpritePtr lock6_s3 = symbol(lock6, 3);
  SpritePtr lock6_s2 = symbol(lock6, 2);
  SpritePtr lock6_s1 = symbol(lock6, 1);
  SpritePtr lock5 = dummy("lock5").at(287, 503).hidden().interactive();
  SpritePtr lock5_bounds = area("lock5_bounds").size(135, 121).in(lock5);
  SpritePtr lock5_s6 = symbol(lock5, 6);
  SpritePtr lock5_s5 = symbol(lock5, 5);
  SpritePtr lock5_s4 = symbol(lock5, 4).correct();
  SpritePtr lock5_s3 = symbol(lock5, 3);
  SpritePtr lock5_s2 = symbol(lock5, 2);
  SpritePtr lock5_s1 = symbol(lock5, 1);
  SpritePtr lock4 = dummy("lock4").at(386, 324).hidden().interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(135, 121).in(lock4);
  SpritePtr lock4_s6 = symbol(lock4, 6);
  SpritePtr lock4_s5 = symbol(lock4, 5);
  SpritePtr lock4_s4 = symbol(lock4, 4);
  SpritePtr lock4_s3 = symbol(lock4, 3).correct();
  SpritePtr lock4_s2 = symbol(lock4, 2);
  SpritePtr lock4_s1 = symbol(lock4, 1);
  SpritePtr lock3 = dummy("lock3").at(622, 324).hidden().interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(135, 121).in(lock3);
  SpritePtr lock3_s6 = symbol(lock3, 6);
  SpritePtr lock3_s5 = symbol(lock3, 5);
  SpritePtr lock3_s4 = symbol(lock3, 4);
  SpritePtr lock3_s3 = symbol(lock3, 3);
  SpritePtr lock3_s2 = symbol(lock3, 2).correct();
  SpritePtr lock3_s1 = symbol(lock3, 1);
  SpritePtr lock2 = dummy("lock2").at(644, 142).hidden().interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(135, 121).in(lock2);
  SpritePtr lock2_s6 = symbol(lock2, 6).correct();
  SpritePtr lock2_s5 = symbol(lock2, 5);
  SpritePtr lock2_s4 = symbol(lock2, 4);
  SpritePtr lock2_s3 = symbol(lock2, 3);
  SpritePtr lock2_s2 = symbol(lock2, 2);
  SpritePtr lock2_s1 = symbol(lock2, 1);
  SpritePtr lock1 = dummy("lock1").at(483, 141).hidden().interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(135, 121).in(lock1);
  SpritePtr lock1_s6 = symbol(lock1, 6);
  SpritePtr lock1_s5 = symbol(lock1, 5);
  SpritePtr lock1_s4 = symbol(lock1, 4);
  SpritePtr lock1_s3 = symbol(lock1, 3);
  SpritePtr lock1_s2 = symbol(lock1, 2);
  // The correct symbol here is also the one that shows at first, so this dial starts out solved.
  SpritePtr lock1_s1 = symbol(lock1, 1).correct();

  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  Sprites lock5_sCollection = collection("lock5_sCollection");
  Sprites lock6_sCollection = collection("lock6_sCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");

 private:
  // Symbol s of a dial: lock6's picture of it, in its place inside the dial; only s1
  // shows at first.
  ObjectSpec<InteractiveSprite> symbol(const SpritePtr& dial, int s) {
    const std::string n = std::to_string(s);
    // The name is the dial's own but the picture is lock6's: for lock3 and 2 the sprite is
    // lock3_s2 and the asset Room13MinigameEnd_lock6_s2.
    auto described = picture(dial->name() + "_s" + n).asset("Room13MinigameEnd_lock6_s" + n).in(dial);
    // The pictures differ in size, so each offset keeps the symbol centred on x 74 of the dial: 32
    // + 42, 30 + 44 and 34 + 40.
    if (s == 5)
      described.at(32, 26).size(84, 84);
    else if (s == 6)
      described.at(30, 42).size(88, 62);
    else
      described.at(34, 36).size(80, 70);
    // Leaves one symbol visible in each dial. The spec is returned unfinished, so that the caller
    // can still add correct() to it.
    if (s != 1) described.hidden();
    return described;
  }
};

}  // namespace qg
