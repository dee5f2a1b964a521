#pragma once
#include <string>
#include <vector>

#include "core/Ads.h"
#include "core/Specifics.h"

namespace qg {

// Values that differ by store platform and the publisher's fixed names. The
// advertising ids are public unit identifiers, not secrets. The store links, the
// application id and the video ids are settings of the build: change the static
// members before use. The icon server is the configuration's `iconServer`.
class Publisher {
 public:
  static constexpr const char* SAVE_LOCATION = "Quelmgate2";
  static constexpr const char* ICONS_GAME_ID = "quelmgate2";
  static constexpr const char* ICONS_PATH = "/appscreens/quelmgate2/";

  // --- settings ---
  static inline std::string applicationId = "com.corvelstudio.quelmgate2";
  static inline std::string googlePlayStoreLink = "https://play.google.com/store/apps/details?id=";
  static inline std::string amazonStoreLink = "amzn://apps/android?p=";
  static inline std::string appStoreLink = "https://apps.apple.com/app/quelmgate-2/id0000000000";
  // Where the options screen's feedback button writes to.
  static inline std::string feedbackAddress = "feedback@corvelstudio.example";
  // Rooms 1 to 15, then "-" three times; "-" means no video. The configuration's
  // `walkthroughVideoIds` (comma-separated, in room order) and `secretRoomVideoId`
  // replace them where they name one.
  static inline std::vector<std::string> YOUTUBE_IDS = std::vector<std::string>(18, "-");
  static inline std::string YOUTUBE_SPECIAL_ID = "-";
  // A video id follows it.
  static inline std::string videoLink = "https://www.youtube.com/watch?v=";

  static inline Ads ads;
  static inline Specifics specifics;

  // The base link of the more-games list and icons: the icon server + ICONS_PATH.
  static std::string ICONS_LINK();
  // The walkthrough video of room 1 to 15, and of the secret room; "" where there is none.
  static std::string walkthroughVideoLink(int roomNumber);
  static std::string secretRoomVideoLink();

  // --- per platform ---
  static std::string mopubBannerId();
  static std::string mopubInterstitialId();
  static std::string adColonyAppId();
  static std::string adColonyZoneId();
  static std::string rateGameLink();

  // The first value on Google Play, the second on Amazon, the third on the App
  // Store, otherwise "-".
  static std::string valueByPlatform(const std::string& googlePlayValue, const std::string& amazonValue,
                                     const std::string& iOSValue);
};

}  // namespace qg
