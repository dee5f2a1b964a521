// Every object that a bonus screen or a tip popup offers to click takes the click at
// the centre of its click region, as the shell shows it: scaled and centred on the
// stage, with popups above. Each screen is reached by clicks alone, and only where
// the documents themselves lay one object over another does a click go elsewhere.
#include <algorithm>
#include <functional>
#include <map>

#include "MenuFlowFixture.h"
#include "core/Configuration.h"
#include "core/Publisher.h"
#include "newCapability/Exchange.h"
#include "newCapability/FreeTip.h"
#include "newCapability/PopupController.h"
#include "runtime/curl/CurlHttpService.h"
#include "screens/GiftDiamondsScreen.h"
#include "shell/BonusMenus.h"
#include "shell/HelpFlow.h"
#include "support/LocalHttpServer.h"

using namespace qg;
using namespace qg::test;

namespace {

// Runs a table of cases, each of which clicks its way to a screen or popup and names everything
// that should take clicks there. For each case the test gathers the objects that can be clicked,
// compares their names with the list and hit-tests the centre of each one. It then presses the
// leaving button, if the case has one, and checks that the document is off the stage. The fixture
// provides the presses and lookups that the cases are written with, and a local HTTPS server that
// answers the voucher requests.
class ClickAtCentreTest : public MenuFlowTest {
 public:
  using MenuFlowTest::click;
  using MenuFlowTest::shell;
  using MenuFlowTest::start;

  void SetUp() override {
    MenuFlowTest::SetUp();
    // Replaces the HTTP service after the base has set up the runtime, so voucher requests really
    // go over the network to the local server.
    rt::Runtime::get().setHttp(std::make_unique<rt::curl::CurlHttpService>());
    // The local server's own certificate has to be trusted here, or the HTTPS connection to it
    // would be refused.
    Configuration::httpTrustedCertificates = voucherServer.certificateFile();
    Configuration::voucherHost = "127.0.0.1";
    Configuration::voucherPort = voucherServer.port();
    Configuration::voucherTimeoutSeconds = 2;
    // One fixed reply for every code sent: success with 5 coins. A refusal therefore can't come
    // from the server.
    voucherServer.set(Exchange::PATH, R"({"result": true, "coins": 5})");
    savedVideoIds = Publisher::YOUTUBE_IDS;
  }
  void TearDown() override {
    // Restored here and not at the end of a case, so the ids come back even when an assertion ends
    // the test early.
    Publisher::YOUTUBE_IDS = savedVideoIds;
    MenuFlowTest::TearDown();
  }
  std::vector<std::string> savedVideoIds;
  // The player's state the game starts with.
  void writeState(const std::string& diamonds, const std::string& finished, bool doorOpened = false,
                  int coins = 3) {
    ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(),
                                     "diamonds: \"" + diamonds + "\"\nfinished: \"" + finished +
                                         "\"\ncoins: \"" + std::to_string(coins) + "\"\nsecretDoor: \"" +
                                         (doorOpened ? "1" : "0") + "\"\n"));
  }
  // The overlay's Help and Answers in a room, else the screen's objects.
  void press(const std::string& name) {
    // The overlay is not part of the screen's document, so its two buttons get names of their own.
    // Other names go to the base fixture's press.
    if (name == "help") return click(shell->overlay()->buttonHelp);
    if (name == "answers") return click(shell->overlay()->answers);
    MenuFlowTest::press(name);
  }
  // An open popup of the help flow comes first. The free tip is reached through its own weak
  // pointer, and with neither on show the result is null.
  std::shared_ptr<Document> popupView() const {
    auto* popup = shell->help()->popup();
    if (popup && popup->isOpen()) return popup->_view;
    auto tip = FreeTip::_init.lock();
    return tip ? tip->_view : nullptr;
  }
  // The popup's own button, pressed at the centre of its click region.
  void pressInPopup(const std::string& name) {
    auto view = popupView();
    ASSERT_TRUE(view) << name;
    ASSERT_TRUE(view->object(name)) << name;
    click(view->object(name));
  }
  // A press and release with only a moment after it, for what happens a second later.
  void pressBriefly(const std::string& name) {
    auto object = shell->screenDocument()->object(name);
    ASSERT_TRUE(object) << name;
    const auto at = centre(*object);
    auto& stage = rt::Runtime::get().stage();
    stage.mouseDown(at.x, at.y);
    stage.mouseUp(at.x, at.y);
    // Two steps of 50 ms, 100 ms in all, where the ordinary click would settle and could run past
    // the state to be looked at.
    for (int i = 0; i < 2; ++i) rt::Runtime::get().advance(50);
  }
  void typeCode(const std::string& code) {
    // Null unless the voucher popup is the one on show, so "bagDollar" has to be pressed first.
    auto* exchange = dynamic_cast<Exchange*>(shell->help()->popup());
    ASSERT_TRUE(exchange);
    exchange->screen().inputTxt->setText(code);
  }
  void waitForVoucherReply() {
    // The reply comes from a real connection, so frames are pumped until no request is pending;
    // settle then lets the popup show the outcome.
    ASSERT_TRUE(pumpFramesUntil([] { return rt::Runtime::get().http().pending() == 0; }));
    settle();
  }

  // Shown and reachable: the object and every container up to the stage is visible, and
  // every container of it within the documents hands clicks on to its children.
  static bool takesClicks(const InteractiveSprite& object) {
    // An object that serves as the click region of another one is left out, since its clicks count
    // for that other object.
    if (!object.mouseEnabled() || object.isHitAreaOfSomething()) return false;
    for (const rt::DisplayObject* at = &object; at; at = at->parent()) {
      if (!at->visible()) return false;
      // The object's own mouseChildren is skipped, as it concerns only what lies inside it. One
      // container above that keeps clicks to itself is enough to rule the object out.
      if (at != &object && dynamic_cast<const InteractiveSprite*>(at) && !at->mouseChildren()) return false;
    }
    // Visible flags alone prove little for a detached object, so it must also be on a stage.
    return object.stage() != nullptr;
  }
  // A hit usually lands on an inner picture, so the parents are climbed until the object is met. A
  // null hit is within nothing.
  static bool within(const rt::DisplayObject* hit, const rt::DisplayObject& object) {
    for (; hit; hit = hit->parent())
      if (hit == &object) return true;
    return false;
  }
  // Climbs from the raw hit to the nearest interactive sprite, so a picture inside a button is
  // reported by the button's name.
  static std::string nameOf(const rt::DisplayObject* hit) {
    for (; hit; hit = hit->parent())
      if (dynamic_cast<const InteractiveSprite*>(hit)) return hit->name();
    return hit ? hit->name() : "nothing";
  }
  static rt::Point centre(const InteractiveSprite& object) {
    auto& stage = rt::Runtime::get().stage();
    auto area = object.hitArea();
    // The hit area, where there is one, can differ in place and size from the drawn object, and it
    // is what takes the click. Bounds of x 100 and width 40 in stage coordinates give a centre of
    // 120.
    auto r = (area ? *area : static_cast<const rt::DisplayObject&>(object)).getBounds(&stage);
    EXPECT_FALSE(r.isEmpty()) << object.name() << " has no click region";
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // A member, so its port and certificate file exist by the time SetUp copies them into the
  // configuration.
  LocalHttpServer voucherServer{LocalHttpServer::Scheme::HTTPS};
};

struct Case {
  const char* name;
  // These functions stand outside the fixture and get only a reference to it, which is why the
  // fixture makes the inherited click, shell and start public.
  std::function<void(ClickAtCentreTest&)> reach;  // from the start, by clicks
  bool popup;                                     // the popup on show, else the screen
  // The order is free, since both sides are sorted before they are compared. An empty list says
  // that nothing there may take clicks.
  std::vector<std::string> clickable;             // every object that takes clicks there, by name
  // Objects that lie under another at their centre, and that other.
  std::map<std::string, std::string> coveredBy = {};
  // The button that takes the topmost document away; none where it goes by itself.
  const char* leave = nullptr;
};

// Found by the test framework through the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

std::string everyRoom() {
  std::string rooms;
  for (int n : AppShell::rooms()) rooms += (rooms.empty() ? "" : ",") + std::to_string(n);
  return rooms;
}

using Self = ClickAtCentreTest;
// The functions run inside the tests, not when this table is built, so calls such as everyRoom()
// in them are put off until then.
const Case CASES[] = {
    {"Bonus",
     [](Self& t) {
       t.start();
       t.press("bonusButton");
     },
     false,
     {"rateNowButton", "secretButton", "backButton", "walkthroughsButton", "moreGamesButton"},
     {},
     "backButton"},
    {"WalkthroughsFirstPage",
     [](Self& t) {
       t.start();
       t.press("bonusButton");
       t.press("walkthroughsButton");
     },
     false,
     {"rightButton", "backButton", "moreGamesButton", "slot1", "slot2", "slot3"},
     {},
     "backButton"},
    {"WalkthroughsSecondPage",
     [](Self& t) {
       t.start();
       t.press("bonusButton");
       t.press("walkthroughsButton");
       t.press("rightButton");
     },
     false,
     {"rightButton", "leftButton", "backButton", "moreGamesButton", "slot1", "slot2", "slot3"},
     {},
     "leftButton"},
    {"WalkthroughsSpecialSet",
     [](Self& t) {
       t.writeState("", everyRoom(), true);
       t.start();
       t.press("bonusButton");
       t.press("walkthroughsButton");
     },
     false,
     {"rightButton", "secretRoomButtonSpecial", "backButtonSpecial", "moreGamesButtonSpecial", "slot1",
      "slot2", "slot3"},
     {},
     "backButtonSpecial"},
    {"WalkthroughVideo",
     [](Self& t) {
       Publisher::YOUTUBE_IDS[1] = "room2video";  // only a room with a video offers it
       t.start();
       t.press("bonusButton");
       t.press("walkthroughsButton");
       t.press("slot2");
     },
     false,
     {"watchVideoButton", "closeButton"},
     {},
     "closeButton"},
    {"DiamondDoor",
     [](Self& t) {
       t.writeState("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", "1", false);
       t.start();
       t.press("bonusButton");
       t.press("secretButton");
     },
     false,
     {"door", "backButton"},
     {},
     "backButton"},
    // Opening: the opened door shows beneath the closed door's rectangle, which keeps
    // its clicks, until the secret room follows.
    {"DiamondDoorOpening",
     [](Self& t) {
       t.writeState("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", "1", false);
       t.start();
       t.press("bonusButton");
       t.press("secretButton");
       // Only a moment passes after the press, which keeps the case on the opening door.
       t.pressBriefly("door");
     },
     false,
     {"door", "openDoor", "backButton"},
     {{"openDoor", "door"}}},
    {"DiamondTease",
     [](Self& t) {
       t.writeState("0,4", "1", false);
       t.start();
       t.press("bonusButton");
       t.press("secretButton");
     },
     false,
     {"close", "backButton"},
     {},
     "close"},
    // The gift lies over the tease, whose clicks its shade takes.
    {"DiamondGift",
     [](Self& t) {
       // Two diamonds with every room finished: the first leads to the tease, the second lays the
       // gift over it.
       t.writeState("0,4", everyRoom(), false);
       t.start();
       t.press("bonusButton");
       t.press("secretButton");
     },
     false,
     {"close", "backButton", "background", "laterButton", "takeButton"},
     {{"close", "background"}, {"backButton", "background"}},
     "laterButton"},
    {"Tip",
     [](Self& t) {
       t.start(AppShell::Options{2});
       t.press("help");
     },
     true,
     {"_close_01", "_box__PNG"},
     {},
     "_close_01"},
    {"Answers",
     [](Self& t) {
       // Help is opened and closed twice before Answers. Pressed straight away in the same room,
       // Answers brings up the free tip instead, as the next case shows.
       t.start(AppShell::Options{2});
       t.press("help");
       t.pressInPopup("_close_01");
       t.press("help");
       t.pressInPopup("_close_01");
       t.press("answers");
     },
     true,
     {"_close_01", "_box_left", "_box_right", "_box__PNG"},
     {},
     "_close_01"},
    {"FreeTip",
     [](Self& t) {
       t.start(AppShell::Options{2});
       t.press("answers");
     },
     true,
     {}},
    {"Advice",
     [](Self& t) {
       // No coins at all, in place of the default 3, so that Help leads to the advice and not to a
       // tip.
       t.writeState("", "", false, 0);
       t.start(AppShell::Options{2});
       t.press("help");
     },
     true,
     {}},
    {"Voucher",
     [](Self& t) {
       t.start();
       t.press("bagDollar");
     },
     true,
     {"_Exchange5", "_Exchange_close"},
     {},
     "_Exchange_close"},
    {"VoucherRefused",
     [](Self& t) {
       t.start();
       t.press("bagDollar");
       // This code brings up the refusal directly after the press, so the case waits for no reply,
       // unlike the granted one below.
       t.typeCode("abc");
       t.pressInPopup("_Exchange5");
     },
     true,
     {"message"}},
    {"VoucherGranted",
     [](Self& t) {
       t.start();
       t.press("bagDollar");
       t.typeCode("abc123");
       t.pressInPopup("_Exchange5");
       t.waitForVoucherReply();
     },
     true,
     {"finish"},
     {},
     "finish"},
};

class EveryClickableObject : public ClickAtCentreTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(EveryClickableObject, TakesTheClickAtTheCentreOfItsRegion) {
  const Case& c = GetParam();
  c.reach(*this);
  std::vector<std::shared_ptr<Document>> documents;
  if (c.popup) {
    documents.push_back(popupView());
  } else {
    documents.push_back(shell->screenDocument());
    // The gift is added last because it lies on top, and the end of the test takes the last
    // document as the one to leave.
    if (auto gift = shell->bonusMenus().gift()) documents.push_back(gift);
  }
  std::vector<std::pair<std::string, const InteractiveSprite*>> found;
  for (const auto& document : documents) {
    ASSERT_TRUE(document);
    for (const auto& object : document->builtObjects())
      if (takesClicks(*object)) found.push_back({object->name(), object.get()});
  }
  // Level buttons are gathered from the shell and named by position, so index 0 becomes "slot1",
  // the same name that press uses.
  if (!c.popup)
    for (size_t slot = 0; slot < shell->levelButtons().size(); ++slot)
      if (takesClicks(*shell->levelButtons()[slot]->icons))
        found.push_back({"slot" + std::to_string(slot + 1), shell->levelButtons()[slot]->icons.get()});
  std::vector<std::string> names;
  for (const auto& entry : found) names.push_back(entry.first);
  auto expected = c.clickable;
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  // Compared as whole lists, so an object that wrongly takes clicks fails the case just as a
  // missing one does.
  EXPECT_EQ(names, expected) << "what takes clicks";

  auto& stage = rt::Runtime::get().stage();
  for (const auto& [name, object] : found) {
    const rt::Point at = centre(*object);
    const rt::DisplayObject* hit = stage.hitTest(at);
    const auto covered = c.coveredBy.find(name);
    // A covered object must lose the click to exactly the object named for it. If it took the
    // click itself, the case would fail too.
    if (covered == c.coveredBy.end())
      EXPECT_TRUE(within(hit, *object))
          << name << " at (" << at.x << ", " << at.y << ") goes to " << nameOf(hit);
    else
      EXPECT_EQ(nameOf(hit), covered->second) << name << " at (" << at.x << ", " << at.y << ")";
  }
  // Cases without a leaving button, such as the free tip, end here.
  if (!c.leave) return;
  // The shared pointer keeps the document alive after the shell lets go of it, so it can still be
  // asked for its stage. On the second walkthrough page the left button counts as leaving, so
  // turning the page must take the old document away.
  const auto top = documents.back();
  auto leave = top->object(c.leave);
  ASSERT_TRUE(leave) << c.leave;
  const auto at = centre(*leave);
  stage.mouseDown(at.x, at.y);
  stage.mouseUp(at.x, at.y);
  settle();
  EXPECT_FALSE(top->stage()) << c.leave << " takes the " << (c.popup ? "popup" : "screen") << " away";
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(ScreensAndPopups, EveryClickableObject, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });
