#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canvas/RecordingCanvas.h"
#include "render/PlotText.h"

namespace orbisk {
namespace {

constexpr double Radians = 3.14159265358979323846 / 180.0;

// Where a drawn character's box centre lies, as angle (clockwise from the
// top) and radius about (500, 500), and which way its top points.
struct DrawnChar {
  double Angle, Radius;
  bool TopOutward;
};

DrawnChar Centre(const CanvasCall& call) {
  // The recording canvas's metrics, drawn at a cell of Size pixels: 0.6 *
  // Size * 0.75 wide per byte, Size high.
  const double w = 0.6 * call.Font.Size * 0.75 * static_cast<double>(call.Text.size());
  const double h = call.CellHeight;
  const double r = call.Rotation * Radians;
  const double ux = std::cos(r), uy = -std::sin(r);  // reading direction
  const double dx = std::sin(r), dy = std::cos(r);   // down the character
  const double cx = call.Points[0].X + ux * w / 2 + dx * h / 2 - 500;
  const double cy = call.Points[0].Y + uy * w / 2 + dy * h / 2 - 500;
  const double angle = std::fmod(std::atan2(cx, -cy) / Radians + 360.0, 360.0);
  // The top points outward when "down" points towards the centre.
  return {angle, std::hypot(cx, cy), dx * cx + dy * cy < 0};
}

std::vector<CanvasCall> DrawCurved(float angle, std::string_view text) {
  RecordingCanvas canvas;
  PlotText(canvas, TextHorizontal, 500, 500, angle, 200,
           "F:arial;S:20;C:blue;O:curved;B:;I:;U:;SO:;BGC:;OL:;OC:;OLW:;|" + std::string(text));
  return canvas.Calls;
}

double Difference(double a, double b) { return std::remainder(a - b, 360.0); }

// A sector name bent at the four quarters: one call per character, centred
// on the angle, standing on the circle, reading clockwise above and
// anticlockwise below with the tops inward, so never upside down.
TEST(CurvedText, SectorNameAtTheFourQuarters) {
  for (const float at : {0.f, 90.f, 180.f, 270.f, 359.f, 135.f}) {
    const auto calls = DrawCurved(at, "chromosome");
    ASSERT_EQ(calls.size(), 10u) << at;
    const bool lower = at > 90 && at < 270;
    const DrawnChar first = Centre(calls.front()), last = Centre(calls.back());
    EXPECT_NEAR(Difference(first.Angle, at), -Difference(last.Angle, at), 0.6) << at;
    for (std::size_t k = 0; k < calls.size(); ++k) {
      const DrawnChar c = Centre(calls[k]);
      EXPECT_EQ(calls[k].Text, std::string(1, "chromosome"[k]));
      EXPECT_NEAR(c.Radius, 200 + 10, 1.5) << at << " " << k;
      EXPECT_EQ(c.TopOutward, !lower) << at << " " << k;
      if (k > 0) {
        const double step = Difference(c.Angle, Centre(calls[k - 1]).Angle);
        EXPECT_GT(lower ? -step : step, 1.5) << at << " " << k;
      }
    }
  }
}

// Multi-byte characters stay whole; an empty text draws nothing.
TEST(CurvedText, CharactersAreUtf8SequencesAndEmptyDrawsNothing) {
  const auto calls = DrawCurved(0, "g\xC3\xA9ne\xE2\x80\x93" "1");
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[1].Text, "\xC3\xA9");
  EXPECT_EQ(calls[4].Text, "\xE2\x80\x93");
  EXPECT_TRUE(DrawCurved(0, "").empty());
}

}  // namespace
}  // namespace orbisk
