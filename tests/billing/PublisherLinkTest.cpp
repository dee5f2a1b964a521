// The shell's link to the SDK: the SIM type at start, the background mute, and a
// window close that always ends in an exit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "billing/PublisherLink.h"
#include "billing/SDKManager.h"
#include "bridge/NativeBridge.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/NativeDialog.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedNativeSide.h"

using namespace qg;
using nlohmann::json;

namespace {

// Runs the link against a scripted native side, which records each call and answers only when a
// test tells it to. Tests create the link themselves, so they can change the setting first.
class PublisherLinkTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Services and the SDK singleton outlive a single test, so both are reset before the scripted
    // side goes in.
    rt::Runtime::resetServices();
    SDKManager::resetForTests();
    side = ScriptedNativeSide::install(NativeBridge::packageName);
  }
  void TearDown() override {
    // The link goes first, while the SDK manager and the services it works with are still there.
    link.reset();
    SDKManager::resetForTests();
    rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  // Joins module and function of the latest call, as in "Common@SimType". At least one call must
  // have been recorded.
  std::string lastKey() const {
    auto call = json::parse(side->calls.back().argument);
    return call["moduleName"].get<std::string>() + "@" + call["funName"].get<std::string>();
  }
  bool exited() { return runtime().desktop().exitRequested(); }

  std::shared_ptr<ScriptedNativeSide> side;
  std::unique_ptr<PublisherLink> link;
};

// Losing focus sets the global volume to 0 and regaining it sets 1; the events are sent to the
// stage, as the link listens there.
TEST_F(PublisherLinkTest, AtStartItAsksForTheSimTypeAndFollowsTheWindowsFocus) {
  link = std::make_unique<PublisherLink>();
  EXPECT_EQ(lastKey(), "Common@SimType");
  rt::Event lost(rt::EventType::DEACTIVATE);
  stage().dispatchEvent(lost);
  EXPECT_EQ(runtime().sound().globalVolume(), 0);
  rt::Event gained(rt::EventType::ACTIVATE);
  stage().dispatchEvent(gained);
  EXPECT_EQ(runtime().sound().globalVolume(), 1);
}

// The first close only starts the question and leaves the game running. A second close while that
// question is still unanswered exits without waiting for the reply.
TEST_F(PublisherLinkTest, ClosingAsksThroughTheExitFlowAndASecondCloseExits) {
  link = std::make_unique<PublisherLink>();
  runtime().requestClose();
  EXPECT_EQ(lastKey(), "MobilePay@ExitSDK");
  EXPECT_FALSE(exited());
  runtime().requestClose();
  EXPECT_TRUE(exited());
}

// The flow has no time-out: an unanswered question waits, however long.
TEST_F(PublisherLinkTest, AnExitFlowWithNoAnswerWaitsForIt) {
  link = std::make_unique<PublisherLink>();
  runtime().requestClose();
  // One hour of runtime time, in milliseconds.
  runtime().advance(60 * 60 * 1000);
  EXPECT_FALSE(exited());
  // The reply is JSON text, so the word true travels with its own quotes.
  side->reply("MobilePay", "ExitSDK", "\"true\"");
  EXPECT_TRUE(exited());
}

// A refusal has to end the pending flow; otherwise the next close would count as the second one
// and exit at once.
TEST_F(PublisherLinkTest, ADeclinedExitKeepsTheGameAndTheNextCloseAsksAgain) {
  link = std::make_unique<PublisherLink>();
  runtime().requestClose();
  side->reply("MobilePay", "ExitSDK", "\"false\"");
  runtime().advance(60 * 1000);
  EXPECT_FALSE(exited());
  // Counted before the second close, to show that it makes exactly one new call and so asks
  // afresh.
  size_t calls = side->calls.size();
  runtime().requestClose();
  EXPECT_EQ(side->calls.size(), calls + 1);
  EXPECT_FALSE(exited());
  side->reply("MobilePay", "ExitSDK", "\"true\"");
  EXPECT_TRUE(exited());
}

// With no extension registered the link has no SDK, and both ways out, requestExit() and the
// window's close, exit without a question.
TEST_F(PublisherLinkTest, WithoutANativeSideTheGameRunsAndLeavesDirectly) {
  rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
  link = std::make_unique<PublisherLink>();
  EXPECT_EQ(link->sdk(), nullptr);
  link->requestExit();
  EXPECT_TRUE(exited());
  // Resets the services between the two exits, so that the second check does not pass on the first
  // one's request.
  rt::Runtime::resetServices();
  runtime().requestClose();
  EXPECT_TRUE(exited());
}

// Once the link is destroyed nothing holds the close back, so a single request exits.
TEST_F(PublisherLinkTest, AGoneLinkLeavesTheCloseButtonToExitAtOnce) {
  link = std::make_unique<PublisherLink>();
  link.reset();
  runtime().requestClose();
  EXPECT_TRUE(exited());
}

}  // namespace

namespace {

// The whole way on the desktop: the close button, the SDK's flow, the in-game dialog.
class PublisherLinkOnDesktop : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::Runtime::resetServices();
    SDKManager::resetForTests();
    rt::NativeExtension::registerExtension(NativeBridge::packageName,
                                           [] { return std::make_shared<rt::DesktopNativeSide>(); });
    link = std::make_unique<PublisherLink>();
    // The desktop side's answers arrive on a later turn; without this step the tests would start
    // before the SDK parameters are in.
    runtime().advance(1);  // the SDK parameters and the SIM type come in
  }
  void TearDown() override {
    link.reset();
    SDKManager::resetForTests();
    rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  // Clicks the centre of a button, with its bounds taken in stage coordinates because mouseUp
  // expects those. The assertion leaves only this helper when no dialog is up, not the calling
  // test.
  void clickDialog(bool confirm) {
    auto dialog = std::dynamic_pointer_cast<rt::NativeDialog>(stage().getChildByName("#nativeDialog"));
    ASSERT_TRUE(dialog);
    auto bounds = (confirm ? dialog->confirmButton() : dialog->cancelButton())->getBounds(&stage());
    stage().mouseUp(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }
  std::unique_ptr<PublisherLink> link;
};

TEST_F(PublisherLinkOnDesktop, ClosingShowsTheDialogAndItsAnswerDecides) {
  EXPECT_EQ(link->sdk()->hasSDKPay, "false");
  runtime().requestClose();
  clickDialog(false);
  // Gives the cancelled dialog a turn to go before the test looks for it by name.
  runtime().advance(1);
  EXPECT_FALSE(runtime().desktop().exitRequested());
  EXPECT_FALSE(stage().getChildByName("#nativeDialog"));
  runtime().requestClose();
  clickDialog(true);
  EXPECT_TRUE(runtime().desktop().exitRequested());
}

TEST_F(PublisherLinkOnDesktop, WithASimTypeTheGamesOwnQuestionIsAsked) {
  // SetUp has already built a link without a SIM type, so link and manager are dropped and made
  // again after the setting is changed.
  link.reset();
  SDKManager::resetForTests();
  rt::DesktopNativeSide::settings.simType = 1;
  link = std::make_unique<PublisherLink>();
  runtime().advance(1);
  // The settings are static; they go back to their defaults once read, so later tests do not
  // inherit the SIM type.
  rt::DesktopNativeSide::settings = {};
  EXPECT_EQ(link->sdk()->simType, 1);
  link->requestExit();
  clickDialog(true);
  EXPECT_TRUE(runtime().desktop().exitRequested());
}

}  // namespace
