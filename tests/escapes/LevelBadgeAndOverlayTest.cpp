/*
 * Builds the level badge and the button overlay under the engine fixture and checks what a player
 * would see of them. The badge tests change the level and compare the names of the enabled
 * objects; the overlay tests check list order and indices, send clicks through the stage and
 * measure where the words lie. Time moves through runtime().advance, so the pulsing tip badge can
 * be compared with an exact sine value. The overlay reads its coin count from a static callback,
 * which the overlay fixture clears after each test.
 */
#include <cmath>
#include <memory>
#include <string>

#include "escapes/LevelNumber.h"
#include "escapes/objects/LevelNumberView.h"
#include "escapes/objects/OverlayView.h"
#include "runtime/Bitmap.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {

// Keeps the document's list order, so the expected vectors fix the order as well as the set. It
// goes by the enabled flag and says nothing about opacity.
std::vector<std::string> shownNames(const Document& view) {
  std::vector<std::string> names;
  for (const auto& object : view.allObjects())
    if (object->enabled()) names.push_back(object->name());
  return names;
}

// Every picture the program draws for itself must be there to see.
void expectPicturesDrawn(const Document& view) {
  for (const auto& object : view.builtObjects()) {
    // The cast gives null both for a missing child and for one that is no bitmap, and both are
    // skipped.
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(object->getChildByName("bitmap"));
    if (!bitmap) continue;  // group containers
    // A fatal assertion leaves this helper, not the calling test; it keeps the next two lines from
    // reading through null pixels.
    ASSERT_TRUE(bitmap->bitmapData()) << object->name();
    EXPECT_GT(bitmap->bitmapData()->width(), 0) << object->name();
    EXPECT_GT(bitmap->bitmapData()->height(), 0) << object->name();
  }
}

}  // namespace

class LevelBadgeTest : public EngineTest {};

TEST_F(LevelBadgeTest, ShowsTheLevelItIsGivenAndOnlyThat) {
  Transition::enabled = false;  // fades at once
  LevelNumber badge;
  const auto& view = *badge.view();
  EXPECT_EQ(view.name(), "LevelNumberView");
  EXPECT_EQ(badge.level(), LevelNumber::LEVEL_NONE);
  EXPECT_EQ(shownNames(view), (std::vector<std::string>{"background"}));

  // Whole lists are compared, so a number left over from the level before would fail the test.
  badge.setLevel(3);
  EXPECT_EQ(shownNames(view), (std::vector<std::string>{"background", "n3"}));
  badge.setLevel(15);
  EXPECT_EQ(shownNames(view), (std::vector<std::string>{"background", "n15"}));
  badge.setLevel(LevelNumber::LEVEL_SPECIAL);
  EXPECT_EQ(shownNames(view), (std::vector<std::string>{"background", "nSpecial"}));
  // There are number pictures for 1 to 15. Level 16 has none, so just the background stays and a
  // note is logged, yet level() still reports 16.
  badge.setLevel(16);
  EXPECT_EQ(shownNames(view), (std::vector<std::string>{"background"}));
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): "));
  EXPECT_EQ(badge.level(), 16);
}

TEST_F(LevelBadgeTest, FollowsTheDocumentForm) {
  LevelNumberView view;
  // One background, fifteen numbers and nSpecial make 17. The list starts its numbers with n15 at
  // place 1, whereas nCollection below is in number order, with n3 at place 2.
  ASSERT_EQ(view.allObjects().size(), 17u);
  EXPECT_EQ(view.allObjects()[1]->name(), "n15");
  EXPECT_EQ(view.allObjects()[16]->name(), "nSpecial");
  ASSERT_EQ(view.nCollection.size(), 15u);
  for (int level = 1; level <= 15; ++level)
    EXPECT_EQ(view.nCollection[level - 1]->name(), "n" + std::to_string(level));
  EXPECT_DOUBLE_EQ(view.n12->x(), 34);
  EXPECT_DOUBLE_EQ(view.n7->y(), 11);
  EXPECT_TRUE(view.sharedSprites().empty());
  for (const auto& object : view.allObjects()) EXPECT_FALSE(object->mouseEnabled()) << object->name();
  expectPicturesDrawn(view);
}

TEST_F(LevelBadgeTest, ARoomAddsTheBadgeAsItsChild) {
  // No call here attaches the badge; the room has to do it by itself while it is made.
  auto room = makeRoom();
  EXPECT_EQ(room->levelNumber()->view()->parent(), room.get());
}

class OverlayViewTest : public EngineTest {
 protected:
  void TearDown() override {
    // The callback may capture a test's local by reference, and that local is gone by now, so it
    // is dropped before the base class tears the engine down.
    OverlayView::tipCoins = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(OverlayViewTest, HoldsTheDiamondsGroupInItsListAndTheButtonsAfterIt) {
  OverlayView overlay;
  EXPECT_EQ(overlay.name(), "OverlayView");
  const std::vector<std::string> listed = {"buttonDiamonds",
                                           "buttonDiamonds_background",
                                           "buttonDiamonds_flyingDiamond",
                                           "buttonDiamonds_shines",
                                           "buttonDiamonds_shines_shine3",
                                           "buttonDiamonds_shines_shine2",
                                           "buttonDiamonds_shines_shine1",
                                           "buttonDiamonds_target"};
  ASSERT_EQ(overlay.allObjects().size(), listed.size());
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(overlay.allObjects()[i]->name(), listed[i]);
    EXPECT_EQ(overlay.allObjects()[i]->index, static_cast<int>(i));
  }
  // Indices go on from 8 after the eight listed objects, although these four are not in
  // allObjects().
  EXPECT_EQ(overlay.buttonMenu->index, 8);
  EXPECT_EQ(overlay.buttonHelp->index, 9);
  EXPECT_EQ(overlay._bitmap556->index, 10);
  EXPECT_EQ(overlay.answers->index, 11);
  EXPECT_EQ(overlay.answers->name(), "buttonAnswers");
  ASSERT_EQ(overlay.buttonDiamonds_shines_shineCollection.size(), 3u);
  EXPECT_EQ(overlay.buttonDiamonds_shines_shineCollection[0], overlay.buttonDiamonds_shines_shine1);

  EXPECT_EQ(overlay.buttonHelp_text->text(), "0");
  EXPECT_EQ(overlay.answers_text->text(), "0");
  EXPECT_EQ(overlay.buttonDiamonds_text->text(), "");
  EXPECT_EQ(overlay.buttonHelp_text->defaultTextFormat().font, "Verdana");
  EXPECT_TRUE(overlay.buttonHelp_text->defaultTextFormat().bold);
  expectPicturesDrawn(overlay);
}

TEST_F(OverlayViewTest, ButtonsTakeTheClicksOfTheirPicturesBadgesAndCounters) {
  auto overlay = std::make_shared<OverlayView>();
  stage().addChild(overlay);
  // Where the skin puts them on a 960 x 640 screen.
  overlay->buttonDiamonds->setX(100);
  overlay->buttonHelp->setX(10);
  overlay->buttonMenu->setX(781);
  overlay->answers->setX(690);
  // Each point is the button's position plus an offset inside it: 10 + 26 + 5 = 41 across and 13 +
  // 5 = 18 down. The hit must be the button itself, not the child picture under the point.
  EXPECT_EQ(stage().mouseUp(10 + 26 + 5, 13 + 5), overlay->buttonHelp.get()) << "the tip badge";
  EXPECT_EQ(stage().mouseUp(10 + 40, 58 + 10), overlay->buttonHelp.get()) << "the help counter";
  EXPECT_EQ(stage().mouseUp(100 + 20, 20), overlay->buttonDiamonds.get());
  EXPECT_EQ(stage().mouseUp(690 + 40, 58 + 10), overlay->answers.get());
  EXPECT_EQ(stage().mouseUp(781 + 10, 10), overlay->buttonMenu.get());
}

// Each button's words: on its picture, above the counters, the help button's below its
// tip badge.
TEST_F(OverlayViewTest, TheButtonsWordsKeepClearOfTheCountersAndTheBadge) {
  OverlayView overlay;
  struct Band {
    SpritePtr button;
    double top, bottom, right;
  };
  for (const Band& band :
       {Band{overlay.buttonDiamonds_background, 0, 58, 90}, Band{overlay.buttonMenu, 0, 80, 80},
        Band{overlay.buttonHelp, 43, 58, 80}, Band{overlay.answers, 0, 58, 80}}) {
    SCOPED_TRACE(band.button->name());
    int parts = 0;
    for (const auto& child : band.button->children()) {
      // With position 0, rfind is a starts-with test.
      if (child->name().rfind("wordsLanguage", 0) != 0) continue;
      ++parts;
      // A text field's box has a 2-pixel gutter round its text.
      const auto bounds = child->getBounds(band.button.get());
      // With the slack, words on the help button may reach from 40.5 to 60.5.
      EXPECT_GE(bounds.y, band.top - 2.5);
      EXPECT_LE(bounds.y + bounds.height, band.bottom + 2.5);
      EXPECT_GE(bounds.x, 0);
      EXPECT_LE(bounds.x + bounds.width, band.right);
    }
    // Without this count a button that has no words would pass, as the loop checks nothing for it.
    EXPECT_GT(parts, 0) << "the button carries its words";
  }
}

TEST_F(OverlayViewTest, TheTipBadgePulsesOnlyWhileThePlayerHasNoTipCoins) {
  auto overlay = std::make_shared<OverlayView>();
  int coins = 0;
  OverlayView::tipCoins = [&coins] { return coins; };
  runtime().advance(300);
  // The pulse runs between 0.5 and 1: after 0.3 s, sin(1.5) gives about 0.999, and after 0.7 s,
  // sin(3.5) gives about 0.662. The overlay is not on the stage and still gets its frames.
  EXPECT_NEAR(overlay->_bitmap556->alpha(), std::sin(0.3 * 5) * 0.25 + 0.75, 1e-9);
  runtime().advance(400);
  EXPECT_NEAR(overlay->_bitmap556->alpha(), std::sin(0.7 * 5) * 0.25 + 0.75, 1e-9);
  coins = 2;
  runtime().advance(16);
  EXPECT_DOUBLE_EQ(overlay->_bitmap556->alpha(), 1);
  OverlayView::tipCoins = nullptr;
  runtime().advance(16);
  EXPECT_LT(overlay->_bitmap556->alpha(), 1) << "no count known reads 0";
}
