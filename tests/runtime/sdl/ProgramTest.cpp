// The game program as a user starts it: its command line and its data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/Files.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {
struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string quoted(const std::string& s) {
  return "'" + s + "'";
}

// Runs `binary` with `args` headless in a scratch home (and the environment `env`), the
// exit status and both outputs.
Outcome runProgram(const std::string& binary, const std::string& args, const fs::path& dir,
                   const std::string& env = "") {
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  const std::string command =
      "cd " + quoted(dir.string()) + " && HOME=" + quoted(dir.string()) +
      " XDG_DATA_HOME=" + quoted(dir.string()) +
      " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + env + " " +
      quoted(binary) + " " + args + " >" + quoted(out) + " 2>" + quoted(err);
  Outcome o;
  int raw = std::system(command.c_str());
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = Files::readText(out).value_or("");
  o.err = Files::readText(err).value_or("");
  return o;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(binary)) GTEST_SKIP() << "quelmgate2 is not built";
    dir = fs::temp_directory_path() / ("qg_program_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }
  const std::string binary = std::string(QG_BINARY_DIR) + "/quelmgate2";
  fs::path dir;
};
}  // namespace

TEST_F(Program, HelpAndVersionAnswerWithoutStarting) {
  for (const char* help : {"--help", "-h"}) {
    Outcome o = runProgram(binary, help, dir);
    EXPECT_EQ(o.status, 0) << help;
    EXPECT_NE(o.out.find("Usage: quelmgate2"), std::string::npos) << help;
    EXPECT_NE(o.out.find("--room N"), std::string::npos) << help;
  }
  Outcome o = runProgram(binary, "--version", dir);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.rfind("quelmgate2 ", 0), 0u) << o.out;
  EXPECT_FALSE(fs::exists(dir / "Quelmgate2")) << "the game started";
}

TEST_F(Program, AWrongCommandLineGetsTheUsageAndExitTwo) {
  for (const char* args :
       {"--colour", "--room=3x --headless", "--room abc --headless", "--width 100 --height 80"}) {
    Outcome o = runProgram(binary, args, dir);
    EXPECT_EQ(o.status, 2) << args;
    EXPECT_NE(o.err.find("Usage: quelmgate2"), std::string::npos) << args << "\n" << o.err;
  }
}

// Without its data beside it (nor the source tree's) the game says so and fails.
TEST_F(Program, AMissingDataFolderIsAnErrorNotABlackScreen) {
  const fs::path alone = dir / "a" / "b" / "quelmgate2";
  fs::create_directories(alone.parent_path());
  std::error_code ec;
  fs::create_hard_link(binary, alone, ec);
  if (ec) fs::copy_file(binary, alone);
  Outcome o = runProgram(alone.string(), "--headless --frames 1", dir);
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("the game's data folder is missing"), std::string::npos) << o.err;
}

// A second copy on the same saves says so and does not start; the first plays on.
TEST_F(Program, ASecondCopyOnTheSameSavesDoesNotStart) {
  const std::string home = quoted(dir.string()), log = quoted((dir / "first.log").string());
  const std::string script =
      "export HOME=" + home + " XDG_DATA_HOME=" + home +
      " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
      "timeout -s KILL 90 " +
      quoted(binary) + " --headless 2>" + log +
      " &\n"
      "first=$!\n"
      "while kill -0 $first 2>/dev/null && ! grep -qF 'Running headless until stopped' " +
      log + "; do sleep 0.05; done\n" + quoted(binary) + " --headless --frames 1 2>" +
      quoted((dir / "second.log").string()) +
      "\n"
      "second=$?\n"
      "kill -TERM $first\n"
      "wait $first || exit 100\n"
      "exit $second\n";
  ASSERT_TRUE(Files::writeText((dir / "two.sh").string(), script));
  int raw = std::system(("sh " + quoted((dir / "two.sh").string())).c_str());
  const std::string second = Files::readText((dir / "second.log").string()).value_or("");
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1) << second;
  EXPECT_NE(second.find("another copy of the game is running on the saves"), std::string::npos) << second;
}

// Fonts come from wherever the system's font configuration keeps them: copies of the
// game's fonts in a folder of their own are found, and with none there, none is found
// at the usual places either.
TEST_F(Program, FontsAreFoundThroughTheFontConfiguration) {
  const fs::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!fs::exists(dejavu)) GTEST_SKIP() << "DejaVu is not installed";
  for (bool withFonts : {true, false}) {
    SCOPED_TRACE(withFonts ? "a folder with the fonts" : "an empty folder");
    const fs::path fonts = dir / (withFonts ? "elsewhere" : "empty");
    fs::create_directories(fonts);
    if (withFonts) fs::copy_file(dejavu, fonts / "Sans.ttf", fs::copy_options::overwrite_existing);
    const fs::path config = dir / "fonts.conf";
    ASSERT_TRUE(Files::writeText(
        config.string(), "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.string() + "</dir><cachedir>" +
                             (dir / "cache").string() + "</cachedir></fontconfig>\n"));
    // The room's first frames draw its texts.
    Outcome o = runProgram(binary, "--headless --room 1 --screenshot shot.png --frames 30", dir,
                           "FONTCONFIG_FILE=" + quoted(config.string()));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err.find("Fonts: no font file installed") == std::string::npos, withFonts) << o.err;
  }
}

// The SDK bridge's traces are for a developer: only --debug writes them.
TEST_F(Program, TraceLinesOnlyWithDebug) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "--debug" : "without --debug");
    Outcome o =
        runProgram(binary, std::string("--headless --room 1 --frames 30") + (debug ? " --debug" : ""), dir);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err.find("新增回调监听") != std::string::npos, debug) << o.err;
  }
}
