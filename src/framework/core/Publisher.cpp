/*
 * Picks the publisher's ids and links for the current platform and builds the video links. The
 * choice is made anew at each call, so Platform must be set before a value is fetched. For videos,
 * an id from the configuration comes before the built-in one.
 */
#include "core/Publisher.h"

#include "core/Configuration.h"
#include "core/Platform.h"

namespace qg {

// "-" also comes back before a platform is selected and on the test platform. An empty text, as
// the advertising ids give for Amazon, is a separate answer.
std::string Publisher::valueByPlatform(const std::string& googlePlayValue, const std::string& amazonValue,
                                       const std::string& iOSValue) {
  if (Platform::isGooglePlay()) return googlePlayValue;
  if (Platform::isAmazon()) return amazonValue;
  if (Platform::isAppStore()) return iOSValue;
  return "-";
}

std::string Publisher::ICONS_LINK() {
  return Configuration::iconServer + ICONS_PATH;
}

namespace {
std::string videoOf(const std::string& id) {
  return id.empty() || id == "-" ? "" : Publisher::videoLink + id;
}

// Entry n (from 0) of a comma-separated list, trimmed; "" past its end.
std::string listEntry(const std::string& list, size_t n) {
  size_t start = 0;
  for (size_t i = 0; i < n && start != std::string::npos; ++i) {
    start = list.find(',', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  // For the last entry find() gives npos, and the huge count makes substr take the rest. In "a,
  // b,c", entry 1 starts at 2 and is 2 long: " b", trimmed to "b".
  std::string entry = list.substr(start, list.find(',', start) - start);
  const char* blank = " \t";
  // An entry of blanks alone is emptied here; the next line then erases from 0, as npos + 1 wraps
  // round.
  entry.erase(0, entry.find_first_not_of(blank));
  entry.erase(entry.find_last_not_of(blank) + 1);
  return entry;
}
}  // namespace

// An empty entry falls back to the built-in id, but "-" overrides it with no video. With "abc,,-",
// room 1 has abc, room 2 its built-in id and room 3 none.
std::string Publisher::walkthroughVideoLink(int roomNumber) {
  if (roomNumber < 1 || size_t(roomNumber) > YOUTUBE_IDS.size()) return "";
  const std::string configured = listEntry(Configuration::walkthroughVideoIds, size_t(roomNumber - 1));
  return videoOf(configured.empty() ? YOUTUBE_IDS[size_t(roomNumber - 1)] : configured);
}

std::string Publisher::secretRoomVideoLink() {
  return videoOf(Configuration::secretRoomVideoId.empty() ? YOUTUBE_SPECIAL_ID
                                                          : Configuration::secretRoomVideoId);
}

std::string Publisher::mopubBannerId() {
  return valueByPlatform("a6c3e0f9b2d7145a8c3e6f0b9d2a7c41", "", "e7d2a9c0b6f1358e2d4c7a9b0f6e1d38");
}

std::string Publisher::mopubInterstitialId() {
  return valueByPlatform("f2e8b5d1a7c9036f4b8d2e5a1c7f9b60", "", "d9a1f6e3c7b05d2e8a4f1c6b3e9d0a57");
}

std::string Publisher::adColonyAppId() {
  return valueByPlatform(std::string("app") + "b7d3f0e6a2c9481d5e", "",
                         std::string("app") + "c4e9d1a7f0b3265e8d");
}

std::string Publisher::adColonyZoneId() {
  return valueByPlatform(std::string("vz") + "d0f6a3c8e1b5792c4a", "",
                         std::string("vz") + "e2b8f5c1d9a0374f6c");
}

std::string Publisher::rateGameLink() {
  // The App Store link is complete in itself; the other two need the application id appended.
  return valueByPlatform(googlePlayStoreLink + applicationId, amazonStoreLink + applicationId, appStoreLink);
}

}  // namespace qg
