/*
 * Runs the sync of the game list against a local server and checks what reaches the cache folder,
 * after two plain tests of the list parser. A test serves a list and its pictures, runs the sync,
 * then looks at the requests made, the events raised and the files on disk. The cached fixture
 * first completes one sync, keeps a snapshot of the cache and then serves a newer list, so its
 * tests change one thing and compare with the snapshot. Pictures gather in a folder beside the
 * cache, named with ".incoming", before they replace the old ones, and many tests check that it is
 * gone afterwards.
 */
#include <gtest/gtest.h>

#include "MoreGamesFixture.h"
#include "moreGames/MoreGamesXml.h"
#include "util/FileUtility.h"

namespace qg::test {
namespace {

// Versions compare character by character, not as numbers: "10" is not newer than "9" because '1'
// sorts before '9', while "20" beats "2" because a prefix sorts first. Equal texts are not newer,
// and an empty version loses to every other text.
TEST(MoreGamesXmlTest, VersionsCompareAsTextAndTheApiVersionIsCut) {
  struct VersionCase {
    std::string newer, older;
    bool taken;
  };
  const VersionCase versions[] = {
      {"10", "9", false},     {"9", "10", true},        {"3", "3", false},
      {"1", "", true},        {"", "", false},          {"", "1", false},
      {"1.10", "1.9", false}, {"2025b", "2025a", true}, {"20", "2", true},
  };
  for (const auto& c : versions)
    EXPECT_EQ(MoreGamesXml::isNewerVersion(c.newer, c.older), c.taken) << c.newer << " over " << c.older;

  struct ApiCase {
    std::string element;
    int api;
  };
  // A missing element counts as 1, but one that is present without a number counts as 0. Fractions
  // are cut toward zero, so -1.5 gives -1, where rounding down would give -2.
  const ApiCase apis[] = {
      {"", 1},
      {"<APIVersion>2</APIVersion>", 2},
      {"<APIVersion> 3 </APIVersion>", 3},
      {"<APIVersion>2.9</APIVersion>", 2},
      {"<APIVersion>-1.5</APIVersion>", -1},
      {"<APIVersion>two</APIVersion>", 0},
      {"<APIVersion></APIVersion>", 0},
  };
  for (const auto& c : apis) {
    auto list = MoreGamesXml::parse("<L>" + c.element + "</L>", "a test list");
    ASSERT_TRUE(list) << c.element;
    EXPECT_EQ(MoreGamesXml::apiVersion(*list), c.api) << c.element;
  }
}

TEST(MoreGamesXmlTest, HostileDocumentsAreRefused) {
  // The tags balance, so the text is well formed and its 40 levels are the one reason left to
  // refuse it.
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "<a>";
  for (int i = 0; i < 40; ++i) deep += "</a>";
  // The entity case would expand to just 8 * 10 = 80 characters, so it must be refused for its
  // declarations and not for its length. The long case is well formed and passes the cap by the
  // seven characters of its two tags.
  const std::pair<std::string, std::string> cases[] = {
      {"entity bomb",
       "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
       "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
       "<l><Version>&b;</Version></l>"},
      {"external entity", "<!DOCTYPE l [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><l>&x;</l>"},
      {"too long", "<l>" + std::string(MoreGamesXml::MAX_BYTES, ' ') + "</l>"},
      {"too deep", deep},
      {"not XML", "<html><body>502 Bad Gateway"},
      {"empty", ""},
  };
  for (const auto& [what, text] : cases) EXPECT_FALSE(MoreGamesXml::parse(text, what)) << what;
  // A plain nested list must still pass, or a parser that refuses everything would satisfy the
  // loop above.
  EXPECT_TRUE(MoreGamesXml::parse("<l><a><b/></a></l>", "a fine list"));
}

TEST_F(MoreGamesTest, SyncBeforeInitThrows) {
  GameIconManager fresh;
  // EXPECT_THROW checks only the type. The inner catch checks the message and throws again so that
  // the outer check still sees the exception.
  EXPECT_THROW(
      {
        try {
          fresh.sync(url(), "quelmgate2");
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "Call init before sync!");
          throw;
        }
      },
      std::logic_error);
}

TEST_F(MoreGamesTest, FirstSyncSavesPicturesAndTheListWrittenAnew) {
  serveList(listXml(
      "5", "", "<!-- fresh --><Games>" + gameXml("alpha", "alpha/title.png") + gameXml("beta") + "</Games>"));
  serve("alpha/icon.jpg", "ICON-A");
  serve("alpha/title.png", "TITLE-A");
  serve("beta/icon.jpg", "ICON-B");
  runSync();
  // The order is part of the check: the list comes first, then game by game the icon before the
  // title. Beta names no title, so none is asked for.
  EXPECT_EQ(server.requests(), (std::vector<std::string>{"/icons/Games.xml", "/icons/alpha/icon.jpg",
                                                         "/icons/alpha/title.png", "/icons/beta/icon.jpg"}));
  EXPECT_EQ(syncEvents, 1);
  EXPECT_EQ(read(cache() + "/alpha/Icon.jpg"), "ICON-A");
  EXPECT_EQ(read(cache() + "/alpha/Title.png"), "TITLE-A");
  EXPECT_EQ(read(cache() + "/beta/Icon.jpg"), "ICON-B");
  EXPECT_FALSE(rt::Files::exists(cache() + "/beta/Title.png"));
  std::string saved = read(cache() + "/Games.xml");
  // Parsing the saved text and writing it again must give the same text, which holds if the file
  // came from toText itself.
  EXPECT_EQ(saved, MoreGamesXml::toText(*MoreGamesXml::parse(saved, "saved")));
  EXPECT_EQ(saved.find("fresh"), std::string::npos) << "the parsed list is written, not the bytes received";
  EXPECT_NE(saved.find("beta"), std::string::npos);
  EXPECT_FALSE(rt::Files::exists(cache() + ".incoming"));
  EXPECT_TRUE(rt::Log::contains("Saving complete!"));
}

TEST_F(MoreGamesTest, TitlePicturesAreFetchedOnlyUnderApiVersionOne) {
  serveList(listXml("5", "2", "<Games>" + gameXml("alpha", "alpha/title.png") + "</Games>"));
  serve("alpha/icon.jpg", "ICON-A");
  runSync();
  EXPECT_EQ(server.requests(), (std::vector<std::string>{"/icons/Games.xml", "/icons/alpha/icon.jpg"}));
  EXPECT_EQ(syncEvents, 1);
  EXPECT_FALSE(rt::Files::exists(cache() + "/alpha/Title.png"));
}

// Starts each test with a filled cache at version 1 and a complete version 2 waiting on the
// server.
class MoreGamesCachedTest : public MoreGamesTest {
 protected:
  void SetUp() override {
    MoreGamesTest::SetUp();
    serveList(
        listXml("1", "", "<Games>" + gameXml("alpha", "alpha/title.png") + gameXml("beta") + "</Games>"));
    serve("alpha/icon.jpg", "OLD-A");
    serve("alpha/title.png", "OLD-TA");
    serve("beta/icon.jpg", "OLD-B");
    runSync();
    ASSERT_EQ(syncEvents, 1);
    // Written after the sync, so no list names this folder. It has to exist before the snapshot,
    // since tests compare the whole cache with it.
    rt::Files::writeText(cache() + "/unlisted/Icon.jpg", "UNLISTED");
    before = snapshot(cache());
    // The counter and the request log start again here, so tests count only what their own syncs
    // do.
    syncEvents = 0;
    server.clearRequests();
    // The next list drops alpha, keeps beta and adds gamma.
    serveList(
        listXml("2", "", "<Games>" + gameXml("beta") + gameXml("gamma", "gamma/title.png") + "</Games>"));
    serve("beta/icon.jpg", "NEW-B");
    serve("gamma/icon.jpg", "NEW-G");
    serve("gamma/title.png", "NEW-TG");
  }
  std::map<std::string, std::string> before;
};

TEST_F(MoreGamesCachedTest, ANewerListReplacesTheGamesOfTheOldOne) {
  runSync();
  EXPECT_EQ(syncEvents, 1);
  auto after = snapshot(cache());
  // Absence is tested with count, because operator[] would insert an empty entry for a missing
  // file.
  EXPECT_EQ(after.count("alpha/Icon.jpg"), 0u) << "a dropped game loses its folder";
  EXPECT_EQ(after["beta/Icon.jpg"], "NEW-B");
  EXPECT_EQ(after["gamma/Icon.jpg"], "NEW-G");
  EXPECT_EQ(after["gamma/Title.png"], "NEW-TG");
  EXPECT_EQ(after["unlisted/Icon.jpg"], "UNLISTED") << "folders the old list does not name stay";
  EXPECT_TRUE(rt::Log::contains("Removed contents of alpha directory."));
}

TEST_F(MoreGamesCachedTest, AnEqualOrOlderListChangesNothing) {
  // None of these sorts after the cached "1". "09" is the telling one: nine is more than one as a
  // number, but '0' sorts before '1'.
  for (const std::string version : {"1", "0", "", "09"}) {
    serveList(listXml(version, "", "<Games>" + gameXml("beta") + "</Games>"));
    rt::Log::clearCaptured();
    runSync();
    EXPECT_TRUE(rt::Log::contains("XML is up to date.")) << version;
    EXPECT_EQ(snapshot(cache()), before) << version;
  }
  EXPECT_EQ(syncEvents, 0);
  EXPECT_EQ(server.requests(), std::vector<std::string>(4, "/icons/Games.xml"));
}

TEST_F(MoreGamesCachedTest, AFailureBeforeTheOldCacheGoesKeepsItWhole) {
  struct Case {
    std::string what;
    std::function<void()> inject;
  };
  // Each case breaks the sync at a later point, from fetching the list to writing its last
  // picture. The disk faults match on the end of the path without the cache folder's name, so they
  // already strike when the picture is written to the staging folder.
  const Case cases[] = {
      {"list missing", [this] { server.remove("/icons/Games.xml"); }},
      {"list not XML", [this] { serveList("<Icons><Version>2</Version>"); }},
      {"list too long", [this] { serveList(listXml("2", "", std::string(MoreGamesXml::MAX_BYTES, ' '))); }},
      {"first picture missing", [this] { server.remove("/icons/beta/icon.jpg"); }},
      {"last picture missing", [this] { server.remove("/icons/gamma/title.png"); }},
      {"picture too large",
       [this] { serve("gamma/icon.jpg", std::string(GameIconManager::MAX_PICTURE_BYTES + 1, 'x')); }},
      {"first write refused",
       [this] { manager().diskFault = [](const std::string& p) { return p.ends_with("beta/Icon.jpg"); }; }},
      {"last write refused",
       [this] { manager().diskFault = [](const std::string& p) { return p.ends_with("gamma/Title.png"); }; }},
  };
  for (const auto& c : cases) {
    // Every case needs a fresh cache, server and manager state, so the fixture is rebuilt inside
    // the loop. The framework also calls SetUp before the body and TearDown after it, so both must
    // bear two calls in a row.
    SetUp();
    c.inject();
    runSync();
    EXPECT_EQ(syncEvents, 0) << c.what;
    EXPECT_EQ(snapshot(cache()), before) << c.what;
    EXPECT_FALSE(rt::Files::exists(cache() + ".incoming")) << c.what;
    TearDown();
  }
}

TEST_F(MoreGamesCachedTest, AFailureOnceTheOldCacheGoesRaisesNoEventAndTheNextSyncMendsIt) {
  // These endings include the cache folder's own name. A path under "IconsForOtherGames.incoming"
  // does not match them, so staging succeeds and the fault strikes only when the old cache is
  // being replaced.
  const std::pair<std::string, std::string> faults[] = {
      {"removing a folder", "IconsForOtherGames/alpha"},
      {"removing the old list", "IconsForOtherGames/Games.xml"},
      {"moving a picture in", "IconsForOtherGames/gamma/Icon.jpg"},
  };
  for (const auto& [what, suffix] : faults) {
    SetUp();
    manager().diskFault = [suffix](const std::string& p) { return p.ends_with(suffix); };
    runSync();
    EXPECT_EQ(syncEvents, 0) << what;
    // With the fault lifted, a second sync must find its way from the half replaced cache to the
    // full new list. The count of 1 below shows that only this run raised the event.
    manager().diskFault = nullptr;
    runSync();
    EXPECT_EQ(syncEvents, 1) << what;
    EXPECT_EQ(read(cache() + "/gamma/Title.png"), "NEW-TG") << what;
    EXPECT_EQ(MoreGamesXml::version(*manager().getIconsXML()), "2") << what;
    TearDown();
  }
}

TEST_F(MoreGamesCachedTest, AnEmptyNewerListReplacesTheOldOne) {
  serveList(listXml("2", "", "<Games/>"));
  runSync();
  EXPECT_EQ(syncEvents, 1);
  EXPECT_EQ(server.requests(), std::vector<std::string>{"/icons/Games.xml"});
  auto after = snapshot(cache());
  EXPECT_EQ(after.size(), 2u);  // the new list and the unlisted folder's picture
  EXPECT_EQ(after["unlisted/Icon.jpg"], "UNLISTED");
}

TEST_F(MoreGamesCachedTest, HostileListsAreRefusedBeforeAnyPictureIsFetched) {
  // An id becomes a folder name in the cache, so it must be one plain name. Ids that differ only
  // in case would share a folder on some file systems, and one equal to the list's file name would
  // clash with the list itself. Line feed and tab are written as character references because XML
  // turns the raw characters into spaces inside an attribute.
  const std::pair<std::string, std::string> games[] = {
      {"parent id", gameXml("..")},
      {"dot id", gameXml(".")},
      {"empty id", gameXml("")},
      {"slash id", "<Game Id=\"a/b\"><Icon link=\"x.jpg\"/></Game>"},
      {"backslash id", "<Game Id=\"a\\b\"><Icon link=\"x.jpg\"/></Game>"},
      {"space in link", "<Game Id=\"a\"><Icon link=\"x .jpg\"/></Game>"},
      {"line feed in link", "<Game Id=\"a\"><Icon link=\"x&#10;.jpg\"/></Game>"},
      {"no icon link", "<Game Id=\"a\"/>"},
      {"bad title link", "<Game Id=\"a\"><Icon link=\"x.jpg\"/><Title link=\"t&#9;.png\"/></Game>"},
      // A list that would fail only once the old one is gone.
      {"duplicate id", gameXml("beta")},
      {"duplicate id in other case", gameXml("BETA")},
      {"the list's own file name", gameXml("Games.xml")},
      {"the list's name in other case", gameXml("games.XML")},
      {"too many games",
       [] {
         // Beta already stands in the list, so MAX_GAMES more make it one too long.
         std::string many;
         for (size_t i = 0; i < GameIconManager::MAX_GAMES; ++i) many += gameXml("g" + std::to_string(i));
         return many;
       }()},
  };
  for (const auto& [what, game] : games) {
    // The good beta entry comes first, so a request for its icon would show that fetching began
    // before the whole list was checked.
    serveList(listXml("2", "", "<Games>" + gameXml("beta") + game + "</Games>"));
    server.clearRequests();
    runSync();
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/icons/Games.xml"}) << what;
    EXPECT_EQ(snapshot(cache()), before) << what;
  }
  serveList("<!DOCTYPE l [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><l><Version>&b;</Version></l>");
  runSync();
  EXPECT_EQ(snapshot(cache()), before);
  EXPECT_EQ(syncEvents, 0);
}

TEST_F(MoreGamesCachedTest, RemovalStaysInsideTheCacheFolderAndFollowsNoLink) {
  // The cached list now names a game whose folder is a link out of the cache, and
  // ids that lead outside it.
  ScratchFolder outside;
  rt::Files::writeText(outside / "keep/precious.txt", "mine");
  // The real folder has to go first, since a link cannot be created under a name in use.
  rt::Files::removeAll(cache() + "/alpha");
  std::filesystem::create_directory_symlink(outside / "keep", cache() + "/alpha");
  // The old list is read back from disk when its games are removed, so its ids need the same care
  // as those from the server. ".." and "../storage" would lead out of the cache.
  rt::Files::writeText(
      cache() + "/Games.xml",
      listXml("1", "", "<Games>" + gameXml("alpha") + gameXml("..") + gameXml("../storage") + "</Games>"));
  runSync();
  EXPECT_EQ(syncEvents, 1);
  // Deleting through the link would take this file along; only the link itself may go.
  EXPECT_EQ(read(outside / "keep/precious.txt"), "mine");
  EXPECT_FALSE(std::filesystem::is_symlink(cache() + "/alpha"));
  EXPECT_TRUE(rt::Files::exists(cache() + "/gamma/Icon.jpg"));
}

// Pictures go to disk as they arrive, and the list's pictures together have a cap: a
// list past it stops, and the old cache stays.
TEST_F(MoreGamesCachedTest, PicturesPastTheTotalCapStopTheSyncAndKeepTheOldCache) {
  // The number of largest pictures that fit under the total cap. With a total of 10 and a picture
  // limit of 2 it would be 5, and the loop would serve 6 games. The last picture has 17 bytes, so
  // the test needs the division to leave a remainder below 17.
  const size_t full = GameIconManager::MAX_TOTAL_BYTES / GameIconManager::MAX_PICTURE_BYTES;
  std::string games;
  const std::string big(GameIconManager::MAX_PICTURE_BYTES, 'p');
  for (size_t i = 0; i <= full; ++i) {
    games += gameXml("g" + std::to_string(i));
    serve("g" + std::to_string(i) + "/icon.jpg", i < full ? big : std::string("one byte too many"));
  }
  serveList(listXml("2", "", "<Games>" + games + "</Games>"));
  runSync();
  EXPECT_EQ(syncEvents, 0);
  // One request for the list, one for each of the full pictures and one for the picture that goes
  // past the cap.
  EXPECT_EQ(server.requests().size(), full + 2) << "every picture up to the one past the cap";
  EXPECT_EQ(snapshot(cache()), before);
  EXPECT_FALSE(rt::Files::exists(cache() + ".incoming"));
  EXPECT_TRUE(rt::Log::contains("bytes in all"));
}

TEST_F(MoreGamesCachedTest, WhatACrashLeftInTheStagingFolderGoesAtTheNextStart) {
  rt::Files::writeText(cache() + ".incoming/beta/Icon.jpg", "HALF");
  // The same version as the cached one ends the sync early, so the leftover folder must be cleared
  // even when nothing is fetched.
  serveList(listXml("1", "", "<Games>" + gameXml("beta") + "</Games>"));
  runSync();
  EXPECT_TRUE(rt::Log::contains("XML is up to date."));
  EXPECT_FALSE(rt::Files::exists(cache() + ".incoming"));
  EXPECT_EQ(snapshot(cache()), before);
}

TEST_F(MoreGamesTest, ASecondSyncWhileOneRunsIsRefused) {
  server.set("/icons/Games.xml", LocalHttpServer::Route{200, "", "", true});
  manager().sync(url(), "quelmgate2");
  // Nothing settles between the two calls, so the first sync is still running. The refused call
  // must return before it touches _gameId, or the running sync would go on under the wrong id.
  manager().sync(url(), "other");
  EXPECT_EQ(manager()._gameId, "quelmgate2");
  EXPECT_TRUE(rt::Log::contains("running already"));
}

}  // namespace
}  // namespace qg::test
