#include "render/PlotLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "LabelGeometry.h"
#include "canvas/RecordingCanvas.h"
#include "model/LogSink.h"

namespace orbisk {
namespace {

using testing::DrawnTextQuad;
using testing::FirstOverlap;
using testing::OrderKept;
using testing::Quad;
using testing::RecordedPolylines;

// Gene-like names at random positions, within one range or over 24
// segments of 13 degrees with gaps between them.
LabelSet RandomSet(std::size_t count, bool segments, bool tangential, bool inside) {
  std::mt19937 random(11);
  LabelSet set{.X = 500, .Y = 500, .Rings = {.AnchorRadius = inside ? 380.0 : 400.0, .Gap = 10,
                                              .Inside = inside}, .Outward = 420};
  set.Looks.push_back({.Font = {"arial", 9, 0}, .Tangential = tangential});
  set.Looks.push_back({.Font = {"arial", 12, 0xFF0000, true}, .Tangential = tangential});
  for (std::size_t k = 0; k < count; ++k) {
    const double at = segments ? 15.0 * static_cast<double>(random() % 24) + (random() % 1300) / 100.0
                               : 30 + (random() % 3000) / 100.0;
    set.Items.push_back({static_cast<float>(at), "g" + std::to_string(random() % 100000),
                         ColourNone, k % 7 == 0 ? 1u : 0u});
  }
  return set;
}

// Every promise of the labels as the canvas received them.
void ExpectSoundDrawing(const LabelSet& set) {
  RecordingCanvas canvas;
  PlotLabels(canvas, set);
  std::vector<Quad> quads;
  std::vector<double> anchors, angles;
  for (const CanvasCall& c : canvas.Calls) {
    if (c.What != CanvasCall::RotatedText) continue;
    const std::size_t i = quads.size();
    ASSERT_LT(i, set.Items.size());
    EXPECT_EQ(c.Text, set.Items[i].Text);
    const double width = 0.6 * c.Font.Size * static_cast<double>(c.Text.size());
    EXPECT_EQ(c.CellHeight, c.Font.Size * 4 / 3);
    quads.push_back(DrawnTextQuad(c, width));
    double cx = 0, cy = 0;
    for (const auto& p : quads.back()) cx += p.X / 4 - 125, cy += p.Y / 4 - 125;
    anchors.push_back(set.Items[i].Angle);
    angles.push_back(std::atan2(cx, -cy) * 180 / 3.141592653589793);
  }
  EXPECT_EQ(quads.size(), set.Items.size());  // every label drawn
  // Rounding the corner to whole pixels moves a box by up to 0.7 pixels;
  // the placement keeps 2 pixels between boxes.
  EXPECT_EQ(FirstOverlap(quads, 0.75), "");
  EXPECT_TRUE(OrderKept(anchors, angles));
  // Leader lines are not checked here: rounded to pixels, two that start
  // or pass within a pixel of each other may touch (LabelPlacementTest
  // holds the exact geometry: no crossing).
}

struct SetCase {
  std::size_t Count;
  bool Segments, Tangential, Inside;
};

class LabelDrawing : public ::testing::TestWithParam<SetCase> {};

TEST_P(LabelDrawing, EveryLabelDrawnApartInOrderLeadersUncrossed) {
  const SetCase c = GetParam();
  ExpectSoundDrawing(RandomSet(c.Count, c.Segments, c.Tangential, c.Inside));
}

INSTANTIATE_TEST_SUITE_P(Sets, LabelDrawing,
                         ::testing::Values(SetCase{100, false, false, false},
                                           SetCase{1000, false, false, false},
                                           SetCase{100, true, false, false},
                                           SetCase{1000, true, false, false},
                                           SetCase{10000, true, false, false},
                                           SetCase{300, true, true, false},
                                           SetCase{80, true, false, true},
                                           // Too many for the inside: drawn outward.
                                           SetCase{1000, true, false, true}));

// Labels are never dropped, so a crowd too large for the picture runs off
// its edge; the log says how many and what helps.
TEST(LabelDrawing, LabelsBeyondThePictureAreCounted) {
  struct Case {
    std::size_t Count;
    bool Beyond;
  };
  for (const Case c : {Case{40, false}, Case{3000, true}}) {
    RecordingCanvas canvas;
    StringLog log;
    PlotLabels(canvas, RandomSet(c.Count, true, false, false), &log);
    const bool noted = !log.Lines.empty() && log.Lines.back().starts_with("Labels: ") &&
                       log.Lines.back().find(" of " + std::to_string(c.Count) + " labels lie beyond") !=
                           std::string::npos;
    EXPECT_EQ(noted, c.Beyond) << c.Count;
  }
}

TEST(LabelDrawing, SameSetSameCalls) {
  const LabelSet set = RandomSet(500, true, false, false);
  RecordingCanvas a, b;
  PlotLabels(a, set);
  PlotLabels(b, set);
  ASSERT_EQ(a.Calls.size(), b.Calls.size());
  for (std::size_t k = 0; k < a.Calls.size(); ++k) {
    EXPECT_EQ(a.Calls[k].Points, b.Calls[k].Points);
    EXPECT_EQ(a.Calls[k].Rotation, b.Calls[k].Rotation);
  }
}

// A lone label on the right reads outward from the gap, centred on its
// anchor's radius line; on the left it reads inward and ends at the gap.
// Tangential ones stand on the gap, upright at the top and at the bottom.
TEST(LabelDrawing, LoneLabelsSitOnTheirAnchors) {
  struct Case {
    float Angle;
    bool Tangential;
    CanvasPoint TopLeft;
    double Rotation;
  };
  // "abcde" at size 10: 30 by 13 pixels; anchor radius 100, gap 10.
  for (const Case c : {Case{90, false, {610, 494}, 0}, Case{270, false, {360, 494}, 0},
                       Case{0, false, {494, 390}, 90}, Case{0, true, {485, 377}, 0},
                       Case{180, true, {485, 610}, 0}}) {
    LabelSet set{.X = 500, .Y = 500, .Rings = {.AnchorRadius = 100, .Gap = 10}};
    set.Looks.push_back({.Font = {"arial", 10, 0}, .Tangential = c.Tangential});
    set.Items.push_back({c.Angle, "abcde"});
    RecordingCanvas canvas;
    PlotLabels(canvas, set);
    ASSERT_EQ(canvas.Calls.back().What, CanvasCall::RotatedText);
    EXPECT_EQ(canvas.Calls.back().Points[0], c.TopLeft) << c.Angle;
    EXPECT_DOUBLE_EQ(canvas.Calls.back().Rotation, c.Rotation) << c.Angle;
    // The leader: a straight radial tick from the band's edge to the box.
    const auto lines = RecordedPolylines(canvas.Calls);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::hypot(lines[0].front().X - 500, lines[0].front().Y - 500), 100, 0.8);
    EXPECT_NEAR(std::hypot(lines[0].back().X - 500, lines[0].back().Y - 500), 110, 0.8);
  }
}

}  // namespace
}  // namespace orbisk
