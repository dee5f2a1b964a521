// The menu screens as built: their objects, indexes, lists, start states and the
// members they leave unset.
#include <gtest/gtest.h>

#include "runtime/sdl/HeadlessSdlTest.h"
#include "screens/BonusScreen.h"
#include "screens/CoverScreen.h"
#include "screens/DiamondDoorScreen.h"
#include "screens/DiamondTeaseScreen.h"
#include "screens/FinishScreen.h"
#include "screens/GiftDiamondsScreen.h"
#include "screens/LevelButtonView.h"
#include "screens/LevelSelectScreen.h"
#include "screens/LoadSaveScreen.h"
#include "screens/MoreGamesScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/ScreenTable.h"
#include "screens/WalkthroughVideoScreen.h"
#include "screens/WalkthroughsScreen.h"
#include "util/packageFormats/LibraryPackage.h"

using namespace qg;

namespace {

// Constructs the menu screens headlessly and compares what their constructors leave behind: object
// names, indexes, positions, item names, enabled flags and null members. Tests that only read
// members build a screen bare. Tests that send points through the stage pass the screen the
// package from menuArt() and add it to the stage first, because they need real bounds and a real
// display order. A screen added later lies above the earlier ones, which the click tests rely on.
// One table test covers the object lists of twelve screens; the others pin down what is particular
// to one screen or a pair.
class ScreenDocuments : public HeadlessSdlTest {
 protected:
  // Keeps the order of the list, so comparing the result checks order, duplicates and omissions
  // along with the names.
  static std::vector<std::string> names(const Sprites& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o->name());
    return out;
  }
  static std::vector<int> indexes(const Sprites& objects) {
    std::vector<int> out;
    for (const auto& o : objects) out.push_back(o->index);
    return out;
  }
  // The generated menu art, as the game loads it.
  IPackagePtr menuArt() {
    // Reads the package from the build folder, so the art has to be generated before these tests
    // run.
    auto package = std::make_shared<LibraryPackage>();
    package->load(std::string(QG_BINARY_DIR) + "/Data/" + ScreenTable::PACKAGE_FILE +
                  LibraryPackage::EXTENSION);
    // The load may finish on a later turn, so the runtime gets five turns, 80 ms of its own time,
    // before a screen is built from the package.
    for (int i = 0; i < 5; ++i) runtime().advance(16);
    return package;
  }
};

// One row of the table test. The listed objects are the first ones built, so listed may not exceed
// built.size(): for the cover, 5 of 9 means allObjects stops after playButton_background.
struct Expected {
  // A plain function pointer, so a row can name its screen without building it; the screen is
  // constructed when the loop reaches the row.
  std::shared_ptr<Document> (*make)();
  std::vector<std::string> built;  // every object in creation order
  size_t listed;                   // how many of them allObjects holds
};

// Needs a screen type that derives from Document and can be constructed without a package.
template <class T>
std::shared_ptr<Document> make() {
  return std::make_shared<T>();
}

// A button: the dummy, its background and its caption (or icon).
std::vector<std::string> button(const std::string& name, const char* last = "_caption") {
  // For example, leftButton with "_icon" gives leftButton, leftButton_background and
  // leftButton_icon. Buttons with only two objects, as on the cover, are spelled out in the table
  // instead.
  return {name, name + "_background", name + last};
}
// Flattens one level and keeps the order of the parts, because the result is compared with the
// creation order.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}
std::vector<std::string> diamonds() {
  std::vector<std::string> out;
  for (int n = 1; n <= 15; ++n) out.push_back("diamond" + std::to_string(n));
  return out;
}

// The cover and load/save screens list fewer objects than they build, the options and finish
// screens list none, and the other eight list everything. The walkthroughs row adds up as 1
// background, 9 buttons of 3 objects and 3 slots, which is 31.
TEST_F(ScreenDocuments, EveryScreenBuildsItsObjectsInOrderAndListsTheFirstBatchOnly) {
  const Expected cases[] = {
      {make<CoverScreen>,
       {"background", "optionsButton", "optionsButton_background", "playButton", "playButton_background",
        "bagDollar", "bagDollar_background", "bonusButton", "bonusButton_background"},
       5},
      {make<LevelSelectScreen>,
       {"background", "rightButton", "rightButton_background", "leftButton", "leftButton_background",
        "backButton", "backButton_background", "levelButtonPosition3", "levelButtonPosition2",
        "levelButtonPosition1"},
       10},
      {make<OptionsScreen>,
       {"background", "mainMenuButton", "mainMenuButton_background", "openSound", "Sound_background",
        "openSound_background", "closeSound_background", "openMusic", "Music_background",
        "openMusic_background", "closeMusicMusic_background", "openAnimation", "Animation_background",
        "openAnimation_background", "closeAnimation_background", "feedback", "feedback_background",
        "backButton", "backButton_background"},
       0},
      {make<LoadSaveScreen>,
       {"background", "backButton", "backButton_background", "Reset_bg", "resetButton",
        "resetButton_background", "loadButton", "loadButton_background"},
       3},
      {make<FinishScreen>, {"background", "_finishScreenTJ"}, 0},
      {make<MoreGamesScreen>,
       {"background", "subtitle", "rateNowButton", "rateNowButton_background", "rateNowButton_caption",
        "backButton", "backButton_background", "backButton_caption", "featuredGameButton",
        "featuredGameButton_background", "featuredGameButton_icon", "title"},
       12},
      {make<BonusScreen>,
       join({{"background"},
             button("rateNowButton"),
             button("secretButton"),
             button("backButton"),
             button("walkthroughsButton"),
             button("moreGamesButton")}),
       16},
      {make<WalkthroughsScreen>,
       join({{"background"},
             button("rightButton", "_icon"),
             button("leftButton", "_icon"),
             button("secretRoomButtonSpecial"),
             button("backButton"),
             button("bonusButton"),
             button("moreGamesButton"),
             button("backButtonSpecial"),
             button("bonusButtonSpecial"),
             button("moreGamesButtonSpecial"),
             {"levelButtonPosition3", "levelButtonPosition2", "levelButtonPosition1"}}),
       31},
      {make<WalkthroughVideoScreen>,
       join({{"background"}, button("watchVideoButton"), button("closeButton", "_icon")}), 7},
      {make<DiamondDoorScreen>,
       join({{"background"},
             diamonds(),
             {"openDoor", "door_area", "door", "backButton", "backButton_background"}}),
       21},
      {make<DiamondTeaseScreen>,
       join({{"close"}, diamonds(), {"message", "backButton", "backButton_background"}}), 19},
      {make<GiftDiamondsScreen>, join({{"background"}, button("laterButton"), button("takeButton")}), 7},
  };
  for (const auto& c : cases) {
    auto doc = c.make();
    SCOPED_TRACE(doc->name());
    EXPECT_EQ(names(doc->builtObjects()), c.built);
    // An object outside allObjects still uses up an index: on the cover, bonusButton_background
    // has index 8 although only the first five objects are listed.
    std::vector<int> running(c.built.size());
    for (size_t i = 0; i < running.size(); ++i) running[i] = int(i);
    EXPECT_EQ(indexes(doc->builtObjects()), running) << "indexes count every object";
    // An ASSERT, because the next loop subscripts allObjects up to this count. A mismatch ends the
    // whole test, so the rows after it are not run.
    ASSERT_EQ(doc->allObjects().size(), c.listed);
    for (size_t i = 0; i < c.listed; ++i) EXPECT_EQ(doc->allObjects()[i]->name(), c.built[i]);
    EXPECT_TRUE(doc->sharedSprites().empty());
  }
}

TEST_F(ScreenDocuments, TheCoverHidesItsBonusButtonAndEndsWithTheFixedNoticeLine) {
  CoverScreen cover;
  EXPECT_FALSE(cover.bonusButton->enabled());
  EXPECT_FALSE(cover.bonusButton->visible());
  EXPECT_TRUE(cover.bonusButton_background->enabled()) << "shows as soon as the button does";
  EXPECT_TRUE(cover.bagDollar->enabled());
  ASSERT_TRUE(cover.txt);
  EXPECT_EQ(cover.getChildAt(cover.numChildren() - 1).get(), cover.txt.get()) << "topmost";
  EXPECT_EQ(cover.txt->text(), CoverScreen::NOTICE);
  EXPECT_EQ(cover.txt->x(), 150);
  EXPECT_EQ(cover.txt->y(), 670);
  // These members are declared but get no object, so code that handles the cover has to allow for
  // null here.
  for (const auto& member :
       {cover.title, cover.playButton_caption, cover.moreGamesButton, cover.outNowButton_title})
    EXPECT_FALSE(member);
}

// The slots are created from 3 down to 1 but collected from 1 up to 3, so the collection must not
// be taken for the creation order.
TEST_F(ScreenDocuments, TheLevelSelectListsItsSlotsLeftToRightAndMirrorsTheLeftArrow) {
  LevelSelectScreen screen;
  EXPECT_EQ(
      names(screen.levelButtonPositionCollection),
      (std::vector<std::string>{"levelButtonPosition1", "levelButtonPosition2", "levelButtonPosition3"}));
  // Gathered first so that one comparison checks both position and order: the slots stand 330
  // apart, at 100, 430 and 760.
  std::vector<double> xs;
  for (const auto& slot : screen.levelButtonPositionCollection) {
    xs.push_back(slot->x());
    EXPECT_EQ(slot->y(), 150);
    EXPECT_FALSE(slot->enabled());
  }
  EXPECT_EQ(xs, (std::vector<double>{100, 430, 760}));
  // Slot 2 carries an item name that ends in 3, so a slot has to be told apart by its name() and
  // not by its item name.
  EXPECT_EQ(screen.levelButtonPosition2->_itemName, "LevelSelectScreen_levelButtonPosition3");
  // Both arrows use one picture. A scaleX of -1 flips the left one about its own x, so what lay to
  // the right of that point is drawn to the left of it.
  EXPECT_EQ(screen.leftButton_background->_itemName, screen.rightButton_background->_itemName);
  EXPECT_EQ(screen.leftButton->scaleX(), -1);
  EXPECT_EQ(screen.rightButton->scaleX(), 1);
  EXPECT_FALSE(screen.secretRoomButton);
  EXPECT_FALSE(screen.backButton_caption);
}

TEST_F(ScreenDocuments, AFreshLevelButtonShowsNothingAndListsItsIconsAscending) {
  LevelButtonView view;
  EXPECT_TRUE(view.icons->enabled());
  ASSERT_EQ(view.icons_levelCollection.size(), 16u);
  for (int n = 1; n <= 16; ++n) {
    const auto& icon = view.icons_levelCollection[size_t(n - 1)];
    EXPECT_EQ(icon->name(), "icons_level" + std::to_string(n));
    // The icons are built from 16 down to 1: n = 16 gives index 1 and n = 1 gives index 16, the
    // reverse of the collection's order.
    EXPECT_EQ(icon->index, 17 - n);
    EXPECT_EQ(icon->_itemName, "LevelButtonView_icons_level" + std::to_string(n));
    EXPECT_FALSE(icon->enabled());
  }
  EXPECT_EQ(view.allObjects().size(), 17u);
  EXPECT_EQ(view.allObjects()[1]->name(), "icons_level16");
  EXPECT_FALSE(view.lock->enabled());
  EXPECT_FALSE(view.finished->enabled());
  // As a child of the view and not of icons, the lock does not depend on that container: switching
  // icons off leaves it as it was.
  EXPECT_EQ(view.lock->parent(), &view) << "the marks lie above the icons, outside them";
  EXPECT_FALSE(view.number);
}

// The constructor switches off neither picture of a pair, so a freshly built screen has on and off
// enabled together until other code picks one.
TEST_F(ScreenDocuments, OptionsShowBothPicturesOfEveryToggleAndKeepTheMusicOffPictureUnderItsOwnName) {
  OptionsScreen options;
  for (const auto& picture :
       {options.openSound_background, options.closeSound_background, options.openMusic_background,
        options.closeMusic_background, options.openAnimation_background, options.closeAnimation_background})
    EXPECT_TRUE(picture->enabled()) << picture->name();
  // The member and the object differ in name here. Lookups go by the object's name, so asking for
  // the member's name finds nothing.
  EXPECT_EQ(options.closeMusic_background->name(), "closeMusicMusic_background");
  // The lookup works even though this screen's allObjects is empty.
  EXPECT_EQ(options.object("closeMusicMusic_background"), options.closeMusic_background);
  EXPECT_FALSE(options.object("closeMusic_background"));
  EXPECT_FALSE(options.mainMenuButton_background1);
}

TEST_F(ScreenDocuments, TheLoadSaveBackgroundCatchesClicksThatNoButtonTakes) {
  auto screen = std::make_shared<LoadSaveScreen>(menuArt());
  // A second screen lies underneath, so a click that passed through the upper one would land on
  // something and be noticed.
  auto beneath = std::make_shared<LoadSaveScreen>(menuArt());
  stage().addChild(beneath);
  stage().addChild(screen);
  EXPECT_EQ(stage().hitTest({5, 5}), screen->background.get());
  // These bounds are in stage coordinates, the space hitTest works in. Empty bounds would leave no
  // middle to click, hence the ASSERT.
  auto r = screen->loadButton->getBounds(&stage());
  ASSERT_FALSE(r.isEmpty());
  // The hit is the button itself and not the background child drawn inside it.
  EXPECT_EQ(stage().hitTest({r.x + r.width / 2, r.y + r.height / 2}), screen->loadButton.get());
}

// No language is loaded here, so each text falls back to its key.
TEST_F(ScreenDocuments, MoreGamesShowsTheKeyWhereTheLanguageHasNoLine) {
  MoreGamesScreen screen;
  EXPECT_EQ(screen.title->text(), "mMoreGamesMessage");
  EXPECT_EQ(screen.subtitle->text(), "mMoreGamesSubtitle");
  EXPECT_EQ(screen.featuredGameButton_background->_itemName, "MoreGamesScreen_featuredGameButton_background");
  EXPECT_EQ(screen.featuredGameButton_icon->_itemName, "MoreGamesScreen_featuredGameButton_icon");
  EXPECT_EQ(screen.rateNowButton_background->_itemName, screen.backButton_background->_itemName);
}

TEST_F(ScreenDocuments, TheWalkthroughsTopRowsOverlapAndTheMoreGamesButtonLiesAboveTheBonusButton) {
  auto screen = std::make_shared<WalkthroughsScreen>(menuArt());
  stage().addChild(screen);
  for (const auto& [bonus, more] : {std::pair{screen->bonusButton, screen->moreGamesButton},
                                    std::pair{screen->bonusButtonSpecial, screen->moreGamesButtonSpecial}}) {
    SCOPED_TRACE(bonus->name());
    EXPECT_TRUE(bonus->enabled() && more->enabled()) << "both sets show until the shell hides one";
    // The middle of the lower button is covered by the upper one. Once the upper is off, the same
    // point reaches the lower, which proves the overlap as well as the order.
    auto r = bonus->getBounds(&stage());
    ASSERT_FALSE(r.isEmpty());
    const rt::Point middle{r.x + r.width / 2, r.y + r.height / 2};
    EXPECT_EQ(stage().hitTest(middle), more.get());
    // The new state has to hold at once: no turn of the runtime passes before the next hit test.
    more->changeEnabledState(false, false);
    EXPECT_EQ(stage().hitTest(middle), bonus.get());
  }
  EXPECT_EQ(
      names(screen->levelButtonPositionCollection),
      (std::vector<std::string>{"levelButtonPosition1", "levelButtonPosition2", "levelButtonPosition3"}));
  for (const auto& slot : screen->levelButtonPositionCollection) EXPECT_FALSE(slot->visible());
  EXPECT_EQ(screen->levelButtonPosition2->_itemName, "LevelSelectScreen_levelButtonPosition3");
  EXPECT_EQ(screen->leftButton->scaleX(), 1) << "the arrows have icons of their own";
}

// Together the points fix the rectangle: its left edge lies between 326.5 and 327, its top between
// 104.5 and 105, its right between 781.5 and 782.5 and its bottom between 594.5 and 595.5.
TEST_F(ScreenDocuments, TheDoorAnswersInItsOwnRectangleAboveTheOpenedDoor) {
  auto door = std::make_shared<DiamondDoorScreen>(menuArt());
  stage().addChild(door);
  EXPECT_FALSE(door->openDoor->enabled());
  const auto* inside = door->door.get();
  for (const rt::Point p : {rt::Point{327, 105}, rt::Point{781.5, 594.5}, rt::Point{554, 350}})
    EXPECT_EQ(stage().hitTest(p), inside) << p.x << ", " << p.y;
  // Each point leaves the rectangle over one side only, in the order left, top, right, bottom, so
  // a failure tells which edge moved. What is hit instead does not matter.
  for (const rt::Point p :
       {rt::Point{326.5, 300}, rt::Point{554, 104.5}, rt::Point{782.5, 300}, rt::Point{554, 595.5}})
    EXPECT_NE(stage().hitTest(p), inside) << p.x << ", " << p.y;

  // The opened door lies beneath the closed one. The point (310, 100) is left of 327 and above
  // 105, so there the closed door does not cover it.
  door->openDoor->changeEnabledState(true, false);
  EXPECT_EQ(stage().hitTest({554, 350}), inside) << "the closed door still takes its rectangle";
  EXPECT_EQ(stage().hitTest({310, 100}), door->openDoor.get()) << "where the opened door reaches out of it";
  door->door->changeEnabledState(false, false);
  EXPECT_EQ(stage().hitTest({554, 350}), door->openDoor.get());
}

TEST_F(ScreenDocuments, DiamondsShowNotQuiteOpaqueInIdOrderAtTheSamePlacesOnBothScreens) {
  DiamondDoorScreen door;
  DiamondTeaseScreen tease;
  ASSERT_EQ(door.diamondCollection.size(), 15u);
  ASSERT_EQ(tease.diamondCollection.size(), 15u);
  for (size_t k = 0; k < 15; ++k) {
    SCOPED_TRACE(k);
    const auto& d = door.diamondCollection[k];
    const auto& t = tease.diamondCollection[k];
    EXPECT_EQ(d->name(), "diamond" + std::to_string(k + 1));
    // k = 0 is diamond1 with index 1, because the first object on the screen, its background,
    // takes index 0.
    EXPECT_EQ(d->index, int(k) + 1);
    EXPECT_FALSE(d->enabled() || t->enabled());
    EXPECT_EQ(t->_itemName, d->_itemName);
    EXPECT_EQ(std::pair(t->x(), t->y()), std::pair(d->x(), d->y()));
  }
  EXPECT_EQ(door.diamondCollection.back(), door.diamond15);
  door.diamond1->changeEnabledState(true, false);
  EXPECT_TRUE(door.diamond1->visible());
  // 194/255 is about 0.761. It is compared with a tolerance because the fraction has no exact
  // binary form.
  EXPECT_NEAR(door.diamond1->alpha(), 194.0 / 255, 1e-9);
  EXPECT_FALSE(door.backButton_caption);
  EXPECT_EQ(tease.message->text(), "mDiamondMessage") << "the key where the language has no line";
}

TEST_F(ScreenDocuments, TheTeaseBackdropAndTheGiftShadeTakeTheClicksNoButtonTakes) {
  auto tease = std::make_shared<DiamondTeaseScreen>(menuArt());
  stage().addChild(tease);
  tease->diamond3->changeEnabledState(true, false);
  auto onDiamond = tease->diamond3->getBounds(&stage());
  // Diamonds and message are drawn above close but let clicks pass, so a click on either one
  // reaches close.
  EXPECT_EQ(stage().hitTest({onDiamond.x + 5, onDiamond.y + 5}), tease->close.get());
  EXPECT_EQ(stage().hitTest({568, 594}), tease->close.get()) << "on the message";

  auto gift = std::make_shared<GiftDiamondsScreen>(menuArt());
  stage().addChild(gift);
  EXPECT_NEAR(gift->background->alpha(), 128.0 / 255, 1e-9);
  // The point that reached the tease a moment ago now ends at the gift screen. Being about half
  // transparent, 128/255 or 0.502, does not stop the shade from taking clicks.
  EXPECT_EQ(stage().hitTest({onDiamond.x + 5, onDiamond.y + 5}), gift->background.get());
  auto take = gift->takeButton->getBounds(&stage());
  EXPECT_EQ(stage().hitTest({take.x + 5, take.y + 5}), gift->takeButton.get());
}

}  // namespace
