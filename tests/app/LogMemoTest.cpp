/*
 * Checks the log memo. AppendLines splits each batch at newlines into lines, and the view scrolls
 * to the last line. With a line limit, the memo keeps a first line saying how many lines were
 * dropped, followed by the newest lines. The note counts against the limit, so a limit of 5 keeps
 * 4 lines of text.
 */
#include "app/LogMemo.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <string>
#include <vector>

namespace orbisk {
namespace {

TEST(LogMemo, BatchesAddLinesAndShowTheLast) {
  TLogMemo memo;
  memo.resize(300, 200);
  memo.AppendLines("first\nsecond");
  memo.AppendLines("third");
  memo.AppendLines("\n");  // two empty lines
  // 2 lines, then 1, then 2 empty ones: 5.
  ASSERT_EQ(memo.LineCount(), 5u);
  EXPECT_EQ(memo.Line(0), "first");
  EXPECT_EQ(memo.Line(2), "third");
  EXPECT_EQ(memo.Line(4), "");
  // Text ends every line with a newline, the last one included.
  EXPECT_EQ(memo.Text(), QStringLiteral("first\nsecond\nthird\n\n\n"));
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "line " + std::to_string(i) + "\n";
  // The trailing newline is dropped, so the batch adds exactly 1000 lines rather than 1000 and an
  // empty one.
  many.pop_back();
  memo.AppendLines(many);
  EXPECT_EQ(memo.LineCount(), 1005u);
  // After a large batch the view sits at the bottom.
  EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum());
  EXPECT_GT(memo.verticalScrollBar()->maximum(), 900);
}

// The memo keeps its last lines, the first of them saying how many went,
// whether the lines arrive one at a time or in batches larger than the limit.
TEST(LogMemo, KeepsTheLastLinesAndSaysHowManyWent) {
  struct Case {
    std::vector<int> Batches;  // lines per AppendLines call
  };
  // Cases: single lines, a batch under the limit then one over it, one batch far over, and an
  // oversized batch between small ones.
  for (const Case& c : {Case{{1, 1, 1, 1, 1, 1, 1}}, Case{{3, 9}}, Case{{20}}, Case{{2, 1, 30, 1}}}) {
    TLogMemo memo;
    memo.SetLineLimit(5);
    int next = 0;
    for (int n : c.Batches) {
      std::string batch;
      for (int i = 0; i < n; ++i) batch += (i ? "\n" : "") + std::string("l") + std::to_string(next++);
      memo.AppendLines(batch);
    }
    ASSERT_EQ(memo.LineCount(), 5u);
    // For seven single lines, next is 7: l3 to l6 stay and 3 lines are counted as dropped.
    EXPECT_EQ(memo.DroppedLines(), static_cast<std::size_t>(next - 4));
    EXPECT_EQ(memo.Line(0), "Limit: the Info / Log keeps its last 4 lines; " +
                                std::to_string(next - 4) + " older lines were dropped");
    std::string tail;
    for (int i = next - 4; i < next; ++i) {
      // i - next + 5 places the oldest kept line, l(next-4), at index 1, right after the note.
      EXPECT_EQ(memo.Line(static_cast<std::size_t>(i - next + 5)), "l" + std::to_string(i));
      tail += "l" + std::to_string(i) + "\n";
    }
    EXPECT_EQ(memo.Text().toStdString(), std::string(memo.Line(0)) + "\n" + tail);
  }
}

// Exactly at the limit there is no note, and the first line is the first line appended.
TEST(LogMemo, UnderTheLimitNothingIsDropped) {
  TLogMemo memo;
  memo.SetLineLimit(5);
  memo.AppendLines("a\nb\nc\nd\ne");
  EXPECT_EQ(memo.DroppedLines(), 0u);
  EXPECT_EQ(memo.Line(0), "a");
  EXPECT_EQ(memo.LineCount(), 5u);
}

}  // namespace
}  // namespace orbisk
