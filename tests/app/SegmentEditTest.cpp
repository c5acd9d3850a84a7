/*
 * These tests check the segment editing helpers. TargetRange turns typed target text into a range
 * of segment numbers, 1-based and kept inside the band's count. The value and prompt helpers give
 * the text a field's edit starts from. ApplySegmentEdit parses a value and writes it to one field
 * of each segment in a range, and of no other segment.
 */
#include "app/SegmentEdit.h"

#include <gtest/gtest.h>

#include "model/Colour.h"
#include "model/Orbisk.h"

namespace orbisk {
namespace {

TEST(TargetRange, ReadsOneSegmentARangeOrAllWithinTheBand) {
  struct Case {
    const char* Text;
    SegmentRange Expect;
  };
  // Reversed bounds are swapped. Numbers past 5 clamp to 5, so "4..99" gives 4..5. Any case or
  // spacing of "all" means 1..5. Zero, negative, empty or non-numeric text gives 1..1. A missing
  // bound takes the other bound for "2.." and 1 for "..3".
  const Case cases[] = {
      {"2", {2, 2}},       {"1..4", {1, 4}},     {"3..1", {1, 3}},  {"7", {5, 5}},
      {"all", {1, 5}},     {"  ALL ", {1, 5}},   {"0", {1, 1}},     {"-3", {1, 1}},
      {"x", {1, 1}},       {"", {1, 1}},         {"2..", {2, 2}},   {"4..99", {4, 5}},
      {" 2 .. 3", {2, 3}}, {"..3", {1, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(TargetRange(c.Text, 5), c.Expect) << '"' << c.Text << '"';
}

class FiveSegments : public testing::Test {
 protected:
  // Every segment starts with known colours and width 2, so any change made by an edit shows.
  FiveSegments() {
    Graph.ResetBands(1);
    // Segments are indexed from 1. Resizing to 5 leaves a vector of size 6, as the last test
    // checks.
    Graph.ResizeSegments(Graph.Bands[1], 5);
    for (int s = 1; s <= 5; ++s) {
      Band().Segments[s].BColor = MakeColour(1, 2, 3);
      Band().Segments[s].PColor = MakeColour(4, 5, 6);
      Band().Segments[s].PenWidth = 2;
    }
  }
  tBands& Band() { return Graph.Bands[1]; }

  tOrbisk Graph;
};

TEST_F(FiveSegments, FieldsStartFromTheSegmentsValue) {
  EXPECT_EQ(SegmentValueText(Band(), 3, SegmentField::BrushColor), "rgb(1,2,3)");
  EXPECT_EQ(SegmentValueText(Band(), 3, SegmentField::PenColor), "rgb(4,5,6)");
  EXPECT_EQ(SegmentValueText(Band(), 3, SegmentField::PenWidth), "2");
  EXPECT_EQ(SegmentValuePrompt(SegmentField::PenWidth), "Enter new value for pen width");
  EXPECT_EQ(SegmentTargetPrompt(), R"(Target segment ("2" or "1..4" or "all"))");
}

TEST_F(FiveSegments, EditSetsTheFieldOnTheRangeOnly) {
  // Colour names are accepted: "Red" becomes 255,0,0.
  ApplySegmentEdit(Band(), {2, 3}, SegmentField::BrushColor, "Red");
  ApplySegmentEdit(Band(), {3, 5}, SegmentField::PenColor, "rgb(0,0,255)");
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(Band().Segments[s].BColor, s == 2 || s == 3 ? MakeColour(255, 0, 0)
                                                          : MakeColour(1, 2, 3))
        << s;
    EXPECT_EQ(Band().Segments[s].PColor, s >= 3 ? MakeColour(0, 0, 255) : MakeColour(4, 5, 6))
        << s;
  }
}

TEST_F(FiveSegments, PenWidthBelowOneBecomesOne) {
  struct Case {
    const char* Text;
    std::int32_t Expect;
  };
  // Leading spaces and a trailing unit are ignored, as in " 7px" giving 7. Anything unreadable,
  // zero or negative becomes 1.
  const Case cases[] = {{"4", 4}, {"-3", 1}, {"0", 1}, {"abc", 1}, {" 7px", 7}};
  for (const Case& c : cases) {
    ApplySegmentEdit(Band(), {1, 1}, SegmentField::PenWidth, c.Text);
    EXPECT_EQ(Band().Segments[1].PenWidth, c.Expect) << c.Text;
  }
}

TEST_F(FiveSegments, RangeBeyondTheBandTouchesNothingOutside) {
  // The range 0..9 is clamped to the band's segments 1..5, and the vector keeps its size.
  ApplySegmentEdit(Band(), {0, 9}, SegmentField::PenWidth, "3");
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(Band().Segments[s].PenWidth, 3);
  EXPECT_EQ(Band().Segments.size(), 6u);
}

}  // namespace
}  // namespace orbisk
