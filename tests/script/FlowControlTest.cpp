#include <gtest/gtest.h>

#include <string>

#include "script/ReaderFixture.h"

namespace orbisk {
namespace {

struct FlowCase {
  const char* Lines;
  float PenWidth;  // the last pen.width read
};

class FlowControlTest : public ReaderTest {};

TEST_F(FlowControlTest, ExitAndGoto) {
  const FlowCase cases[] = {
      {"pen.width=2\nexit\npen.width=3", 2},
      {"pen.width=2\nexitnow=1\npen.width=3", 2},  // any key beginning "exit"
      {"pen.width=2\n exit\npen.width=3", 3},      // " exit" is no key of the language
      {"goto=skip\npen.width=3\nlabel=skip2\npen.width=4\nlabel=skip\npen.width=5", 5},
      {"goto=skip\npen.width=3\nlabel=skip2\npen.width=4", 4},
      {"goto=Skip\npen.width=3\nLABEL=SKIP\npen.width=4", 4},
      {"goto=skip\npen.width=3\n# label=skip\npen.width=4", 0},  // must begin "label="
      {"goto=skip\npen.width=3\nlabel=here\npen.width=4", 0},    // no label: the rest goes
      {"goto=\npen.width=3\nlabel=\npen.width=4", 0},              // an empty label never matches
      {"label=back\npen.width=1\ngoto=back\npen.width=3", 1},     // no backward jump
      {"goto=skip\ndefine=$1:9\nlabel=skip\npen.width=$1", 0},   // skipped defines are not read
      {"goto=skip\nexit\nlabel=skip\npen.width=6", 6},
      {"goto=a\nlabel=b\ngoto=b\npen.width=7\nlabel=ba\npen.width=8", 8},
      {"goto=label\nlabel=x\npen.width=9", 9},  // the label may match the "label=" itself
  };
  for (const FlowCase& c : cases) {
    S.Reader = ReaderState{};
    S.Reader.ThePenWidth = 0;
    ASSERT_TRUE(Read(c.Lines));
    EXPECT_EQ(S.Reader.ThePenWidth, c.PenWidth) << c.Lines;
  }
}

// Goto's lines are still counted, so later stored features name their line.
TEST_F(FlowControlTest, SkippedLinesKeepTheLineCount) {
  ASSERT_TRUE(Read("goto=x\na\nb\nlabel=x\nc"));
  EXPECT_EQ(S.Reader.Position.Line, 6);
}

TEST_F(FlowControlTest, ExitEndsOnlyThisReading) {
  ASSERT_TRUE(Read("exit\npen.width=3"));
  ASSERT_TRUE(Read("pen.width=4"));
  EXPECT_EQ(S.Reader.ThePenWidth, 4.0f);
}

// A label far behind very long lines, and a missing one: both a single pass.
TEST_F(FlowControlTest, GotoOverLongLines) {
  const std::string label = std::string(100000, 'q') + "r";
  std::string lines = "goto=" + label + "\n";
  for (int i = 0; i < 20; ++i) lines += "label=" + std::string(500000, 'q') + "\n";
  lines += "label=x" + label + "\npen.width=5\n";
  ASSERT_TRUE(Read(lines));
  EXPECT_EQ(S.Reader.ThePenWidth, 5.0f);
  ASSERT_TRUE(Read("pen.width=1\ngoto=" + label + "\n" + std::string(10'000'000, 'q') + "\npen.width=2"));
  EXPECT_EQ(S.Reader.ThePenWidth, 1.0f);
}

}  // namespace
}  // namespace orbisk
