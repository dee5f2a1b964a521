// Saves survive the process being killed at any moment: a child writes a growing room
// record and the player's state (both through the file writer, off its main thread, as
// the game hands them over) over and over and is killed with SIGKILL at random; every file left is one whole
// version, and the next start restores it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "WalkSetup.h"
#include "Walker.h"
#include "escapes/InputRecord.h"
#include "escapes/Room.h"
#include "game/GameMain.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "shell/AppShell.h"
#include "shell/PlayerState.h"
#include "shell/RecordCheck.h"

using namespace qg;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int KILLS = 300;

class SaveKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = fs::temp_directory_path() / ("qg-kill-" + std::to_string(::getpid()));
    fs::remove_all(storage);
    WalkSetup::prepare(QG_BINARY_DIR, storage.string());
    std::stringstream script;
    script << std::ifstream(fs::path(QG_SOURCE_DIR) / "tests/walks/room1.walk").rdbuf();
    Walker walker;
    ASSERT_TRUE(walker.run(script.str()).ok);
    record = walker.room()->replay();
    // Every whole prefix of room 1's walk, from the bare header to the finished room.
    for (size_t n = InputRecord::HEADER_SIZE; n <= record.size(); ++n)
      if (RecordCheck::wholeLength(Bytes(record.begin(), record.begin() + n)) == n) lengths.push_back(n);
    WalkSetup::finish();
    WalkSetup::prepare(QG_BINARY_DIR, storage.string());
    fs::create_directories(storage);
  }
  void TearDown() override {
    WalkSetup::finish();
    fs::remove_all(storage);
  }

  Bytes prefix(size_t n) const { return Bytes(record.begin(), record.begin() + n); }
  static std::set<int> diamonds(size_t i) {
    std::set<int> found;
    for (size_t d = 0; d <= i % (GameMain::DIAMOND_15 + 1); ++d) found.insert(int(d));
    return found;
  }

  // The child: saves the room a little further, then the player's state, for ever,
  // going on from where the child before it was killed. Both go to the file writer as
  // the room session and the shell hand them over (set going as the next frame step
  // does); every few turns the state goes straight to the disk as well, as the tools
  // write it: kills land inside both kinds of write.
  [[noreturn]] void saveForEver(size_t from) const {
    for (size_t i = from;; ++i) {
      rt::Runtime::get().fileWriter().write(AppShell::savePath(1), prefix(lengths[i % lengths.size()]));
      PlayerState state;
      state.foundDiamonds = diamonds(i);
      state.handOver(AppShell::playerStatePath(), nullptr);
      rt::Runtime::get().fileWriter().report();
      if (i % 4 == 0) state.save(AppShell::playerStatePath());
    }
  }

  bool isWholeSave(const Bytes& bytes) const {
    for (size_t n : lengths)
      if (bytes == prefix(n)) return true;
    return false;
  }

  fs::path storage;
  Bytes record;
  std::vector<size_t> lengths;
};

TEST_F(SaveKillTest, EveryFileLeftIsAWholeVersionAndTheNextStartRestoresIt) {
  ASSERT_GT(lengths.size(), 10u);
  std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  int saves = 0, states = 0;
  std::set<size_t> versions;  // the save lengths the kills left
  for (int kill = 0; kill < KILLS; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForEver(size_t(kill) * 3);
    ::usleep(useconds_t(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    if (auto saved = rt::Files::readBytes(AppShell::savePath(1))) {
      ++saves;
      versions.insert(saved->size());
      ASSERT_TRUE(isWholeSave(*saved)) << "kill " << kill << ": a torn save of " << saved->size() << " bytes";
    }
    if (rt::Files::exists(AppShell::playerStatePath())) {
      ++states;
      PlayerState state;
      ASSERT_EQ(state.load(AppShell::playerStatePath()), PlayerState::Loaded::READ) << "kill " << kill;
      ASSERT_EQ(state.foundDiamonds, diamonds(state.foundDiamonds.size() - 1)) << "kill " << kill;
    }
  }
  EXPECT_GT(saves, KILLS / 2) << "most kills must come after a first save";
  EXPECT_GT(states, KILLS / 2);
  EXPECT_GT(versions.size(), 5u) << "the kills must land at many points of the writing";

  // The next start: what the last kill left is restored, and the temporary files go.
  const Bytes saved = *rt::Files::readBytes(AppShell::savePath(1));
  PlayerState left;
  left.load(AppShell::playerStatePath());
  rt::Log::startCapture();
  auto shell = std::make_shared<AppShell>(AppShell::Options{1});
  rt::Runtime::get().stage().addChild(shell);
  for (int i = 0; i < 20 && !shell->room(); ++i) rt::Runtime::get().advance(16);
  ASSERT_TRUE(shell->room());
  EXPECT_EQ(shell->playerState().foundDiamonds, left.foundDiamonds);
  if (saved.size() > InputRecord::HEADER_SIZE && saved.size() < record.size()) {
    EXPECT_TRUE(rt::Log::contains("Restored room 1")) << "a save of " << saved.size() << " bytes";
  }
  for (const auto& entry : fs::directory_iterator(storage))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  rt::Runtime::get().stage().removeChild(shell);
  shell.reset();
  rt::Log::stopCapture();
}

}  // namespace
