// Room 6's opened potion gives the symbols the glass lock checks, in the dials' own
// faces and in the order the dials stand.
#include <gtest/gtest.h>

#include <string>

#include "rooms/RoomWalkTest.h"
#include "rooms/room06/Room6Art.h"
#include "rooms/room06/Room6Clues.h"
#include "rooms/room06/Room6TableRight.h"

using namespace qg;

namespace {

class Room6ArtTest : public RoomWalkTest {};

TEST_F(Room6ArtTest, ThePotionsLabelGivesTheSymbolsThatOpenTheGlassLock) {
  const Room6TableRight table;
  std::string turns;
  // Symbol numbers in GLASS_CODE start at 1 and each dial starts on its first symbol, so a code of
  // 7 means index 6 and takes six clicks.
  for (size_t dial = 0; dial < Room6Clues::GLASS_CODE.size(); ++dial) {
    EXPECT_TRUE(table.lockCollection_sCollection[dial][Room6Clues::GLASS_CODE[dial] - 1]->isCorrect) << dial;
    for (int i = 1; i < Room6Clues::GLASS_CODE[dial]; ++i)
      turns += "click Room6TableRight.lock" + std::to_string(dial + 1) + "\n";
  }
  // Strictly rising x proves that the constant lists the dials as they stand on the table, which
  // the check of the label relies on.
  for (size_t place = 1; place < Room6Clues::DIALS_LEFT_TO_RIGHT.size(); ++place)
    EXPECT_LT(table.lockCollection[Room6Clues::DIALS_LEFT_TO_RIGHT[place - 1]]->x(),
              table.lockCollection[Room6Clues::DIALS_LEFT_TO_RIGHT[place]]->x());
  walk(walkBefore(6, "click Room6TableRight.lock") + turns +
       "expect message Room6TableRight.specialGlass.show\n");

  rt::BitmapData potion(150, 230);
  Room6Art::painters().at("Room6TableRight_potionOpen")(potion);
  for (size_t place = 0; place < Room6Clues::DIALS_LEFT_TO_RIGHT.size(); ++place) {
    rt::BitmapData face(Room6Art::FACE, Room6Art::FACE);
    // The code is stored by dial but the label is read by place, so the place is first turned into
    // a dial, and the dial picks the symbol.
    Room6Art::drawFace(face, Room6Clues::GLASS_CODE[Room6Clues::DIALS_LEFT_TO_RIGHT[place]]);
    EXPECT_TRUE(shows(potion, face, Room6Art::faceX(int(place)), Room6Art::FACE_Y)) << "place " << place;
  }
}

}  // namespace
