/*
 * Lays out a picture lock whose four panels are solved when each shows its s4. The panels start on
 * different pictures, which sets how often each must be turned. The solved picture and the crowbar
 * start hidden and are shared, as are the sprites of the same names in Room13Right.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The picture lock: four panels of four pictures in one row (listed from lock4, the
// rightmost, each s4 to s1), a frame over them that lets their clicks through, and the
// opened picture with the crowbar behind it.
class Room13Picture : public Document {
 public:
  explicit Room13Picture(IPackagePtr package = nullptr) : Document("Room13Picture", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr lock4 = dummy("lock4").at(725, 84).interactive();
  SpritePtr lock4_s4 = picture("lock4_s4").size(190, 320).hidden().correct().in(lock4);
  SpritePtr lock4_s3 = picture("lock4_s3").size(190, 320).hidden().in(lock4);
  // The picture left visible is the panel's starting point. Panels 1 to 4 start on s3, s1, s3 and
  // s2, so reaching s4 takes 1, 3, 1 and 2 turns, the numbers given in Room13Steps; moving a
  // hidden() changes them.
  SpritePtr lock4_s2 = picture("lock4_s2").size(190, 320).in(lock4);
  SpritePtr lock4_s1 = picture("lock4_s1").size(190, 320).hidden().in(lock4);
  SpritePtr lock3 = dummy("lock3").at(518, 84).interactive();
  SpritePtr lock3_s4 = picture("lock3_s4").size(190, 320).hidden().correct().in(lock3);
  SpritePtr lock3_s3 = picture("lock3_s3").size(190, 320).in(lock3);
  SpritePtr lock3_s2 = picture("lock3_s2").size(190, 320).hidden().in(lock3);
  SpritePtr lock3_s1 = picture("lock3_s1").size(190, 320).hidden().in(lock3);
  SpritePtr lock2 = dummy("lock2").at(311, 84).interactive();
  SpritePtr lock2_s4 = picture("lock2_s4").size(190, 320).hidden().correct().in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3").size(190, 320).hidden().in(lock2);
  SpritePtr lock2_s2 = picture("lock2_s2").size(190, 320).hidden().in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1").size(190, 320).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(103, 84).interactive();
  SpritePtr lock1_s4 = picture("lock1_s4").size(190, 320).hidden().correct().in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3").size(190, 320).in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2").size(190, 320).hidden().in(lock1);
  SpritePtr lock1_s1 = picture("lock1_s1").size(190, 320).hidden().in(lock1);
  // Covers y 70 to 100 and so overlaps the top 16 pixels of the panels, which begin at y 84. It is
  // not interactive, unlike the panels below it.
  SpritePtr overlay = picture("overlay").at(95, 70).size(830, 30);
  // Fits the whole row: it starts at lock1's left edge, 103, and ends at 103 + 812 = 915, which is
  // lock4's right edge, 725 + 190.
  SpritePtr solved = picture("solved").at(103, 84).size(812, 320).hidden().shared();
  SpritePtr crowbar = picture("crowbar").at(430, 300).size(160, 50).hidden().interactive().shared();

  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  Sprites lock3_sCollection = collection("lock3_sCollection");
  Sprites lock4_sCollection = collection("lock4_sCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

}  // namespace qg
