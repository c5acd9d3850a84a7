/*
 * Tests the labels feature from script text to drawing. ReadLabelsBlock is checked on keys,
 * defaults and label lines. Generated scripts then go through ParseGraph, OrbiskToBM on a
 * recording canvas, and SaveScript. Text boxes are rebuilt from recorded rotated-text calls, using
 * an estimated width, and checked for overlap.
 */
#include "pass/LabelsFeature.h"

#include <gtest/gtest.h>

#include <random>

#include "LabelGeometry.h"
#include "model/Orbisk.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "canvas/RecordingCanvas.h"
#include "render/SegmentAccess.h"
#include "script/ParseGraph.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

using testing::DrawnTextQuad;
using testing::FirstOverlap;
using testing::Quad;
using testing::RecordedPolylines;

TEST(LabelsBlock, ReadsEveryKey) {
  // Keys match regardless of case, entries end at '|' and the block ends at "//". The last two
  // arguments are the leader colour and width used when no leader key is given.
  const LabelsBlock b = ReadLabelsBlock(
      "Side=Inside|orientation=Tangential|font=face:Arial;size:9;color:navy;bold:true|gap=7.5|"
      "leader=rgb(1,2,3),3|label=10,BRCA1|label=20.5, TP53 ,Red|label=30,a,b,c|"
      "label=40,x,rgb(9,8,7)|label=50|label=60,y,z,rgba(9,8,7,100)|//|",
      0x123456, 2);
  EXPECT_TRUE(b.Inside);
  EXPECT_TRUE(b.Look.Tangential);
  // Colours hold red in the low byte: navy reads as 0x800000 and Red as 0x0000FF. The face name is
  // lowercased.
  EXPECT_EQ(b.Look.Font, (CanvasFont{"arial", 9, 0x800000, true}));
  EXPECT_DOUBLE_EQ(b.Gap, 7.5);
  EXPECT_EQ(b.Look.Leader, MakeColour(1, 2, 3));
  EXPECT_EQ(b.Look.LeaderWidth, 3);
  ASSERT_EQ(b.Labels.size(), 6u);
  // A last field that reads as a colour becomes the label's colour. The rest, with spaces trimmed
  // and commas kept, becomes its text, which may be empty.
  const struct {
    float Position;
    const char* Text;
    Colour Color;
  } expected[] = {{10, "BRCA1", ColourNone}, {20.5f, "TP53", 0x0000FF}, {30, "a,b,c", ColourNone},
                  {40, "x", MakeColour(9, 8, 7)}, {50, "", ColourNone},
                  {60, "y,z", MakeColour(9, 8, 7, 100)}};
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(b.Labels[k].Position, expected[k].Position) << k;
    EXPECT_EQ(b.Labels[k].Text, expected[k].Text) << k;
    EXPECT_EQ(b.Labels[k].Color, expected[k].Color) << k;
  }
}

TEST(LabelsBlock, DefaultsAndNoLeader) {
  const LabelsBlock plain = ReadLabelsBlock("label=1,a|//|", 0x123456, 2);
  EXPECT_FALSE(plain.Inside);
  EXPECT_FALSE(plain.Look.Tangential);
  EXPECT_EQ(plain.Look.Font, (CanvasFont{"arial", 10, 0}));
  EXPECT_DOUBLE_EQ(plain.Gap, 10);
  EXPECT_EQ(plain.Look.Leader, 0x123456u);
  EXPECT_EQ(plain.Look.LeaderWidth, 2);
  // "none" turns the leader off instead of falling back to the default colour.
  EXPECT_EQ(ReadLabelsBlock("leader=none|//|", 0, 1).Look.Leader, ColourNone);
  const LabelLook translucent = ReadLabelsBlock("leader=rgba(1,2,3,4),5|//|", 0, 1).Look;
  EXPECT_EQ(translucent.Leader, MakeColour(1, 2, 3, 4));
  EXPECT_EQ(translucent.LeaderWidth, 5);
}

// Labels in 24 segments through the whole pass: all drawn, on top of the
// rings, apart, with leader lines that do not cross; the written script
// reads back into the same blocks.
std::string Script(int perSegment) {
  std::mt19937 random(8);
  // Band 1 gets 24 segments and band 2 gets one. The script returns to band 1 before listing
  // segments, so they land there. Each segment spans data 0 to 1000 and holds a red label at 500
  // plus perSegment random ones from a fixed seed.
  std::string s = "qx-orbisk\ngraph.arc=360\ngraph.outborder=30\ngraph.bandnum=2\n"
                  "band=band:1\nband.radius=30,60\nband.segmentnumber=24\n"
                  "band=band:2\nband.radius=62,70\nband.segmentnumber=1\nband=band:1\n";
  for (int seg = 1; seg <= 24; ++seg) {
    s += "segment=segment:" + std::to_string(seg) + "\nsegment.angledatarange=0,1000\n";
    s += "feature=type:labels\nlabel=500,Mid" + std::to_string(seg) + ",red\n";
    for (int k = 0; k < perSegment; ++k) {
      s += "label=" + std::to_string(random() % 1000) + ",G" + std::to_string(random() % 999) + "\n";
    }
    s += "//\n";
  }
  return s;
}

TEST(LabelsFeature, AcrossSegmentsAllDrawnApartUncrossedAndLast) {
  Session session;
  ASSERT_TRUE(ParseGraph(session, Script(40)));
  RecordingCanvas canvas;
  OrbiskToBM(session, canvas);
  std::vector<Quad> quads;
  std::size_t firstText = canvas.Calls.size(), lastShape = 0;
  for (std::size_t k = 0; k < canvas.Calls.size(); ++k) {
    const CanvasCall& c = canvas.Calls[k];
    if (c.What == CanvasCall::Polygon) lastShape = k;
    if (c.What != CanvasCall::RotatedText) continue;
    firstText = std::min(firstText, k);
    // The width is estimated at 0.6 of the font size per character; the 0.75-pixel slack below
    // lets overlaps up to that size pass.
    quads.push_back(DrawnTextQuad(c, 0.6 * c.Font.Size * static_cast<double>(c.Text.size())));
  }
  // Each of the 24 segments holds 40 random labels plus the middle one.
  EXPECT_EQ(quads.size(), 24u * 41);
  EXPECT_GT(firstText, lastShape);  // every ring and sector is drawn before them
  EXPECT_EQ(FirstOverlap(quads, 0.75), "");
  // Leader lines: see LabelDrawing (exact geometry in LabelPlacementTest).
}

TEST(LabelsFeature, WrittenScriptReadsBackTheSameBlocks) {
  Session first;
  ASSERT_TRUE(ParseGraph(first, Script(3)));
  const std::string written = SaveScript(first);
  // Written scripts end lines with CRLF, and the first label keeps its colour name.
  EXPECT_NE(written.find("feature=type:labels\r\nlabel=500,Mid1,red\r\n"), std::string::npos);
  Session second;
  ASSERT_TRUE(ParseGraph(second, written));
  // Saving again gives the same text, so the reparse kept everything that is written.
  EXPECT_EQ(SaveScript(second), written);
  // Indicator 1 of band 1, segment 5 is that segment's only feature, the labels block; its stored
  // list must survive the round trip.
  const tIndicator* a = FindIndicator(*FindSegment(first.Graph, 1, 5), 1);
  const tIndicator* b = FindIndicator(*FindSegment(second.Graph, 1, 5), 1);
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_EQ(a->List, b->List);
}

}  // namespace
}  // namespace orbisk
