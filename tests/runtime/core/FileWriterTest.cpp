// Writes off the frame thread: the newest bytes of a path win, whole; the writer starts on
// them at the next frame step, not in the press; reports come back on the thread that
// asks for them; nothing handed over is lost when the writer ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "runtime/FileWriter.h"
#include "runtime/Files.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qg-writer-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string file(const char* name) const { return (folder / name).string(); }

  fs::path folder;
};

TEST_F(FileWriterTest, ABurstLeavesTheNewestBytesAndIsReportedOnTheAskingThread) {
  FileWriter writer;
  const auto asking = std::this_thread::get_id();
  int reported = 0;
  bool allWritten = true, allHere = true;
  auto done = std::make_shared<const FileWriter::Done>([&](bool written) {
    ++reported;
    allWritten = allWritten && written;
    allHere = allHere && std::this_thread::get_id() == asking;
  });
  writer.write(file("player.state"), {7});
  EXPECT_FALSE(Files::exists(file("player.state"))) << "not written before the next frame step";
  for (uint8_t n = 1; n <= 200; ++n) {
    writer.write(file("room1.save"), std::vector<uint8_t>(n, n), done);
    if (n % 50 == 0) writer.report();  // a frame step now and then
  }
  writer.flush();
  EXPECT_GE(reported, 1);
  EXPECT_LE(reported, 200) << "a burst is written fewer times than it was handed over";
  EXPECT_TRUE(allWritten);
  EXPECT_TRUE(allHere) << "reports run where they are asked for";
  EXPECT_EQ(Files::readBytes(file("room1.save")), std::vector<uint8_t>(200, 200));
  EXPECT_EQ(Files::readBytes(file("player.state")), std::vector<uint8_t>{7});
  EXPECT_EQ(Files::list(folder.string()), (std::vector<std::string>{"player.state", "room1.save"}))
      << "no temporary file left";
}

TEST_F(FileWriterTest, AWriteThatCannotBeMadeIsReportedOnceAndTheOldFileStays) {
  FileWriter writer;
  ASSERT_TRUE(Files::createDirectories(file("room1.save") + "/in-the-way"));
  std::vector<std::pair<std::string, bool>> outcomes;
  auto report = [&](std::string name) {
    return std::make_shared<const FileWriter::Done>(
        [&, name](bool written) { outcomes.emplace_back(name, written); });
  };
  writer.write(file("room1.save"), {1, 2}, report("room1"));
  writer.write(file("room2.save"), {1, 2}, report("room2"));
  writer.flush();
  std::sort(outcomes.begin(), outcomes.end());
  EXPECT_EQ(outcomes, (std::vector<std::pair<std::string, bool>>{{"room1", false}, {"room2", true}}));
  EXPECT_TRUE(Files::isDirectory(file("room1.save")));
  writer.report();
  EXPECT_EQ(outcomes.size(), 2u) << "each report runs once";
}

// A room finished while an older state still waits: the newer bytes take its place, and
// the finish's own report must still come (it lets the room's save go).
TEST_F(FileWriterTest, BytesTakingThePlaceOfOthersKeepEveryReportOfThem) {
  FileWriter writer;
  std::vector<std::string> reports;
  auto report = [&](std::string name) {
    return std::make_shared<const FileWriter::Done>(
        [&, name](bool written) { reports.push_back(name + (written ? " written" : " failed")); });
  };
  const auto shared = report("state");
  writer.write(file("player.state"), {1}, shared);
  writer.write(file("player.state"), {2}, shared);
  writer.write(file("player.state"), {3}, report("finish"));
  writer.write(file("player.state"), {4}, shared);
  writer.flush();
  EXPECT_EQ(reports, (std::vector<std::string>{"state written", "finish written"}));
  EXPECT_EQ(Files::readBytes(file("player.state")), std::vector<uint8_t>{4});
}

// A finished room's save goes in its turn: the bytes still waiting for it are dropped,
// newer bytes bring it back, and a reader waits only for its own path.
TEST_F(FileWriterTest, ARemovalTakesItsTurnAndAReaderWaitsOnlyForItsPath) {
  FileWriter writer;
  ASSERT_TRUE(Files::writeBytes(file("room1.save"), {1}));
  std::vector<std::string> reports;
  auto report = [&](std::string name) {
    return std::make_shared<const FileWriter::Done>(
        [&, name](bool done) { reports.push_back(name + (done ? " done" : " failed")); });
  };
  writer.write(file("room1.save"), {2});
  writer.remove(file("room1.save"), report("removed"));
  EXPECT_TRUE(Files::exists(file("room1.save"))) << "nothing done before the writer's turn";
  writer.settle(file("room1.save"));
  EXPECT_FALSE(Files::exists(file("room1.save")));
  EXPECT_EQ(reports, std::vector<std::string>{"removed done"});

  writer.remove(file("room2.save"), report("never there"));
  writer.write(file("room2.save"), {3});  // the room played again meanwhile
  writer.settle(file("room2.save"));
  EXPECT_EQ(Files::readBytes(file("room2.save")), std::vector<uint8_t>{3});
  EXPECT_EQ(reports.back(), "never there done");
}

TEST_F(FileWriterTest, EndingTheWriterWritesWhatStillWaits) {
  {
    FileWriter writer;
    for (uint8_t n = 1; n <= 50; ++n) writer.write(file("room1.save"), {1, 2, n});
  }
  EXPECT_EQ(Files::readBytes(file("room1.save")), (std::vector<uint8_t>{1, 2, 50}));
}

}  // namespace
