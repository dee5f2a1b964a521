/*
 * Checks how files are read and written through FileUtility, in a scratch folder made anew for
 * each test. Reads that take a callback deliver on a later turn of the runtime, so the tests call
 * advance(0) before they look at the result. Failures are checked by return value or exception, by
 * the callback staying silent, and by the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Files.h"
#include "support/RuntimeTest.h"
#include "util/FileUtility.h"
#include "util/ScratchFolder.h"

using qg::FileUtility;

namespace {

// Decodes any file that starts with "IMG" into a 2 × 1 picture.
class FakeCodec : public rt::ImageCodec {
 public:
  rt::BitmapDataPtr decode(const std::vector<uint8_t>& bytes) const override {
    // The size is checked first, so a shorter file never has missing bytes looked at.
    if (bytes.size() < 3 || bytes[0] != 'I' || bytes[1] != 'M' || bytes[2] != 'G') return nullptr;
    return std::make_shared<rt::BitmapData>(2, 1);
  }
  std::vector<uint8_t> encodePng(const rt::BitmapData&) const override { return {}; }
};

}  // namespace

class FileUtilityTest : public RuntimeTest {
 protected:
  // Tests here put in their own image codec or desktop, so the services are reset in addition to
  // what the base fixture undoes.
  void TearDown() override {
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  ScratchFolder folder;
};

TEST_F(FileUtilityTest, TextRoundTripsIntoNewFoldersWithoutAByteOrderMark) {
  const std::string file = folder / "a/b/c/lines.yaml";
  ASSERT_TRUE(FileUtility::writeTextToFile("fontSize: 20\nmBack: Zurück", file));
  EXPECT_EQ(FileUtility::readTextFromFile(file), "fontSize: 20\nmBack: Zurück");
  // Read raw, because readTextFromFile drops a leading mark and would hide one that had been
  // written.
  auto raw = rt::Files::readBytes(file);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->front(), 'f');
}

TEST_F(FileUtilityTest, ALeadingByteOrderMarkIsDroppedOnRead) {
  const std::string file = folder / "Chinese.yaml";
  // The literal is split because a hex escape takes in every hex digit that follows: without the
  // break the "f" of fontSize would become part of the last escape.
  ASSERT_TRUE(rt::Files::writeText(file,
                                   "\xEF\xBB\xBF"
                                   "fontSize: 20"));
  EXPECT_EQ(FileUtility::readTextFromFile(file), "fontSize: 20");
}

TEST_F(FileUtilityTest, AMissingFileIsAFileErrorAndLogged) {
  EXPECT_THROW(FileUtility::readTextFromFile(folder / "missing.yaml"), qg::FileError);
  EXPECT_TRUE(rt::Log::contains("missing.yaml"));
}

TEST_F(FileUtilityTest, BytesAreWrittenWholeAndReadOnALaterTurn) {
  // Zeros at the start and the end show that no byte is taken for a terminator.
  const std::vector<uint8_t> bytes{0, 1, 2, 255, 0};
  const std::string file = folder / "icons/x.bin";
  ASSERT_TRUE(FileUtility::writeBytesToFile(bytes, file));
  std::vector<uint8_t> received;
  int bare = 0;
  FileUtility::readBytesFromFile(file, [&](const std::vector<uint8_t>& b) { received = b; });
  FileUtility::readBytesFromFile(file, [&] { ++bare; });
  // Neither callback may run inside the call itself; advance(0) then delivers both without moving
  // the clock.
  EXPECT_TRUE(received.empty());
  runtime().advance(0);
  EXPECT_EQ(received, bytes);
  EXPECT_EQ(bare, 1);
}

TEST_F(FileUtilityTest, AFailedByteReadIsLoggedAndNeverCompletes) {
  int calls = 0;
  FileUtility::readBytesFromFile(folder / "nothing.bin", [&] { ++calls; });
  runtime().advance(0);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(rt::Log::contains("nothing.bin"));
}

TEST_F(FileUtilityTest, BitmapsDecodeLaterAndNeverCompleteWhenUndecodable) {
  runtime().setImageCodec(std::make_unique<FakeCodec>());
  ASSERT_TRUE(rt::Files::writeText(folder / "good.png", "IMG..."));
  ASSERT_TRUE(rt::Files::writeText(folder / "bad.png", "not an image"));
  std::vector<rt::BitmapPtr> pictures;
  auto keep = [&](const rt::BitmapPtr& b) { pictures.push_back(b); };
  FileUtility::readBitmapFromFile(folder / "good.png", keep);
  FileUtility::readBitmapFromFile(folder / "bad.png", keep);
  // Of the three reads only good.png completes: bad.png starts with "no", which the codec refuses,
  // and absent.png has no bytes to decode. Both failures show in the log alone.
  FileUtility::readBitmapFromFile(folder / "absent.png", keep);
  EXPECT_TRUE(pictures.empty());
  runtime().advance(0);
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_TRUE(pictures[0]->bitmapData());
  EXPECT_EQ(pictures[0]->bitmapData()->width(), 2);
  EXPECT_TRUE(rt::Log::contains("bad.png"));
  EXPECT_TRUE(rt::Log::contains("absent.png"));
}

TEST_F(FileUtilityTest, DirectoriesComeFromTheDesktop) {
  auto& desktop = installTemporaryDesktop(folder);
  EXPECT_EQ(FileUtility::storageDirectory(), desktop.storage);
  EXPECT_EQ(FileUtility::applicationDirectory(), desktop.install);
  EXPECT_EQ(FileUtility::homeDirectory(), desktop.home);
  EXPECT_TRUE(FileUtility::isSupported());
}

TEST_F(FileUtilityTest, AFailedWriteIsReported) {
  ASSERT_TRUE(rt::Files::writeText(folder / "plain", "x"));
  // "plain" is a file, so no folder of that name can be made; this fails whatever rights the user
  // has.
  EXPECT_FALSE(FileUtility::writeTextToFile("y", folder / "plain/inside.txt"));
  EXPECT_TRUE(rt::Log::contains("can't write"));
}

TEST_F(FileUtilityTest, AFileOverItsCapIsNotReadAndLogged) {
  const size_t cap = rt::Files::MAX_SAVE_BYTES;
  const std::string atCap = folder / "room1.save", over = folder / "room2.save";
  // The cap itself is still allowed: 1048576 bytes are read, 1048577 are refused. The number in
  // the expected message also pins the constant's value.
  ASSERT_TRUE(rt::Files::writeBytes(atCap, std::vector<uint8_t>(cap, 7)));
  ASSERT_TRUE(rt::Files::writeBytes(over, std::vector<uint8_t>(cap + 1, 7)));
  EXPECT_EQ(FileUtility::readBytesNow(atCap, cap)->size(), cap);
  EXPECT_FALSE(FileUtility::readBytesNow(over, cap));
  EXPECT_FALSE(FileUtility::readTextNow(over, cap));
  EXPECT_TRUE(
      rt::Log::contains(over + " holds more than the 1048576 bytes a file of its kind may; it is not read."));
  EXPECT_TRUE(FileUtility::readBytesNow(over)) << "within the cap of any other file";

  // Every other file read whole has the general cap.
  const std::string big = folder / "Big.yaml";
  // One byte over the general cap, tried on three readers, each failing in its own way: an empty
  // result, an exception, and a callback that never runs.
  ASSERT_TRUE(rt::Files::writeBytes(big, std::vector<uint8_t>(rt::Files::MAX_FILE_BYTES + 1, 'x')));
  EXPECT_FALSE(FileUtility::readTextNow(big));
  EXPECT_THROW(FileUtility::readTextFromFile(big), qg::FileError);
  int calls = 0;
  FileUtility::readBytesFromFile(big, [&] { ++calls; });
  runtime().advance(0);
  EXPECT_EQ(calls, 0);
}

// A plain TEST, since the function gets the home folder and the setting as arguments and needs no
// runtime.
TEST(StorageFolder, ARelativeDataHomeIsIgnored) {
  struct Case {
    const char* dataHome;
    const char* folder;
  };
  // Only a path from the root counts: "/srv/data" gives "/srv/data/Quelmgate2", while unset,
  // empty, "data" and "./share" all fall back to the folder under home.
  for (const Case& c :
       {Case{nullptr, "/home/p/.local/share/Quelmgate2"}, Case{"", "/home/p/.local/share/Quelmgate2"},
        Case{"data", "/home/p/.local/share/Quelmgate2"}, Case{"./share", "/home/p/.local/share/Quelmgate2"},
        Case{"/srv/data", "/srv/data/Quelmgate2"}}) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "unset");
    EXPECT_EQ(rt::HeadlessDesktop::storageFolder("/home/p", c.dataHome), c.folder);
  }
}
