/*
 * Checks how the XY series track turns block text into the segment's angle and radius ranges and
 * into canvas calls. Each test builds a one-segment model through Series, renders one block, then
 * compares recorded calls, picked by kind and by pen or brush, with points computed by the same
 * polar mapping from the ranges the render wrote back into the segment. Gray pen calls are error
 * bars and reference lines; the feature pen and brush carry the series line and markers. Further
 * tests cover range rules, faults on zero-width ranges, labels, marker saturation and the point
 * limit.
 */
#include "tracks/PlotLineSeries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/Limits.h"
#include "render/PolarGeometry.h"
#include "TrackRender.h"

namespace orbisk::test {
namespace {

// One segment from 0 to 270 degrees, radius 150 to 420 about (500, 500).
constexpr Colour Gray = MakeColour(128, 128, 128);
// The angular width Angle maps onto; expected points only equal drawn ones while this matches the
// segment's 0 to 270 degree span.
constexpr double SegmentDegrees = 270;

// The helpers read the segment's ranges as the render left them, so At, Angle and RadiusOf give
// meaningful points only after Draw has run.
struct Series : TrackModel {
  Series() : TrackModel(1) {}

  void Draw(std::string text) {
    AddBlock(ITypeXYSeries, std::move(text));
    Render();
  }

  // Where value (x, y) lands once the series has set the segment's ranges.
  CanvasPoint At(double x, double y) const { return Polar(500, 500, Angle(x), RadiusOf(y)); }
  // Maps x linearly from ADR1..ADR2 onto 0..270 degrees and adds degreesOffset before AdjustAngle;
  // with ADR 0.5..3.5, x = 1 gives 270 × 0.5 / 3 = 45 degrees.
  float Angle(double x, double degreesOffset = 0) const {
    const tSegment& s = S.Graph.Bands[1].Segments[1];
    return AdjustAngle(static_cast<float>(SegmentDegrees * (x - s.ADR1) / (s.ADR2 - s.ADR1) +
                                          degreesOffset));
  }
  // Maps y from RDR1..RDR2 onto radii 150..420; with RDR 0..99, y = 10 lands at 150 + 270 × 10 /
  // 99, about 177.3.
  double RadiusOf(double y) const {
    const tSegment& s = S.Graph.Bands[1].Segments[1];
    return 150 + 270 * (y - s.RDR1) / (s.RDR2 - s.RDR1);
  }

  // Keeps only each matching call's first point, which for MoveTo and LineTo is where the pen
  // goes, in the order the calls were made.
  std::vector<CanvasPoint> PointsOf(CanvasCall::Kind kind, Colour pen) const {
    std::vector<CanvasPoint> out;
    for (const CanvasCall& c : Canvas.Calls)
      if (c.What == kind && c.Pen == pen) out.push_back(c.Points[0]);
    return out;
  }
};

TEST(XYSeries, WithoutXDataPointsSitAtOneToNOverHalfToNPlusHalf) {
  Series f;
  f.Draw(Block({"marker.size=2", "ydata=10;50;90"}));
  const tSegment& s = Seg(f.S, 1, 1);
  // Without xdata the three points take x = 1, 2 and 3, and the range reaches half a step beyond
  // each end.
  EXPECT_EQ(s.ADR1, 0.5f);
  EXPECT_EQ(s.ADR2, 3.5f);
  EXPECT_EQ(s.RDR1, 0.0f);
  EXPECT_FLOAT_EQ(s.RDR2, 99.0f);  // the largest value and a tenth
  // Point k in the middle of the k-th third: 45, 135 and 225 degrees.
  const std::vector<CanvasPoint> expected = {f.At(1, 10), f.At(2, 50), f.At(3, 90)};
  // Ties the helper mapping to a formula written out by hand, so an error in Angle or RadiusOf
  // cannot cancel itself out.
  EXPECT_EQ(expected[0], Polar(500, 500, AdjustAngle(45), 150 + 270 * 10 / 99.0));
  // The series line is one MoveTo to the first point followed by one LineTo to each later point.
  EXPECT_EQ(f.PointsOf(CanvasCall::MoveTo, FeaturePen), std::vector<CanvasPoint>{expected[0]});
  EXPECT_EQ(f.PointsOf(CanvasCall::LineTo, FeaturePen),
            (std::vector<CanvasPoint>{expected[1], expected[2]}));
  const auto markers = f.FeatureCalls(CanvasCall::Ellipse);
  ASSERT_EQ(markers.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const CanvasPoint c = expected[k];
    // Each marker ellipse is the box reaching marker.size pixels either side of its point.
    EXPECT_EQ(markers[k].Points, (std::vector<CanvasPoint>{{c.X - 2, c.Y - 2}, {c.X + 2, c.Y + 2}}));
  }
}

TEST(XYSeries, StepsRunAtTheOldValueBeforeRising) {
  Series f;
  f.Draw(Block({"line.steps=true", "marker.show=false", "ydata=10;50;90"}));
  const auto corner = [&](double x, double y) { return Polar(500, 500, f.Angle(x), f.RadiusOf(y)); };
  // With steps the line keeps the old radius as far as the next x, then rises radially there,
  // giving four LineTo calls for three points instead of two.
  EXPECT_EQ(f.PointsOf(CanvasCall::LineTo, FeaturePen),
            (std::vector<CanvasPoint>{corner(2, 10), f.At(2, 50), corner(3, 50), f.At(3, 90)}));
  EXPECT_TRUE(f.FeatureCalls(CanvasCall::Ellipse).empty());
}

TEST(XYSeries, ErrorBarsStandWhereTheGeometryPutsThem) {
  Series f;
  // x 50 of 0..100 lies at 135 degrees; the scale is fixed at 0..100.
  f.Draw(Block({"xscale=0,100", "yscale=0,100", "error.color=black", "xdata=50", "ydata=40",
                "yerror=10", "xerror=20", "line.show=false"}));
  // The y error of 10 about 40 spans radii for 30 to 50; the x error of 20 about 50 spans x from
  // 30 to 70.
  const double r = f.RadiusOf(40), low = f.RadiusOf(30), high = f.RadiusOf(50);
  // Starts of the six gray shapes: y stem, its two caps (0.2 x error.size
  // = 1 degree either side), the x arc and its two ticks (5 pixels).
  const std::vector<CanvasPoint> expected = {
      Polar(500, 500, f.Angle(50), low),       Polar(500, 500, f.Angle(50, -1), low),
      Polar(500, 500, f.Angle(50, -1), high),  Polar(500, 500, f.Angle(30), r),
      Polar(500, 500, f.Angle(30), r - 5),     Polar(500, 500, f.Angle(70), r - 5)};
  // The comparison covers the whole vector, so the order in which the six shapes are started
  // matters as well as their places.
  EXPECT_EQ(f.PointsOf(CanvasCall::MoveTo, Gray), expected);
  // The stem's other end and the ticks' outer ends.
  const auto ends = f.PointsOf(CanvasCall::LineTo, Gray);
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.front(), Polar(500, 500, f.Angle(50), high));
  // The last gray LineTo is the outer end of the tick at x 70, five pixels beyond the data radius.
  EXPECT_EQ(ends.back(), Polar(500, 500, f.Angle(70), r + 5));

  Series hidden;
  hidden.Draw(Block({"error.show=false", "ydata=40", "yerror=10", "xerror=20"}));
  // With error.show=false no gray shape is started, even though both errors are given.
  EXPECT_TRUE(hidden.PointsOf(CanvasCall::MoveTo, Gray).empty());
}

TEST(XYSeries, ReferenceLinesMarkZeroValues) {
  Series f;
  Seg(f.S, 1, 1).ADR1 = -50;  // the x = 0 line
  f.Draw(Block({"xscale=-50,50", "xdata=-10;10", "ydata=-5;5"}));  // the zero ring
  // Exactly two gray starts are expected. The zero ring starts at the segment's first angle at the
  // radius of y = 0, which ydata -5;5 puts inside the range. The x = 0 line starts at the inner
  // radius RDR1.
  const auto starts = f.PointsOf(CanvasCall::MoveTo, Gray);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], Polar(500, 500, f.Angle(-50), f.RadiusOf(0)));
  EXPECT_EQ(starts[1], Polar(500, 500, f.Angle(0), f.RadiusOf(Seg(f.S, 1, 1).RDR1)));
}

TEST(XYSeries, RangesWrittenIntoTheSegment) {
  struct Case {
    std::vector<std::string_view> Lines;
    float ADR1, ADR2, RDR1, RDR2;
  };
  // Unless yscale fixes it, the y range runs from 0, or from the lowest value minus its error when
  // that is below 0, to the highest value plus its error, both widened by a tenth. So -10;5 with
  // errors 1;2 give -11 × 1.1 = -12.1 and 7 × 1.1 = 7.7. An xscale counts only with xdata and two
  // distinct bounds; otherwise ADR stays 0..100, while "5,Auto" gives 5 to 0.
  const std::vector<Case> cases = {
      {{"ydata=1;2", "ydata=3"}, 0.5f, 3.5f, 0, 3.3f},
      {{"ydata=1;2;", "ydata=3;", "ydata=", "ydata=4"}, 0.5f, 4.5f, 0, 4.4f},  // lines joined
      {{"xscale=10,20", "ydata=1;2"}, 0.5f, 2.5f, 0, 2.2f},  // no xdata: 1..n whatever xscale says
      {{"xscale=10,20", "xdata=12;15", "ydata=1;2"}, 10, 20, 0, 2.2f},
      {{"xscale=5,auto", "xdata=12;15", "ydata=1;2"}, 0, 100, 0, 2.2f},
      {{"xscale=auto", "xdata=12", "ydata=1"}, 0, 100, 0, 1.1f},
      {{"xscale=7,7", "xdata=12", "ydata=1"}, 0, 100, 0, 1.1f},
      {{"xscale=5,Auto", "xdata=12", "ydata=1"}, 5, 0, 0, 1.1f},  // only "auto" is the word
      {{"yscale=-5,5", "ydata=1"}, 0.5f, 1.5f, -5, 5},
      {{"ydata=-10;5", "yerror=1;2"}, 0.5f, 2.5f, -12.1f, 7.7f},
      {{"xdata=1;2"}, 0, 100, 0, 100},  // no ydata: nothing changes
      {{"ydata=simulate;random;5;5;4"}, 0.5f, 4.5f, 0, 5.5f},
      {{"ydata=1;2", "ydata=simulate;random;5;5;1"}, 0.5f, 1.5f, 0, 5.5f},  // replaces
  };
  for (const Case& c : cases) {
    Series f;
    std::string text;
    // Builds the stored text the same way Block does, but from the case's own lines.
    for (std::string_view line : c.Lines) text.append(line).append("|");
    f.Draw(text + "//|");
    const tSegment& s = Seg(f.S, 1, 1);
    EXPECT_FLOAT_EQ(s.ADR1, c.ADR1) << text;
    EXPECT_FLOAT_EQ(s.ADR2, c.ADR2) << text;
    EXPECT_FLOAT_EQ(s.RDR1, c.RDR1) << text;
    EXPECT_FLOAT_EQ(s.RDR2, c.RDR2) << text;
  }
}

TEST(XYSeries, ZeroWidthRangesStopTheRender) {
  struct Case {
    std::string_view Name;
    SegmentPlace Place;
    std::string Block;
  };
  SegmentPlace point;  // a right spacer keeps the pass's own divisor away from 0
  point.ADR1 = point.ADR2 = 3;
  point.RightBorder = 10;
  // The first case makes the x range zero wide. The second leaves every y value at 0, so the y
  // range is 0..0. Both must throw an ArithmeticFault naming feature 1.
  const std::vector<Case> cases = {
      {"x range", point, Block({"xdata=3", "ydata=1"})},
      {"y scale", SegmentPlace{}, Block({"ydata=0;0;0"})},
  };
  for (const Case& c : cases) {
    Series f;
    Place(f.S, 1, 1, c.Place);
    try {
      f.Draw(c.Block);
      // Reached only when Draw returns without throwing.
      ADD_FAILURE() << c.Name << ": no fault";
    } catch (const ArithmeticFault& e) {
      EXPECT_EQ(e.Feature, 1) << c.Name << ": " << e.what();
    }
  }
}

TEST(XYSeries, LabelsOnlyForNamedPoints) {
  Series f;
  // The second names line replaces the first. Its empty second name draws no label, and t, a fifth
  // name for four points, draws none either.
  f.Draw(Block({"ydata=1;2;3;4", "names=a;;c", "names=p;;r;s;t"}));
  std::vector<std::string> texts;
  for (const CanvasCall& c : f.Canvas.Calls)
    if (c.What == CanvasCall::RotatedText) texts.push_back(c.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"p", "r", "s"}));
}

TEST(XYSeries, HugeMarkersSaturateInsteadOfWrapping) {
  Series f;
  f.Draw(Block({"marker.size=2147483647", "ydata=1"}));
  const auto markers = f.FeatureCalls(CanvasCall::Ellipse);
  ASSERT_EQ(markers.size(), 1u);
  // The left and top corners still fit; the right and bottom ones saturate.
  const CanvasPoint c = f.At(1, 1);
  constexpr std::int32_t Size = INT32_MAX;
  // The centre lies near (500, 500), so subtracting INT32_MAX stays in range, while adding it
  // would overflow and is clamped to INT32_MAX.
  EXPECT_EQ(markers[0].Points,
            (std::vector<CanvasPoint>{{c.X - Size, c.Y - Size}, {INT32_MAX, INT32_MAX}}));
}

// Lists of more than a megabyte are read, and long series placed, in two
// halves at once: every point must land where it lands in a short series
// on the same scales.
TEST(XYSeries, LongSeriesLandAsShortOnesDo) {
  // The whole run is checked against five separately drawn parts of 50000 points each, index by
  // index.
  constexpr int Count = 250000, Part = 50000;
  std::vector<std::string> xs, ys;
  for (int k = 0; k < Count; ++k) {
    xs.push_back(std::to_string(k));
    // Gives y values from 0.0 to 99.9 on the fixed 0..100 scale; k × 7919 stays below 2^31 for
    // every k under 250000.
    ys.push_back(std::to_string(k * 7919 % 1000 / 10) + "." + std::to_string(k % 10));
  }
  const auto markers = [&](int from, int to) {
    Series f;
    std::string x = "xdata=", y = "ydata=";
    for (int k = from; k < to; ++k) x.append(xs[k]).append(";"), y.append(ys[k]).append(";");
    // Fixed xscale and yscale make each point's place depend only on its own values, so a part
    // must land exactly as the whole does.
    f.Draw(Block({"line.show=false", "xscale=0," + std::to_string(Count), "yscale=0,100", x, y}));
    std::vector<std::vector<CanvasPoint>> boxes;
    for (const CanvasCall& c : f.FeatureCalls(CanvasCall::Ellipse)) boxes.push_back(c.Points);
    return boxes;
  };
  const auto whole = markers(0, Count);
  ASSERT_EQ(whole.size(), static_cast<std::size_t>(Count));
  for (int from = 0; from < Count; from += Part) {
    const auto part = markers(from, from + Part);
    ASSERT_EQ(part.size(), static_cast<std::size_t>(Part));
    for (int k = 0; k < Part; ++k) ASSERT_EQ(whole[from + k], part[k]) << "point " << from + k;
  }
}

TEST(XYSeries, AMillionPointsAndMoreMeetTheLimit) {
  Series f;
  f.Canvas.Keep = false;
  std::string ydata = "ydata=";
  // k runs up to MaxSeriesPoints inclusive, one value past the limit.
  for (std::int64_t k = 0; k <= MaxSeriesPoints; ++k) ydata += "1;";
  f.Draw(Block({"line.show=false", ydata}));
  EXPECT_EQ(f.Log.Lines, std::vector<std::string>{"Limit: XY series of more than 1000000 points; "
                                                  "the rest is not drawn"});
  // Only MaxSeriesPoints points are counted, so the x range ends half a step past the last kept
  // point.
  EXPECT_FLOAT_EQ(Seg(f.S, 1, 1).ADR2, MaxSeriesPoints + 0.5f);
}

}  // namespace
}  // namespace orbisk::test
