/*
 * Lays out the right table and holds the starting state of its lock. At first the corked potion
 * and the nuts are in play; the opened potion, the dials and the glass are hidden until Room6's
 * actions toggle them. The sprites marked correct() hold the solution, and the collections at the
 * end hand the dials and their symbols to Room6 and Room6Art.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The right table: the corked potion, the nuts, and the glass lock that the opened potion
// uncovers: three dials standing left to right lock3, lock2, lock1, each with its lowest
// symbol _s1 at the bottom. The solved lock leaves the special glass in their place.
class Room6TableRight : public Document {
 public:
  explicit Room6TableRight(IPackagePtr package = nullptr) : Document("Room6TableRight", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr potionOpen = picture("potionOpen").at(140, 190).size(150, 230).hidden().shared();
  // The symbols are placed relative to their dial: _s7 at (75, 98) stands at (419, 204) on the
  // table. Moving the dial takes its symbols along.
  SpritePtr lock3 = dummy("lock3").at(344, 106).hidden().interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(194, 439).in(lock3);
  SpritePtr lock3_s8 = picture("lock3_s8").at(75, 59).size(90, 36).hidden().in(lock3);
  // The solution is kept twice: here as correct(), and as GLASS_CODE in Room6Clues, from which the
  // label is painted. Change both together, or the label shows a wrong code.
  SpritePtr lock3_s7 = picture("lock3_s7").at(75, 98).size(90, 36).hidden().correct().in(lock3);
  SpritePtr lock3_s6 = picture("lock3_s6").at(75, 135).size(90, 36).hidden().in(lock3);
  SpritePtr lock3_s5 = picture("lock3_s5").at(75, 175).size(90, 36).hidden().in(lock3);
  SpritePtr lock3_s4 = picture("lock3_s4").at(75, 212).size(90, 36).hidden().in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3").at(75, 250).size(90, 36).hidden().in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2").at(76, 289).size(90, 36).hidden().in(lock3);
  // The one symbol of this dial that is not hidden, so the dial starts at place 1. No dial has its
  // correct symbol at place 1, so all three have to be turned.
  SpritePtr lock3_s1 = picture("lock3_s1").at(76, 326).size(90, 36).in(lock3);
  SpritePtr lock2 = dummy("lock2").at(543, 182).hidden().interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(194, 416).in(lock2);
  // This dial has five places and lock1 has three, against eight on lock3, which gives 8 * 5 * 3 =
  // 120 settings.
  SpritePtr lock2_s5 = picture("lock2_s5").at(81, 150).size(90, 36).hidden().in(lock2);
  SpritePtr lock2_s4 = picture("lock2_s4").at(81, 189).size(90, 36).hidden().in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3").at(81, 228).size(90, 36).hidden().in(lock2);
  SpritePtr lock2_s2 = picture("lock2_s2").at(81, 265).size(90, 36).hidden().correct().in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1").at(81, 303).size(90, 36).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(738, 267).hidden().interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(194, 338).in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3").at(70, 161).size(90, 36).hidden().correct().in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2").at(70, 199).size(90, 36).hidden().in(lock1);
  SpritePtr lock1_s1 = picture("lock1_s1").at(70, 236).size(90, 36).in(lock1);
  // Appears together with the glass when the lock is solved, but taking the glass acts on
  // specialGlass alone.
  SpritePtr specialGlassBackground =
      picture("specialGlassBackground").at(470, 190).size(300, 340).hidden().shared();
  SpritePtr specialGlass = picture("specialGlass").at(560, 425).size(120, 95).hidden().interactive();
  // Covers the same rectangle as potionOpen, so the corkscrew is used where the opened bottle then
  // appears.
  HitArea corkscrew_area = area("corkscrew_area").at(140, 190).size(150, 230).hidden().interactive();
  SpritePtr corkscrew = dummy("corkscrew").interactive();
  SpritePtr nuts = picture("nuts").at(150, 460).size(130, 70).interactive();
  HitArea nuts_area = area("nuts_area").at(140, 450).size(150, 90).hidden().interactive();

  // Room6Clues counts the dials by their index here, with lock1 as 0; another order would put the
  // label's symbols out of step with the dials.
  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  // One list of symbols for each dial, which Room6 passes to the lock along with lockCollection.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
