/*
 * Tests the variables $0 to $9 and how they are pasted into lines, define and undef lines, and the
 * stack of variable sets that push, pop, restore, clear and dump work on. Var(-1) holds the set
 * name, and the reader keeps entries up to index 100. The last tests check three bounds: a single
 * line stops growing at a size limit, a reading has a total budget for copying, and the stack
 * holds a bounded amount. Each bound logs one "Limit:" line and the reading still goes on.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "script/ReaderFixture.h"
#include "script/Reading.h"
#include "script/Variables.h"

namespace orbisk {
namespace {

struct PasteCase {
  // Entries not given in a case's initialiser are nullptr and are read as empty strings by the
  // loop below.
  std::array<const char*, 10> Vars;  // "$0" to "$9"
  const char* Line;
  const char* Pasted;
};

class VariablesTest : public ReaderTest {
 protected:
  std::string Var(int i) { return S.Reader.Var(i); }
};

TEST_F(VariablesTest, PastesInOrderRescanningOnlyHigherNumbers) {
  // Pasting runs from $0 upward, so text pasted for $n is only rescanned for higher numbers. "$10"
  // pastes $1 and leaves the 0 as text, and "$$1" keeps the first '$'.
  const PasteCase cases[] = {
      {{"", "a"}, "x=$1", "x=a"},
      {{"", "a"}, "$1-$1$1", "a-aa"},
      {{"", "$2", "x"}, "$1", "x"},        // pasted text scanned for higher numbers
      {{"", "y", "$1"}, "$2", "$1"},       // but not for lower ones
      {{"", "a"}, "$10", "a0"},
      {{"", "a"}, "$$1", "$a"},
      {{"", "a"}, "$3 and $", "$3 and $"}, // empty variables stay as written
      {{"", "$1$1"}, "$1", "$1$1"},        // a variable that pastes itself, once
      {{"z", "$0"}, "$1", "$0"},
      {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "$9$8$7$6$5$4$3$2$1$0", "9876543210"},
  };
  for (const PasteCase& c : cases) {
    // Setting all ten variables for each case keeps values from the previous case out of it.
    for (int i = 0; i < 10; ++i) S.Reader.Var(i) = c.Vars[i] != nullptr ? c.Vars[i] : "";
    Reading reading{S};
    std::string line = c.Line;
    SubstituteVariables(reading, line);
    EXPECT_EQ(line, c.Pasted) << c.Line;
  }
}

struct DefineCase {
  const char* Lines;
  int Variable;
  const char* Value;
};

TEST_F(VariablesTest, DefineAndUndefineLines) {
  // A key with no "$n:" sets $0, yet naming $0 explicitly does nothing. "$10" is not a valid name.
  // The indented define line leaves $1 at -5. An undef with no name, or with an empty one, clears
  // the whole set.
  const DefineCase cases[] = {
      {"define=$1:-5", 1, "-5"},
      {"define=$4:true;", 4, "true;"},
      {"define=x", 0, "x"},
      {"define=$1:a\ndefine=$0:x", 0, ""},   // "$0" by name does nothing
      {"DEFINE=$2:Abc", 2, "Abc"},
      {"default=$3:a:b", 3, "a:b"},          // any key beginning "def"
      {"define=x\ndefine", 0, ""},
      {"define=$1:1\ndefine=$10:x", 1, "1"},
      {"define=$2:$1", 2, "$1"},             // define lines are not pasted into
      {"define=$1:-5\n  define=$1:7", 1, "-5"},
      {"define=$2:b\nundef=$2", 2, ""},
      {"define=$2:b\nundef=$2:anything", 2, ""},
      {"define=$2:b\nundef=$1", 2, "b"},
      {"define=$2:b\nundef", 2, ""},
      {"define=$2:b\nUNDEF=", 2, ""},
  };
  for (const DefineCase& c : cases) {
    // The fixture's session is shared by all cases, so every entry from the set name (-1) through
    // 100 is cleared before each one.
    for (int i = -1; i <= 100; ++i) S.Reader.Var(i).clear();
    ASSERT_TRUE(Read(c.Lines));
    EXPECT_EQ(Var(c.Variable), c.Value) << c.Lines;
  }
}

TEST_F(VariablesTest, UndefineKeepsTheSetNameAndClearsTheHighEntries) {
  S.Reader.Var(-1) = "set";
  S.Reader.Var(100) = "x";
  // An undef with an empty value clears entries 0 through 100 but keeps the set name in entry -1.
  ASSERT_TRUE(Read("define=$9:z\nundef="));
  EXPECT_EQ(Var(-1), "set");
  EXPECT_EQ(Var(9), "");
  EXPECT_EQ(Var(100), "");
}

// Pasting happens before the comment test and before lower-casing.
TEST_F(VariablesTest, PastedLinesAreReadLikeWrittenOnes) {
  // "$1=$2" becomes "Pen.Color=Red" before the line is read. "$4pen.width=9" becomes
  // "#pen.width=9", which is then skipped as a comment, so the width stays 0.
  ASSERT_TRUE(Read("define=$1:Pen.Color\ndefine=$2:Red\n$1=$2\npen.width=$3\n"
                   "define=$4:#\n$4pen.width=9"));
  EXPECT_EQ(S.Reader.ThePenColor, ValueToColor("red"));
  EXPECT_EQ(S.Reader.ThePenWidth, 0.0f);  // "$3" is empty: the number reads as 0
  // "$1.5" pastes to "2.5".
  ASSERT_TRUE(Read("define=$1:2\npen.width=$1.5"));
  EXPECT_EQ(S.Reader.ThePenWidth, 2.5f);
}

TEST_F(VariablesTest, VariablesOutliveTheReading) {
  ASSERT_TRUE(Read("define=$1:3"));
  // $1 is still set in this second reading because variables are kept in S.Reader between
  // readings.
  ASSERT_TRUE(Read("pen.width=$1"));
  EXPECT_EQ(S.Reader.ThePenWidth, 3.0f);
}

struct StackCase {
  const char* Lines;
  const char* Name;  // the set name afterwards
  const char* One;   // "$1" afterwards
};

TEST_F(VariablesTest, TheStackOfSets) {
  // Set names are stored in lower case, so "a" finds "A". Restoring by name searches from the
  // oldest entry for a stored name that begins with the one given: "ab" finds "abc" first, while
  // "abc" does not match "ab". An empty or unknown name changes nothing. Ids count from the newest
  // entry, so id 2 is the older push, and ids 0 and 101 do nothing. clearall keeps the name.
  // popall followed by an unknown key leaves the current set as it was.
  const StackCase cases[] = {
      {"variables.name=A\ndefine=$1:1\nvariables.push\ndefine=$1:2\nvariables.restorebyname=a",
       "a", "1"},
      {"define=$1:1\nvariables.push\ndefine=$1:2\nvariables.pop", "", "1"},
      {"define=$1:1\nvariables.pop", "", ""},  // popping an empty stack empties the set
      {"variables.name=abc\ndefine=$1:1\nvariables.push\nvariables.name=ab\ndefine=$1:2\n"
       "variables.push\ndefine=$1:3\nvariables.restorebyname=ab", "abc", "1"},  // the oldest
      {"variables.name=ab\ndefine=$1:1\nvariables.push\nvariables.name=abc\ndefine=$1:2\n"
       "variables.push\nvariables.name=x\nvariables.restorebyname=abc", "abc", "2"},
      {"variables.name=s\ndefine=$1:1\nvariables.push\ndefine=$1:2\nvariables.restorebyname=",
       "s", "2"},
      {"variables.name=s\ndefine=$1:1\nvariables.push\ndefine=$1:2\nvariables.restorebyname=t",
       "s", "2"},
      {"define=$1:1\nvariables.push\ndefine=$1:2\nvariables.push\nvariables.restorebyid=2", "",
       "1"},
      {"define=$1:1\nvariables.push\ndefine=$1:2\nvariables.restorebyid=0", "", "2"},
      {"define=$1:1\nvariables.push\ndefine=$1:2\nvariables.restorebyid=101", "", "2"},
      {"variables.name=n\ndefine=$1:1\nvariables.clearall", "n", ""},
      {"define=$1:1\nvariables.push\ndefine=$1:2\nvariables.popall\nvariables.other", "", "2"},
      // a value holding "||" shifts the values after it
      {"define=a||b\nvariables.push\nvariables.pop", "", "b"},
  };
  for (const StackCase& c : cases) {
    // Each case starts from a new session, so the log has to be attached again.
    S = Session{};
    S.Log = &Log;
    ASSERT_TRUE(Read(c.Lines));
    EXPECT_EQ(Var(-1), c.Name) << c.Lines;
    EXPECT_EQ(Var(1), c.One) << c.Lines;
  }
}

TEST_F(VariablesTest, HundredAndOnePushesLoseTheOldest) {
  // The set is pushed 101 times: "first", then 0 to 99. After 100 pops $1 is "0", so the oldest
  // push is gone and the stack holds 100 sets. The extra pop below then meets an empty stack and
  // empties the set.
  std::string lines = "define=$1:first\nvariables.push\n";
  for (int i = 0; i < 100; ++i) lines += "define=$1:" + std::to_string(i) + "\nvariables.push\n";
  for (int i = 0; i < 100; ++i) lines += "variables.pop\n";
  ASSERT_TRUE(Read(lines));
  EXPECT_EQ(Var(1), "0");
  ASSERT_TRUE(Read("variables.pop"));
  EXPECT_EQ(Var(1), "");
  EXPECT_EQ(S.Graph.VariableStack[2], "");
}

TEST_F(VariablesTest, DumpListsTheSet) {
  ASSERT_TRUE(Read("variables.name=Mine\ndefine=$1:-5\ndefine=$9:x:y\nvariables.dump"));
  // The name is stored in lower case, and a value keeps every character after the first colon, so
  // $9 is "x:y".
  const std::vector<std::string> expected = {
      "Variable's dump:", "Set name: mine", "$0 = ", "$1 = -5", "$2 = ", "$3 = ", "$4 = ",
      "$5 = ",            "$6 = ",          "$7 = ", "$8 = ",   "$9 = x:y"};
  EXPECT_EQ(Log.Lines, expected);
}

// Ten variables that each paste the next many times would grow a line
// without bound; the line stops growing at the limit and reading goes on.
TEST_F(VariablesTest, SelfMultiplyingVariablesMeetTheLineLimit) {
  std::string lines;
  // $1 holds 64 copies of $2, and so on down to $9 = "x", so pasting $1 in full would give 64^8 =
  // 2^48 characters. The line stops at the 1<<24 bound checked below, and reading still reaches
  // pen.width=4.
  for (int i = 1; i <= 8; ++i) {
    lines += "define=$" + std::to_string(i) + ":";
    for (int k = 0; k < 64; ++k) lines += "$" + std::to_string(i + 1);
    lines += '\n';
  }
  lines += "define=$9:x\nvariables.name=$1\npen.width=4\n";
  ASSERT_TRUE(Read(lines));
  EXPECT_EQ(S.Reader.ThePenWidth, 4.0f);
  EXPECT_LE(Var(-1).size(), std::size_t{1} << 24);
  ASSERT_EQ(Log.Lines.size(), 1u);
  EXPECT_TRUE(Log.Lines[0].starts_with("Limit: $")) << Log.Lines[0];
}

// Each line may paste a lot; a reading as a whole may not copy without end.
TEST_F(VariablesTest, PastingMeetsTheReadingBudget) {
  // 140 comment lines that each paste 8 MiB add up to 1120 MiB, which uses up the reading's budget
  // before the last line. That line is left unpasted, so the name stays "$1".
  std::string lines = "define=$1:" + std::string(8 << 20, 'x') + "\n";
  for (int i = 0; i < 140; ++i) lines += "# $1\n";
  lines += "variables.name=$1\n";
  ASSERT_TRUE(Read(lines));
  EXPECT_EQ(Var(-1), "$1");
  ASSERT_EQ(Log.Lines.size(), 1u);
  EXPECT_TRUE(Log.Lines[0].starts_with("Limit: variables")) << Log.Lines[0];
  Log.Lines.clear();
  ASSERT_TRUE(Read("variables.name=$1"));  // a new reading has its own budget
  EXPECT_EQ(Var(-1).size(), std::size_t{8} << 20);
}

TEST_F(VariablesTest, TheStackHoldsABoundedAmount) {
  // Twenty pushes of a 20 MiB set come to 400 MiB. The stack keeps between 200 MiB and 256 MiB
  // (1<<28) and logs the push limit once.
  std::string lines = "define=$1:" + std::string(20 << 20, 'x') + "\n";
  for (int i = 0; i < 20; ++i) lines += "variables.push\n";
  ASSERT_TRUE(Read(lines));
  std::size_t held = 0;
  for (const std::string& entry : S.Graph.VariableStack) held += entry.size();
  EXPECT_LE(held, std::size_t{1} << 28);
  EXPECT_GE(held, std::size_t{200} << 20);
  ASSERT_EQ(Log.Lines.size(), 1u);
  EXPECT_TRUE(Log.Lines[0].starts_with("Limit: variables.push")) << Log.Lines[0];
}

TEST_F(VariablesTest, LongLinesPasteWhole) {
  // Ten million characters stay below the 1<<24 line bound checked above, so the value is pasted
  // whole and nothing is logged.
  const std::string big(10'000'000, 'v');
  ASSERT_TRUE(Read("define=$1:" + big + "\nvariables.name=<$1>"));
  EXPECT_EQ(Var(-1), "<" + big + ">");
  EXPECT_TRUE(Log.Lines.empty());
}

}  // namespace
}  // namespace orbisk
