/*
 * Pins down the byte layout of a recorded input list by writing inputs, comparing the raw bytes
 * and reading them back. A record opens with a header of room version and format, and the inputs
 * follow without separators, so the reader finds the next one only from the size of the last.
 * Truncated records and foreign headers are covered as well.
 */
#include <gtest/gtest.h>

#include "escapes/InputRecord.h"

using namespace qg;
using Bytes = std::vector<uint8_t>;
using Kind = InputRecord::Input::Kind;

TEST(InputRecordTest, EveryKindOfInputIsWrittenAfterTheHeaderAndReadBack) {
  InputRecord record(3);
  record.appendClick(1, 200);
  record.appendBackButton();
  record.appendActor();
  record.appendOwn({7, 8});
  record.appendOwn({});
  // After the header 3, 2 come the click on scene 1, object 200 as 3, 200, then 0 for the back
  // button and 1 for the actor. An own input is 255, its length and its payload, so the empty one
  // is 255, 0.
  EXPECT_EQ(record.bytes(), (Bytes{3, 2, 3, 200, 0, 1, 255, 2, 7, 8, 255, 0}));
  EXPECT_EQ(InputRecord::checkHeader(record.bytes(), 3), InputRecord::Header::Usable);

  auto inputs = InputRecord::readInputs(record.bytes());
  ASSERT_EQ(inputs.size(), 5u);
  EXPECT_EQ(inputs[0].kind, Kind::Click);
  EXPECT_EQ(inputs[0].scene, 1);
  EXPECT_EQ(inputs[0].object, 200);
  EXPECT_EQ(inputs[1].kind, Kind::BackButton);
  EXPECT_EQ(inputs[2].kind, Kind::Actor);
  EXPECT_EQ(inputs[3].kind, Kind::Own);
  EXPECT_EQ(inputs[3].payload, (Bytes{7, 8}));
  EXPECT_TRUE(inputs[4].payload.empty());
  for (const auto& input : inputs) EXPECT_TRUE(input.whole);
  // The sizes of the inputs read back add up to the bytes written.
  size_t size = InputRecord::HEADER_SIZE;
  for (const auto& input : inputs) size += InputRecord::sizeOf(input);
  EXPECT_EQ(size, record.bytes().size());
}

TEST(InputRecordTest, AnInputCutOffByTheEndComesLastAndNotWhole) {
  struct Case {
    const char* name;
    Bytes bytes;
    size_t wholeInputs;
  };
  // Each record starts with one whole input. In the last case the length says 3 but two bytes
  // follow.
  for (const Case& c : {Case{"a click without its object", {1, 2, 0, 4}, 1},
                        Case{"an own input without its length", {1, 2, 1, 255}, 1},
                        Case{"an own input shorter than its length", {1, 2, 3, 9, 255, 3, 1, 2}, 1}}) {
    SCOPED_TRACE(c.name);
    auto inputs = InputRecord::readInputs(c.bytes);
    ASSERT_EQ(inputs.size(), c.wholeInputs + 1);
    for (size_t i = 0; i < c.wholeInputs; ++i) EXPECT_TRUE(inputs[i].whole);
    EXPECT_FALSE(inputs.back().whole);
  }
}

TEST(InputRecordTest, TheHeaderNamesTheRoomVersionAndTheFormat) {
  EXPECT_EQ(InputRecord::checkHeader({1}, 1), InputRecord::Header::TooShort);
  EXPECT_EQ(InputRecord::checkHeader({2, 2}, 1), InputRecord::Header::OtherRoomVersion);
  EXPECT_EQ(InputRecord::checkHeader({1, 1}, 1), InputRecord::Header::OtherFormat);
  EXPECT_EQ(InputRecord::checkHeader({1, 2}, 1), InputRecord::Header::Usable);
}
