/*
 * Checks which ad ids, links and names are handed out for the current platform and which of them a
 * configuration text can replace. The platform is read at each request, so a test calls init again
 * and asks anew. Video ids sit in a static list where a dash means no video. Tests that change
 * this list or the settings restore them themselves, since the fixture resets just the platform.
 */
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/Platform.h"
#include "core/Publisher.h"
#include "support/RuntimeTest.h"

using qg::Configuration;
using qg::Platform;
using qg::Publisher;

class PublisherTest : public RuntimeTest {
 protected:
  void TearDown() override {
    Platform::resetForTests();
    RuntimeTest::TearDown();
  }
};

// Two kinds of "nothing" are kept apart: the Test platform answers with a dash, while Amazon has
// empty ad ids but still a real rating link.
TEST_F(PublisherTest, PerPlatformValues) {
  Platform::init(Platform::TEST);
  for (const auto& value :
       {Publisher::mopubBannerId(), Publisher::mopubInterstitialId(), Publisher::adColonyAppId(),
        Publisher::adColonyZoneId(), Publisher::rateGameLink()})
    EXPECT_EQ(value, "-");

  Platform::init(Platform::AMAZON);
  EXPECT_EQ(Publisher::mopubBannerId(), "");
  EXPECT_EQ(Publisher::mopubInterstitialId(), "");
  EXPECT_EQ(Publisher::adColonyAppId(), "");
  EXPECT_EQ(Publisher::adColonyZoneId(), "");
  // Just the part of the link that carries the application id is checked; the parameter is p here
  // and id on Google Play.
  EXPECT_NE(Publisher::rateGameLink().find("p=" + Publisher::applicationId), std::string::npos);

  Platform::init(Platform::GOOGLE_PLAY);
  EXPECT_EQ(Publisher::mopubBannerId(), "a6c3e0f9b2d7145a8c3e6f0b9d2a7c41");
  EXPECT_EQ(Publisher::adColonyAppId(), "appb7d3f0e6a2c9481d5e");
  EXPECT_NE(Publisher::rateGameLink().find("id=" + Publisher::applicationId), std::string::npos);

  Platform::init(Platform::APP_STORE);
  EXPECT_EQ(Publisher::mopubInterstitialId(), "d9a1f6e3c7b05d2e8a4f1c6b3e9d0a57");
  EXPECT_EQ(Publisher::adColonyZoneId(), "vze2b8f5c1d9a0374f6c");
}

TEST_F(PublisherTest, FixedNames) {
  EXPECT_STREQ(Publisher::SAVE_LOCATION, "Quelmgate2");
  EXPECT_STREQ(Publisher::ICONS_GAME_ID, "quelmgate2");
  // Stops the test on a wrong size, because the next line reads the eighteenth entry.
  ASSERT_EQ(Publisher::YOUTUBE_IDS.size(), 18u);
  EXPECT_EQ(Publisher::YOUTUBE_IDS[17], "-");
}

TEST_F(PublisherTest, TheIconServerIsASettingOfTheConfigurationFiles) {
  EXPECT_EQ(Publisher::ICONS_LINK(), "https://games.corvelstudio.example/appscreens/quelmgate2/");
  // The setting replaces just the server part and has no trailing slash; the path is added behind
  // it.
  Configuration::applyText("iconServer: \"http://127.0.0.1:8080\"\n");
  EXPECT_EQ(Publisher::ICONS_LINK(), "http://127.0.0.1:8080/appscreens/quelmgate2/");
  Configuration::resetToDefaults();
}

TEST_F(PublisherTest, AVideoIdOfDashIsNoVideo) {
  const auto saved = Publisher::YOUTUBE_IDS;
  // Rooms count from 1, so index 2 belongs to room 3.
  Publisher::YOUTUBE_IDS[2] = "abc123";
  EXPECT_EQ(Publisher::walkthroughVideoLink(3), Publisher::videoLink + "abc123");
  // Rooms 0, -4 and 19 lie outside the 18 entries and must give an empty link instead of reading
  // past the list; rooms 1 and 15 have no video.
  for (int room : {0, 1, 15, 19, -4}) EXPECT_EQ(Publisher::walkthroughVideoLink(room), "") << room;
  EXPECT_EQ(Publisher::secretRoomVideoLink(), "");
  Publisher::YOUTUBE_IDS = saved;
}

TEST_F(PublisherTest, TheVideoIdsAreSettingsOfTheConfigurationFiles) {
  // Entries are trimmed, so " -" counts as a dash. Rooms 4 and 5 get empty entries and room 15
  // lies beyond the list; none of them has a link.
  Configuration::applyText("walkthroughVideoIds: \"a1, -,c3,,\"\nsecretRoomVideoId: \"s9\"\n");
  EXPECT_EQ(Publisher::walkthroughVideoLink(1), Publisher::videoLink + "a1");
  EXPECT_EQ(Publisher::walkthroughVideoLink(2), "");
  EXPECT_EQ(Publisher::walkthroughVideoLink(3), Publisher::videoLink + "c3");
  for (int room : {4, 5, 15}) EXPECT_EQ(Publisher::walkthroughVideoLink(room), "") << room;
  EXPECT_EQ(Publisher::secretRoomVideoLink(), Publisher::videoLink + "s9");
  Configuration::resetToDefaults();
}

TEST_F(PublisherTest, AdsOnlyLeaveTraces) {
  int completions = 0;
  // The completion runs before the call returns, so code waiting for the end of an ad goes on at
  // once. The callback may also be left out, as further down.
  Publisher::ads.showMoPubInterstitial([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  Publisher::ads.showBanner();
  Publisher::ads.hideBanner();
  Publisher::ads.showInterstitial();
  Publisher::ads.syncLayout();
  Publisher::ads.showMoPubInterstitial();
  EXPECT_EQ(rt::Log::captured(), (std::vector<std::string>{"Ads::showMoPubInterstitial", "Ads::showBanner",
                                                           "Ads::hideBanner", "Ads::showInterstitial",
                                                           "Ads::syncLayout", "Ads::showMoPubInterstitial"}));
  // Called after the log has been compared, so its own output plays no part; it just has to return
  // without an error.
  Publisher::specifics.goToFullscreen();
}
