// One game per save folder: the lock refuses a second holder until the first lets go.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/Files.h"
#include "shell/SaveFolderLock.h"

using qg::SaveFolderLock;
namespace fs = std::filesystem;

TEST(SaveFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  const fs::path folder = fs::temp_directory_path() / ("qg_lock_" + std::to_string(::getpid())) / "saves";
  fs::remove_all(folder.parent_path());
  {
    SaveFolderLock first(folder.string());
    EXPECT_EQ(first.state(), SaveFolderLock::State::Held);
    EXPECT_TRUE(fs::exists(folder / SaveFolderLock::FILE_NAME)) << "the folder is made for it";
    SaveFolderLock second(folder.string());
    EXPECT_EQ(second.state(), SaveFolderLock::State::HeldElsewhere);
  }
  SaveFolderLock again(folder.string());
  EXPECT_EQ(again.state(), SaveFolderLock::State::Held) << "a lock let go is free, its file left in place";
  fs::remove_all(folder.parent_path());
}

// Where no lock file can be made there is nothing to guard: the game plays on.
TEST(SaveFolderLock, AFolderThatCannotHoldTheLockIsNoRefusal) {
  const fs::path file = fs::temp_directory_path() / ("qg_lock_file_" + std::to_string(::getpid()));
  ASSERT_TRUE(rt::Files::writeText(file.string(), "not a folder"));
  SaveFolderLock lock((file / "saves").string());
  EXPECT_EQ(lock.state(), SaveFolderLock::State::Unavailable);
  fs::remove(file);
}
