// The outlines of invisible click regions follow what the player can click.
#include <gtest/gtest.h>

#include "escapes/objects/HotspotOutlines.h"
#include "runtime/Sprite.h"
#include "runtime/sdl/HeadlessServices.h"
#include "support/EngineTest.h"

namespace {

using qg::HotspotOutlines;

// Puts a scene and the outlines over it into one scrolled view. The outlines are added last, so
// they lie above the scene, and a click that reaches the door has passed through them.
class HotspotOutlinesTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    outlines = std::make_shared<HotspotOutlines>();  // after the runtime's reset: it listens to frames
    // The view shows the canvas from x 120: the door's region (x 100 to 250) reaches out of it.
    view->setScrollRect(rt::Rectangle{120, 0, 800, 600});
    view->addChild(scene);
    view->addChild(outlines);
    stage().addChild(view);
  }
  void TearDown() override {
    // One test installs headless services; resetting them here keeps them from the tests that
    // follow.
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  std::vector<HotspotOutlines::Outline> shown() {
    // The outlines are brought up to date on a frame, so a change to the scene shows in the list
    // only after the clock has moved.
    runtime().advance(16);
    return outlines->outlines();
  }
  rt::SpriteNodePtr view = rt::DisplayObject::create<rt::Sprite>();
  std::shared_ptr<qg::test::TestMain> scene = std::make_shared<qg::test::TestMain>();
  std::shared_ptr<HotspotOutlines> outlines;
};

TEST_F(HotspotOutlinesTest, ARegionIsOutlinedInsideTheViewWhileItIsShownAndTakesClicks) {
  // The door's region runs from x 100 to 250 and the view starts at 120, so the outline is cut to
  // x 120 and width 250 - 120 = 130. The height of 300 lies inside the view and stays whole.
  const std::vector<HotspotOutlines::Outline> door = {{{120, 100, 130, 300}, "door"}};
  EXPECT_EQ(shown(), door);
  EXPECT_EQ(outlines->numChildren(), 1) << "its label";
  // The outline takes no clicks: the door does.
  EXPECT_EQ(stage().hitTest({5, 105}), scene->door.get());

  // A disabled target loses its outline and its label child together, and enabling it again brings
  // back the same outline.
  scene->door->changeEnabledState(false, false);  // used up, as putWater once the horse has drunk
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(outlines->numChildren(), 0);
  scene->door->changeEnabledState(true, false);
  EXPECT_EQ(shown(), door);

  // Both changes are made on the scene, not on the door: a region counts as clickable only while
  // its container lets clicks through and is visible.
  scene->setMouseChildren(false);  // a scene under the top one
  EXPECT_TRUE(shown().empty());
  scene->setMouseChildren(true);
  scene->setVisible(false);
  EXPECT_TRUE(shown().empty());
}

// A place that shows only later, over two that show from the start.
class LaterCover : public qg::Document {
 public:
  explicit LaterCover(qg::IPackagePtr package = nullptr) : Document("LaterCover", std::move(package)) {}
  qg::SpritePtr background = picture("background").size(400, 300);
  // The slot spans x 100 to 200 and y 150 to 230, wholly inside the button's x 80 to 280 and y 60
  // to 260. The button comes later and so lies above it.
  qg::HitArea slot_area = area("slot_area").at(100, 150).size(100, 80).hidden().interactive();
  qg::SpritePtr slot = dummy("slot").interactive();
  qg::HitArea button_area = area("button_area").at(80, 60).size(200, 200).hidden().interactive();
  qg::SpritePtr button = dummy("button").hidden().interactive();
  qg::HitArea shelf_area = area("shelf_area").at(300, 60).size(60, 60).hidden().interactive();
  qg::SpritePtr shelf = dummy("shelf").interactive();
};

TEST_F(HotspotOutlinesTest, APlaceThatShowsLaterIsOutlinedThenAndHidesNoOther) {
  rt::sdl::installHeadlessServices(false);
  // The usual scene would add its own outlines to the lists compared here.
  scene->removeFromParent();
  auto cover = std::make_shared<LaterCover>();
  view->addChildAt(cover, 0);
  // Without the scroll rectangle, view and stage coordinates agree and nothing is cut off.
  view->setScrollRect(std::nullopt);
  auto labels = [this] {
    std::vector<std::string> found;
    for (const auto& outline : shown()) found.push_back(outline.label);
    return found;
  };
  EXPECT_EQ(labels(), (std::vector<std::string>{"slot", "shelf"}));
  // The button now covers the slot completely, yet the slot has to stay in the list. The labels
  // come in the order of the display list, not in the order of appearance.
  cover->button->changeEnabledState(true, false);
  EXPECT_EQ(labels(), (std::vector<std::string>{"slot", "button", "shelf"}));
  auto shot = runtime().rasterizer().draw(stage(), 400, 300, rt::ColorTransform{}, true);
  ASSERT_TRUE(shot);
  // The slot's left edge is at x 100, so (101, 180) lies on its frame, well within the button's
  // area. The button's outline must not paint over it.
  EXPECT_EQ(shot->getPixel32(101, 180), 0xFF202020u) << "the slot's frame shows inside the button's";
}

// Memory cards: their names would tell which two pair.
class Cards : public qg::Document {
 public:
  explicit Cards(qg::IPackagePtr package = nullptr) : Document("Cards", std::move(package)) {}
  qg::HitArea tileX1_area = area("tileX1_area").at(10, 10).size(100, 100).hidden().interactive();
  qg::SpritePtr tileX1 = dummy("tileX1").interactive();
  qg::HitArea tileY1_area = area("tileY1_area").at(150, 10).size(100, 100).hidden().interactive();
  qg::SpritePtr tileY1 = dummy("tileY1").interactive();
};

TEST_F(HotspotOutlinesTest, ANumberedPieceOfASetIsOutlinedWithoutItsName) {
  scene->removeFromParent();
  auto cards = std::make_shared<Cards>();
  view->addChildAt(cards, 0);
  view->setScrollRect(std::nullopt);
  // Both regions are still outlined; the empty label holds back the name and, as checked below,
  // the tag sprite as well.
  const std::vector<HotspotOutlines::Outline> expected = {{{10, 10, 100, 100}, ""},
                                                          {{150, 10, 100, 100}, ""}};
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(outlines->numChildren(), 0) << "no tags";
  EXPECT_EQ(HotspotOutlines::labelOf("well"), "well");
  // A name that ends in a digit gives no label, whether it is a piece of a set or a layout name.
  EXPECT_EQ(HotspotOutlines::labelOf("lock3"), "");
  EXPECT_EQ(HotspotOutlines::labelOf("_close_01"), "") << "a popup's layout name";
}

}  // namespace
