// The per-pass outline budget: shapes with huge radii or angle spans cannot
// make one render compute billions of points.
#include <gtest/gtest.h>

#include <chrono>

#include "canvas/RecordingCanvas.h"
#include "model/Limits.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "render/PolarGeometry.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

TEST(OutlineBudget, PlotSegmentCountsPointsAndFallsBackToOneStep) {
  RecordingCanvas canvas;
  long long budget = 1261;  // exactly one full ring of radius 300
  PlotSegment(canvas, 500, 500, 100, 300, 0, 360, 0, &budget);
  EXPECT_EQ(canvas.Calls.back().Points.size(), 1261u);
  EXPECT_EQ(budget, 0);
  PlotSegment(canvas, 500, 500, 100, 300, 0, 360, 0, &budget);
  EXPECT_EQ(canvas.Calls.back().Points.size(), 7u);  // n = 1
  EXPECT_EQ(budget, -7);
}

TEST(OutlineBudget, HugeSpansOverManySegmentsEndQuicklyWithALogLine) {
  Session session;
  StringLog log;
  session.Log = &log;
  ASSERT_TRUE(ParseGraph(session,
                         "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=20000\n"
                         "segment=segment:all\nsegment.arc=0,1e6\nsegment.radius=0,1e30"));
  RecordingCanvas canvas;
  canvas.Keep = false;
  const auto start = std::chrono::steady_clock::now();
  OrbiskToBM(session, canvas);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  // Each sector folds to at most four turns at the visible radius, still
  // 20000 x about 45000 points without the budget; a generous bound keeps
  // the test meaningful on slow or sanitised builds.
  EXPECT_LT(seconds.count(), 60.0);
  ASSERT_FALSE(log.Lines.empty());
  EXPECT_EQ(log.Lines.back().rfind("Limit: more than 50000000 outline points", 0), 0u);
}

TEST(OutlineBudget, OrdinaryPicturesStayFarInsideIt) {
  Session session;
  StringLog log;
  session.Log = &log;
  ASSERT_TRUE(ParseGraph(session, "qx-orbisk\ngraph.bandnum=10\nband=band:all\n"
                                  "band.segmentnumber=1000"));
  RecordingCanvas canvas;
  canvas.Keep = false;
  OrbiskToBM(session, canvas);
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_GT(session.Frame.OutlinePointsLeft, MaxOutlinePointsPerPass - 1000000);
}

}  // namespace
}  // namespace orbisk
