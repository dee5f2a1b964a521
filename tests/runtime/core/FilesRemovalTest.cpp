// A removal reaches the disk: the folder that held what was removed is flushed after it,
// as it is after a write.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Files.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string>& flushed() {
  static std::vector<std::string> paths;
  return paths;
}
}  // namespace

// Every fsync of this program passes through here on its way to the C library's, and
// notes what it flushes.
extern "C" int fsync(int fd) {
  char path[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  if (n > 0) flushed().emplace_back(path, size_t(n));
  static auto* real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

TEST(FilesRemoval, TheFolderOfWhatIsRemovedIsFlushedToTheDisk) {
  const fs::path folder = fs::temp_directory_path() / ("qg-removal-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  ASSERT_TRUE(rt::Files::writeText((folder / "room1.save").string(), "\x01\x02"));
  ASSERT_TRUE(rt::Files::writeText((folder / "cache/list.xml").string(), "<Icons/>"));
  const std::string expected = fs::canonical(folder).string();
  for (const char* name : {"room1.save", "cache"}) {
    SCOPED_TRACE(name);
    flushed().clear();
    ASSERT_TRUE(rt::Files::removeAll((folder / name).string()));
    EXPECT_FALSE(fs::exists(folder / name));
    EXPECT_EQ(flushed(), std::vector<std::string>{expected});
  }
  flushed().clear();
  EXPECT_TRUE(rt::Files::removeAll((folder / "room1.save").string())) << "nothing left to remove";
  EXPECT_TRUE(flushed().empty()) << "nor to flush";
  fs::remove_all(folder);
}
