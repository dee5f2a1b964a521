// The SDK facade: the exit flow in all its branches, the SIM type, the SDK
// parameters, advert results and the background mute.
#include <gtest/gtest.h>

#include "billing/SDKManager.h"
#include "bridge/NativeBridge.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedNativeSide.h"

using namespace qg;
using nlohmann::json;

namespace {

// Drives the SDK manager directly, with a scripted native side in place of a real one. Calls are
// recorded in side->calls, and replies or notices come in only when a test sends them, so each
// step of a flow can be checked by itself.
class SDKManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::Runtime::resetServices();
    SDKManager::resetForTests();
    side = ScriptedNativeSide::install(NativeBridge::packageName);
    // Taken after the scripted side is installed, since the manager cannot be created without a
    // native side. The pointer is good only until resetForTests() in TearDown.
    sdk = &SDKManager::getInstance();
  }
  void TearDown() override {
    SDKManager::resetForTests();
    rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  json lastCall() const { return json::parse(side->calls.back().argument); }
  // Names the latest call as module@function, the form the exit table uses for its keys.
  std::string lastKey() const {
    auto call = lastCall();
    return call["moduleName"].get<std::string>() + "@" + call["funName"].get<std::string>();
  }
  bool exited() { return rt::Runtime::get().desktop().exitRequested(); }
  std::vector<std::string> keysSince(size_t first) const {
    std::vector<std::string> keys;
    for (size_t i = first; i < side->calls.size(); ++i) {
      auto call = json::parse(side->calls[i].argument);
      keys.push_back(call["moduleName"].get<std::string>() + "@" + call["funName"].get<std::string>());
    }
    return keys;
  }

  std::shared_ptr<ScriptedNativeSide> side;
  SDKManager* sdk = nullptr;
};

// One row: the SDK parameters (none: never sent), the SIM type, then the calls the
// flow makes in turn, each answered with its result, and whether the game exits.
struct ExitCase {
  const char* name;
  const char* params;
  int simType;
  std::vector<std::pair<std::string, std::string>> answered;  // key, result
  bool exits;
};

class SDKManagerExitFlow : public SDKManagerTest, public ::testing::WithParamInterface<ExitCase> {};

// Plays one row: sets the flags and the SIM type, starts the exit, then answers call after call.
// The flow must be pending after the start and over after the last answer, whether the game exits
// or stays.
TEST_P(SDKManagerExitFlow, FollowsTheFlagsAndTheReplies) {
  const auto& row = GetParam();
  // A row without parameters sends no notice at all, which differs from sending flags that are
  // false.
  if (row.params) side->send("const", row.params);
  // Set directly, so the flow is tested without the SIM type request.
  sdk->simType = row.simType;
  sdk->onExit();
  EXPECT_TRUE(sdk->exitPending());
  for (const auto& [key, result] : row.answered) {
    // Stops the row at the first wrong call, as a reply to it would lead the flow elsewhere.
    ASSERT_EQ(lastKey(), key);
    // Checked before each answer: no exit may come while a question is still open.
    EXPECT_FALSE(exited());
    auto call = lastCall();
    side->reply(call["moduleName"], call["funName"], "\"" + result + "\"");
  }
  EXPECT_EQ(exited(), row.exits);
  EXPECT_FALSE(sdk->exitPending());
}

// With hasThirdSDK true the SDK is asked first, and MobilePay follows only on "true", with
// hasUniPay true and SIM type 0. Otherwise SIM type 0 asks MobilePay, and another type brings the
// confirm dialog. Flags appear both as booleans and as strings, since both forms must work.
INSTANTIATE_TEST_SUITE_P(
    Table, SDKManagerExitFlow,
    ::testing::Values(
        ExitCase{"NoParametersNoSimType", nullptr, 0, {{"MobilePay@ExitSDK", "true"}}, true},
        ExitCase{"MobilePayDeclined", nullptr, 0, {{"MobilePay@ExitSDK", "false"}}, false},
        ExitCase{"SdkThenMobilePay",
                 R"({"hasThirdSDK":true,"hasUniPay":"true"})",
                 0,
                 {{"SDK@ExitSDK", "true"}, {"MobilePay@ExitSDK", "true"}},
                 true},
        ExitCase{"SdkThenMobilePayDeclined",
                 R"({"hasThirdSDK":"true","hasUniPay":true})",
                 0,
                 {{"SDK@ExitSDK", "true"}, {"MobilePay@ExitSDK", "no"}},
                 false},
        ExitCase{"SdkWithoutUniPayExitsAtOnce",
                 R"({"hasThirdSDK":true,"hasUniPay":false})",
                 0,
                 {{"SDK@ExitSDK", "true"}},
                 true},
        ExitCase{"SdkWithASimTypeExitsAtOnce",
                 R"({"hasThirdSDK":true,"hasUniPay":true})",
                 2,
                 {{"SDK@ExitSDK", "true"}},
                 true},
        ExitCase{
            "SdkDeclined", R"({"hasThirdSDK":true,"hasUniPay":true})", 0, {{"SDK@ExitSDK", "false"}}, false},
        ExitCase{"ConfirmDialogConfirmed",
                 R"({"hasThirdSDK":false,"hasUniPay":false})",
                 2,
                 {{"Component@ShowAlertDialog", "onConfirm"}},
                 true},
        ExitCase{"ConfirmDialogCancelled",
                 R"({"hasThirdSDK":false})",
                 1,
                 {{"Component@ShowAlertDialog", "onCancel"}},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKManagerTest, TheConfirmDialogAsksInItsOwnWords) {
  sdk->simType = 3;
  sdk->onExit();
  // Compared as parsed JSON, so the order of the keys does not matter.
  EXPECT_EQ(lastCall()["json"],
            json::parse(R"({"arg0":"退出","arg1":"是否退出游戏","arg2":"确定","arg3":"取消"})"));
}

TEST_F(SDKManagerTest, TheSimTypeIsReadAsAWholeNumberAndThenTheSdkIsInitialised) {
  for (auto [result, expected] : std::vector<std::pair<std::string, int>>{
           {"\"2\"", 2}, {"2", 2}, {"2.9", 2}, {"-1.5", -1}, {"\"x\"", 0}, {"null", 0}, {"1e40", 0}}) {
    // A start value that no row expects, so a result of 0 must have been written by the reply.
    sdk->simType = 7;
    sdk->getSimType();
    EXPECT_EQ(lastKey(), "Common@SimType");
    side->reply("Common", "SimType", result);
    EXPECT_EQ(sdk->simType, expected) << result;
    EXPECT_EQ(lastKey(), "Common@InitSDK");
    EXPECT_EQ(lastCall()["json"], json::object());
  }
}

TEST_F(SDKManagerTest, TheFlagsFollowEverySdkParametersNoticeAndNothingElse) {
  // Before the first notice the flag is empty, which is not the same as "false".
  EXPECT_FALSE(sdk->hasSDKPay);
  side->send("const", R"({"hasThirdSDK":true,"hasUniPay":"false"})");
  EXPECT_EQ(sdk->hasSDKPay, "true");
  EXPECT_EQ(sdk->hasUniPay, "false");
  // Neither a notice with another key nor broken JSON may change the flags, so hasSDKPay is still
  // "true" afterwards.
  side->send("notify", R"({"key":"other","hasThirdSDK":false})");
  side->send("notify", "{broken");
  EXPECT_EQ(sdk->hasSDKPay, "true");
  // Each parameters notice replaces both flags: this one has no hasThirdSDK, so hasSDKPay is
  // emptied instead of keeping its earlier "true".
  side->send("const", R"({"hasUniPay":true})");
  EXPECT_FALSE(sdk->hasSDKPay);
  EXPECT_EQ(sdk->hasUniPay, "true");
}

TEST_F(SDKManagerTest, ADeeplyNestedNoticeIsIgnoredWithALogLine) {
  side->send("const", R"({"hasThirdSDK":true})");
  const std::string deep(200000, '[');
  // Opening and closing brackets balance, so the text is valid JSON and only its depth of more
  // than 200000 levels can be the reason to refuse it. The flag set before must survive.
  side->send("notify", "{\"key\":" + deep + std::string(deep.size(), ']') + "}");
  EXPECT_EQ(sdk->hasSDKPay, "true");
  EXPECT_TRUE(rt::Log::contains("SDKManager: ignored a notice that is nested deeper than 64"));
}

struct AdCase {
  const char* function;
  const char* result;
  const char* event;  // nullptr: no analytics event
};

class SDKManagerAds : public SDKManagerTest, public ::testing::WithParamInterface<AdCase> {};

// Asks for one advert, answers it with the row's result and looks at what the reply sets off: one
// analytics call with the event's id, or nothing.
TEST_P(SDKManagerAds, EachResultGivesItsEventOrNone) {
  const auto& row = GetParam();
  std::string function = row.function;
  function == "showVideoAd" ? sdk->showVideoAd() : sdk->showInterstitialAd();
  // Counted after the advert request, so that only calls caused by the reply are compared.
  size_t before = side->calls.size();
  side->reply("Ad", function, std::string("\"") + row.result + "\"");
  if (!row.event) {
    EXPECT_EQ(side->calls.size(), before);
    return;
  }
  ASSERT_EQ(side->calls.size(), before + 1);
  EXPECT_EQ(lastKey(), "Analytics@onEvent");
  EXPECT_EQ(lastCall()["json"], json({{"eventId", row.event}}));
}

// The same result can differ by advert kind: AdShow gives an event for an interstitial but none
// for a video. PlayFail gives none for either, and an unknown result is passed over.
INSTANTIATE_TEST_SUITE_P(
    Table, SDKManagerAds,
    ::testing::Values(AdCase{"showInterstitialAd", "PlayFinish", "Desktop插屏广告结束"},
                      AdCase{"showInterstitialAd", "PlayFail", nullptr},
                      AdCase{"showInterstitialAd", "DownloadAction", "Desktop插屏广告玩家有下载动作"},
                      AdCase{"showInterstitialAd", "AdShow", "oppo插屏广告展示成功"},
                      AdCase{"showInterstitialAd", "AdFailed", "oppo插屏广告展示失败"},
                      AdCase{"showInterstitialAd", "Other", nullptr},
                      AdCase{"showVideoAd", "PlayFinish", "Desktop视频广告结束"},
                      AdCase{"showVideoAd", "PlayFail", nullptr},
                      AdCase{"showVideoAd", "DownloadAction", "Desktop视频广告玩家有下载动作"},
                      AdCase{"showVideoAd", "AdShow", nullptr}));

// Arguments travel by position as arg0, arg1 and so on. The replies come after the three requests
// and must cause no further call and no exit.
TEST_F(SDKManagerTest, ComponentAndAnalyticsCallsCarryTheirParametersAndTheirRepliesChangeNothing) {
  sdk->email("a@b.c", "Hi", "Body");
  EXPECT_EQ(lastCall()["json"], json::parse(R"({"arg0":"a@b.c","arg1":"Hi","arg2":"Body"})"));
  sdk->showToast("Saved");
  EXPECT_EQ(lastCall()["json"], json::parse(R"({"arg0":"Saved"})"));
  sdk->onEvent("level1");
  // An analytics event also leaves its id in the log.
  EXPECT_TRUE(rt::Log::contains("level1"));
  size_t calls = side->calls.size();
  side->reply("Component", "SendEmail", "\"true\"");
  side->reply("Component", "Toast", "\"true\"");
  side->reply("Analytics", "onEvent", "\"true\"");
  EXPECT_EQ(side->calls.size(), calls);
  // Once the replies are in, the bridge's funAy() must hold nothing from these requests.
  EXPECT_TRUE(NativeBridge::getInstance()->funAy().empty());
  EXPECT_FALSE(exited());
}

// The volume from before is not remembered: 0.4 goes to 0 in the background and comes back as 1.
TEST_F(SDKManagerTest, TheBackgroundMutesAndTheForegroundRestoresFullVolume) {
  rt::Runtime::get().sound().setGlobalVolume(0.4);
  sdk->handleDeactivate();
  EXPECT_EQ(rt::Runtime::get().sound().globalVolume(), 0);
  sdk->handleActivate();
  EXPECT_EQ(rt::Runtime::get().sound().globalVolume(), 1);
}

// Uses no fixture, because the manager must first be asked for with no native side; so the test
// does its own setting up and cleaning.
TEST(SDKManagerWithoutNativeSide, CreatingFailsAndTheNextTryCanSucceed) {
  // Drops an instance left by another test, which would otherwise be handed out instead of a new
  // try.
  SDKManager::resetForTests();
  rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
  rt::Log::startCapture();
  EXPECT_EQ(SDKManager::tryGetInstance(), nullptr);
  EXPECT_TRUE(rt::Log::contains("running without the publisher SDK"));
  rt::Log::stopCapture();
  auto side = ScriptedNativeSide::install(NativeBridge::packageName);
  // The failed try is not kept: once a native side is there, the same call creates the manager.
  EXPECT_NE(SDKManager::tryGetInstance(), nullptr);
  SDKManager::resetForTests();
  rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
}

}  // namespace
