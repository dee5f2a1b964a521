/*
 * Checks that SIGTERM and SIGINT end the game by its ordinary exit. One test raises the signals in
 * its own process and looks only at the recorded StopRequest. The others run the built program
 * through a generated shell script, signal it once its log shows it is running, and then read the
 * exit status and the log. They skip when the program or the virtual display is absent.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "runtime/Files.h"
#include "runtime/StopRequest.h"
#include "runtime/sdl/StopSignals.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {
// Single quotes stop the shell from expanding anything inside; the string itself must hold no
// single quote.
std::string quoted(const std::string& s) {
  return "'" + s + "'";
}

bool onPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts the game with the options `launch` (inside `wrapper`, e.g. a virtual display),
// waits until its log shows `running`, sends it `signal` and waits for it to end: the
// exit status, its log in `log`.
int stopTheGame(const std::string& launch, const std::string& running, const char* signal,
                const fs::path& dir, std::string& log, const std::string& wrapper = "") {
  const std::string logFile = (dir / "game.log").string(), script = (dir / "stop.sh").string();
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  // The script's $game is the pid of timeout, which passes the signal on to the game and hands
  // back its exit status. The wait loop also ends when the game dies early, so a failed start does
  // not spin. As wait comes last, its status becomes the script's.
  const std::string body = "export SDL_AUDIODRIVER=dummy HOME=" + quoted(dir.string()) +
                           " XDG_DATA_HOME=" + quoted(dir.string()) +
                           "\n"
                           "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
                           "timeout -s KILL 90 " +
                           quoted(binary) + " " + launch + " 2>" + quoted(logFile) +
                           " &\n"
                           "game=$!\n"
                           "while kill -0 $game 2>/dev/null && ! grep -qF " +
                           quoted(running) + " " + quoted(logFile) +
                           "; do sleep 0.05; done\n"
                           "kill -" +
                           signal +
                           " $game\n"
                           "wait $game\n";
  // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
  // returning int does not allow.
  EXPECT_TRUE(Files::writeText(script, body));
  int status = std::system((wrapper + " sh " + quoted(script)).c_str());
  log = Files::readText(logFile).value_or("");
  return status;
}
}  // namespace

TEST(StopSignals, TheHandlerOnlyRecordsTheRequest) {
  sdl::StopSignals::install();
  for (int number : {SIGTERM, SIGINT}) {
    StopRequest::clear();
    ASSERT_FALSE(StopRequest::pending());
    // raise() returns only after the handler has run, so the request can be checked at once.
    std::raise(number);
    EXPECT_TRUE(StopRequest::pending());
    EXPECT_EQ(StopRequest::signalNumber(), number);
  }
  // The request is process-wide; left pending, it would reach later tests.
  StopRequest::clear();
}

// The headless game runs until stopped without a frame count; SIGTERM and SIGINT end
// it with the ordinary exit.
TEST(StopSignals, EndTheHeadlessGameCleanly) {
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
  for (const char* signal : {"TERM", "INT"}) {
    SCOPED_TRACE(signal);
    fs::path dir =
        fs::temp_directory_path() / ("qg_stop_" + std::string(signal) + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string log;
    int status = stopTheGame("--headless", "Running headless until stopped", signal, dir, log);
    EXPECT_EQ(status, 0) << log;
    EXPECT_NE(log.find(std::string("Stopping: SIG") + signal + " received"), std::string::npos) << log;
    fs::remove_all(dir);
  }
}

TEST(StopSignals, EndTheWindowedGameCleanly) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
  fs::path dir = fs::temp_directory_path() / ("qg_stop_window_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string log;
  // The outer limit of 120 seconds is longer than the script's 90, so a stuck game is killed first
  // and its log can still be read.
  int status = stopTheGame("--no-vsync --debug", "First frame shown", "TERM", dir, log,
                           "timeout 120 xvfb-run -a -s '-screen 0 1280x800x24'");
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("Stopping: SIGTERM received"), std::string::npos) << log;
  fs::remove_all(dir);
}
