/*
 * Checks the on-screen list of sound messages: the lines it shows, their colours, the copy button
 * on each line, the complete history and when a room fills it. A headless desktop stands in for
 * the clipboard, so copied text can be read back. The last test goes through a room instead of the
 * list and shows which setting must be on before messages are recorded.
 */
#include <memory>
#include <string>

#include "escapes/SoundLogs.h"
#include "runtime/TextField.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {

// Neither the lookup nor the cast is checked, so the line must have a child named "field" that is
// a text field.
rt::TextField& fieldOf(const rt::SpriteNodePtr& line) {
  return static_cast<rt::TextField&>(*line->getChildByName("field"));
}

// The runtime takes over the desktop, so the raw pointer is fetched before the move. The returned
// reference lasts as long as the runtime keeps this desktop, here until the services are reset in
// TearDown.
rt::HeadlessDesktop& installDesktop() {
  auto desktop = std::make_unique<rt::HeadlessDesktop>();
  auto* raw = desktop.get();
  rt::Runtime::get().setDesktop(std::move(desktop));
  return *raw;
}

}  // namespace

class SoundLogsTest : public EngineTest {
 protected:
  void TearDown() override {
    rt::Runtime::resetServices();
    EngineTest::TearDown();
  }
  SoundLogs log;
};

TEST_F(SoundLogsTest, KeepsTheFourteenNewestOnScreenAndEveryMessageInTheHistory) {
  auto& desktop = installDesktop();
  // Fifteen messages are one more than the screen holds, so m1 must fall off the list.
  for (int i = 1; i <= 15; ++i) log.add("m" + std::to_string(i), i % 2 == 0);

  ASSERT_EQ(log.lines().size(), 14u);
  ASSERT_EQ(log.numChildren(), 14);
  // The newest line comes first: m15 at y 0, down to m2 at y 390.
  EXPECT_EQ(fieldOf(log.lines().front()).text(), "m15");
  EXPECT_EQ(fieldOf(log.lines().back()).text(), "m2");
  for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(log.lines()[i]->y(), 30.0 * i);

  log.copySoundLog();
  std::string expected;
  // The copied text comes from the history, so it runs from oldest to newest, still has m1, and
  // has no line break at the end.
  for (int i = 1; i <= 15; ++i) expected += (i > 1 ? "\n" : "") + ("m" + std::to_string(i));
  EXPECT_EQ(desktop.clipboard, expected);
}

TEST_F(SoundLogsTest, LinesAreGreenWhenMatchedAndWhiteWhenNot) {
  log.add("Inventory.add.key", true);
  log.add("Inventory.add.key", false);
  EXPECT_EQ(fieldOf(log.lines()[0]).defaultTextFormat().color, 0xFFFFFFu);
  EXPECT_EQ(fieldOf(log.lines()[1]).defaultTextFormat().color, 0x44FF44u);
  EXPECT_EQ(fieldOf(log.lines()[1]).defaultTextFormat().font, "Verdana");
  EXPECT_DOUBLE_EQ(log.lines()[0]->alpha(), 0.5);
}

TEST_F(SoundLogsTest, TheCopyButtonLightsUpAndCopiesItsLine) {
  auto& desktop = installDesktop();
  log.add("SceneStack.push.Room1Well");
  auto line = log.lines().front();
  auto tag = std::static_pointer_cast<rt::Sprite>(line->getChildByName("copyTag"));

  rt::MouseEvent over(rt::EventType::MOUSE_OVER);
  tag->dispatchEvent(over);
  EXPECT_DOUBLE_EQ(line->alpha(), 1);
  // A disc's bounding width is twice its radius: 12 for the highlight's radius of 6, and 8, so
  // radius 4, once the pointer has left.
  EXPECT_DOUBLE_EQ(tag->graphics().fills().back().rect.width, 12) << "highlighted: inner disc of radius 6";
  rt::MouseEvent out(rt::EventType::MOUSE_OUT);
  tag->dispatchEvent(out);
  EXPECT_DOUBLE_EQ(line->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(tag->graphics().fills().back().rect.width, 8);

  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  tag->dispatchEvent(up);
  EXPECT_EQ(desktop.clipboard, "SceneStack.push.Room1Well");
  // The dimmed button confirms the copy and recovers by the clock, here within 200 ms.
  EXPECT_DOUBLE_EQ(tag->alpha(), 0.5);
  runtime().advance(200);
  EXPECT_DOUBLE_EQ(tag->alpha(), 1);
}

TEST_F(SoundLogsTest, CopyingWithoutAClipboardDoesNothing) {
  auto& desktop = installDesktop();
  desktop.clipboardAvailable = false;
  desktop.clipboard = "kept";
  log.add("a");
  log.copySoundLog();
  EXPECT_EQ(desktop.clipboard, "kept");
}

TEST_F(SoundLogsTest, TheRoomFillsItOnlyWhenTheListIsEnabled) {
  // This room is built before the two flags are set and with the list not enabled. The flags alone
  // do not make its messages reach the history.
  auto quiet = makeRoom();
  Configuration::debugShowSoundList = true;
  Configuration::debugSoundMessages = true;
  quiet->announce("a.b.c");
  EXPECT_TRUE(quiet->soundLogs()->history().empty());

  Configuration::resetToDefaults();
  Configuration::screenWidth = 960;
  Configuration::screenHeight = 640;
  Configuration::debugSoundListEnabled = true;
  auto room = makeRoom();
  // Being filled and being seen are separate: the list records the message below while it is
  // hidden.
  EXPECT_FALSE(room->soundLogs()->visible());
  EXPECT_EQ(room->getChildAt(room->numChildren() - 1), room->soundLogs()) << "the room's last child";
  room->announce("a.b.c");
  EXPECT_EQ(room->soundLogs()->history(), (std::vector<std::string>{"a.b.c"}));
}
