// Genome tracks read from served files through the reader and drawn by the
// real render pass onto the recording canvas. The layout puts the one band
// between radius 250 and 500 about (500, 500), one degree per data unit,
// with three chromosomes: chr1 0..1000 over 0..180 degrees, chr2 0..500
// over 180..270 and chr3 0..500 over 270..360.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "canvas/RecordingCanvas.h"
#include "model/IncludeSource.h"
#include "model/LogSink.h"
#include "model/Problems.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "render/PolarGeometry.h"
#include "script/ParseGraph.h"
#include "script/SaveScript.h"
#include "script/ServedFiles.h"

namespace orbisk {
namespace {

using Served = ServedFiles;

constexpr Colour Brush = 0x00FF00;

class GenomeTrack : public ::testing::Test {
 protected:
  GenomeTrack() {
    S.Log = &Log;
    S.Includes = &Files;
    Files.Files["k.txt"] = "chr - hs1 1 0 1000 a\nchr - hs2 2 0 500 b\nchr - hs3 3 0 500 c\n";
  }

  // Draws one track block of `style` over `file` with the extra lines.
  void Draw(const std::string& style, const std::string& rows, const std::string& more = "") {
    Files.Files["data.txt"] = rows;
    const std::string script =
        "qx-orbisk\ngraph.inborder=0\ngraph.outborder=0\ngraph.bandspacer=0\n"
        "graph.arc=360\ngraph.datarange=0,359.99\ngraph.bandnum=1\nband=band:1\n"
        "band.radius=50,100\nband.karyotype=k.txt\nbrush.color=lime\npen.color=blue\n"
        "feature=type:track\nfile=data.txt\nstyle=" + style + "\n" + more + "//\n";
    ASSERT_TRUE(ParseGraph(S, script));
    OrbiskToBM(S, Canvas);
  }

  // Draws the layout of one band (or of `bands`) made by `lines`.
  void Render(const std::string& lines, int bands = 1) {
    const std::string script =
        "qx-orbisk\ngraph.inborder=0\ngraph.outborder=0\ngraph.bandspacer=0\n"
        "graph.arc=360\ngraph.datarange=0,359.99\ngraph.bandnum=" + std::to_string(bands) +
        "\nband=band:1\nband.radius=50,100\n" + lines;
    ASSERT_TRUE(ParseGraph(S, script));
    OrbiskToBM(S, Canvas);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const CanvasCall& c : Canvas.Calls)
      if (c.What == CanvasCall::RotatedText) out.push_back(c.Text);
    return out;
  }

  std::vector<CanvasCall> Calls(CanvasCall::Kind kind, Colour brush) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : Canvas.Calls)
      if (c.What == kind && c.Brush == brush) out.push_back(c);
    return out;
  }

  // The arc is 359.99 degrees: chr1 starts at 0, chr2 at 179.995, chr3 at
  // 269.9925, each 0.179995 degrees per base.
  static CanvasPoint On(int chrom, double position, double radius) {
    const double start[] = {0, 0, 179.995, 269.9925};
    return At(start[chrom] + position * 0.179995, radius);
  }

  static CanvasPoint At(double angle, double radius) {
    return PolarPoint(500, 500, AdjustAngle(static_cast<float>(angle)), radius);
  }

  static bool Has(const CanvasCall& c, CanvasPoint p) {
    return std::find(c.Points.begin(), c.Points.end(), p) != c.Points.end();
  }

  bool Logged(const std::string& line) const {
    return std::find(Log.Lines.begin(), Log.Lines.end(), line) != Log.Lines.end();
  }

  Served Files;
  StringLog Log;
  Session S;
  RecordingCanvas Canvas;
};

// chr1 0..500 holds 50 on a scale of 0..100: 0..90 degrees, halfway up.
TEST_F(GenomeTrack, ABedGraphRowIsABarACellAndAPoint) {
  Draw("histogram", "chr1\t0\t500\t50\n", "scale=0,100\n");
  auto bars = Calls(CanvasCall::Polygon, Brush);
  ASSERT_EQ(bars.size(), 1u);
  for (CanvasPoint p : {At(0, 250), At(90, 250), At(0, 375), At(90, 375)}) EXPECT_TRUE(Has(bars[0], p));

  Draw("heatmap", "chr1\t0\t500\t50\n", "scale=0,100\npalette=black,white\n");
  auto cells = Calls(CanvasCall::Polygon, MakeColour(128, 128, 128));
  ASSERT_EQ(cells.size(), 1u);
  for (CanvasPoint p : {At(0, 250), At(90, 500)}) EXPECT_TRUE(Has(cells[0], p));

  Draw("scatter", "chr1\t0\t500\t50\n", "scale=0,100\nsize=4\n");
  const auto points = Calls(CanvasCall::Ellipse, Brush);
  ASSERT_EQ(points.size(), 1u);
  const CanvasPoint centre = At(45, 375);
  EXPECT_NEAR((points[0].Points[0].X + points[0].Points[1].X) / 2.0, centre.X, 1);
  EXPECT_NEAR((points[0].Points[0].Y + points[0].Points[1].Y) / 2.0, centre.Y, 1);
}

TEST_F(GenomeTrack, NamesMatchAcrossPrefixesAndTheRestIsCounted) {
  Draw("tiles", "1 0 100\nhs2 0 100\nChr3 0 100\nchrX 0 100\nchr1 x 100\n#note\nchr2 600 700\n");
  EXPECT_EQ(Calls(CanvasCall::Polygon, Brush).size(), 3u);
  EXPECT_TRUE(Logged("track data.txt: 6 rows, 3 skipped (1 unknown chromosome, 1 unreadable, "
                     "1 outside its chromosome)"));
  Draw("histogram", "chr1 0 100 5\nchr9 0 100 5\nchr1 100 200\n");
  EXPECT_TRUE(Logged("track data.txt: 3 rows, 2 skipped (1 unknown chromosome, 1 no value)"));
  Draw("histogram", "chr1 0 100 5\nchr9 0 100 5\n");
  EXPECT_TRUE(Logged("track data.txt: 2 rows, 1 skipped (unknown chromosome)"));
}

// Each skipped row is a problem named by the data file and its line; the
// editor is pointed at the track's line. A file that cannot be read is a
// problem of the track's line.
TEST_F(GenomeTrack, SkippedRowsAreProblemsNamedByFileAndLine) {
  ProblemList problems;
  S.Problems = &problems;
  Draw("histogram", "#head\nchr1 0 100 5\nchr9 0 100 5\nchr1 x 100 5\nchr1 900 2000 5\nchr1 0 9\n"
                    "chr2 0 100 5\n");
  std::vector<std::string> found;
  for (const Problem& p : problems.Items()) {
    found.push_back(FormatProblem(problems, p, "script"));
    EXPECT_EQ(problems.InScript(p.Where).Line, 13) << found.back();  // the feature line
  }
  EXPECT_THAT(found, ::testing::ElementsAre("data.txt:3: unknown chromosome \"chr9\"",
                                            "data.txt:4: unreadable row", "data.txt:6: no value"));
  // A second render lists them once, under the same file.
  problems.ClearPass();
  OrbiskToBM(S, Canvas);
  EXPECT_EQ(problems.Items().size(), 3u);
  EXPECT_EQ(problems.Items()[0].Where.Text, 1);

  problems.Clear();
  Files.Files.erase("data.txt");
  OrbiskToBM(S, Canvas);
  ASSERT_EQ(problems.Items().size(), 1u);
  EXPECT_EQ(FormatProblem(problems, problems.Items()[0], "script"),
            "script:13: track data.txt: cannot be read: No such file or directory");
}

TEST_F(GenomeTrack, RowOptionsAndRulesColourAndHide) {
  Draw("histogram", "chr1 0 100 5 color=red\nchr1 100 200 50\nchr1 200 300 90\n",
       "scale=0,100\nrule=80,100,hide\nrule=40,60,color=navy\n");
  EXPECT_EQ(Calls(CanvasCall::Polygon, 0x0000FF).size(), 1u);  // red
  EXPECT_EQ(Calls(CanvasCall::Polygon, 0x800000).size(), 1u);  // navy
  EXPECT_TRUE(Calls(CanvasCall::Polygon, Brush).empty());
  EXPECT_TRUE(Logged("track data.txt: 3 rows, 0 skipped, 1 hidden by rules"));
}

TEST_F(GenomeTrack, TilesStackSoThatNoneOverlap) {
  Draw("tiles", "chr1 0 300\nchr1 100 400\nchr1 350 500\n");
  const auto tiles = Calls(CanvasCall::Polygon, Brush);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_TRUE(Has(tiles[0], At(0, 250)));      // row 1
  EXPECT_TRUE(Has(tiles[1], On(1, 100, 375)));  // row 2 begins halfway up
  EXPECT_TRUE(Has(tiles[2], On(1, 350, 250)));  // back in row 1
}

TEST_F(GenomeTrack, ARibbonFillsBetweenItsTwoIntervals) {
  Draw("links", "chr1 100 200 chr2 100 200 color=red\nchr1 0 10 chr7 0 10\n");
  const auto ribbons = Calls(CanvasCall::Polygon, 0x0000FF);
  ASSERT_EQ(ribbons.size(), 1u);
  // Both stretches lie on the inner edge.
  for (CanvasPoint p : {On(1, 100, 250), On(1, 200, 250), On(2, 100, 250), On(2, 200, 250)})
    EXPECT_TRUE(Has(ribbons[0], p)) << p.X << "," << p.Y;
  EXPECT_TRUE(Logged("track data.txt: 2 rows, 1 skipped (unknown chromosome)"));
}

TEST_F(GenomeTrack, MoreRowsThanPixelsAreCombinedPerPixel) {
  std::string rows;
  for (int i = 0; i < 100000; ++i) rows += "chr2\t" + std::to_string(i % 500) + "\t" +
                                         std::to_string(i % 500 + 1) + "\t" + std::to_string(i % 7) + "\n";
  Draw("histogram", rows, "bin=max\n");
  const auto bars = Calls(CanvasCall::Polygon, Brush);
  // chr2's arc is 90 degrees at radius 500: about 786 pixels, one bar each at most.
  EXPECT_GT(bars.size(), 100u);
  EXPECT_LE(bars.size(), 786u);
}

TEST_F(GenomeTrack, TheWriterKeepsTheBlockAsWrittenAndItReadsBack) {
  Draw("text", "chr1 0 100 TP53\n", "radius=110,110\n");
  const std::string saved = SaveScript(S);
  EXPECT_NE(saved.find("feature=type:track\r\nfile=data.txt\r\nstyle=text\r\nradius=110,110\r\n//\r\n"),
            std::string::npos)
      << saved;
  Session again;
  again.Includes = &Files;
  ASSERT_TRUE(ParseGraph(again, saved));
  EXPECT_EQ(SaveScript(again), saved);
}

constexpr const char* Banded =
    "chr - hs1 One 0 1000 a\nchr - hs2 Two 0 500 b\nchr - hs3 Three 0 500 c\n"
    "band hs1 p1 p1 0 500 gneg\nband hs1 q1 q1 500 1000 gpos100\nband hs2 p1 p1 0 500 acen\n"
    "band hs3 p1 p1 0 500 stalk\n";

double Distance(CanvasPoint p) { return std::hypot(p.X - 500.0, p.Y - 500.0); }

// The karyotype's bands fill 20..40 of the segments (pixels 300..350) in
// their stain colours without outlines; the labels (case kept) lie outside
// the segments; the chromosomes left out are neither drawn nor problems.
TEST_F(GenomeTrack, KaryotypeBandsAndLabelsAreDrawnAsTracks) {
  ProblemList problems;
  S.Problems = &problems;
  Files.Files["bands.txt"] = Banded;
  Render("pen.color=navy\nband.karyotype.select=hs1,2\nband.karyotype.bands=20,40\n"
         "band.karyotype.labels=on\nband.karyotype=bands.txt\n");
  const std::pair<Colour, std::size_t> stains[] = {
      {0xFFFFFF, 1}, {0x000000, 1}, {MakeColour(217, 47, 39), 1}, {MakeColour(100, 127, 164), 0}};
  for (const auto& [colour, count] : stains) {
    const auto tiles = Calls(CanvasCall::Polygon, colour);
    ASSERT_EQ(tiles.size(), count) << colour;
    for (const CanvasCall& c : tiles) {
      EXPECT_EQ(c.Pen, ColourNone);
      for (CanvasPoint p : c.Points) {
        EXPECT_GE(Distance(p), 299.0);
        EXPECT_LE(Distance(p), 351.0);
      }
    }
  }
  EXPECT_THAT(Texts(), ::testing::UnorderedElementsAre("One", "Two"));
  for (const CanvasCall& c : Canvas.Calls)
    if (c.What == CanvasCall::RotatedText) EXPECT_GT(Distance(c.Points[0]), 500.0) << c.Text;
  EXPECT_TRUE(problems.Items().empty()) << problems.Items()[0].Message;
  EXPECT_TRUE(Logged("track bands.txt: 4 rows, 1 skipped (unknown chromosome)"));

  // Written as the track blocks they are, they read back and draw the same.
  const std::string saved = SaveScript(S);
  EXPECT_NE(saved.find("pen.color=rgb(255,255,255)\r\npen.width=1\r\n"
                       "brush.color=rgb(192,192,192)\r\nfeature=type:track\r\nfile=bands.txt\r\n"
                       "style=tiles\r\nradius=20,40\r\nunmatched=quiet\r\n//\r\n"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("feature=type:track\r\nfile=bands.txt\r\nrows=chromosomes\r\n"
                       "style=text\r\nradius=100,100\r\nunmatched=quiet\r\n//\r\n"),
            std::string::npos);
  Session again;
  again.Includes = &Files;
  ASSERT_TRUE(ParseGraph(again, saved));
  EXPECT_EQ(SaveScript(again), saved);
}

// A sizes file names and labels its chromosomes but has no bands to draw;
// "off" draws nothing, a lone number is the labels' radius.
TEST_F(GenomeTrack, ASizesFileGivesLabelsButNoBands) {
  Files.Files["sizes.txt"] = "chr1\t1000\nchr2\t500\n";
  Render("band.karyotype.bands=on\nband.karyotype.labels=110\nband.karyotype=sizes.txt\n");
  EXPECT_THAT(Texts(), ::testing::UnorderedElementsAre("chr1", "chr2"));
  EXPECT_TRUE(Logged("band.karyotype.bands: sizes.txt has no cytogenetic bands"));
  EXPECT_EQ(S.Graph.Bands[1].Segments[2].IndicatorNum, 1);
  Canvas.Calls.clear();
  Render("band.karyotype.labels=off\nband.karyotype=sizes.txt\n");
  EXPECT_TRUE(Texts().empty());
}

// A track over every band is drawn in each; its file's problems are listed once.
TEST_F(GenomeTrack, ATrackOverAllBandsListsItsProblemsOnce) {
  ProblemList problems;
  S.Problems = &problems;
  Files.Files["data.txt"] = "chr1 0 100 5\nchr9 0 100 5\n";
  Render("band=band:all\nband.karyotype=k.txt\nbrush.color=lime\nfeature=type:track\nfile=data.txt\n//\n"
         "feature=type:track\nfile=gone.txt\n//\n", 2);
  std::vector<std::string> found;
  for (const Problem& p : problems.Items()) found.push_back(FormatProblem(problems, p, "script"));
  EXPECT_THAT(found, ::testing::ElementsAre(
                         "data.txt:2: unknown chromosome \"chr9\"",
                         "script:16: track gone.txt: cannot be read: No such file or directory"));
  EXPECT_EQ(Calls(CanvasCall::Polygon, Brush).size(), 2u);  // one bar in each band
}

}  // namespace
}  // namespace orbisk
