#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/Files.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/TestStage.h"
#include "support/RuntimeTest.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {
bool onPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string quoted(const std::string& s) {
  return "'" + s + "'";
}

uint32_t rgb(const BitmapData& b, int x, int y) {
  return b.getPixel32(x, y) & 0xFFFFFF;
}
}  // namespace

// The real program in a virtual X display: a click sent by xdotool reaches the test
// stage's box, and the window's own screenshot shows the box turned green.
TEST(DesktopWindow, ClickReachesTheStageAndTheScreenshotShowsIt) {
  if (!onPath("xvfb-run") || !onPath("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
  fs::path dir = fs::temp_directory_path() / ("qg_xvfb_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string png = (dir / "shot.png").string(), log = (dir / "app.log").string(),
                    script = (dir / "run.sh").string();
  const int cx = int(sdl::TestStage::BOX_X + sdl::TestStage::BOX_W / 2);
  const int cy = int(sdl::TestStage::BOX_Y + sdl::TestStage::BOX_H / 2);
  // Each step has its own time limit, so a stuck window or tool cannot hang the test.
  std::string body =
      "export SDL_AUDIODRIVER=dummy\n"
      "export LSAN_OPTIONS=suppressions=" +
      quoted(std::string(QG_SOURCE_DIR) + "/tests/runtime/sdl/desktop-lsan.supp") +
      "\n"
      // X11 and the session bus keep allocations past exit that are not ours (and not
      // always the same ones); our own leaks are checked by the headless tests.
      "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
      "timeout 60 " +
      quoted(binary) + " --test-stage --exit-on-click --frames 3600 --screenshot " + quoted(png) + " 2>" +
      quoted(log) +
      " &\n"
      "app=$!\n"
      "wid=$(timeout 30 xdotool search --sync --onlyvisible --name 'Quelmgate 2' | head -n 1)\n"
      "[ -n \"$wid\" ] || { echo 'no window' >&2; kill $app; exit 3; }\n"
      "sleep 0.5\n"
      "timeout 10 xdotool mousemove --window \"$wid\" " +
      std::to_string(cx) + " " + std::to_string(cy) +
      " click 1\n"
      "wait $app\n";
  ASSERT_TRUE(Files::writeText(script, body));
  std::string cmd = "timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' sh " + quoted(script);
  int status = std::system(cmd.c_str());
  std::string appLog = Files::readText(log).value_or("");
  ASSERT_EQ(status, 0) << appLog;
  EXPECT_NE(appLog.find("Test stage: target clicked at " + std::to_string(cx) + "," + std::to_string(cy)),
            std::string::npos)
      << appLog;
  auto bytes = Files::readBytes(png);
  ASSERT_TRUE(bytes) << appLog;
  auto shot = sdl::SdlImageCodec().decode(*bytes);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 960);
  EXPECT_EQ(shot->height(), 640);
  EXPECT_EQ(rgb(*shot, cx, cy), sdl::TestStage::AFTER);
  EXPECT_EQ(rgb(*shot, 50, 500), 0x202830u);
  int light = 0;  // the caption's letters
  for (int y = 40; y < 80; ++y)
    for (int x = 100; x < 400; ++x) light += (rgb(*shot, x, y) & 0xFF) > 200;
  EXPECT_GT(light, 100);
  fs::remove_all(dir);
}

// With no window manager, full screen is asked for and not granted: the window stays
// as it was, and the picture drawn into it is the whole stage, not the screen-sized
// crop SDL would draw.
TEST(DesktopWindow, FullScreenThatIsNotGrantedKeepsTheWholePicture) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
  fs::path dir = fs::temp_directory_path() / ("qg_xvfb_full_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string png = (dir / "shot.png").string(), log = (dir / "app.log").string();
  std::string cmd =
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" SDL_AUDIODRIVER=dummy timeout 120 "
      "xvfb-run -a -s '-screen 0 1280x800x24' timeout 60 " +
      quoted(binary) + " --test-stage --fullscreen --no-vsync --frames 150 --screenshot " + quoted(png) +
      " 2>" + quoted(log);
  int status = std::system(cmd.c_str());
  std::string appLog = Files::readText(log).value_or("");
  ASSERT_EQ(status, 0) << appLog;
  EXPECT_NE(appLog.find("full screen was not granted; back in a window of 960 x 640"), std::string::npos)
      << appLog;
  auto bytes = Files::readBytes(png);
  ASSERT_TRUE(bytes) << appLog;
  auto shot = sdl::SdlImageCodec().decode(*bytes);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 960);
  EXPECT_EQ(shot->height(), 640);
  EXPECT_EQ(rgb(*shot, int(sdl::TestStage::BOX_X) + 5, int(sdl::TestStage::BOX_Y) + 5),
            sdl::TestStage::BEFORE);
  EXPECT_EQ(rgb(*shot, 955, 635), 0x202830u) << "the stage's far corner is shown";
  fs::remove_all(dir);
}

// A virtual display's GL draws on the processor: the window draws with SDL's own
// renderer instead, and shows the very pixels the off-screen drawing gives.
TEST(DesktopWindow, OnAProcessorDrawnGlTheWindowShowsWhatIsDrawnOffScreen) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
  fs::path dir = fs::temp_directory_path() / ("qg_xvfb_own_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string windowPng = (dir / "window.png").string(), offPng = (dir / "off.png").string(),
                    log = (dir / "app.log").string();
  const std::string run =
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" SDL_AUDIODRIVER=dummy ";
  const std::string args = " --test-stage --frames 3 --screenshot ";
  ASSERT_EQ(std::system((run + "timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' timeout 60 " +
                         quoted(binary) + args + quoted(windowPng) + " 2>" + quoted(log))
                            .c_str()),
            0)
      << Files::readText(log).value_or("");
  const std::string appLog = Files::readText(log).value_or("");
  ASSERT_EQ(std::system(("env -u DISPLAY -u WAYLAND_DISPLAY " + run + "timeout 60 " + quoted(binary) + args +
                         quoted(offPng) + " 2>/dev/null")
                            .c_str()),
            0);
  if (appLog.find("draws on the processor") == std::string::npos)
    GTEST_SKIP() << "this display's GL is not drawn on the processor: " << appLog;
  auto window = sdl::SdlImageCodec().decode(Files::readBytes(windowPng).value_or(std::vector<uint8_t>{}));
  auto off = sdl::SdlImageCodec().decode(Files::readBytes(offPng).value_or(std::vector<uint8_t>{}));
  ASSERT_TRUE(window && off) << appLog;
  ASSERT_EQ(window->width(), off->width());
  ASSERT_EQ(window->height(), off->height());
  // The turned picture (160 x 80 at 600,150, turned 30 degrees) is drawn from its kept
  // turn from the second frame on, and the off-screen drawing is a first frame: its
  // edges are left out, its middle is not.
  auto turnedEdge = [](int x, int y) {
    return x >= 555 && x <= 745 && y >= 145 && y <= 305 && std::abs(x - 650) + std::abs(y - 225) > 30;
  };
  int differing = 0;
  std::string first;
  for (int y = 0; y < off->height(); ++y)
    for (int x = 0; x < off->width(); ++x)
      if (!turnedEdge(x, y) && rgb(*window, x, y) != rgb(*off, x, y) && differing++ == 0)
        first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(rgb(*window, x, y)) +
                " against " + std::to_string(rgb(*off, x, y));
  EXPECT_EQ(differing, 0) << "first at " << first;
  fs::remove_all(dir);
}

// With no display at all, the program still draws its stage off-screen for --screenshot.
TEST(DesktopWindow, ScreenshotWithoutADisplay) {
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
  fs::path dir = fs::temp_directory_path() / ("qg_headless_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string png = (dir / "shot.png").string(), log = (dir / "app.log").string();
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 60 " + quoted(binary) +
                    " --test-stage --frames 3 --screenshot " + quoted(png) + " 2>" + quoted(log);
  int status = std::system(cmd.c_str());
  std::string appLog = Files::readText(log).value_or("");
  ASSERT_EQ(status, 0) << appLog;
  auto bytes = Files::readBytes(png);
  ASSERT_TRUE(bytes) << appLog;
  auto shot = sdl::SdlImageCodec().decode(*bytes);
  ASSERT_TRUE(shot);
  EXPECT_EQ(rgb(*shot, int(sdl::TestStage::BOX_X) + 5, int(sdl::TestStage::BOX_Y) + 5),
            sdl::TestStage::BEFORE);
  EXPECT_EQ(rgb(*shot, 50, 500), 0x202830u);
  fs::remove_all(dir);
}
