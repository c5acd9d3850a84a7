/*
 * Checks StableList, a list whose entries keep their addresses as it grows. The tests cover order
 * across block boundaries, stable pointers over 5000 appends, and value behaviour when the list is
 * shrunk, regrown, copied and moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/StableList.h"

namespace orbisk {
namespace {

// Entries across several block boundaries (1, 2, 4, ... entries per block).
StableList<std::string> Numbers(int n) {
  StableList<std::string> list;
  for (int k = 0; k < n; ++k) list.emplace_back() = std::to_string(k);
  return list;
}

TEST(StableListTest, KeepsEveryEntryInOrderAcrossBlocks) {
  // With blocks of 1, 2, 4, ... entries, the counts 1, 3 and 7 end exactly on a block, while 2 and
  // 8 open a new one.
  for (const int n : {0, 1, 2, 3, 7, 8, 100, 1025}) {
    const StableList<std::string> list = Numbers(n);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) ASSERT_EQ(list[static_cast<std::size_t>(k)], std::to_string(k));
  }
}

TEST(StableListTest, GrowingMovesNoEntry) {
  StableList<std::string> list = Numbers(3);
  std::string* first = &list[0];
  std::string* third = &list[2];
  for (int k = 0; k < 5000; ++k) list.emplace_back();
  EXPECT_EQ(first, &list[0]);
  EXPECT_EQ(third, &list[2]);
  EXPECT_EQ(*third, "2");
}

TEST(StableListTest, ShrinksGrowsAgainAndCopiesAsAValue) {
  StableList<std::string> list = Numbers(300);
  StableList<std::string> copy = list;
  list.resize(1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], "0");
  list.resize(3);  // new entries start empty, not with the old values
  EXPECT_EQ(list[1], "");
  EXPECT_EQ(list[2], "");
  ASSERT_EQ(copy.size(), 300u);
  EXPECT_EQ(copy[299], "299");
  // Assigning replaces the copy's 300 entries with the list's 3.
  copy = list;
  EXPECT_EQ(copy.size(), 3u);
  StableList<std::string> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[0], "0");
}

}  // namespace
}  // namespace orbisk
