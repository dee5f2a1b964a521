// The game skin on a real room: layout at the screen sizes the game meets, and hooks
// that can run again without piling pictures, rectangles or listeners.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Configuration.h"
#include "escapes/Actor.h"
#include "escapes/HintMarker.h"
#include "escapes/Inventory.h"
#include "escapes/SceneStack.h"
#include "escapes/objects/OverlayView.h"
#include "game/GameSkin.h"
#include "runtime/Bitmap.h"
#include "support/EngineTest.h"

namespace {

using qg::Configuration;
using qg::GameSkin;

// Counts direct children only. The comparison adds 1 for each child of that name, so a hook that
// adds its picture twice shows as 2.
int countChildren(const rt::DisplayObject& parent, const std::string& name) {
  int n = 0;
  for (const auto& child : parent.children()) n += child->name() == name;
  return n;
}

// Builds the styled room for the tests below and shares ownership of its skin and overlay, so that
// a test can ask the skin about its pulses and finger, or let it go while the room stays.
class GameSkinTest : public EngineTest {
 protected:
  // A test room styled by a new skin, with the overlay the shell adds, on the stage.
  std::shared_ptr<qg::test::TestRoom> styledRoom() {
    auto room = makeRoom(false);
    skin = std::make_shared<GameSkin>();
    room->setSkin(skin);
    overlay = std::make_shared<qg::OverlayView>();
    room->addChild(overlay);
    // The room goes on the stage last, so that one arrival finds the overlay already inside and
    // styles it with the rest.
    stage().addChild(room);
    return room;
  }
  std::shared_ptr<GameSkin> skin;
  std::shared_ptr<qg::OverlayView> overlay;
};

// One screen to try: the first three fields are the settings, the others are what the skin must
// make of them. The two windows are scroll rectangles in the part's own unscaled units, while the
// remaining positions are in the room's coordinates.
struct LayoutCase {
  int width, height;
  bool adBand;
  rt::Rectangle sceneWindow;
  double sceneScale;
  // The scene window's x as a whole number, with the fraction cut off: 88 stays 88 and -0.8889
  // becomes 0.
  int font1X;
  rt::Rectangle inventoryWindow;
  double inventoryX, backY, levelX, answersX, menuX;
  rt::Point actor;
};

// The tolerance of 0.01 covers expected values written with four decimals, such as 1037.7778.
void expectRect(const rt::Rectangle& actual, const rt::Rectangle& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

class GameSkinLayoutTest : public GameSkinTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GameSkinLayoutTest, PlacesTheRoomsPartsForTheScreen) {
  const LayoutCase& c = GetParam();
  // The settings must be in place before styledRoom, because the hooks read them while they lay
  // out the room.
  Configuration::screenWidth = c.width;
  Configuration::screenHeight = c.height;
  Configuration::reserveAdArea = c.adBand;
  auto room = styledRoom();
  // The scale fits a 960 by 640 layout into the screen by the tighter side. 1024x768 gives the
  // smaller of 1.0667 and 1.2, so 16/15; 1280x720 gives the smaller of 1.3333 and 1.125, so 1.125.
  const double s = GameSkin::calculateGeneralScale();

  auto& stack = *room->sceneStack();
  // An assertion that ends the test, because the next line dereferences the rectangle.
  ASSERT_TRUE(stack.scrollRect());
  expectRect(*stack.scrollRect(), c.sceneWindow, "scene window");
  EXPECT_NEAR(stack.scaleX(), c.sceneScale, 1e-9);
  EXPECT_EQ(GameSkin::_game_font1_X, c.font1X);

  auto& inventory = *room->inventory();
  ASSERT_TRUE(inventory.scrollRect());
  expectRect(*inventory.scrollRect(), c.inventoryWindow, "inventory window");
  EXPECT_NEAR(inventory.x(), c.inventoryX, 0.01);
  EXPECT_NEAR(inventory.scaleX(), s, 1e-9);

  EXPECT_NEAR(room->backButton()->x(), 0, 1e-9);
  // The button keeps 109 layout units above the bottom edge: at 1280x720 that is 720 - 109 * 1.125
  // = 597.375. The parts on the right keep their distance from the right edge in the same way, the
  // level badge with 100 units: 1280 - 112.5 = 1167.5.
  EXPECT_NEAR(room->backButton()->y(), c.backY, 0.01);
  EXPECT_NEAR(room->backButton()->scaleX(), s, 1e-9);
  auto badge = room->getChildByName("LevelNumberView");
  EXPECT_NEAR(badge->x(), c.levelX, 0.01);
  EXPECT_NEAR(badge->y(), 2 * s, 1e-9);
  EXPECT_NEAR(overlay->answers->x(), c.answersX, 0.01);
  // The cast drops the fraction, so 976.25 is kept as 976.
  EXPECT_EQ(GameSkin::_game_font2_X, static_cast<int>(c.answersX));
  EXPECT_NEAR(overlay->buttonMenu->x(), c.menuX, 0.01);
  // The help button's x of 10 and the y of 5 below are the same on every screen tried here, while
  // the diamonds' x grows with the scale: 112.5 at 1.125.
  EXPECT_NEAR(overlay->buttonHelp->x(), 10, 1e-9);
  EXPECT_NEAR(overlay->buttonDiamonds->x(), 100 * s, 1e-9);
  for (const auto& button :
       {overlay->buttonDiamonds, overlay->buttonMenu, overlay->buttonHelp, overlay->answers}) {
    EXPECT_EQ(button->y(), 5);
    EXPECT_NEAR(button->scaleX(), s, 1e-9);
  }
  EXPECT_NEAR(room->actor()->x(), c.actor.x, 0.01);
  EXPECT_NEAR(room->actor()->y(), c.actor.y, 0.01);
}

// The scale of the 1024x768 screen, 1024 / 960.
const double k16 = 16.0 / 15;
// The first two rows differ only in the ad band, which changes just the y and the height of both
// windows. The scene window is the screen's width in layout units less 100: 1280 / 1.125 - 100 =
// 1037.7778. Half of what the screen has beyond 960 units is taken off its x: 88 - 177.7778 / 2 =
// -0.8889.
INSTANTIATE_TEST_SUITE_P(Screens, GameSkinLayoutTest,
                         ::testing::Values(LayoutCase{960,
                                                      640,
                                                      true,
                                                      {88, 80, 860, 650},
                                                      1,
                                                      88,
                                                      {-150, 80, 250, 650},
                                                      710,
                                                      531,
                                                      860,
                                                      690,
                                                      781,
                                                      {246, 388}},
                                           LayoutCase{960,
                                                      640,
                                                      false,
                                                      {88, 40, 860, 640},
                                                      1,
                                                      88,
                                                      {-150, 40, 250, 640},
                                                      710,
                                                      531,
                                                      860,
                                                      690,
                                                      781,
                                                      {246, 388}},
                                           LayoutCase{1024,
                                                      768,
                                                      true,
                                                      {88, 0, 860, 770},
                                                      k16,
                                                      88,
                                                      {-150, 0, 250, 770},
                                                      1024 - 250 * k16,
                                                      768 - 109 * k16,
                                                      1024 - 100 * k16,
                                                      1024 - 270 * k16,
                                                      1024 - 179 * k16,
                                                      {1024 - 714 * k16, 768 - 252 * k16}},
                                           LayoutCase{1280,
                                                      720,
                                                      true,
                                                      {-0.8889, 80, 1037.7778, 650},
                                                      1.125,
                                                      0,
                                                      {-150, 80, 250, 650},
                                                      998.75,
                                                      597.375,
                                                      1167.5,
                                                      976.25,
                                                      1078.625,
                                                      {476.75, 436.5}}),
                         [](const auto& info) {
                           const LayoutCase& c = info.param;
                           // GoogleTest wants parameter names that are unique and made of letters,
                           // digits and underscores. The suffix tells the two 960x640 rows apart.
                           return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  (c.adBand ? "WithAdBand" : "WithoutAdBand");
                         });

// The unscaled band is 100 units, and the scaled one is 100 * 16 / 15, about 106.67. With the
// setting off, the sizes and the offset are exactly 0, not merely small, so nothing is shifted for
// a band that is not there.
TEST_F(GameSkinTest, TheAdBandNumbersFollowTheSetting) {
  Configuration::screenWidth = 1024;
  Configuration::screenHeight = 768;
  EXPECT_NEAR(GameSkin::calculateGeneralScale(), 16.0 / 15, 1e-12);
  EXPECT_EQ(GameSkin::adsSizeNoScale(), 100);
  EXPECT_NEAR(GameSkin::calculateAdsSize(), 1600.0 / 15, 1e-9);
  Configuration::reserveAdArea = false;
  EXPECT_EQ(GameSkin::adsSizeNoScale(), 0);
  EXPECT_EQ(GameSkin::calculateAdsSize(), 0);
  EXPECT_EQ(GameSkin::fullScreenWithAdsOffset(1), 0);
}

TEST_F(GameSkinTest, GivesTheRoomsPartsTheirPictures) {
  auto room = styledRoom();
  EXPECT_EQ(countChildren(*room->backButton(), "BackButtonBitmap"), 1);
  EXPECT_TRUE(room->backButton()->buttonMode());
  EXPECT_EQ(countChildren(*room->markerSceneStack, "FocusPointBitmap"), 1);
  auto ring = room->markerSceneStack->getChildByName("FocusPointBitmap");
  // Half the width to the left and half the height up puts the middle of the picture on the
  // marker's origin.
  EXPECT_NEAR(ring->x(), -ring->width() / 2, 1e-9);  // centred on the marker
  EXPECT_NEAR(ring->y(), -ring->height() / 2, 1e-9);

  auto& actor = *room->actor();
  // The dialogue's backdrop bears the same name as the back button's picture, so a search by name
  // has to start from the right parent.
  auto backdrop = actor.background()->getChildAt(0);
  EXPECT_EQ(backdrop->name(), "BackButtonBitmap");
  // The backdrop stands on the lower edge of the actor's area, whatever the height of its picture.
  EXPECT_NEAR(actor.background()->y(), Configuration::actorHeight - backdrop->height(), 1e-9);
  EXPECT_TRUE(actor.background()->mouseEnabled());
  auto portrait = actor.portrait()->getChildByName("ActorPortraitBitmap");
  ASSERT_TRUE(portrait);
  EXPECT_NEAR(actor.portrait()->x() + portrait->width(), Configuration::actorWidth, 1e-9);
  EXPECT_NEAR(actor.portrait()->y() + portrait->height(), Configuration::actorHeight, 1e-9);
  // A picture without a size would pass the two edge checks above, so its width is checked as
  // well.
  EXPECT_GT(portrait->width(), 0);

  auto& text = *actor.dialogText();
  // The line, the cue and the portrait share the box and never cover one another.
  const rt::Rectangle line{text.x(), text.y(), text.boxWidth(), text.boxHeight()};
  const rt::Rectangle box{0, 0, backdrop->width(), backdrop->height()};
  // Both bounds are asked for in the background's coordinates. The finger is scaled and the
  // portrait has another parent, so their own x and y could not be compared with the box.
  const rt::Rectangle cue = skin->finger->getBounds(actor.background().get());
  const rt::Rectangle face = portrait->getBounds(actor.background().get());
  // Edges may touch: a rectangle that fills the box exactly is inside it.
  auto inside = [](const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
  };
  // Two rectangles are apart when one ends before or where the other begins, on at least one axis.
  // Touching edges are no overlap.
  auto apart = [](const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  EXPECT_TRUE(inside(line, box));
  EXPECT_TRUE(inside(cue, box));
  EXPECT_TRUE(apart(line, cue));
  EXPECT_TRUE(apart(line, face));
  EXPECT_TRUE(apart(cue, face));
  EXPECT_TRUE(text.multiline());
  EXPECT_TRUE(text.wordWrap());
  EXPECT_EQ(text.defaultTextFormat().font, "Georgia");
  EXPECT_EQ(text.defaultTextFormat().size, 25);

  EXPECT_EQ(skin->finger->parent(), actor.background().get());
  EXPECT_NEAR(skin->finger->scaleX(), 0.7, 1e-12);
}

TEST_F(GameSkinTest, MarkersAndTheContinueCuePulseFromTheClock) {
  auto room = styledRoom();
  auto& marker = *room->markerSceneStack;
  marker.changeEnabledState(true, false);
  runtime().advance(300);
  // After 300 ms the pulse is sin(1.5) * 0.25 + 0.75, about 0.999. It swings between 0.5 and 1 and
  // depends on the clock alone, which keeps the marker and the finger in step.
  const double expected = std::sin(0.3 * 5) * 0.25 + 0.75;
  EXPECT_NEAR(marker.alpha(), expected, 1e-9);
  EXPECT_NEAR(GameSkin::pulseAlpha(), expected, 1e-9);

  marker.changeEnabledState(false, false);
  // 0.1 lies outside the pulse's range of 0.5 to 1, so a single pulse step on the disabled marker
  // would show.
  marker.setAlpha(0.1);
  runtime().advance(100);
  EXPECT_EQ(marker.alpha(), 0.1);  // a switched-off marker keeps still

  auto& cue = *room->actor()->dialogContinue();
  cue.setVisible(false);
  // The finger takes over the cue's visibility on a frame, not at setVisible, so time has to pass
  // before each check.
  runtime().advance(16);
  EXPECT_FALSE(skin->finger->visible());
  cue.setVisible(true);
  runtime().advance(16);
  EXPECT_TRUE(skin->finger->visible());
  EXPECT_NEAR(skin->finger->alpha(), GameSkin::pulseAlpha(), 1e-9);
}

TEST_F(GameSkinTest, HooksRunAgainReplaceInsteadOfPiling) {
  auto room = styledRoom();
  const size_t pulses = skin->pulseCount();
  EXPECT_EQ(pulses, 2u);  // the back button's marker and the finger
  auto& marker = *room->markerSceneStack;
  // Five switches, on and off in turn, end with the marker enabled.
  for (int press = 0; press < 5; ++press) marker.setEnabled(press % 2 == 0);  // placed anew each time
  room->inventory()->addItem(room->items->key, false);
  auto* slot = room->items->key->parent();
  // The slot's name is checked before the pointer is cast to a Sprite further down.
  ASSERT_EQ(slot->name(), "#item");
  skin->refresh();
  skin->refresh();
  stage().addChild(room);  // added again: the whole room is styled once more

  EXPECT_EQ(countChildren(marker, "FocusPointBitmap"), 1);
  EXPECT_EQ(countChildren(*room->backButton(), "BackButtonBitmap"), 1);
  EXPECT_EQ(countChildren(*room->actor()->background(), "BackButtonBitmap"), 1);
  EXPECT_EQ(countChildren(*room->actor()->portrait(), "ActorPortraitBitmap"), 1);
  // The styling has run several times by now. A pulse registered anew on each run would have
  // raised the count above 2.
  EXPECT_EQ(skin->pulseCount(), pulses);
  const auto& fills = static_cast<rt::Sprite*>(slot)->graphics().fills();
  // The slot's hook has to replace its rectangle. Drawing over the old one would leave one more
  // fill after each run.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].color, 0x44FFFFu);
  // The fill cannot be seen, but it still gives the slot an area that takes clicks, as the next
  // test shows.
  EXPECT_EQ(fills[0].alpha, 0);
  EXPECT_EQ(fills[0].rect.width, Configuration::itemWidth);
  EXPECT_EQ(fills[0].rect.height, Configuration::itemHeight);
}

TEST_F(GameSkinTest, ASlotTakesClicksOverItsWholeRectangle) {
  auto room = styledRoom();
  auto& inventory = *room->inventory();
  inventory.addItem(room->items->key, false);
  // The first slot's lower right corner, in stage coordinates.
  auto* slot = room->items->key->parent();
  // One unit inside the far corner is still within the rectangle. The point goes through
  // localToGlobal because the inventory is moved, scaled and scrolled on the stage.
  const rt::Point corner =
      slot->localToGlobal({Configuration::itemWidth - 1.0, Configuration::itemHeight - 1.0});
  // The click lands on the slot's rectangle, yet the object returned is the item in it, not the
  // slot.
  EXPECT_EQ(stage().mouseUp(corner.x, corner.y), room->items->key.get());
}

TEST_F(GameSkinTest, ASkinGoneTakesItsPulsesWithIt) {
  auto room = styledRoom();
  // The room lets go of the skin first, so that the reset below drops the last reference and the
  // skin is destroyed here. The marker outlives it and must keep no frame listener that leads back
  // to it.
  room->setSkin(nullptr);
  skin.reset();
  EXPECT_FALSE(room->markerSceneStack->hasEventListener(rt::EventType::ENTER_FRAME));
}

}  // namespace
