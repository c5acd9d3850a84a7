#include "tracks/ConnectorRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "model/ArithmeticFault.h"
#include "script/ParseGraph.h"
#include "script/SaveScript.h"
#include "tracks/PlotConnector.h"
#include "tracks/TrackCall.h"
#include "TrackRender.h"

namespace orbisk::test {
namespace {

// Connectors of every shape and the blocks that draw nothing, mixed in one
// long run of segment 1.
std::string ConnectorText(std::size_t k) {
  const std::size_t a = 3 + (k * 37) % 90, b = 2 + (k * 53) % 95;
  const std::string source = "source=1,1," + std::to_string(a) + "," + std::to_string(a + 4);
  const std::string target = "target=1,2," + std::to_string(b) + "," + std::to_string(b + k % 3);
  switch (k % 9) {
    case 0: return Block({"type=polygon.trapez", source, target});
    case 1: return Block({"type=line", source, target});
    case 2: return Block({"type=bezier", source, target, "pull=0.6"});
    case 3: return Block({"type=polygon.bezier", source, target});
    case 4: return Block({source, target, "anchor=out,in", "anchordistance=3,-2"});
    case 5: return Block({source, "target=1,7,10,20"});  // no such segment
    case 6: return Block({source});                      // no target
    case 7: return Block({"type=spiral", source, target});
    default: return Block({source, target, "taille=0.3", "supportposition=0.4"});
  }
}

// A model of two segments with `count` connectors in segment 1, set up by
// a render of the empty graph as the pass sets up the frame.
struct RunModel : TrackModel {
  explicit RunModel(std::size_t count, std::size_t flatAt = 0) : TrackModel(3) {
    Place(S, 1, 3, {.A1 = 2 * 1000.0f / 3, .A2 = 1000, .RDR1 = 5, .RDR2 = 5});
    Render();
    Canvas.Calls.clear();
    for (std::size_t k = 1; k <= count; ++k)
      AddBlock(ITypeConnector, k == flatAt ? Block({"source=1,1,1,2", "target=1,3,1,2"})
                                           : ConnectorText(k));
  }

  TrackCall Call(std::int32_t k) {
    return {S, Canvas, S.Graph.OriX, S.Graph.OriY, 1, 1, k, FeaturePen, FeatureBrush, 1};
  }

  // Draws connectors 1..count with `draw`; the fault that stopped it.
  template <class Draw>
  std::optional<ArithmeticFault> DrawAll(std::int32_t count, Draw draw) {
    try {
      for (std::int32_t k = 1; k <= count; ++k) draw(Call(k), Seg(S, 1, 1).Indicators[k].List);
    } catch (const ArithmeticFault& fault) {
      return fault;
    }
    return std::nullopt;
  }
};

void ExpectSameDrawing(const RunModel& one, const RunModel& run) {
  ASSERT_EQ(one.Canvas.Calls.size(), run.Canvas.Calls.size());
  for (std::size_t i = 0; i < one.Canvas.Calls.size(); ++i) {
    EXPECT_EQ(one.Canvas.Calls[i].What, run.Canvas.Calls[i].What) << "call " << i;
    EXPECT_EQ(one.Canvas.Calls[i].Points, run.Canvas.Calls[i].Points) << "call " << i;
  }
  EXPECT_EQ(one.Log.Lines, run.Log.Lines);
  EXPECT_EQ(one.S.Frame.OutlinePointsLeft, run.S.Frame.OutlinePointsLeft);
}

// Computed ahead in runs, connectors draw what one-by-one drawing draws:
// the same calls, log lines and budget, also when the outline budget runs
// out in the middle of a run (later sides straight) and when it is spent
// before the run starts.
TEST(ConnectorRun, DrawsWhatPlotConnectorDraws) {
  constexpr std::int32_t Count = 700;
  for (const long long budget : {1'000'000'000LL, 40'000LL, 0LL}) {
    RunModel one(Count), run(Count);
    one.S.Frame.OutlinePointsLeft = run.S.Frame.OutlinePointsLeft = budget;
    ConnectorRun connectors;
    EXPECT_FALSE(one.DrawAll(Count, PlotConnector));
    EXPECT_FALSE(run.DrawAll(Count, [&connectors](const TrackCall& call, std::string_view text) {
      connectors.Draw(call, text);
    }));
    ExpectSameDrawing(one, run);
    if (budget == 40'000) {
      EXPECT_LT(run.S.Frame.OutlinePointsLeft, 0);
    }
  }
}

// Draws the features `order` names one by one and through a run.
void ExpectSameInOrder(std::size_t count, const std::vector<std::int32_t>& order, long long budget) {
  RunModel one(count), run(count);
  one.S.Frame.OutlinePointsLeft = run.S.Frame.OutlinePointsLeft = budget;
  ConnectorRun connectors;
  for (const std::int32_t k : order) {
    PlotConnector(one.Call(k), Seg(one.S, 1, 1).Indicators[k].List);
    connectors.Draw(run.Call(k), Seg(run.S, 1, 1).Indicators[k].List);
  }
  ExpectSameDrawing(one, run);
}

// Long segments are drawn run after run, the next computed while one is
// drawn: the same drawing when the budget runs out in a later run, and when
// the order breaks off where a run computed ahead would start.
TEST(ConnectorRun, RunAfterRunDrawsWhatPlotConnectorDraws) {
  constexpr std::int32_t Count = 5000;
  std::vector<std::int32_t> all(Count);
  for (std::int32_t k = 0; k < Count; ++k) all[static_cast<std::size_t>(k)] = k + 1;
  RunModel unlimited(Count);
  unlimited.S.Frame.OutlinePointsLeft = 1'000'000'000LL;
  unlimited.DrawAll(Count, PlotConnector);
  const long long used = 1'000'000'000LL - unlimited.S.Frame.OutlinePointsLeft;
  ASSERT_GT(used, 0);
  // Spent in the second and in the third run of 2048.
  for (const long long budget : {1'000'000'000LL, used * 3 / 5, used * 9 / 10})
    ExpectSameInOrder(Count, all, budget);
  // Feature 2048 left out, then everything from the start again.
  std::vector<std::int32_t> broken(all.begin(), all.begin() + 2047);
  broken.insert(broken.end(), all.begin() + 2048, all.end());
  broken.insert(broken.end(), all.begin(), all.end());
  ExpectSameInOrder(Count, broken, 1'000'000'000LL);
}

// A connector whose geometry faults stops the drawing in its turn, with
// everything before it drawn.
TEST(ConnectorRun, AFaultStopsTheDrawingAtItsConnector) {
  // In the first run, and in one computed while the one before was drawn.
  for (const auto& [count, flat] : {std::pair{300, 170}, std::pair{5000, 3000}}) {
    RunModel one(count, flat), run(count, flat);
    ConnectorRun connectors;
    const auto f1 = one.DrawAll(count, PlotConnector);
    const auto f2 = run.DrawAll(count, [&connectors](const TrackCall& call, std::string_view text) {
      connectors.Draw(call, text);
    });
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f2->Feature, flat);
    EXPECT_STREQ(f1->what(), f2->what());
    ExpectSameDrawing(one, run);
  }
}

// Connectors read from a text that lasts keep their lines where they lie
// (a million are not copied): read, drawn in runs and written back, they
// are what the copies are, also where some must be copied (blanks to trim,
// a variable) and where a block is not closed.
TEST(ConnectorRun, ConnectorsKeptInTheScriptDrawAsTheirCopies) {
  std::string text = "qx-orbisk\ndefine=$1:pull=0.5\ngraph.bandnum=1\nband=band:1\n"
                     "band.segmentnumber=3\nsegment=segment:1\n";
  for (std::size_t k = 1; k <= 3000; ++k) {
    std::string block = ConnectorText(k);
    std::replace(block.begin(), block.end(), '|', '\n');
    if (k % 500 == 0) block.insert(0, "  ");
    if (k % 700 == 0) block.insert(0, "$1\n");
    text += "pen.color=" + std::string(k % 2 ? "red" : "blue") + "\nfeature=type:connector\n" + block;
  }
  text += "feature=type:connector\nsource=1,1,3,9\ntarget=1,2,5,6";
  Session copied, kept;
  kept.LastingText = text;
  ASSERT_TRUE(ParseGraph(copied, text));
  ASSERT_TRUE(ParseGraph(kept, text));
  const tSegment& segment = Seg(kept, 1, 1);
  ASSERT_EQ(segment.IndicatorNum, 3001);
  EXPECT_NE(segment.Indicators[1].LastingList.data(), nullptr);
  EXPECT_EQ(segment.Indicators[500].LastingList.data(), nullptr);
  EXPECT_EQ(SaveScript(copied), SaveScript(kept));
  RecordingCanvas a, b;
  OrbiskToBM(copied, a);
  OrbiskToBM(kept, b);
  ASSERT_EQ(a.Calls.size(), b.Calls.size());
  for (std::size_t i = 0; i < a.Calls.size(); ++i) {
    ASSERT_EQ(a.Calls[i].What, b.Calls[i].What) << "call " << i;
    ASSERT_EQ(a.Calls[i].Points, b.Calls[i].Points) << "call " << i;
    ASSERT_EQ(a.Calls[i].Pen, b.Calls[i].Pen) << "call " << i;
  }
}

}  // namespace
}  // namespace orbisk::test
