#include "app/LogMemo.h"

#include <gtest/gtest.h>

#include <QScrollBar>

namespace orbisk {
namespace {

TEST(LogMemo, BatchesAddLinesAndShowTheLast) {
  TLogMemo memo;
  memo.resize(300, 200);
  memo.AppendLines("first\nsecond");
  memo.AppendLines("third");
  memo.AppendLines("\n");  // two empty lines
  ASSERT_EQ(memo.LineCount(), 5u);
  EXPECT_EQ(memo.Line(0), "first");
  EXPECT_EQ(memo.Line(2), "third");
  EXPECT_EQ(memo.Line(4), "");
  EXPECT_EQ(memo.Text(), QStringLiteral("first\nsecond\nthird\n\n\n"));
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "line " + std::to_string(i) + "\n";
  many.pop_back();
  memo.AppendLines(many);
  EXPECT_EQ(memo.LineCount(), 1005u);
  EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum());
  EXPECT_GT(memo.verticalScrollBar()->maximum(), 900);
}

}  // namespace
}  // namespace orbisk
