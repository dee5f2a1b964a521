#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "runtime/PropTable.h"

namespace {

enum class Key { A, B, C, D };
using Table = rt::PropTable<Key, int, 4>;

std::vector<std::pair<Key, int>> entries(const Table& table) {
  return {table.begin(), table.end()};
}

}  // namespace

// What a map built from the same list would hold: keys in order, the first value of a
// key named twice.
TEST(PropTableTest, HoldsWhatAMapBuiltFromTheListHolds) {
  const Table table{{Key::C, 3}, {Key::A, 1}, {Key::C, 30}, {Key::D, 4}};
  EXPECT_EQ(entries(table), (std::vector<std::pair<Key, int>>{{Key::A, 1}, {Key::C, 3}, {Key::D, 4}}));
  ASSERT_NE(table.find(Key::C), nullptr);
  EXPECT_EQ(*table.find(Key::C), 3);
  EXPECT_EQ(table.find(Key::B), nullptr);
}

TEST(PropTableTest, InsertsInOrderAndErasesToEmpty) {
  Table table;
  table[Key::D] = 4;
  table[Key::B] = 2;
  table[Key::B] += 20;
  table[Key::A] = 1;
  EXPECT_EQ(entries(table), (std::vector<std::pair<Key, int>>{{Key::A, 1}, {Key::B, 22}, {Key::D, 4}}));
  table.erase(Key::B);
  table.erase(Key::C);  // not there: nothing changes
  EXPECT_EQ(entries(table), (std::vector<std::pair<Key, int>>{{Key::A, 1}, {Key::D, 4}}));
  table.erase(Key::A);
  table.erase(Key::D);
  EXPECT_TRUE(table.empty());
}
