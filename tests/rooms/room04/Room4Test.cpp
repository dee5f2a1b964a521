// Room 4 beyond its walk: the loans of the musket and the book, the refusals its
// gates make, a diamond found on an earlier visit, and its sound catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room04/Room4.h"

using namespace qg;

namespace {

// The course up to the winding-key box's last turn.
const char* const TO_THE_LAST_TURN =
    "room 4\n"
    "click Room4Main.chair\nclick Room4Chair.glowStone\nclick Room4Chair.gun\nclick Room4Chair.rope\nback\n"
    "click Room4Main.mantle\nclick Room4Mantle.musket\nitem musket\n"
    "click Room4Musket.barrel\nclick Room4Musket.trigger\n"
    "item gun\nitem trigger\nitem barrel\nitem rope\nback\n"
    "click Room4Main.bookcase\nitem glowStone\nclick Room4Bookcase.glowStoneSlot\nclick Room4Bookcase.book\n"
    "click Room4Bookcase.button\nitem gunFixed\nclick Room4BookcaseBack.cap\n"
    "item barrelRope\nclick Room4BookcaseBack.windingKey\nback\nback\n"
    "click Room4Main.mantle\nitem windingKey\nclick Room4Mantle.placeKey\n"
    "click Room4Mantle.inserted1\nclick Room4Mantle.inserted2\n";

// Joins scripted walks with direct access to the room they leave behind. A test calls walk()
// first, then reads documents through scene() or sends a single event with click(). room()
// dereferences the walker's room, so a walk has to come first.
class Room4Test : public RoomWalkTest {
 protected:
  Room& room() { return *walker->room(); }
  // Goes through the room's documents in order and returns the first whose dynamic type is T, so a
  // test needs no scene index. It gives null when none fits, and the tests dereference the result
  // at once, so T must be a scene that this room creates.
  template <class T>
  std::shared_ptr<T> scene() {
    for (const auto& document : room().scenes())
      if (auto wanted = std::dynamic_pointer_cast<T>(document)) return wanted;
    return nullptr;
  }
  // Sends a mouse-up straight to the object, past the walk script, so its own handlers run even if
  // something else covers it. The test of the key under the cap relies on this.
  static void click(const rt::DisplayObjectPtr& object) {
    rt::MouseEvent up(rt::EventType::MOUSE_UP);
    object->dispatchEvent(up);
  }
};

TEST_F(Room4Test, AMusketLeftWithOnePartComesBackLast) {
  // Leaving the zoom while the trigger is still on the musket ends the loan. The inventory starts
  // as glowStone, musket; the musket goes out, the barrel comes in, and back adds the musket again
  // at the end.
  walk(
      "room 4\nclick Room4Main.chair\nclick Room4Chair.glowStone\nback\n"
      "click Room4Main.mantle\nclick Room4Mantle.musket\nitem musket\nclick Room4Musket.barrel\nback\n"
      "expect message Inventory.add.musket\n");
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"glowStone", "barrel", "musket"}));
  EXPECT_FALSE(scene<Room4Main>()->glowStone->enabled()) << "the main view's stone follows the chair's";
  // A zoom left on the stack would make this three, so two also proves that back closed it.
  EXPECT_EQ(room().sceneStack()->sceneRecordCount(), 2) << "the main view and the mantle";
}

TEST_F(Room4Test, TheOtherPartTakenOnALaterLoanClosesTheZoomAndTheMusketIsGone) {
  // The first loan takes the trigger and ends with back. The second takes the barrel with no back
  // after it, so the two scene records checked below require that taking the last part closes the
  // zoom by itself.
  walk(
      "room 4\nclick Room4Main.mantle\nclick Room4Mantle.musket\nitem musket\nclick "
      "Room4Musket.trigger\nback\n"
      "item musket\nexpect message SceneStack.push.Room4Musket\nclick Room4Musket.barrel\n"
      "expect message Inventory.remove.musket\n");
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"trigger", "barrel"}));
  EXPECT_EQ(room().sceneStack()->sceneRecordCount(), 2) << "the zoom is closed";
  EXPECT_FALSE(scene<Room4Main>()->musket->enabled()) << "the main view's musket follows the mantle's";
}

TEST_F(Room4Test, TheBookWaitsForTheGlowStoneAndTheBoxForTheWindingKey) {
  auto result = walk(
      "room 4\nclick Room4Main.bookcase\nclick Room4Bookcase.book\nback\n"
      "click Room4Main.mantle\nclick Room4Mantle.placeKey\n");
  // The five are bookcase, book, back, mantle and placeKey: back counts as an input, the opening
  // room line does not.
  EXPECT_EQ(result.inputs, 5) << "every refused click is recorded";
  EXPECT_TRUE(scene<Room4Bookcase>()->book->enabled());
  EXPECT_FALSE(scene<Room4Bookcase>()->button->enabled());
  EXPECT_TRUE(scene<Room4Mantle>()->placeKey->enabled());
  EXPECT_FALSE(scene<Room4Mantle>()->inserted1->enabled());
  EXPECT_TRUE(itemNames().empty());
}

// The cap is tested before the rope on its barrel is taken: while the cap shows, the
// rope survives a click on the key itself as well as on the cap over it.
TEST_F(Room4Test, TheRopeOnItsBarrelIsSpentOnlyOnceTheCapIsGone) {
  // Barrel and rope are joined into barrelRope, but the gun is not put together, so the cap stays
  // on. The last scripted click tries barrelRope on the cap; the rest of the test tries it on the
  // key underneath.
  walk(
      "room 4\nclick Room4Main.chair\nclick Room4Chair.glowStone\nclick Room4Chair.rope\nback\n"
      "click Room4Main.mantle\nclick Room4Mantle.musket\nitem musket\n"
      "click Room4Musket.barrel\nclick Room4Musket.trigger\nitem barrel\nitem rope\nback\n"
      "click Room4Main.bookcase\nitem glowStone\nclick Room4Bookcase.glowStoneSlot\nclick "
      "Room4Bookcase.book\n"
      "click Room4Bookcase.button\nitem barrelRope\nclick Room4BookcaseBack.cap\n");
  auto back = scene<Room4BookcaseBack>();
  auto items = scene<Room4Items>();
  EXPECT_TRUE(back->cap->enabled());
  EXPECT_TRUE(room().inventory()->hasItem(items->barrelRope));

  // The refused click must leave barrelRope selected. With nothing selected, the direct click
  // below would prove nothing about whether the rope is spent.
  ASSERT_EQ(room().inventory()->selectedItem(), items->barrelRope);
  const size_t recorded = room().replay().size();
  click(back->windingKey);
  // One click adds two entries to the record, so growth by exactly two means it was written once.
  EXPECT_EQ(room().replay().size(), recorded + 2) << "the click is recorded";
  EXPECT_TRUE(back->windingKey->enabled());
  EXPECT_TRUE(room().inventory()->hasItem(items->barrelRope));
}

// A visit after diamond 2 was found: the open box shows it again, and its click only
// hides it.
TEST_F(Room4Test, ADiamondFoundBeforeShowsInTheOpenBoxAndIsTakenWithoutAFind) {
  walk(TO_THE_LAST_TURN);
  int found = 0;
  // Listening starts before the diamond is marked, so the final count of zero covers the marking,
  // the opening of the box and the click on the diamond.
  room().addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++found; });
  room().markDiamondAsFound(2);
  auto mantle = scene<Room4Mantle>();
  // The box is still closed, so marking must not show the diamond yet. The click on inserted3
  // below is the last turn, which opens the box.
  EXPECT_FALSE(mantle->diamond->enabled());

  click(mantle->inserted3);
  EXPECT_TRUE(mantle->boxOpen->enabled());
  EXPECT_TRUE(scene<Room4Main>()->boxOpen->enabled());
  EXPECT_TRUE(mantle->key->enabled());
  ASSERT_TRUE(mantle->diamond->enabled());
  click(mantle->diamond);
  EXPECT_FALSE(mantle->diamond->enabled());
  EXPECT_EQ(found, 0);
}

TEST(Room4Sounds, EachMessageFindsItsSoundInTheCatalogueOrder) {
  SoundsRoom4 sounds;
  // Compares the whole list with its order, so a sound added, dropped or moved fails here.
  EXPECT_EQ(sounds.registeredIds(),
            (std::vector<std::string>{"Room4_PutGlowStone", "Room4_SecretStairsOpen", "Room4_KeyRotate",
                                      "Room4_BookOpen", "Room4_KeyInsert", "Room4_BookBuckle",
                                      "Room4_BrickRemove", "Room4_PistolShot", "Common_WoodChestOpen",
                                      "Common_GenericItemZoom", "Common_WoodWalk"}));
  struct Case {
    const char* message;
    const char* sound;  // null: the room's catalogue has none
  };
  // Several cases set a message that sounds beside a near twin that is silent: the stairs play
  // when Room4Fireplace shows them but not when Room4Main does, and the musket and book zooms play
  // on push but not on pop.
  for (const Case& c :
       {Case{"Room4Bookcase.glowStone.show", "Room4_PutGlowStone"},
        Case{"Room4Fireplace.stairs.show", "Room4_SecretStairsOpen"}, Case{"Room4Main.stairs.show", nullptr},
        Case{"Room4Mantle.inserted1.show", "Room4_KeyInsert"},
        Case{"Room4Mantle.inserted2.show", "Room4_KeyRotate"},
        Case{"Room4Mantle.inserted3.show", "Room4_KeyRotate"},
        Case{"Room4Book.openBook.show", "Room4_BookOpen"}, Case{"Room4Book.buckle3.hide", "Room4_BookBuckle"},
        Case{"Room4Fireplace.brick.hide", "Room4_BrickRemove"},
        Case{"Room4BookcaseBack.cap.hide", "Room4_PistolShot"},
        Case{"Room4Mantle.boxOpen.show", "Common_WoodChestOpen"},
        Case{"SceneStack.push.Room4Musket", "Common_GenericItemZoom"},
        Case{"SceneStack.push.Room4Book", "Common_GenericItemZoom"},
        Case{"SceneStack.pop.Room4Musket", nullptr}, Case{"SceneStack.pop.Room4Book", nullptr},
        Case{"SceneStack.push.Room4BookcaseBack", "Common_WoodWalk"},
        Case{"SceneStack.pop.Room4Chair", "Common_WoodWalk"}}) {
    SCOPED_TRACE(c.message);
    const auto* ids = sounds.match(c.message);
    if (!c.sound) {
      EXPECT_EQ(ids, nullptr);
      // Null is the expected answer for this case, and the checks below would dereference it.
      continue;
    }
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(*ids, std::vector<std::string>{c.sound});
  }
}

}  // namespace
