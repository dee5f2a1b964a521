/*
 * Checks how collections are derived from object names alone: a common base followed by a number
 * forms a list, and two numbers in one name can form a list of lists. A fixed set of names,
 * shuffled and with gaps, feeds the tests for flat and nested lists. The remaining tests cover
 * which collection names a set of objects yields, and the splitting and comparing that underlie
 * the ordering.
 */
#include <gtest/gtest.h>

#include "export/DocumentCollections.h"

namespace {

using qg::DocumentCollections;
using qg::Sprites;

// The sprites get nothing but a name and keep the order given, so any sorting seen later was done
// by the code under test.
Sprites objects(const std::vector<std::string>& names) {
  Sprites out;
  for (const auto& name : names) {
    out.push_back(std::make_shared<qg::InteractiveSprite>());
    out.back()->setName(name);
  }
  return out;
}

// Turns a list into one string, so that members and order are checked in a single comparison.
std::string joined(const Sprites& list) {
  std::string out;
  for (const auto& o : list) out += (out.empty() ? "" : " ") + o->name();
  return out;
}

// Names made the way room documents make them: reversed, with gaps and groups.
const Sprites ROOM = objects({"background",
                              "fire2",
                              "fireGroup2",
                              "fireGroup2_fire2",
                              "fireGroup2_fire1",
                              "fireGroup",
                              "fireGroup_fire10",
                              "fireGroup_fire9",
                              "lock2",
                              "lock2_bounds",
                              "lock2_s10",
                              "lock2_s2",
                              "lock10",
                              "lock10_s1",
                              "lock1",
                              "lock1_s1",
                              "lock1_s01x",
                              "tileX1_c2",
                              "tileX1_c1",
                              "item007",
                              "item8",
                              "123",
                              "shine_3"});

TEST(DocumentCollections, ListsByNumberWithoutGaps) {
  struct Case {
    const char* collection;
    const char* members;  // empty: no such collection
  };
  // For "lockCollection" the rest of the name after "lock" must be digits: lock10, lock2 and lock1
  // match, lock2_bounds and lock1_s1 do not. Order goes by value, so 2 comes before 10. The group
  // number belongs to the base, which keeps fireGroup_fire9 out of the fireGroup2_fire list. "123"
  // has no base, so plain "Collection" finds nothing.
  for (auto c : std::vector<Case>{{"fireCollection", "fire2"},
                                  {"fireGroupCollection", "fireGroup2"},
                                  {"fireGroup2_fireCollection", "fireGroup2_fire1 fireGroup2_fire2"},
                                  {"fireGroup_fireCollection", "fireGroup_fire9 fireGroup_fire10"},
                                  {"lockCollection", "lock1 lock2 lock10"},
                                  {"lock2_sCollection", "lock2_s2 lock2_s10"},
                                  {"itemCollection", "item007 item8"},
                                  {"shine_Collection", "shine_3"},
                                  {"backgroundCollection", ""},
                                  {"lock2_boundsCollection", ""},
                                  {"Collection", ""},
                                  {"fire", ""}}) {
    SCOPED_TRACE(c.collection);
    auto list = DocumentCollections::list(ROOM, c.collection);
    EXPECT_EQ(list ? joined(*list) : "", c.members);
    // A missing collection is an absent value, not an empty list.
    EXPECT_EQ(list.has_value(), *c.members != '\0');
  }
}

TEST(DocumentCollections, ListsOfListsByTheFirstNumber) {
  // The first number picks the outer list and the second the place within it. Outer positions are
  // closed up: locks 1, 2 and 10 become 0, 1 and 2.
  auto locks = DocumentCollections::lists(ROOM, "lockCollection_sCollection");
  ASSERT_TRUE(locks);
  ASSERT_EQ(locks->size(), 3u);
  EXPECT_EQ(joined((*locks)[0]), "lock1_s1");
  EXPECT_EQ(joined((*locks)[1]), "lock2_s2 lock2_s10");
  EXPECT_EQ(joined((*locks)[2]), "lock10_s1");
  auto tiles = DocumentCollections::lists(ROOM, "tileXCollection_cCollection");
  ASSERT_TRUE(tiles);
  EXPECT_EQ(joined((*tiles)[0]), "tileX1_c1 tileX1_c2");
  auto fires = DocumentCollections::lists(ROOM, "fireGroupCollection_fireCollection");
  ASSERT_TRUE(fires);
  ASSERT_EQ(fires->size(), 1u) << "fireGroup_fire* has no first number";
  EXPECT_EQ(joined((*fires)[0]), "fireGroup2_fire1 fireGroup2_fire2");
  // lock2_bounds has a first number but no second, so it gives no nested list. A name with a
  // single "Collection" is no nested name either.
  EXPECT_FALSE(DocumentCollections::lists(ROOM, "lockCollection_boundsCollection"));
  EXPECT_FALSE(DocumentCollections::lists(ROOM, "lockCollection"));
}

TEST(DocumentCollections, NamesListsEveryCollectionTheNamesGive) {
  // lock3_s7 yields two names, a list for lock3 alone and one across the locks. fireGroup_fire1
  // has no group number and yields just the flat one, and lock4_bounds yields none because it does
  // not end in a number.
  auto names = DocumentCollections::names(objects({"lock3_s7", "fireGroup_fire1", "fire2", "lock4_bounds"}));
  EXPECT_EQ(names, (std::vector<std::string>{"lock3_sCollection", "lockCollection_sCollection",
                                             "fireGroup_fireCollection", "fireCollection"}));
}

TEST(DocumentCollections, SplitAndNumbers) {
  // The digits at the end are cut off, while the 3 in the middle stays part of the base.
  auto split = DocumentCollections::split("lock3_s10");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->base, "lock3_s");
  EXPECT_EQ(split->number, "10");
  EXPECT_FALSE(DocumentCollections::split("lock4_bounds"));
  // Digits alone leave no base, so there is nothing to name a collection after.
  EXPECT_FALSE(DocumentCollections::split("42"));
  EXPECT_TRUE(DocumentCollections::numberLess("9", "10"));
  EXPECT_TRUE(DocumentCollections::numberLess("007", "8"));
  // Leading zeros do not count, so 007 and 7 are equal and neither is less than the other.
  EXPECT_FALSE(DocumentCollections::numberLess("007", "7"));
  // These have 23 digits, more than a 64-bit integer can hold, and differ in the last one, so the
  // comparison has to work on the digits themselves.
  EXPECT_TRUE(DocumentCollections::numberLess("99999999999999999999998", "99999999999999999999999"));
}

}  // namespace
