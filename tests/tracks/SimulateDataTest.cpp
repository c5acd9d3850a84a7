/*
 * Checks SimulateData, which turns "simulate;random;low;high;count" into count values drawn
 * between the bounds with the session's generator, each printed with three decimals and followed
 * by ";". It also checks IsSimulation, which recognises such text by its leading word. Cases cover
 * bound order, how bounds and count are read, empty or invalid counts, kinds other than random,
 * repeatability under a seed, and the cap on how many values are made.
 */
#include "tracks/SimulateData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Limits.h"
#include "model/Session.h"
#include "tracks/BlockText.h"
#include "tracks/TrackTestSupport.h"

namespace orbisk {
namespace {


// Each value has exactly three decimals and no blank.
bool WellFormed(const std::string& v) {
  const std::size_t point = v.find('.');
  // v.size() - point == 4 holds when exactly three characters follow the point: "5.000" has size 5
  // with the point at index 1.
  return point != std::string::npos && v.size() - point == 4 && v.find(' ') == std::string::npos;
}

TEST(SimulateData, RandomValuesHaveCountBoundsAndFormat) {
  struct Case {
    const char* text;
    std::size_t count;
    double low, high;
  } cases[] = {
      {"simulate;random;3;100;15", 15, 3, 100},
      {"simulate;random;0.2;0.5;50;", 50, 0.2, 0.5},
      {"simulate;random;10;0;40", 40, 0, 10},        // low above high
      {"simulate;random; 3;4;20", 20, 3, 4},         // leading blank skipped
      {"simulate;random;3,5;4;20", 20, 3, 4},        // decimal comma: reads 3
      {"simulate;random;-5;-1;30", 30, -5, -1},
      {"simulate;random;1;2;$10", 16, 1, 2},         // hexadecimal count
      {"simulate;random;1;2;3;extra;more", 3, 1, 2}, // text after the count dropped
  };
  // All cases share one seeded session, so the values depend on case order; the count, bounds and
  // format must hold whatever is drawn.
  Session session;
  session.Random.seed(7);
  for (const Case& c : cases) {
    const std::string result = SimulateData(session, c.text);
    ASSERT_FALSE(result.empty()) << c.text;
    // Every value, the last one included, is followed by ";".
    EXPECT_EQ(result.back(), ';') << c.text;
    const std::vector<std::string> values = test::ItemsOf(result);
    ASSERT_EQ(values.size(), c.count) << c.text;
    for (const std::string& v : values) {
      EXPECT_TRUE(WellFormed(v)) << c.text << ": " << v;
      const double x = ReadItemNumber(v);
      EXPECT_GE(x, c.low) << c.text;
      EXPECT_LE(x, c.high) << c.text;
    }
  }
}

TEST(SimulateData, EqualBoundsAndNoValues) {
  struct Case {
    const char* text;
    const char* result;
  } cases[] = {
      {"simulate;random;5;5;3", "5.000;5.000;5.000;"},
      {"simulate;random;-7.5;-7.5;1", "-7.500;"},
      {"simulate;random;1;2;0", ""},
      {"simulate;random;1;2;-4", ""},
      {"simulate;random;1;2", ""},
      {"simulate;random;1;2;x", ""},
      {"simulate;Random;3;100;15", "3;100;15"},  // kind is case-sensitive
      {"simulate; random;1;2;3", "1;2;3"},       // and takes no blanks
      {"simulate;none;a;b", "a;b"},
      {"simulate;none", ""},
      {"simulate", ""},
  };
  // Equal bounds repeat that value. A zero, negative, missing or non-numeric count gives an empty
  // result. A kind other than the exact word random returns the items after it unchanged.
  Session session;
  for (const Case& c : cases) EXPECT_EQ(SimulateData(session, c.text), c.result) << c.text;
}

TEST(SimulateData, SeededGeneratorRepeatsAndRedrawsDiffer) {
  Session a, b;
  a.Random.seed(42);
  b.Random.seed(42);
  const std::string text = "simulate;random;0;1000;20";
  const std::string first = SimulateData(a, text);
  EXPECT_EQ(first, SimulateData(b, text));
  EXPECT_NE(first, SimulateData(a, text));  // the generator is not reset
}

TEST(SimulateData, HugeCountMeetsTheLimit) {
  Session session;
  StringLog log;
  session.Log = &log;
  // A billion requested values are cut to MaxSimulatedValues, and a single log line records the
  // cut.
  const std::string result = SimulateData(session, "simulate;random;0;1;1000000000");
  EXPECT_EQ(test::ItemsOf(result).size(), static_cast<std::size_t>(MaxSimulatedValues));
  ASSERT_EQ(log.Lines.size(), 1u);
  // rfind from position 0 can only match at the start, so this checks that the line begins with
  // "Limit: ".
  EXPECT_EQ(log.Lines[0].rfind("Limit: ", 0), 0u);
}

TEST(SimulateData, OnlyTextBeginningWithTheWordIsASimulation) {
  EXPECT_TRUE(IsSimulation("simulate;random;1;2;3"));
  // Only a case-sensitive prefix is tested, with no blank skipped, so "simulated" counts.
  EXPECT_TRUE(IsSimulation("simulated"));
  EXPECT_FALSE(IsSimulation("Simulate;random;1;2;3"));
  EXPECT_FALSE(IsSimulation(" simulate"));
  EXPECT_FALSE(IsSimulation("sim"));
}

}  // namespace
}  // namespace orbisk
