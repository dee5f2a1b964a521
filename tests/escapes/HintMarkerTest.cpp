/*
 * Checks where a HintMarker lands for a given target, what enabling it changes, and which
 * container it ends up in. The tests build a document, create a marker for one of its sprites,
 * then move, remove or reparent that sprite and read the marker's position and parent. Placement
 * is worked out at creation and again on setEnabled, so the tests that move or remove a target
 * enable the marker before looking. The last test goes through a whole room to tell silent
 * switching from announced switching.
 */
#include <memory>
#include <string>
#include <vector>

#include "escapes/HintMarker.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {

// Room 1's items sheet keeps markers on its items.
class Room1Items : public Document {
 public:
  explicit Room1Items(IPackagePtr package = nullptr) : Document("Room1Items", std::move(package)) {}
  SpritePtr knife = picture("knife").at(10, 20).size(50, 40).interactive();
};

class HintMarkerTest : public EngineTest {
 protected:
  // Pictures built without a package have no size of their own: draw one.
  static void drawBox(const SpritePtr& object, double width, double height) {
    object->graphics().beginFill(0x808080);
    object->graphics().drawRect(0, 0, width, height);
  }
};

TEST_F(HintMarkerTest, StartsHiddenOnTheMiddleOfItsTargetAboveTheSiblings) {
  auto doc = std::make_shared<test::TestMain>();
  auto& main = *doc;
  auto box = main.box;  // at (700, 400)
  drawBox(box, 80, 80);
  // The middle of the 80 x 80 drawing at (700, 400) is (700 + 40, 400 + 40), the (740, 440)
  // expected below.
  auto marker = HintMarker::create(box);
  EXPECT_EQ(marker->name(), "#marker");
  EXPECT_FALSE(marker->enabled());
  EXPECT_FALSE(marker->visible());
  EXPECT_FALSE(marker->mouseEnabled());
  EXPECT_FALSE(marker->mouseChildren());
  EXPECT_DOUBLE_EQ(marker->x(), 740);
  EXPECT_DOUBLE_EQ(marker->y(), 440);
  EXPECT_EQ(marker->parent(), &main);
  EXPECT_EQ(main.children().back(), marker);
}

TEST_F(HintMarkerTest, PointsAtTheHitAreaWhenTheTargetHasOne) {
  auto doc = std::make_shared<test::TestMain>();
  auto& main = *doc;
  // The middle of the area is 100 + 150 / 2 = 175 across and 100 + 300 / 2 = 250 down.
  auto marker = HintMarker::create(main.door);  // door_area: (100, 100), 150 x 300
  EXPECT_DOUBLE_EQ(marker->x(), 175);
  EXPECT_DOUBLE_EQ(marker->y(), 250);
}

TEST_F(HintMarkerTest, SettingEnabledFadesAndPlacesAgain) {
  auto doc = std::make_shared<test::TestMain>();
  auto& main = *doc;
  drawBox(main.box, 80, 80);
  auto marker = HintMarker::create(main.box);
  // The marker was placed at x 740; after this move, enabling has to put it at 100 + 80 / 2 = 140.
  main.box->setX(100);
  main.addChild(main.key);  // now above the marker
  int added = 0;            // moved up, not added again: the skin has styled it already
  // Registered after the key went in, so that addition is not counted.
  main.addEventListener(rt::EventType::ADDED, [&](rt::Event&) { ++added; });
  marker->setEnabled(true);
  EXPECT_EQ(added, 0);
  EXPECT_TRUE(marker->enabled());
  EXPECT_TRUE(marker->visible());
  EXPECT_DOUBLE_EQ(marker->alpha(), 0);  // fading in
  EXPECT_DOUBLE_EQ(marker->x(), 140);
  EXPECT_EQ(main.children().back(), marker);
  EXPECT_FALSE(marker->mouseEnabled());
  runtime().advance(500);
  EXPECT_DOUBLE_EQ(marker->alpha(), 1);
}

TEST_F(HintMarkerTest, LeavesItsContainerWhenTheTargetHasNone) {
  auto doc = std::make_shared<test::TestMain>();
  auto& main = *doc;
  auto marker = HintMarker::create(main.box);
  main.removeChild(main.box);
  // The container is looked up again here: with the box gone from main, the marker goes too
  // instead of staying behind.
  marker->setEnabled(true);
  EXPECT_EQ(marker->parent(), nullptr);
}

TEST_F(HintMarkerTest, ARoom1ItemCarriesItsMarkerIntoTheStripAndOutAgain) {
  auto doc = std::make_shared<Room1Items>();
  auto& items = *doc;
  drawBox(items.knife, 50, 40);
  // This marker becomes a child of the knife itself, so it sits at (50 / 2, 40 / 2) in the knife's
  // own coordinates, without the knife's (10, 20).
  auto marker = HintMarker::create(items.knife);
  EXPECT_EQ(marker->parent(), items.knife.get());
  EXPECT_DOUBLE_EQ(marker->x(), 25);
  EXPECT_DOUBLE_EQ(marker->y(), 20);

  auto inventory = std::make_shared<Inventory>();
  inventory->addItem(items.knife, false);
  EXPECT_EQ(marker->parent(), items.knife.get());
  inventory->removeItem(items.knife);
  EXPECT_EQ(marker->parent(), items.knife.get());
  inventory->dispose();
}

TEST_F(HintMarkerTest, TheBackButtonsMarkerAnnouncesNothingAndAMarkerSwitchedByTheRoomDoes) {
  auto room = makeRoom();
  listen(*room);
  // The call builds an action; the second pair of parentheses runs it.
  room->actionBackButtonState(true)();
  EXPECT_TRUE(room->markerSceneStack->enabled());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(room->children().back(), room->markerSceneStack);

  auto marker = HintMarker::create(room->main->box);
  room->actionToggle({marker})();
  EXPECT_EQ(heard, std::vector<std::string>{"null.#marker.show"});
  EXPECT_TRUE(marker->enabled());
}

}  // namespace
