// The desktop's stand-in for the publisher SDK: every call accepted and answered once
// on a later turn, the exit questions as clickable dialogs, fading toasts, an encoded
// mailto link, adverts that do not play and a local analytics log.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "runtime/DesktopNativeSide.h"
#include "runtime/Files.h"
#include "runtime/NativeDialog.h"
#include "runtime/NativeToast.h"
#include "runtime/StatusEvent.h"
#include "support/RuntimeTest.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh side and gathers its status events in reports, in order of arrival, as
// the code, a space and the level. Tests compare whole lists, so an extra or repeated answer fails
// as surely as a missing one.
class DesktopNativeSideTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::Runtime::resetServices();
    // The log carries the running test's name, so tests running at the same time don't write to
    // one file. A leftover from a broken run is removed before the side is made.
    logPath =
        (fs::temp_directory_path() /
         ("qg-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
            .string();
    fs::remove(logPath);
    // The settings are static and outlive a side, so they are cleared before and after each test.
    rt::DesktopNativeSide::settings = {};
    rt::DesktopNativeSide::settings.analyticsLog = logPath;
    side = std::make_shared<rt::DesktopNativeSide>();
    side->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& e) {
      auto& status = static_cast<rt::StatusEvent&>(e);
      reports.push_back(status.code + " " + status.level);
    });
  }
  void TearDown() override {
    fs::remove(logPath);
    rt::DesktopNativeSide::settings = {};
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  // Returns what the side answers at once, 1 for a call it accepts and 0 for one it refuses. The
  // result itself arrives in reports.
  int send(const std::string& module, const std::string& function, json params = json::object()) {
    return side->call("callFunction",
                      json{{"moduleName", module}, {"funName", function}, {"json", params}}.dump());
  }
  // The json type keeps its keys sorted, so the text doesn't depend on the order written here. A
  // SimType answer of 2 reads: response {"funName":"SimType","moduleName":"Common","result":2}
  std::string response(const std::string& module, const std::string& function, const json& result) {
    return "response " + json{{"moduleName", module}, {"funName", function}, {"result", result}}.dump();
  }
  // Null when no dialog is on the stage, which is how the tests see that one has closed.
  std::shared_ptr<rt::NativeDialog> dialog() {
    auto node = stage().getChildByName("#nativeDialog");
    return std::dynamic_pointer_cast<rt::NativeDialog>(node);
  }
  // Presses at the middle of the button's bounds in stage space, so the click goes through the
  // stage's own hit test.
  void click(const rt::DisplayObject& button) {
    auto bounds = button.getBounds(&stage());
    stage().mouseDown(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    stage().mouseUp(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }

  std::string logPath;
  std::shared_ptr<rt::DesktopNativeSide> side;
  std::vector<std::string> reports;
};

TEST_F(DesktopNativeSideTest, TheSdkParametersComeOnALaterTurn) {
  EXPECT_EQ(side->call("callFunction", "Uni_SdkParams"), 1);
  // Nothing may arrive inside the call itself; the answer waits for the next turn.
  EXPECT_TRUE(reports.empty());
  runtime().advance(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], R"(const {"hasThirdSDK":false,"hasUniPay":false})");
}

TEST_F(DesktopNativeSideTest, PlainCallsAreAnsweredOnceOnALaterTurn) {
  // Set after the side was made, so the value has to be read when the call comes and not at
  // construction.
  rt::DesktopNativeSide::settings.simType = 2;
  EXPECT_EQ(send("Common", "SimType"), 1);
  EXPECT_EQ(send("Ad", "showInterstitialAd"), 1);
  EXPECT_EQ(send("Ad", "showVideoAd"), 1);
  EXPECT_EQ(send("Common", "InitSDK"), 1);
  EXPECT_TRUE(reports.empty());
  runtime().advance(1);
  // The first turn brings the answers; the second would bring any that are given twice.
  runtime().advance(1);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         response("Common", "SimType", 2), response("Ad", "showInterstitialAd", "PlayFail"),
                         response("Ad", "showVideoAd", "PlayFail"), response("Common", "InitSDK", "true")}));
}

TEST_F(DesktopNativeSideTest, ATextThatIsNoCallObjectIsRefused) {
  EXPECT_EQ(side->call("callFunction", "{not json"), 0);
  // This one is valid JSON, but its module name is a number, so it is refused just like the text
  // that doesn't parse.
  EXPECT_EQ(side->call("callFunction", R"({"moduleName":1,"funName":"x"})"), 0);
  runtime().advance(1);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(rt::Log::contains("not a call object"));
}

TEST_F(DesktopNativeSideTest, TheExitQuestionsAreDialogsAnsweredByTheirButtons) {
  send("MobilePay", "ExitSDK");
  ASSERT_TRUE(dialog());
  // No turn passes between these clicks and the final check, so a dialog's answer goes out with
  // the click.
  click(*dialog()->confirmButton());
  EXPECT_FALSE(dialog());
  send("Component", "ShowAlertDialog",
       {{"arg0", "退出"}, {"arg1", "是否退出游戏"}, {"arg2", "确定"}, {"arg3", "取消"}});
  ASSERT_TRUE(dialog());
  click(*dialog()->cancelButton());
  send("SDK", "ExitSDK");
  click(*dialog()->cancelButton());
  // The exit questions answer "true" or "false", while the alert's cancel button answers with a
  // word of its own.
  EXPECT_EQ(reports, (std::vector<std::string>{response("MobilePay", "ExitSDK", "true"),
                                               response("Component", "ShowAlertDialog", "onCancel"),
                                               response("SDK", "ExitSDK", "false")}));
}

TEST_F(DesktopNativeSideTest, TheDialogTakesTheClicksMeantForTheGameBeneath) {
  auto beneath = rt::DisplayObject::create<rt::Sprite>();
  beneath->graphics().beginFill(0xFFFFFF);
  // The sprite covers the whole stage and would hear a release at any point if the dialog let it
  // through.
  beneath->graphics().drawRect(0, 0, stage().stageWidth(), stage().stageHeight());
  int clicks = 0;
  beneath->addEventListener(rt::EventType::MOUSE_UP, [&](rt::Event&) { ++clicks; });
  stage().addChild(beneath);
  send("MobilePay", "ExitSDK");
  // The corner is away from the dialog's buttons, so the click must neither reach the game nor
  // answer the question.
  stage().mouseUp(5, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(DesktopNativeSideTest, AToastShowsAMomentAndFadesAway) {
  send("Component", "Toast", {{"arg0", "Saved"}});
  auto toast = std::dynamic_pointer_cast<rt::NativeToast>(stage().getChildByName("#nativeToast"));
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message(), "Saved");
  // A toast lies over the game, so it must let clicks pass to what is beneath.
  EXPECT_FALSE(toast->mouseEnabled());
  runtime().advance(rt::NativeToast::SHOWN_MS);
  EXPECT_TRUE(toast->parent());
  // Half the fade leaves it partly clear. Another whole fade length then takes it well past the
  // end, and it must have left the stage.
  runtime().advance(rt::NativeToast::FADE_SECONDS * 1000 / 2);
  EXPECT_LT(toast->alpha(), 1);
  runtime().advance(rt::NativeToast::FADE_SECONDS * 1000);
  EXPECT_FALSE(toast->parent());
  EXPECT_EQ(reports, std::vector<std::string>{response("Component", "Toast", "true")});
}

TEST_F(DesktopNativeSideTest, TheMailtoLinkEncodesEachPartSoNoneAddsFields) {
  // Left as it is, the "?" would begin the link's fields and "bcc=" would add a receiver. It has
  // to come out as %3F and the "=" as %3D, while the "@" stays.
  send("Component", "SendEmail",
       {{"arg0", "help@corvel.example?bcc=x@y.z"},
        {"arg1", "Room 3 & more"},
        {"arg2", "Line one\nsubject=forged"}});
  // The headless desktop keeps the links it is asked to open, so the test can read them. The cast
  // throws if another kind is installed.
  auto& desktop = dynamic_cast<rt::HeadlessDesktop&>(runtime().desktop());
  ASSERT_EQ(desktop.openedUrls.size(), 1u);
  EXPECT_EQ(desktop.openedUrls[0],
            "mailto:help@corvel.example%3Fbcc%3Dx@y.z?subject=Room%203%20%26%20more&body=Line%20one%"
            "0Asubject%3Dforged");
  runtime().advance(1);
  EXPECT_EQ(reports, std::vector<std::string>{response("Component", "SendEmail", "true")});
}

TEST_F(DesktopNativeSideTest, AnalyticsEventsAreAppendedOneALine) {
  send("Analytics", "onEvent", {{"eventId", "Desktop插屏广告结束"}});
  send("Analytics", "onEvent", {{"eventId", "two\nlines"}});
  // The file is complete before any turn passes; only the answers wait. The line break inside the
  // second id turns into a space, which keeps one event to a line.
  EXPECT_EQ(rt::Files::readText(logPath).value_or(""), "Desktop插屏广告结束\ntwo lines\n");
  runtime().advance(1);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(DesktopNativeSideTest, AnAnalyticsLogOverTheCapIsNeverWrittenOver) {
  // One byte over the cap is the smallest file that is too large. The event is dropped and logged,
  // and the size shows that the old content wasn't replaced.
  const std::string full(rt::Files::MAX_FILE_BYTES + 1, 'e');
  ASSERT_TRUE(rt::Files::writeText(logPath, full));
  send("Analytics", "onEvent", {{"eventId", "one more"}});
  EXPECT_EQ(fs::file_size(logPath), full.size()) << "what it held stays";
  EXPECT_TRUE(rt::Log::contains("cannot be read; the event is not kept"));
}

TEST_F(DesktopNativeSideTest, NoAnswerComesFromASideThatIsGone) {
  // Leaves two answers open: one waiting for the next turn and one waiting for a click on the
  // dialog.
  send("Common", "SimType");
  send("MobilePay", "ExitSDK");
  // Holding the dialog keeps it alive after the side is gone, so that it can still be answered
  // below.
  auto shown = dialog();
  side.reset();
  runtime().advance(1);
  shown->answer(true);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
