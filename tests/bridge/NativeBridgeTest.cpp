// The bridge: the first call, call texts, replies matched first in first out per key,
// the SDK parameters notice and what it drops.
#include <gtest/gtest.h>

#include <regex>

#include "bridge/NativeBridge.h"
#include "bridge/NativeBridgeEvent.h"
#include "bridge/NativeBridgeUtil.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedNativeSide.h"

using namespace qg;
using nlohmann::json;

namespace {

// The scripted side stands in for the native half: it records outgoing calls in side->calls and
// injects statuses with send() and reply(). What comes back lands in notices and answered, so a
// test compares whole sequences rather than single events.
class NativeBridgeTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Has to come before getInstance(), which throws when no extension is registered under
    // packageName and which makes its first native call while building.
    side = ScriptedNativeSide::install(NativeBridge::packageName);
    bridge = NativeBridge::getInstance();
    // NOTIFY carries both the SDK parameters from a "const" status and the raw text of a "notify"
    // status, so notices mixes the two in arrival order.
    bridge->addEventListener(NativeBridgeEvent::NOTIFY, [this](rt::Event& e) {
      notices.push_back(static_cast<NativeBridgeEvent&>(e).data);
    });
  }
  void TearDown() override {
    // Disposing drops the shared instance, so the next getInstance() builds a new bridge. Without
    // it the next test would keep a bridge tied to this test's scripted side, and its count of
    // first calls would be wrong.
    bridge->dispose();
    rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
    RuntimeTest::TearDown();
  }
  // The module and function names together form the key under which a reply is matched, for
  // example Ad@showVideoAd. With no params the call carries an empty object, not null.
  static json call(const std::string& module, const std::string& function, json params = json::object()) {
    return {{"moduleName", module}, {"funName", function}, {"json", params}};
  }
  // A callback that notes which call got which result.
  NativeCallbackEntry::Callback noting(const std::string& name) {
    // dump() writes the result as JSON text, so a string keeps its quotes: the string 1 is noted
    // as a="1", the number 1 as a=1.
    return [this, name](const json& reply) { answered.push_back(name + "=" + reply["result"].dump()); };
  }

  std::shared_ptr<ScriptedNativeSide> side;
  std::shared_ptr<NativeBridge> bridge;
  std::vector<std::string> notices;
  std::vector<std::string> answered;
};

// SetUp has already built the bridge, so the single recorded call is the one made while building.
// The parameters stay unset until a "const" status brings them; asking for them does not wait.
TEST_F(NativeBridgeTest, BuildingAsksForTheSdkParametersFirstWithThePlainText) {
  ASSERT_EQ(side->calls.size(), 1u);
  EXPECT_EQ(side->calls[0].function, NativeBridge::nativeFunctionName);
  EXPECT_EQ(side->calls[0].argument, "Uni_SdkParams");
  EXPECT_EQ(NativeBridge::getInstance(), bridge);
  EXPECT_FALSE(bridge->getSDKParams());
}

TEST_F(NativeBridgeTest, ACallGoesOutAsTheCallersObjectAndLogsItsAcceptance) {
  // makeJsonObject("hi") gives {"arg0":"hi"}, which travels under "json". The argument is compared
  // after parsing, so key order and spacing in the sent text do not matter.
  bridge->callExtensionFun(call("Component", "Toast", NativeBridgeUtil::makeJsonObject("hi")), noting("t"));
  EXPECT_EQ(json::parse(side->calls.back().argument), call("Component", "Toast", {{"arg0", "hi"}}));
  EXPECT_TRUE(rt::Log::contains("新增回调监听：key = Component@Toast"));
  EXPECT_TRUE(rt::Log::contains("函数Component@Toast调用成功！"));
}

TEST_F(NativeBridgeTest, ARefusedCallLogsNoSuccessAndStillWaits) {
  // Set after SetUp, so the call made while building was still accepted and just the one below is
  // refused. Its entry stays in funAy(), because a refusal does not remove the waiting callback.
  side->result = NativeBridgeUtil::CALLFUNCTION_FAIL;
  bridge->callExtensionFun(call("Ad", "showVideoAd"), noting("v"));
  EXPECT_FALSE(rt::Log::contains("调用成功"));
  EXPECT_EQ(bridge->funAy().size(), 1u);
}

// The reply matching table: one row per sequence of calls and replies.
struct MatchingCase {
  // Becomes the last part of the generated test name, so it must be unique in the table and hold
  // no spaces or punctuation.
  const char* name;
  // A step "other" is also possible: it calls showVideoAd with a callback, which puts a waiter
  // under a second key. Any text that matches none of the call forms is taken as a reply, and its
  // result starts at the seventh character.
  std::vector<std::string> steps;  // "call NAME" (with callback), "bare" (no callback), "reply RESULT"
  std::vector<std::string> answered;
  // Entries left in funAy() after the last step, counted over both keys.
  size_t stillWaiting;
};

class NativeBridgeMatching : public NativeBridgeTest, public ::testing::WithParamInterface<MatchingCase> {};

TEST_P(NativeBridgeMatching, RepliesGoToTheOldestWaitingCallOfTheirKey) {
  for (const auto& step : GetParam().steps) {
    // rfind with position 0 tests just the start of the text, and substr(5) then cuts off "call ",
    // so "call a" notes its answer under "a".
    if (step.rfind("call ", 0) == 0)
      bridge->callExtensionFun(call("Ad", "showInterstitialAd"), noting(step.substr(5)));
    else if (step == "bare")
      bridge->callExtensionFun(call("Ad", "showInterstitialAd"));
    else if (step == "other")
      bridge->callExtensionFun(call("Ad", "showVideoAd"), noting("other"));
    else
      side->reply("Ad", "showInterstitialAd", "\"" + step.substr(6) + "\"");
  }
  EXPECT_EQ(answered, GetParam().answered);
  EXPECT_EQ(bridge->funAy().size(), GetParam().stillWaiting);
}

// A call without a callback adds no entry. In the row with "bare" the queue holds just a, so reply
// 1, though meant for the bare call, goes to a and reply 2 finds nobody. In the row with "other"
// the showVideoAd waiter is untouched by replies to showInterstitialAd, which leaves one entry.
INSTANTIATE_TEST_SUITE_P(
    Table, NativeBridgeMatching,
    ::testing::Values(
        MatchingCase{"TwoWaitingCalls",
                     {"call a", "call b", "reply 1", "reply 2", "reply 3"},
                     {"a=\"1\"", "b=\"2\""},
                     0},
        MatchingCase{"LateReplyIsLost", {"reply 1", "call a"}, {}, 1},
        MatchingCase{"ReplyWithNoWaiterIsDropped", {"call a", "reply 1", "reply 2"}, {"a=\"1\""}, 0},
        MatchingCase{
            "BareCallsReplyGoesToAnOlderWaiter", {"call a", "bare", "reply 1", "reply 2"}, {"a=\"1\""}, 0},
        MatchingCase{"OtherKeysWaitOn", {"other", "call a", "reply 1"}, {"a=\"1\""}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The queue starts as first, second. Reply 1 runs first, whose callback appends again; first is
// removed afterwards, leaving second, again. Replies 2 and 3 then go to those two in order. If the
// new call were put at the front, or removal took the newest entry of the key, the results would
// be swapped.
TEST_F(NativeBridgeTest, ACallbackThatCallsAgainWaitsBehindTheOthers) {
  bridge->callExtensionFun(call("Ad", "showVideoAd"), [this](const json&) {
    answered.push_back("first");
    // The entry being answered is still there while its callback runs.
    EXPECT_EQ(bridge->funAy().size(), 2u);
    bridge->callExtensionFun(call("Ad", "showVideoAd"), noting("again"));
  });
  bridge->callExtensionFun(call("Ad", "showVideoAd"), noting("second"));
  side->reply("Ad", "showVideoAd", "1");
  ASSERT_EQ(bridge->funAy().size(), 2u);
  side->reply("Ad", "showVideoAd", "2");
  side->reply("Ad", "showVideoAd", "3");
  EXPECT_EQ(answered, (std::vector<std::string>{"first", "second=2", "again=3"}));
  EXPECT_TRUE(bridge->funAy().empty());
}

TEST_F(NativeBridgeTest, AReplySentWhileTheCallRunsIsMatched) {
  // Set after SetUp, so it does not run for the call made while building. It answers from inside
  // the outgoing call, before callExtensionFun returns, so the callback must be queued before the
  // native side is called. Queued afterwards, the reply would be lost as in LateReplyIsLost.
  side->onCall = [this](const std::string&) { side->reply("Common", "SimType", "2"); };
  bridge->callExtensionFun(call("Common", "SimType"), noting("sim"));
  EXPECT_EQ(answered, std::vector<std::string>{"sim=2"});
}

TEST_F(NativeBridgeTest, ACallbackThatDisposesTheBridgeIsSafe) {
  // dispose() empties the queue while the reply is still being handled, so the code that removes
  // the answered entry after its callback must cope with that entry being gone already.
  bridge->callExtensionFun(call("Ad", "showVideoAd"), [this](const json&) { bridge->dispose(); });
  side->reply("Ad", "showVideoAd", "1");
  EXPECT_TRUE(bridge->funAy().empty());
  auto fresh = NativeBridge::getInstance();
  // The fixture still holds the old bridge, so its address cannot be reused and unequal pointers
  // really mean a second object.
  EXPECT_NE(fresh, bridge);
  EXPECT_EQ(side->calls.back().argument, "Uni_SdkParams");
  // TearDown disposes just the bridge it holds, so this second one has to be disposed here.
  fresh->dispose();
}

TEST_F(NativeBridgeTest, EveryConstReplacesTheParametersAndTagsTheNotice) {
  // The incoming "key" value is overwritten: "mine" becomes "SDKParams" in the notice. The second
  // status replaces the stored object as a whole, and what is stored includes the tag.
  side->send("const", R"({"hasThirdSDK":false,"key":"mine"})");
  side->send("const", R"({"hasThirdSDK":true})");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(json::parse(notices[0]), json::parse(R"({"hasThirdSDK":false,"key":"SDKParams"})"));
  EXPECT_EQ(json::parse(notices[1]), json::parse(R"({"hasThirdSDK":true,"key":"SDKParams"})"));
  EXPECT_EQ(*bridge->getSDKParams(), json::parse(notices[1]));
}

// A "notify" text is handed on without parsing, which is why text that is not JSON gets through
// here but is dropped for "const" and "response". "trace" just writes a log line, and an unknown
// code raises no notice.
TEST_F(NativeBridgeTest, NotifyPassesTheLevelUnchangedAndTraceChangesNothing) {
  side->send("notify", "not even json");
  side->send("trace", "hello");
  side->send("other", "{}");
  EXPECT_EQ(notices, std::vector<std::string>{"not even json"});
  EXPECT_TRUE(rt::Log::contains("收到SDK notify消息: not even json"));
  EXPECT_TRUE(rt::Log::contains("收到日志信息: Level = hello"));
  EXPECT_FALSE(bridge->getSDKParams());
}

// Without --debug a start, a call and its answer leave no trace lines behind.
TEST_F(NativeBridgeTest, TraceLinesAreWrittenOnlyWhileDebugging) {
  rt::Log::setDebug(false);
  // SetUp has already logged while building the bridge; clearing leaves just what the steps below
  // write.
  rt::Log::clearCaptured();
  bridge->callExtensionFun(call("Component", "Toast", NativeBridgeUtil::makeJsonObject("hi")), noting("t"));
  side->send("notify", "not even json");
  side->send("trace", "hello");
  side->reply("Component", "Toast", "true");
  EXPECT_EQ(answered, std::vector<std::string>{"t=true"});
  // The message after << is evaluated only when the check fails, and then the list has at least
  // one line, so front() is not called on an empty list.
  EXPECT_EQ(rt::Log::captured(), std::vector<std::string>{}) << rt::Log::captured().front();
}

// Valid parameters and a waiting call are set up first, so the loop can show that bad texts
// disturb neither. The last text names the waiting call but lacks its closing brace: a half-read
// object must not answer it.
TEST_F(NativeBridgeTest, LevelsThatAreNotJsonObjectsAreDropped) {
  side->send("const", R"({"hasThirdSDK":true})");
  bridge->callExtensionFun(call("Ad", "showVideoAd"), noting("v"));
  for (const char* bad :
       {"{", "[1,2]", "", "\"text\"", "{\"moduleName\":\"Ad\",\"funName\":\"showVideoAd\""}) {
    side->send("const", bad);
    side->send("response", bad);
  }
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ((*bridge->getSDKParams())["hasThirdSDK"], true);
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(bridge->funAy().size(), 1u);
  EXPECT_TRUE(rt::Log::contains("not a JSON object"));
}

TEST_F(NativeBridgeTest, OnlyGetInstanceBuildsTheBridge) {
  // The constructor can be reached from outside but throws, even while the fixture's instance
  // exists. This keeps the shared instance the sole one.
  EXPECT_THROW(NativeBridge(), std::logic_error);
}

// A plain TEST, because the fixture would already have built the bridge. The failed attempt must
// not leave a half-built object stored as the shared instance, or the second getInstance() would
// return it without making its first call.
TEST(NativeBridgeBuilding, WithoutTheExtensionNoInstanceRemainsAndTheNextTryBuildsIt) {
  rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
  EXPECT_THROW(NativeBridge::getInstance(), std::runtime_error);
  auto side = ScriptedNativeSide::install(NativeBridge::packageName);
  auto bridge = NativeBridge::getInstance();
  EXPECT_EQ(side->calls.size(), 1u);
  bridge->dispose();
  rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
}

TEST(NativeBridgeBuilding, WithoutAPackageNameItFailsWithItsMessage) {
  // packageName is static and the other bridge tests depend on it, so it is put back at the end.
  // ADD_FAILURE notes the failure without leaving the test, so the restoring line still runs.
  auto saved = NativeBridge::packageName;
  NativeBridge::packageName.clear();
  try {
    NativeBridge::getInstance();
    ADD_FAILURE() << "built without a package name";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "必须先指定静态变量packageName!");
  }
  NativeBridge::packageName = saved;
}

TEST(NativeBridgeUtilTest, MakeJsonObjectNumbersItsValuesInOrder) {
  auto object = NativeBridgeUtil::makeJsonObject("a", "b", 3, "d");
  std::vector<std::string> keys;
  // A json object is walked in key order, not in insertion order. The two agree for up to ten
  // values; after that arg10 would sort before arg2.
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"arg0", "arg1", "arg2", "arg3"}));
  EXPECT_EQ(object["arg2"], 3);
  EXPECT_EQ(NativeBridgeUtil::makeJsonObject(), json::object());
}

// An object whose "a" holds arrays nested to the given depth below it.
std::string nested(int depth) {
  // nested(2) gives {"a":[[]]}, which is three levels deep once the object itself is counted.
  return "{\"a\":" + std::string(size_t(depth), '[') + std::string(size_t(depth), ']') + "}";
}

TEST(NativeBridgeUtilTest, ParseObjectTakesObjectsUpToTheDepthLimit) {
  std::string why;
  // The limit is 64 and the outer object counts as one level, so nested(63) just fits. nested(65)
  // has 66 levels and is refused, and so is a text of 200001 levels.
  EXPECT_TRUE(NativeBridgeUtil::parseObject(nested(NativeBridgeUtil::MAX_DEPTH - 1), why)) << why;
  for (const std::string& text : {nested(NativeBridgeUtil::MAX_DEPTH + 1), nested(200000)}) {
    EXPECT_FALSE(NativeBridgeUtil::parseObject(text, why));
    EXPECT_EQ(why, "nested deeper than 64");
  }
  EXPECT_FALSE(NativeBridgeUtil::parseObject("[1]", why));
  EXPECT_EQ(why, "not a JSON object");
}

// The two long texts take different routes: one is a whole "const" status, the other the result
// inside a "response". Dropping the response leaves its call waiting, so the later shallow reply
// still reaches v.
TEST_F(NativeBridgeTest, DeeplyNestedStatusesAreDroppedWithALogLine) {
  bridge->callExtensionFun(call("Ad", "showVideoAd"), noting("v"));
  const std::string deep(200000, '[');
  side->send("const", "{\"a\":" + deep + std::string(deep.size(), ']') + "}");
  side->reply("Ad", "showVideoAd", deep + std::string(deep.size(), ']'));
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(bridge->getSDKParams());
  EXPECT_TRUE(rt::Log::contains("NativeBridge: dropped a \"const\" status that is nested deeper than 64"));
  EXPECT_TRUE(rt::Log::contains("NativeBridge: dropped a \"response\" status that is nested deeper than 64"));
  side->reply("Ad", "showVideoAd", "[[1]]");
  EXPECT_EQ(answered, std::vector<std::string>{"v=[[1]]"});
}

TEST(NativeBridgeUtilTest, GuidHasItsGroupsAndTheClockInHex) {
  std::string id = NativeBridgeUtil::createGUID();
  EXPECT_TRUE(
      std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << id;
  // r = 0 gives "0" and r just below 1 gives "f"; the clock is cut to its last 8 digits.
  EXPECT_EQ(NativeBridgeUtil::createGUID([] { return 0.0; }, 0x1234567890LL),
            "00000000-0000-0000-0000-345678900000");
  // 0.999 of 16 is 15.98, cut to 15, hence f. A short clock value is padded on the left, so ab
  // becomes 000000ab.
  EXPECT_EQ(NativeBridgeUtil::createGUID([] { return 0.999; }, 0xabLL),
            "ffffffff-ffff-ffff-ffff-000000abffff");
}

}  // namespace
