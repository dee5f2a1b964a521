/*
 * Checks which games are picked from a list for the menus, and which pictures, titles and links
 * their icons carry. A test writes a list into the installed folder, sometimes adds picture files
 * there or in the cache, asks the manager for icons and lets the loads settle before it looks. The
 * outcome depends on the list's API version, the current platform, the random source and the
 * manager's _gameId, so tests set these before they ask. The last test goes through a real sync to
 * show that a cached list is preferred to the installed one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "MoreGamesFixture.h"

namespace qg::test {
namespace {

class GameIconPicksTest : public MoreGamesTest {
 protected:
  void SetUp() override {
    MoreGamesTest::SetUp();
    // Version 2 lists keep their picks per platform, so the platform decides which pick list is
    // read; here it is the one ending in _GooglePlay.
    Platform::swapPlatform(Platform::GOOGLE_PLAY);
  }
  // Later calls overwrite the list, and the tests that loop over several lists rely on the manager
  // reading it again at each request.
  void install(const std::string& xml) { rt::Files::writeText(installed() + "/Games.xml", xml); }
  // A version-2 entry whose title text is its id and whose store link names it.
  static std::string entry(const std::string& id) {
    return "<Game Id=\"" + id + "\"><Icon link=\"i\"/><Title text=\"" + id +
           "\"/><GooglePlay link=\"https://store.example/" + id + "\"/></Game>";
  }
  static std::string pickList(const std::string& name, const std::vector<std::string>& ids) {
    std::string xml = "<" + name + ">";
    for (const auto& id : ids) xml += "<Game>" + id + "</Game>";
    return xml + "</" + name + ">";
  }
  // An empty optional means the callback never came, which differs from a callback with no icons.
  // The callback writes to a local by reference, so the loads must settle before the function
  // returns.
  std::optional<std::vector<GameIconPtr>> more(int quantity) {
    std::optional<std::vector<GameIconPtr>> got;
    manager().getMoreGamesIcons([&](const std::vector<GameIconPtr>& icons) { got = icons; }, quantity);
    settle();
    return got;
  }
  std::optional<GameIconPtr> featured() {
    std::optional<GameIconPtr> got;
    manager().getFeaturedGameIcon([&](const GameIconPtr& icon) { got = icon; });
    settle();
    return got;
  }
  // A set ignores the random order, and a game picked twice shows up as a missing title.
  static std::set<std::string> titles(const std::vector<GameIconPtr>& icons) {
    std::set<std::string> out;
    for (const auto& icon : icons) out.insert(icon->titleText);
    return out;
  }
};

TEST_F(GameIconPicksTest, TheOwnGameIsLeftOutOnceAndNoCandidateComesTwice) {
  install(listXml("1", "2",
                  "<Games>" + entry("quelmgate2") + entry("a") + entry("b") + "</Games>" +
                      pickList("MoreGames_GooglePlay", {"quelmgate2", "a", "b"})));
  // The values cover the start, the middle and nearly the end of the random range, where a wrong
  // index would step outside the candidates or repeat one.
  for (double r : {0.0, 0.5, 0.999}) {
    runtime().setRandom([r] { return r; });
    manager()._gameId = "quelmgate2";
    // Three games are listed and one is the own game, so asking for two must bring exactly the
    // other two.
    auto icons = more(2);
    ASSERT_TRUE(icons) << r;
    EXPECT_EQ(titles(*icons), (std::set<std::string>{"a", "b"})) << r;
    EXPECT_TRUE((*icons)[0]->link.starts_with("https://store.example/")) << r;
  }
  manager()._gameId.reset();  // before any sync nothing is left out
  auto icons = more(3);
  ASSERT_TRUE(icons);
  EXPECT_EQ(titles(*icons), (std::set<std::string>{"quelmgate2", "a", "b"}));
}

TEST_F(GameIconPicksTest, TooFewCandidatesAreFilledWithPlaceholders) {
  struct Case {
    std::string what;
    std::string lists;
    int quantity;
    size_t placeholders;
  };
  // The result always has the size asked for: one candidate for three places leaves 3 - 1 = 2
  // placeholders. A blank pick is no candidate, and a list for another platform counts as no list.
  const Case cases[] = {
      {"one candidate", pickList("MoreGames_GooglePlay", {"a"}), 3, 2},
      {"empty pick list", pickList("MoreGames_GooglePlay", {}), 2, 2},
      {"no pick list", "", 2, 2},
      {"a Game without text", pickList("MoreGames_GooglePlay", {"", " "}), 1, 1},
      {"another platform's list", pickList("MoreGames_Amazon", {"a"}), 1, 1},
  };
  for (const auto& c : cases) {
    install(listXml("1", "2", "<Games>" + entry("a") + "</Games>" + c.lists));
    auto icons = more(c.quantity);
    ASSERT_TRUE(icons) << c.what;
    ASSERT_EQ(icons->size(), size_t(c.quantity)) << c.what;
    auto count =
        std::count_if(icons->begin(), icons->end(), [](const GameIconPtr& i) { return i->isPlaceholder(); });
    EXPECT_EQ(size_t(count), c.placeholders) << c.what;
  }
  const GameIcon placeholder;
  EXPECT_EQ(placeholder.link, "#");
  EXPECT_EQ(placeholder.titleText, " ");
  EXPECT_EQ(placeholder.title->bitmapData()->width(), 300);
  EXPECT_EQ(placeholder.icon->bitmapData()->height(), 256);
  EXPECT_EQ(placeholder.icon->bitmapData()->getPixel32(10, 10), 0xFFFFFFFFu);
}

TEST_F(GameIconPicksTest, PlaceholdersCallBackDuringTheCallAndAQuantityOfZeroNever) {
  install(listXml("1", "2", "<Games/>"));
  int calls = 0;
  size_t size = 0;
  manager().getMoreGamesIcons([&](const std::vector<GameIconPtr>& icons) { ++calls, size = icons.size(); });
  // Checked without settling first: with nothing to load, the callback must already have come. The
  // size of 2 below is the default quantity.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(size, 2u);
  manager().getMoreGamesIcons([&](const std::vector<GameIconPtr>&) { ++calls; }, 0);
  // Settling gives a late callback the chance to arrive, so an unchanged count really means none.
  settle();
  EXPECT_EQ(calls, 1);
}

TEST_F(GameIconPicksTest, IconsComeFromTheCacheFirstAndABrokenOneKeepsTheDefault) {
  install(listXml("1", "2",
                  "<Games>" + entry("a") + entry("b") + entry("c") + "</Games>" +
                      pickList("MoreGames_GooglePlay", {"a", "b", "c"})));
  // The two widths tell the sources apart: 7 is the installed picture, 9 the cached one.
  rt::Files::writeText(installed() + "/a/Icon.jpg", png(7));
  rt::Files::writeText(cache() + "/a/Icon.jpg", png(9));
  rt::Files::writeText(installed() + "/b/Icon.jpg", "not a picture");
  auto icons = more(3);
  ASSERT_TRUE(icons);
  std::map<std::string, GameIconPtr> byId;
  for (const auto& icon : *icons) byId[icon->titleText] = icon;
  EXPECT_EQ(byId["a"]->icon->bitmapData()->width(), 9);
  EXPECT_TRUE(byId["a"]->icon->smoothing());
  EXPECT_EQ(byId["b"]->icon->bitmapData()->width(), 256) << "an undecodable icon completes with the default";
  EXPECT_EQ(byId["c"]->icon->bitmapData()->width(), 256);
  // Icons are listed in the order they finish, not the order they were picked, which is why titles
  // are mapped to icons above.
  EXPECT_EQ((*icons)[0]->titleText, "c") << "a record without a file completes first";
  byId["a"]->scaleIconForCoverScreen();
  EXPECT_EQ(byId["a"]->icon->width(), 180);
}

// A valid picture far larger than any menu shows costs the memory of room art for
// nothing: its header alone refuses it, and the default stays.
TEST_F(GameIconPicksTest, AMenuPictureLargerThanTheMenusShowKeepsTheDefault) {
  install(listXml(
      "1", "2",
      "<Games>" + entry("a") + entry("b") + "</Games>" + pickList("MoreGames_GooglePlay", {"a", "b"})));
  // Integer division rounds down, so one more column always passes the limit: for a limit of 10,
  // 10 / 4 + 1 = 3 columns of 4 rows make 12 pixels. The other picture has 1024 * 4 = 4096 pixels
  // and must stay under the limit.
  const int tooWide = int(GameIconManager::MAX_MENU_PICTURE_PIXELS / 4) + 1;  // png() is 4 high
  rt::Files::writeText(cache() + "/a/Icon.jpg", png(tooWide));
  rt::Files::writeText(cache() + "/b/Icon.jpg", png(1024));
  auto icons = more(2);
  ASSERT_TRUE(icons);
  std::map<std::string, GameIconPtr> byId;
  for (const auto& icon : *icons) byId[icon->titleText] = icon;
  EXPECT_EQ(byId["a"]->icon->bitmapData()->width(), 256);
  EXPECT_EQ(byId["b"]->icon->bitmapData()->width(), 1024);
  EXPECT_TRUE(rt::Log::contains("/a/Icon.jpg is refused"));
}

TEST_F(GameIconPicksTest, TheFeaturedGameBringsItsTitlePictureUnderEveryApiVersion) {
  install(listXml(
      "1", "2",
      "<Games>" + entry("quelmgate2") + "</Games>" + pickList("FeaturedGames_GooglePlay", {"quelmgate2"})));
  manager()._gameId = "quelmgate2";
  rt::Files::writeText(installed() + "/quelmgate2/Title.png", png(11));
  auto icon = featured();
  ASSERT_TRUE(icon) << "the own game can be featured";
  EXPECT_EQ((*icon)->titleText, "quelmgate2");
  EXPECT_EQ((*icon)->title->bitmapData()->width(), 11);
  // The same file is overwritten between two requests, so the second must read it from disk again
  // rather than reuse the first picture.
  rt::Files::writeText(installed() + "/quelmgate2/Title.png", "broken");
  icon = featured();
  ASSERT_TRUE(icon) << "an undecodable title still calls back";
  EXPECT_EQ((*icon)->title->bitmapData()->width(), 300);
}

TEST_F(GameIconPicksTest, WithoutFeaturedGamesThereIsNoCallBack) {
  // In turn: an empty pick list, none at all, one for another platform, and a version 1 list whose
  // picks carry a platform ending that version 1 does not look for.
  const std::string lists[] = {
      listXml("1", "2", pickList("FeaturedGames_GooglePlay", {})),
      listXml("1", "2", ""),
      listXml("1", "2", pickList("FeaturedGames_AppStore", {"a"})),
      listXml("1", "", pickList("FeaturedGames_GooglePlay", {"a"})),
  };
  for (const auto& xml : lists) {
    install(xml);
    EXPECT_FALSE(featured()) << xml;
  }
}

TEST_F(GameIconPicksTest, VersionOneListsServeEveryPlatformWithoutTitleTexts) {
  install(listXml(
      "1", "",
      "<Games>" + entry("a") + "</Games>" + pickList("MoreGames", {"a"}) + pickList("FeaturedGames", {"a"})));
  for (const char* platform : {Platform::GOOGLE_PLAY, Platform::TEST}) {
    Platform::swapPlatform(platform);
    auto icons = more(2);
    ASSERT_TRUE(icons);
    // The entry does have a title text, but version 1 ignores it. The second icon is a placeholder
    // and shows the same single space.
    for (const auto& icon : *icons) EXPECT_EQ(icon->titleText, " ") << platform;
    auto icon = featured();
    ASSERT_TRUE(icon) << platform;
    EXPECT_EQ((*icon)->titleText, " ");
  }
  // The loop ends on the test platform, and both this check and the next one depend on that.
  EXPECT_EQ((*featured())->link, "#") << "no store on the test platform";
  // Version 2 on a platform without stores offers nothing.
  install(listXml("1", "2", "<Games>" + entry("a") + "</Games>" + pickList("MoreGames_GooglePlay", {"a"})));
  EXPECT_TRUE((*more(1))[0]->isPlaceholder());
}

TEST_F(GameIconPicksTest, StoreLinksAreCheckedAndOnlyWebLinksOpen) {
  // The first link holds a space, and "nowhere" is picked without having an entry. Both still fill
  // their place as real icons with an empty link, unlike a placeholder with its "#".
  install(listXml(
      "1", "2",
      "<Games><Game Id=\"bad\"><Title text=\"bad\"/><GooglePlay link=\"https://x.example/a b\"/></Game>"
      "</Games>" +
          pickList("MoreGames_GooglePlay", {"bad", "nowhere"})));
  auto icons = more(2);
  ASSERT_TRUE(icons);
  for (const auto& icon : *icons) {
    EXPECT_EQ(icon->link, "") << icon->titleText;
    EXPECT_FALSE(icon->isPlaceholder());
  }
  // A cast to a reference throws if the desktop is of another type, so the test cannot go on with
  // a wrong one.
  auto& desktop = dynamic_cast<rt::HeadlessDesktop&>(runtime().desktop());
  GameIcon icon;
  for (const std::string link :
       {"#", "", "javascript:alert(1)", "market://details?id=x", "file:///etc/passwd"}) {
    icon.link = link;
    icon.openLink();
  }
  EXPECT_TRUE(desktop.openedUrls.empty());
  // A web link must still open, or an openLink that does nothing would pass the check above.
  icon.link = "https://store.example/game";
  icon.openLink();
  EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://store.example/game"});
}

TEST_F(GameIconPicksTest, ASyncedListIsPickedFromTheCache) {
  // The installed list features nothing, so a callback can only come from the synced one.
  install(listXml("1", "2", pickList("FeaturedGames_GooglePlay", {})));
  serveList(listXml("2", "2",
                    "<Games><Game Id=\"z\"><Icon link=\"z.png\"/><Title text=\"Zed\"/></Game></Games>" +
                        pickList("FeaturedGames_GooglePlay", {"z"})));
  serve("z.png", png(5));
  runSync();
  auto icon = featured();
  ASSERT_TRUE(icon);
  EXPECT_EQ((*icon)->titleText, "Zed");
  EXPECT_EQ((*icon)->icon->bitmapData()->width(), 5);
}

}  // namespace
}  // namespace qg::test
