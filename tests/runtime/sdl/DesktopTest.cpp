/*
 * Checks what the desktop layer does with no window open: which links it opens, which folders and
 * language it reads from the environment, and what a headless run sets up and keeps. The tests
 * change the real variables of the test process, so each variable is put under a guard before it
 * is changed. The POSIX order of the language variables is tested through a lookup function
 * instead and leaves the environment alone. The last two tests install services or change the
 * shared picture keeper, and put back what later tests would otherwise inherit.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Log.h"
#include "runtime/PictureKeeper.h"
#include "runtime/sdl/DesktopApp.h"
#include "runtime/sdl/HeadlessServices.h"
#include "runtime/sdl/SdlDesktop.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "runtime/sdl/SdlTextMeasurer.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {
// Restores an environment variable when the test ends.
struct EnvGuard {
  std::string name;
  std::optional<std::string> old;
  explicit EnvGuard(std::string n) : name(std::move(n)) {
    // The value is copied, because the pointer from getenv may no longer hold it after a setenv. A
    // null leaves the optional empty, which keeps "was not set" apart from any text, so the
    // destructor knows to unset the variable.
    if (const char* v = std::getenv(name.c_str())) old = v;
  }
  ~EnvGuard() {
    if (old)
      setenv(name.c_str(), old->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};
}  // namespace

class DesktopServices : public RuntimeTest {};

TEST_F(DesktopServices, OpensOnlyWebAndMailLinks) {
  sdl::SdlDesktop d;
  std::vector<std::string> opened;
  // This opener takes the place of the system's, so no browser starts. It counts what gets past
  // the check on the scheme: a refused link that still reached it would push the count at the end
  // above three.
  d.setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(d.openUrl("https://example.org/game"));
  EXPECT_TRUE(d.openUrl("HTTP://example.org"));
  EXPECT_TRUE(d.openUrl("mailto:someone@example.org"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "", "/usr/bin/xterm"}) {
    // Cleared for each link, or the line logged for the one before would satisfy the check.
    Log::clearCaptured();
    EXPECT_FALSE(d.openUrl(bad)) << bad;
    EXPECT_TRUE(Log::contains("Refused to open")) << bad;
  }
  EXPECT_EQ(opened.size(), 3u);
}

// Without a link opener to start, a link is not opened, and the caller hears so.
TEST_F(DesktopServices, ALinkFailsWhereNoLinkOpenerIsInstalled) {
  EnvGuard path("PATH");
  // No opener is set in this test, so openUrl has to look for xdg-open itself, and a PATH with one
  // folder that does not exist gives it nothing to find. The guard above must come first to save
  // the real PATH.
  setenv("PATH", "/nonexistent-folder", 1);
  sdl::SdlDesktop d;
  EXPECT_FALSE(d.openUrl("https://example.org/game"));
  EXPECT_TRUE(Log::contains("no xdg-open on the PATH"));
}

TEST_F(DesktopServices, FoldersFollowTheEnvironment) {
  EnvGuard home("HOME"), data("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  // Each check builds a new SdlDesktop after the variables are set, so it holds whether the
  // folders are read at construction or at the call.
  EXPECT_EQ(sdl::SdlDesktop().storageDirectory(), "/data/xdg/Quelmgate2");
  EXPECT_EQ(sdl::SdlDesktop().homeDirectory(), "/home/player");
  setenv("XDG_DATA_HOME", "data/xdg", 1);  // relative: not to be used
  EXPECT_EQ(sdl::SdlDesktop().storageDirectory(), "/home/player/.local/share/Quelmgate2");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(sdl::SdlDesktop().storageDirectory(), "/home/player/.local/share/Quelmgate2");
  std::string install = sdl::SdlDesktop().installDirectory();
  EXPECT_FALSE(install.empty());
  EXPECT_NE(install.back(), '/');
  EXPECT_EQ(install, std::string(QG_BINARY_DIR) + "/tests");
}

TEST_F(DesktopServices, LanguageIsTwoLowerCaseLetters) {
  // A code of another length gives an empty string and is not cut down: "fil" must not turn into
  // "fi", which is a different language.
  EXPECT_EQ(sdl::SdlDesktop::languageCode("ZH"), "zh");
  EXPECT_EQ(sdl::SdlDesktop::languageCode("en"), "en");
  EXPECT_EQ(sdl::SdlDesktop::languageCode("C"), "");
  EXPECT_EQ(sdl::SdlDesktop::languageCode("fil"), "");
  EXPECT_EQ(sdl::SdlDesktop::languageCode(nullptr), "");
  EnvGuard lang("LANG"), all("LC_ALL"), messages("LC_MESSAGES"), language("LANGUAGE");
  // These three come before LANG, so one left over from the user's shell would decide the answer.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANGUAGE");
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(sdl::SdlDesktop().preferredLanguage(), "ru");
  setenv("LANG", "C", 1);
  // "C" names no language. preferredLanguage then falls back to English, while
  // languageOfEnvironment in the next test reports the empty string.
  EXPECT_EQ(sdl::SdlDesktop().preferredLanguage(), "en");
}

// LANGUAGE first (its first usable entry), then the first of LC_ALL, LC_MESSAGES and
// LANG that is set, alone: a "C" there means no language even with LANG set.
TEST(DesktopLanguage, FollowsThePosixOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string language;
  };
  // Two rows show the difference between skipping and stopping. In LANGUAGE "C:ko_KR" the "C" is
  // passed over and "ko" is taken, but LC_ALL "C.UTF-8" ends the search, so LANG's "ja" is not
  // reached.
  const std::vector<Case> cases = {
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
      {{{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "ja_JP"}}, "de"},
      {{{"LANGUAGE", "fr:de"}, {"LC_ALL", "ru_RU.UTF-8"}}, "fr"},
      {{{"LANGUAGE", "C:ko_KR"}, {"LANG", "en_US"}}, "ko"},
      {{{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, "zh"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, ""},
      {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    // Answers as getenv does, with null for a name that is not there. The pointer belongs to the
    // case's map, which outlives the call.
    auto get = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(sdl::SdlDesktop::languageOfEnvironment(get), c.language) << c.language;
  }
}

TEST_F(DesktopServices, ExitIsRecordedAndTheClipboardIsAbsentWithoutAWindow) {
  sdl::SdlDesktop d;
  EXPECT_FALSE(d.hasClipboard());
  d.setClipboardText("ignored");  // harmless without one
  d.clearClipboard();
  EXPECT_FALSE(d.exitRequested());
  // Only notes the request; the process runs on, which is why the next line can check it.
  d.exitApplication();
  EXPECT_TRUE(d.exitRequested());
}

TEST_F(DesktopServices, HeadlessServicesNeedNoDisplay) {
  EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  sdl::installHeadlessServices(false);
  EXPECT_NE(dynamic_cast<sdl::SdlImageCodec*>(&runtime().imageCodec()), nullptr);
  EXPECT_NE(dynamic_cast<sdl::SdlTextMeasurer*>(&runtime().textMeasurer()), nullptr);
  EXPECT_NE(dynamic_cast<sdl::SdlRasterizer*>(&runtime().rasterizer()), nullptr);
  EXPECT_NE(dynamic_cast<sdl::SdlDesktop*>(&runtime().desktop()), nullptr);
  EXPECT_NE(dynamic_cast<RecordingSoundManager*>(&runtime().sound()), nullptr);  // sound not asked for
  // Drawn in memory: the check on SDL_WasInit below shows that the video subsystem was not started
  // even for this.
  auto shot = sdl::SdlRasterizer::drawStage(stage());
  EXPECT_EQ(shot->width(), 960);
  EXPECT_EQ(shot->getPixel32(10, 10), 0xFFFFFFFFu);  // the stage's white
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  Runtime::resetServices();
}

// A headless run is the game without its window: what the window's idle time does to
// the pictures, and what a sound manager keeps, it does too.
TEST_F(DesktopServices, AHeadlessRunKeepsPicturesAsTheWindowDoesAndKeepsNoEverGrowingSoundRecord) {
  auto& keeper = PictureKeeper::shared();
  // With a budget of zero, even the 16 bytes of a 2 x 2 picture are too much, so the picture may
  // be kept only while it is needed.
  keeper.setBudget(0);
  auto unneeded = BitmapData::deferred(2, 2, [](std::vector<uint8_t>& pixels, std::string&) {
    pixels.assign(16, 0xFF);
    return true;
  });
  unneeded->data();  // read once, then shown nowhere
  ASSERT_TRUE(unneeded->ready());
  // Arrays and not literals, since argv holds pointers to writable char. The frame count of 3
  // makes the run end by itself.
  char program[] = "quelmgate2", headless[] = "--headless", frames[] = "--frames", three[] = "3";
  char* argv[] = {program, headless, frames, three};
  sdl::DesktopApp app(4, argv);
  EXPECT_EQ(app.run([](Stage&) {}), 0);
  // The keeper is shared by the whole process, so the normal budget returns before the check.
  keeper.setBudget(MemoryBudget::DECODED_PIXEL_BYTES);
  EXPECT_FALSE(unneeded->ready()) << "over the budget and not needed: freed at an idle turn";

  RecordingSoundManager sounds;
  // Registering a name again or setting a group's volume again replaces the entry: ten rounds
  // leave one of each, with the last volume, 9 / 10.0 = 0.9.
  for (int i = 0; i < 10; ++i) {
    sounds.registerSound("Common_Click", "click.wav");
    sounds.setGroupVolume("Sound", i / 10.0);
  }
  // The record of played sounds is bounded but not cut to an exact length, so the checks accept
  // from one to two times the limit. The newest entry must survive the cutting.
  for (size_t i = 0; i < 10 * RecordingSoundManager::MAX_PLAYED_KEPT; ++i)
    sounds.playEffect("Common_Click", "Sound");
  sounds.playEffect("Common_Last", "Sound");
  EXPECT_EQ(sounds.registered.size(), 1u);
  EXPECT_EQ(sounds.volumes.size(), 1u);
  EXPECT_DOUBLE_EQ(sounds.groupVolume("Sound"), 0.9);
  EXPECT_LE(sounds.played.size(), 2 * RecordingSoundManager::MAX_PLAYED_KEPT);
  EXPECT_GE(sounds.played.size(), RecordingSoundManager::MAX_PLAYED_KEPT);
  EXPECT_EQ(sounds.played.back().id, "Common_Last");
}
