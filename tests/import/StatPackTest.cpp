/*
 * Checks the statistics helpers behind the import conversions. BoxWhisker reads a sample from
 * index 1 on and takes the box and whisker fractions from the BoxWhiskerValues it is given, 0
 * meaning the defaults. It writes the values at the rounded indices, the median, MAD and range
 * back into that same struct. MeanStdDev and StandardError work on plain vectors and are compared
 * through the five-decimal StatisticText. QuickSort_Single sorts an inclusive index range in
 * place, up for orientation 1 and down otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "import/StatPack.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

struct BoxCase {
  const char* Name;
  std::vector<float> Sample;  // without the unused element 0
  BoxWhiskerValues Expected;
};

class BoxWhiskerTest : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxWhiskerTest, GivesMedianMadQuantilesAndRange) {
  const BoxCase& c = GetParam();
  // Slot 0 holds -999 so that a result read from it, or a write into it, would show.
  std::vector<float> sa(1, -999.0f);
  sa.insert(sa.end(), c.Sample.begin(), c.Sample.end());
  BoxWhiskerValues got;  // all fractions 0: the defaults
  // The count passed is the sample size, one less than the vector size.
  BoxWhisker(sa, static_cast<std::int32_t>(c.Sample.size()), got);
  // In "Three" (1, 2, 9), the deviations 1, 0 and 7 give Mad 1, and B2 takes index 2.25, rounded
  // to 2, whose value is 2.
  const BoxWhiskerValues& e = c.Expected;
  EXPECT_EQ(got.Median, e.Median);
  EXPECT_EQ(got.Mad, e.Mad);
  EXPECT_EQ(got.B1, e.B1);
  EXPECT_EQ(got.B2, e.B2);
  EXPECT_EQ(got.W1, e.W1);
  EXPECT_EQ(got.W2, e.W2);
  EXPECT_EQ(got.Min, e.Min);
  EXPECT_EQ(got.Max, e.Max);
  EXPECT_EQ(sa[0], -999.0f) << "element 0 is not part of the sample";
}

// Index rounding is half to even on fraction x N, raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Samples, BoxWhiskerTest,
    testing::Values(
        BoxCase{"Three", {1, 2, 9}, {.Median = 2, .Mad = 1, .B1 = 1, .B2 = 2, .W1 = 1, .W2 = 9, .Min = 1, .Max = 9}},
        BoxCase{"FourEven", {4, 1, 3, 2}, {.Median = 2.5f, .Mad = 1, .B1 = 1, .B2 = 3, .W1 = 1, .W2 = 4, .Min = 1, .Max = 4}},
        // 2.5 -> 2, 7.5 -> 8, 0.500000007 -> 1, 9.49999988 -> 9 (not 10).
        BoxCase{"Ten", {10, 3, 7, 1, 9, 5, 2, 8, 4, 6},
                {.Median = 5.5f, .Mad = 2.5f, .B1 = 2, .B2 = 8, .W1 = 1, .W2 = 9, .Min = 1, .Max = 10}},
        BoxCase{"One", {7}, {.Median = 7, .Mad = 0, .B1 = 7, .B2 = 7, .W1 = 7, .W2 = 7, .Min = 7, .Max = 7}},
        BoxCase{"Outlier", {1, 2, 3, 4, 100},
                {.Median = 3, .Mad = 1, .B1 = 1, .B2 = 4, .W1 = 1, .W2 = 100, .Min = 1, .Max = 100}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.Name); });

TEST(BoxWhiskerLimitsTest, GivenFractionsAreUsedAndCountsBeyondTheArrayAreHeld) {
  // The elements equal their indices, so each result reads as its rounded index.
  std::vector<float> sa = {0, 1, 2, 3, 4};
  BoxWhiskerValues v{.B1 = 0.5f, .B2 = 1.0f, .W1 = 0.01f, .W2 = 0.6f};
  BoxWhisker(sa, 4, v);
  EXPECT_EQ(v.B1, 2);  // round(2.0)
  EXPECT_EQ(v.B2, 4);
  EXPECT_EQ(v.W1, 1);  // round(0.04) = 0, raised to 1
  EXPECT_EQ(v.W2, 2);  // round(2.4)
  std::vector<float> shortArray = {0, 5, 6};
  BoxWhiskerValues held;
  // A count of 1000 over two sample values is held to the array, giving the median of 5 and 6.
  BoxWhisker(shortArray, 1000, held);
  EXPECT_EQ(held.Max, 6);
  EXPECT_EQ(held.Median, 5.5f);
  BoxWhiskerValues none{.B1 = 0.3f};
  std::vector<float> onlySlotZero = {42};
  // A count of 0 writes 0 over the given fraction and the median.
  BoxWhisker(onlySlotZero, 0, none);
  EXPECT_EQ(none.B1, 0);
  EXPECT_EQ(none.Median, 0);
}

struct MeanCase {
  std::vector<float> Values;
  const char* Mean;
  const char* StdDev;
  const char* StdError;
};

TEST(MeanStdDevTest, SampleDeviationAndStandardErrorAsWritten) {
  // For 2, 4, 6 and 8, the squared deviations 9, 1, 1 and 9 sum to 20; divided by n-1 = 3 and
  // rooted, this gives 2.58199, and the standard error divides that by sqrt 4.
  const MeanCase cases[] = {
      {{7}, "7.00000", "7.00000", "7.00000"},  // a single value gives itself
      {{2, 4, 6, 8}, "5.00000", "2.58199", "1.29099"},
      {{1, 1, 1}, "1.00000", "0.00000", "0.00000"},
      {{-1.5f, 0.5f}, "-0.50000", "1.41421", "1.00000"},
  };
  for (const MeanCase& c : cases) {
    const MeanAndDeviation m = MeanStdDev(c.Values);
    EXPECT_EQ(StatisticText(m.Mean), c.Mean);
    EXPECT_EQ(StatisticText(m.StdDev), c.StdDev);
    EXPECT_EQ(StatisticText(StandardError(c.Values)), c.StdError);
  }
  // Empty input gives 0 for both.
  EXPECT_EQ(MeanStdDev({}).Mean, 0.0f);
  EXPECT_EQ(StandardError({}), 0.0f);
}

TEST(MeanStdDevTest, HugeValuesStayFinite) {
  // A plain float sum of 1000 copies of FLT_MAX would overflow to infinity; the results must stay
  // finite.
  const std::vector<float> big(1000, std::numeric_limits<float>::max());
  const MeanAndDeviation m = MeanStdDev(big);
  EXPECT_TRUE(std::isfinite(m.Mean));
  EXPECT_TRUE(std::isfinite(m.StdDev));
  const std::vector<float> spread = {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  EXPECT_TRUE(std::isfinite(MeanStdDev(spread).StdDev));
}

struct SortCase {
  std::vector<float> In;
  std::int32_t Lo, Up, Orientation;
  std::vector<float> Out;
};

TEST(QuickSortSingleTest, SortsTheRangeOnly) {
  // Lo and Up are inclusive. Orientation 1 sorts up; 0 and any other value, such as -7, sort down.
  const SortCase cases[] = {
      {{3, 1, 2, 1}, 0, 3, 1, {1, 1, 2, 3}},
      {{3, 1, 2, 1}, 0, 3, 0, {3, 2, 1, 1}},
      {{3, 1, 2, 1}, 0, 3, -7, {3, 2, 1, 1}},
      {{3, 1, 2, 1}, 2, 2, 1, {3, 1, 2, 1}},
      {{3, 1, 2, 1}, 3, 1, 1, {3, 1, 2, 1}},
      {{9, 5, 4, 3, 0}, 1, 3, 1, {9, 3, 4, 5, 0}},
      {{2, 1}, -5, 99, 1, {1, 2}},  // bounds outside the array are held
      {{5, 5, 5, 1, 5}, 0, 4, 1, {1, 5, 5, 5, 5}},
  };
  for (const SortCase& c : cases) {
    std::vector<float> v = c.In;
    // Lo equal to Up, or Lo above Up, leaves the vector as it was, and 1 to 3 on 9,5,4,3,0 touches
    // only the middle three.
    QuickSort_Single(v, c.Lo, c.Up, c.Orientation);
    EXPECT_EQ(v, c.Out);
  }
}

TEST(QuickSortSingleTest, OrderedAndReversedInputsOfManyValues) {
  std::vector<float> v(5000);  // the sort is quadratic on ordered input, as its callers accept
  std::iota(v.rbegin(), v.rend(), 0.0f);  // descending: the worst case for the first pivot
  QuickSort_Single(v, 0, static_cast<std::int32_t>(v.size()) - 1, 1);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  // The same 5000 values, now ascending, are sorted down again.
  QuickSort_Single(v, 0, static_cast<std::int32_t>(v.size()) - 1, 0);
  EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
}

TEST(QuickSortSingleTest, NaNEndsUpLastAndDoesNotStall) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> v = {nan, 2, nan, 1};
  // Sorted up, both NaNs finish after the numbers, and the call returns.
  QuickSort_Single(v, 0, 3, 1);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_TRUE(std::isnan(v[2]) && std::isnan(v[3]));
}

}  // namespace
}  // namespace orbisk
