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

// Runs `binary` with `args` headless in a scratch home, the exit status and both outputs.
Outcome runProgram(const std::string& binary, const std::string& args, const fs::path& dir) {
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  const std::string command =
      "cd " + quoted(dir.string()) + " && HOME=" + quoted(dir.string()) +
      " XDG_DATA_HOME=" + quoted(dir.string()) +
      " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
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
