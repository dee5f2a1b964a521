/*
 * Builds the candle lock's scene from sixteen small groups, each a positioned holder with a bounds
 * area and two pictures, of which the unlit one shows at first. One picture in each group is
 * marked correct(), and together the marks repeat the pattern in Room12Clues that the bookshelf's
 * book is drawn from. Room12 hands lockCollection and lockCollection_sCollection to the
 * combination lock, whose solved action brings up exit. A change to the pattern has to be made
 * both in the marks and in Room12Clues.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The candle ring: sixteen candles in two rings of eight (inner 1 to 8, outer 9 to 16,
// each clockwise from the upper left), made from 16 down to 1, each unlit (s1) or lit
// (s2); the bowl; and the opened ring, the way out, which lies over everything once
// shown. Every unlit candle draws candle 16's picture.
class Room12CandlePuzzle : public Document {
 public:
  explicit Room12CandlePuzzle(IPackagePtr package = nullptr)
      : Document("Room12CandlePuzzle", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Only the holder has a position; the three sprites put in it have just a size, so a candle is
  // moved by changing this one at(). The holder must stay declared above them, because members are
  // initialised in declaration order and in(lock16) reads it.
  SpritePtr lock16 = dummy("lock16").at(197, 267).interactive();
  SpritePtr lock16_bounds = area("lock16_bounds").size(128, 134).in(lock16);
  // The outer ring starts at lock9, so this candle is outerLit[16 - 9], the last entry, which is
  // true: the lit picture carries the mark.
  SpritePtr lock16_s2 = picture("lock16_s2").size(128, 134).hidden().correct().in(lock16);
  // The other fifteen candles name this picture as their unlit asset, so renaming it here means
  // changing them and the painter's key in Room12Art too.
  SpritePtr lock16_s1 = picture("lock16_s1").size(128, 134).in(lock16);
  SpritePtr lock15 = dummy("lock15").at(253, 447).interactive();
  SpritePtr lock15_bounds = area("lock15_bounds").size(128, 134).in(lock15);
  SpritePtr lock15_s2 = picture("lock15_s2").size(128, 134).hidden().in(lock15);
  // outerLit[15 - 9] is false, so the mark sits on the unlit picture. The candle is right from the
  // start and goes wrong if it is left lit.
  SpritePtr lock15_s1 =
      picture("lock15_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).correct().in(lock15);
  SpritePtr lock14 = dummy("lock14").at(454, 543).interactive();
  SpritePtr lock14_bounds = area("lock14_bounds").size(128, 134).in(lock14);
  SpritePtr lock14_s2 = picture("lock14_s2").size(128, 134).hidden().correct().in(lock14);
  SpritePtr lock14_s1 = picture("lock14_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock14);
  SpritePtr lock13 = dummy("lock13").at(663, 447).interactive();
  SpritePtr lock13_bounds = area("lock13_bounds").size(128, 134).in(lock13);
  SpritePtr lock13_s2 = picture("lock13_s2").size(128, 134).hidden().in(lock13);
  SpritePtr lock13_s1 =
      picture("lock13_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).correct().in(lock13);
  SpritePtr lock12 = dummy("lock12").at(713, 267).interactive();
  SpritePtr lock12_bounds = area("lock12_bounds").size(128, 134).in(lock12);
  SpritePtr lock12_s2 = picture("lock12_s2").size(128, 134).hidden().correct().in(lock12);
  SpritePtr lock12_s1 = picture("lock12_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock12);
  SpritePtr lock11 = dummy("lock11").at(638, 112).interactive();
  SpritePtr lock11_bounds = area("lock11_bounds").size(128, 134).in(lock11);
  // Also the lit picture of locks 10, 9, 8, 4, 3, 2 and 1, which name it as their asset.
  SpritePtr lock11_s2 = picture("lock11_s2").size(128, 134).hidden().in(lock11);
  SpritePtr lock11_s1 =
      picture("lock11_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).correct().in(lock11);
  SpritePtr lock10 = dummy("lock10").at(454, 58).interactive();
  SpritePtr lock10_bounds = area("lock10_bounds").size(128, 134).in(lock10);
  SpritePtr lock10_s2 =
      picture("lock10_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().correct().in(lock10);
  SpritePtr lock10_s1 = picture("lock10_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock10);
  // First of the outer ring, outerLit[0], which is false: like 11, 13 and 15 it has to stay dark.
  SpritePtr lock9 = dummy("lock9").at(290, 112).interactive();
  SpritePtr lock9_bounds = area("lock9_bounds").size(128, 134).in(lock9);
  SpritePtr lock9_s2 =
      picture("lock9_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().in(lock9);
  SpritePtr lock9_s1 =
      picture("lock9_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).correct().in(lock9);
  // The inner ring begins here, and all eight of its candles have the mark on the lit picture.
  // Boxes of neighbours overlap: this one starts at x 309 while lock16 reaches 197 + 128 = 325,
  // and their heights cross as well.
  SpritePtr lock8 = dummy("lock8").at(309, 275).interactive();
  SpritePtr lock8_bounds = area("lock8_bounds").size(128, 134).in(lock8);
  SpritePtr lock8_s2 =
      picture("lock8_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().correct().in(lock8);
  SpritePtr lock8_s1 = picture("lock8_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock8);
  SpritePtr lock7 = dummy("lock7").at(341, 360).interactive();
  SpritePtr lock7_bounds = area("lock7_bounds").size(128, 134).in(lock7);
  // Locks 7, 6 and 5 have lit pictures under their own names, each listed in Room12Art's painters;
  // the rest of the inner ring borrows lock11's.
  SpritePtr lock7_s2 = picture("lock7_s2").size(128, 134).hidden().correct().in(lock7);
  SpritePtr lock7_s1 = picture("lock7_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock7);
  SpritePtr lock6 = dummy("lock6").at(450, 409).interactive();
  SpritePtr lock6_bounds = area("lock6_bounds").size(128, 134).in(lock6);
  SpritePtr lock6_s2 = picture("lock6_s2").size(128, 134).hidden().correct().in(lock6);
  SpritePtr lock6_s1 = picture("lock6_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock6);
  SpritePtr lock5 = dummy("lock5").at(565, 369).interactive();
  SpritePtr lock5_bounds = area("lock5_bounds").size(128, 134).in(lock5);
  SpritePtr lock5_s2 = picture("lock5_s2").size(128, 134).hidden().correct().in(lock5);
  SpritePtr lock5_s1 = picture("lock5_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock5);
  SpritePtr lock4 = dummy("lock4").at(604, 267).interactive();
  SpritePtr lock4_bounds = area("lock4_bounds").size(128, 134).in(lock4);
  SpritePtr lock4_s2 =
      picture("lock4_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().correct().in(lock4);
  SpritePtr lock4_s1 = picture("lock4_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock4);
  SpritePtr lock3 = dummy("lock3").at(549, 185).interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(128, 134).in(lock3);
  SpritePtr lock3_s2 =
      picture("lock3_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().correct().in(lock3);
  SpritePtr lock3_s1 = picture("lock3_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock3);
  SpritePtr lock2 = dummy("lock2").at(460, 145).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(128, 134).in(lock2);
  SpritePtr lock2_s2 =
      picture("lock2_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().correct().in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(357, 186).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(128, 134).in(lock1);
  SpritePtr lock1_s2 =
      picture("lock1_s2").asset("Room12CandlePuzzle_lock11_s2").size(128, 134).hidden().correct().in(lock1);
  SpritePtr lock1_s1 = picture("lock1_s1").asset("Room12CandlePuzzle_lock16_s1").size(128, 134).in(lock1);
  // Lies wholly within the rectangle of exit: x 816 to 906 inside 99 to 914, and y 477 to 537
  // inside 95 to 633.
  SpritePtr bowl = picture("bowl").at(816, 477).size(90, 60).interactive().shared();
  HitArea exit_area = area("exit_area").at(99, 95).size(815, 538).hidden().interactive();
  // Has to start hidden, since the lock's solved action toggles it rather than setting it visible.
  SpritePtr exit = picture("exit").at(99, 95).size(815, 538).hidden().interactive().shared();

  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  Sprites lock5_sCollection = collection("lock5_sCollection");
  Sprites lock6_sCollection = collection("lock6_sCollection");
  Sprites lock7_sCollection = collection("lock7_sCollection");
  Sprites lock8_sCollection = collection("lock8_sCollection");
  Sprites lock9_sCollection = collection("lock9_sCollection");
  Sprites lock10_sCollection = collection("lock10_sCollection");
  Sprites lock11_sCollection = collection("lock11_sCollection");
  Sprites lock12_sCollection = collection("lock12_sCollection");
  Sprites lock13_sCollection = collection("lock13_sCollection");
  Sprites lock14_sCollection = collection("lock14_sCollection");
  Sprites lock15_sCollection = collection("lock15_sCollection");
  Sprites lock16_sCollection = collection("lock16_sCollection");
  // With every candle dark at first, twelve need lighting to match the marks: the eight inner ones
  // and 10, 12, 14 and 16.
  Sprites lockCollection = collection("lockCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
