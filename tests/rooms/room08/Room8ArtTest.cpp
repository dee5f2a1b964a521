// Room 8's scroll gives the code the chest lock checks, in the dials' own symbols and in
// the order the dials stand.
#include <gtest/gtest.h>

#include <string>

#include "rooms/RoomWalkTest.h"
#include "rooms/room08/Room8Art.h"
#include "rooms/room08/Room8Chest.h"
#include "rooms/room08/Room8Clues.h"

using namespace qg;

namespace {

// Plays the code of Room8Clues on the chest until the key shows, then looks for the same symbols
// on the painted scroll. The code is kept by dial number and the scroll by place on screen, so
// DIALS_LEFT_TO_RIGHT links the two, and the dials' own positions confirm it.
class Room8ArtTest : public RoomWalkTest {};

TEST_F(Room8ArtTest, TheScrollGivesTheCodeThatOpensTheChest) {
  const Room8Chest chest;
  std::string turns;
  for (size_t dial = 0; dial < Room8Clues::CHEST_CODE.size(); ++dial) {
    // The code counts symbols from one and the collection from zero: a 7 is element 6, six clicks
    // on from s1.
    EXPECT_TRUE(chest.lockCollection_sCollection[dial][Room8Clues::CHEST_CODE[dial] - 1]->isCorrect) << dial;
    for (int i = 1; i < Room8Clues::CHEST_CODE[dial]; ++i)
      turns += "click Room8Chest.lock" + std::to_string(dial + 1) + "\n";
  }
  for (size_t place = 1; place < Room8Clues::DIALS_LEFT_TO_RIGHT.size(); ++place)
    EXPECT_LT(chest.lockCollection[Room8Clues::DIALS_LEFT_TO_RIGHT[place - 1]]->x(),
              chest.lockCollection[Room8Clues::DIALS_LEFT_TO_RIGHT[place]]->x());
  walk(walkBefore(8, "click Room8Chest.lock") + turns + "expect message Room8Chest.key.show\n");

  rt::BitmapData scroll(400, 400);
  Room8Art::painters().at("Room8Scroll_scroll")(scroll);
  for (size_t place = 0; place < Room8Clues::DIALS_LEFT_TO_RIGHT.size(); ++place) {
    rt::BitmapData face(Room8Art::FACE, Room8Art::FACE);
    // Going through the place first matters: CHEST_CODE[place] would give the symbols in dial
    // order.
    Room8Art::drawFace(face, Room8Clues::CHEST_CODE[Room8Clues::DIALS_LEFT_TO_RIGHT[place]]);
    EXPECT_TRUE(shows(scroll, face, Room8Art::faceX(int(place)), Room8Art::FACE_Y)) << "place " << place;
  }
}

}  // namespace
