// Every caption of every menu screen and popup, in every shipped language, as the shell
// shows it: inside the window, at no less than three quarters of its size, and clear of
// every button but its own.
#include <algorithm>

#include "MenuFlowFixture.h"
#include "core/Publisher.h"
#include "export/objects/InteractiveSprite.h"
#include "language/Language.h"
#include "runtime/TextField.h"
#include "screens/GiftDiamondsScreen.h"
#include "shell/BonusMenus.h"
#include "shell/ShellNotice.h"

using namespace qg;
using namespace qg::test;

namespace {

// Below this a shrunk caption no longer reads as the screen's own text.
constexpr double SMALLEST_FIT = 0.75;

// Where the text itself is drawn: its lines, not the box of the field around them.
rt::Rectangle drawnText(const rt::TextField& text) {
  const double gutter = 2;
  return text.concatenatedMatrix().applyToRect(
      {0, 0, text.textWidth() + 2 * gutter, text.textHeight() + 2 * gutter});
}

bool overlap(const rt::Rectangle& a, const rt::Rectangle& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

void collect(const rt::DisplayObjectPtr& node, std::vector<std::shared_ptr<rt::TextField>>& texts,
             std::vector<std::shared_ptr<InteractiveSprite>>& clickable) {
  if (!node->visible()) return;
  if (auto text = std::dynamic_pointer_cast<rt::TextField>(node); text && !text->text().empty())
    texts.push_back(text);
  if (auto sprite = std::dynamic_pointer_cast<InteractiveSprite>(node); sprite && sprite->mouseEnabled())
    clickable.push_back(sprite);
  for (const auto& child : node->children()) collect(child, texts, clickable);
}

class CaptionsFitTest : public MenuFlowTest {
 protected:
  // A state in which every caption of the menus shows: every room finished (the gift),
  // some diamonds (the tease), the secret room's door opened (its walkthrough) and a
  // stored room (the load-save question).
  void prepareState() {
    std::string rooms;
    for (int n : AppShell::rooms()) rooms += (rooms.empty() ? "" : ",") + std::to_string(n);
    ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(), "diamonds: \"0,1,2\"\nfinished: \"" +
                                                                      rooms + "\"\nsecretDoor: \"1\"\n"));
    for (int n : AppShell::rooms()) ASSERT_TRUE(rt::Files::writeBytes(AppShell::savePath(n), {1}));
  }
  void useDeviceLanguage(const std::string& code) {
    static_cast<rt::HeadlessDesktop&>(rt::Runtime::get().desktop()).language = code;
  }

  // Every caption on the stage: within the window, readable, on no other button.
  void expectCaptionsFit(const std::string& where) {
    SCOPED_TRACE(where);
    auto& stage = rt::Runtime::get().stage();
    std::vector<std::shared_ptr<rt::TextField>> texts;
    std::vector<std::shared_ptr<InteractiveSprite>> clickable;
    for (const auto& layer : shell->children())
      if (layer.get() != shell->notices().get()) collect(layer, texts, clickable);  // notices lie over all
    const rt::Rectangle window{0, 0, stage.stageWidth(), stage.stageHeight()};
    const double screenArea = window.width * window.height;
    for (const auto& text : texts) {
      SCOPED_TRACE(text->text());
      const auto box = drawnText(*text);
      EXPECT_GE(box.x, window.x);
      EXPECT_GE(box.y, window.y);
      EXPECT_LE(box.right(), window.right());
      EXPECT_LE(box.bottom(), window.bottom());
      EXPECT_GE(text->scaleX(), SMALLEST_FIT) << "shrunk too far to read";
      for (const auto& button : clickable) {
        const auto area = button->getBounds(&stage);
        // A backdrop that takes every other click is no button to keep clear of.
        if (button->contains(text.get()) || area.width * area.height >= screenArea / 2) continue;
        // A mark drawn over its own small view (a room button's lock or tick) is its own.
        if (const auto* view = button->parent(); view && view->contains(text.get())) {
          const auto viewArea = view->getBounds(&stage);
          if (viewArea.width * viewArea.height < screenArea / 4) continue;
        }
        EXPECT_FALSE(overlap(box, area)) << "runs into " << button->name();
      }
    }
    ++checked;
  }
  int checked = 0;
};

TEST_F(CaptionsFitTest, EveryCaptionOfEveryScreenFitsInEveryLanguage) {
  // The way through the bonus menus, a screen or popup after each press.
  const std::vector<std::string> menus = {
      "bonusButton", "walkthroughsButton",     "slot1",      "closeButton",       "secretRoomButtonSpecial",
      "closeButton", "moreGamesButtonSpecial", "backButton", "backButtonSpecial", "secretButton",
  };
  // Videos for room 1 and the secret room, so that their offers show.
  struct Videos {
    std::vector<std::string> ids = Publisher::YOUTUBE_IDS;
    std::string special = Publisher::YOUTUBE_SPECIAL_ID;
    ~Videos() {
      Publisher::YOUTUBE_IDS = ids;
      Publisher::YOUTUBE_SPECIAL_ID = special;
    }
  } videos;
  Publisher::YOUTUBE_IDS[0] = "v1";
  Publisher::YOUTUBE_SPECIAL_ID = "v666";
  int languages = 0;
  for (const auto& [code, language] : Language::names) {
    // The languages the game ships lines for.
    if (language.empty() || !fs::exists(std::string(QG_SOURCE_DIR) + "/assets/Text/" + language + ".yaml"))
      continue;
    ++languages;
    SCOPED_TRACE(language);
    prepareState();
    useDeviceLanguage(code);
    start();
    ASSERT_EQ(Language::shared().activeLanguage(), language);
    expectCaptionsFit("cover");
    for (const auto& button : menus) {
      press(button);
      expectCaptionsFit("after " + button);
    }
    ASSERT_TRUE(shell->bonusMenus().gift()) << "the gift is offered";
    click(shell->bonusMenus().gift()->laterButton);
    expectCaptionsFit("the tease alone");
    press("backButton");
    press("backButton");
    press("playButton");
    press("slot1");
    ASSERT_EQ(shell->screen(), Screen::LOAD_SAVE);
    expectCaptionsFit("load-save");
    stop();
    ASSERT_TRUE(fs::remove(AppShell::savePath(15)));
    start(AppShell::Options{15});
    shell->room()->finishRoom();
    settle();
    ASSERT_EQ(shell->screen(), Screen::FINISH);
    expectCaptionsFit("finish");
    stop();
    fs::remove_all(storage);
    ASSERT_TRUE(fs::create_directories(storage));
  }
  EXPECT_GE(languages, 7);
  EXPECT_EQ(checked, languages * 14) << "every screen of every language";
}

}  // namespace
