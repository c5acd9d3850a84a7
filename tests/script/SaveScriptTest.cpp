/*
 * Checks the text SaveScript writes and that ParseGraph reads it back to the same model. Output is
 * compared literally, with \r\n line ends, against strings here and against a fixture file read in
 * binary mode. Reading back then compares the two sessions field by field. AsWritten,
 * ExpectSameBand and ExpectSameFeatures forgive only what the writer cannot express: none written
 * as white, a marker's fourth number and symbol, copy requests, and the pen width current when
 * bands and segments are made.
 */
#include <fstream>
#include <sstream>

#include "FeatureFixture.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

// Binary mode keeps the \r\n line ends; a fixture that cannot be opened yields an empty string,
// which then fails the comparison rather than the read.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ORBISK_SCRIPT_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SaveScript, AModelWithoutBandsWritesTheGraphAndEmptyBanners) {
  // A default Session writes the graph keys with their starting values, graph.bandnum=0 and every
  // section banner, with nothing under the band, segment and feature banners.
  const Session fresh;
  EXPECT_EQ(SaveScript(fresh),
            "QX-Orbisk_v1.00a\r\n\r\n"
            "#-----------------------------------\r\n"
            "#----- basic graph definitions -----\r\n"
            "#-----------------------------------\r\n"
            "graph.ori.x=0\r\ngraph.ori.y=0\r\ngraph.width=1000\r\ngraph.height=1000\r\n"
            "graph.inborder=30\r\ngraph.outborder=10\r\ngraph.bandspacer=10\r\n"
            "graph.segmentspacer=0\r\ngraph.arc=315\r\ngraph.angleoffset=0\r\n"
            "graph.datarange=0,1000\r\n\r\ngraph.bandnum=0\r\n\r\n"
            "#----------------------------------\r\n"
            "#----- basic band definitions -----\r\n"
            "#----------------------------------\r\n\r\n"
            "#-------------------------------------\r\n"
            "#----- basic segment definitions -----\r\n"
            "#-------------------------------------\r\n\r\n"
            "#-------------------------------\r\n"
            "#----- feature definitions -----\r\n"
            "#-------------------------------\r\n");
}

class SaveFeatureTest : public FeatureTest {
 protected:
  // The lines written for one feature of segment 1 of band 1.
  std::string Written(std::int32_t type, const std::string& list) {
    Session s;
    // A lowercase header is accepted here; the graph has one band, whose segment 1 takes the
    // feature.
    ParseGraph(s, "qx-orbisk\ngraph.bandnum=1\npen.width=2\npen.color=red\nbrush.color=none");
    NewIndicator f;
    f.IType = type;
    // The comma operator sets all four values; an A1 of 1.5 shows that fractions are written as
    // they are.
    f.A1 = 1.5f, f.A2 = 2, f.R1 = 3, f.R2 = 4;
    f.BColor = ColourNone;
    // The low byte is red, so 0x0000FF is written as rgb(255,0,0), and the no-brush colour is
    // written as white.
    f.PColor = 0x0000FF;
    f.PenWidth = 2;
    f.List = list;
    AddIndicator(s.Graph, 1, 1, f, nullptr);
    const std::string text = SaveScript(s);
    // Features are the last section, so the last "segment=segment:1" line is the one under the
    // feature banner, and everything after it is this feature's text.
    const std::string from = "segment=segment:1\r\n";
    const std::size_t at = text.rfind(from);
    return at == std::string::npos ? "(no segment)" : text.substr(at + from.size());
  }
};

TEST_F(SaveFeatureTest, EachTypeWritesItsLines) {
  const std::string pen = "pen.color=rgb(255,0,0)\r\npen.width=2\r\n";
  const std::string brush = "brush.color=rgb(255,255,255)\r\n";
  // Simple types write their numbers in a fixed order. A marker puts List between A1 and A2
  // (1.5,3,2), a segment writes all four, an arc writes A1,A2,R1 and a radius A1,R1,R2, each with
  // a closing ';', and a text writes A1,R1 and then the text after '|'. Line, arc and radius write
  // no brush line; text writes neither pen nor brush. Block types write List split at '|' into
  // lines and add "//" when the list does not close the block. A text or legend writes its font
  // line from the part before '|', with all keys empty when there is none. A copy request writes
  // nothing.
  const std::tuple<std::int32_t, const char*, std::string> cases[] = {
      {ITypeLine, "1,2;3,4", pen + "feature=type:line;1,2;3,4\r\n"},
      {ITypeMarker, "3", pen + brush + "feature=type:marker;1.5,3,2\r\n"},
      {ITypeSegment, "", pen + brush + "feature=type:segment;1.5,2,3,4\r\n"},
      {ITypeArc, "", pen + "feature=type:arc;1.5,2,3;\r\n"},
      {ITypeRadius, "", pen + "feature=type:radius;1.5,3,4;\r\n"},
      {ITypeText, "F:arial;B:T;|a text",
       "font=face:arial;bold:true;\r\nfeature=type:text;1.5,3,a text\r\n"},
      {ITypeText, "|bare",
       "font=face:;size:;color:;orientation:;bold:false;italic:false;underline:false;"
       "strikeout:false;bgcolor:;outline:false;outcolor:;outlinewidth:;\r\n"
       "feature=type:text;1.5,3,bare\r\n"},
      {ITypeBarSeries, "ydata=1;2||//|", pen + brush + "feature=type:barseries\r\nydata=1;2\r\n\r\n//\r\n"},
      {ITypeHeatMap, "PAL=Blue,White,Red|CB=t|RD1=2;1|// end of heatmap",
       pen + brush + "feature=type:heatmap\r\nPAL=Blue,White,Red\r\nCB=t\r\nRD1=2;1\r\n// end of heatmap\r\n"},
      {ITypeXYSeries, "ydata=1|", pen + brush + "feature=type:xyseries\r\nydata=1\r\n//\r\n"},
      {ITypeConnector, "", pen + brush + "feature=type:connector\r\n//\r\n"},
      {ITypeLegend, "title=Key|//|",
       pen + brush +
           "font=face:;size:;color:;orientation:;bold:false;italic:false;underline:false;"
           "strikeout:false;bgcolor:;outline:false;outcolor:;outlinewidth:;\r\n"
           "feature=type:legend\r\ntitle=Key\r\n//\r\n"},
      {ITypeCopy, "copysegment", ""},
  };
  for (const auto& [type, list, lines] : cases) EXPECT_EQ(Written(type, list), lines) << list;
}

TEST_F(FeatureTest, WritesTheSmallerPictureSideAndOnlySegmentsWithFeatures) {
  // The smaller side of 1200 x 800 becomes both the width and the height.
  S.Picture = {1200, 800};
  Read("segment=segment:2\nfeature=type:arc;1,2,3");
  const std::string text = SaveScript(S);
  EXPECT_NE(text.find("graph.width=800\r\ngraph.height=800\r\n"), std::string::npos);
  const std::string features = text.substr(text.find("#----- feature definitions"));
  // Band 1's segment 2 carries the only feature, so segment 1 gets no lines, while band 2 is still
  // named by its own header.
  EXPECT_NE(features.find("# band 1\r\nband=band:1\r\n# segment 2\r\nsegment=segment:2\r\n"),
            std::string::npos);
  EXPECT_EQ(features.find("segment=segment:1"), std::string::npos);
  EXPECT_NE(features.find("\r\n# band 2\r\nband=band:2\r\n"), std::string::npos);
}

// A legend comes back with its lines as typed and the font it was read in,
// and the font line before it changes no text feature after it.
TEST_F(FeatureTest, LegendComesBackWithItsFontAndCase) {
  // The face comes back lowercased, and font=size:9 changes only the size, so the text after the
  // legend keeps face and colour.
  Read("font=face:Arial;size:18;color:blue\nfeature=type:legend\nTitle=Copy Number\n"
       "entry=rgb(255,0,0),Gain\nplace=BottomLeft\n//\nfont=size:9\nfeature=type:text;30,20,x");
  Session back;
  ASSERT_TRUE(ParseGraph(back, SaveScript(S)));
  // Features lists the stored features in order, so the legend comes first and the text second.
  const auto before = Features(S), after = Features(back);
  ASSERT_EQ(after.size(), 2u);
  const tIndicator& legend = after[0].Feature;
  EXPECT_EQ(legend.IType, ITypeLegend);
  EXPECT_EQ(legend.List, "Title=Copy Number|entry=rgb(255,0,0),Gain|place=BottomLeft|//|");
  // The font is kept as the first part of the legend's Name, in the same short F:, S:, C: form
  // before and after the round trip.
  EXPECT_EQ(before[0].Feature.Name.substr(0, 19), "F:arial;S:18;C:blue");
  EXPECT_EQ(legend.Name.substr(0, 19), "F:arial;S:18;C:blue");
  EXPECT_EQ(after[1].Feature.List.substr(0, 18), "F:arial;S:9;C:blue");
}

// "none" is written as white.
Colour AsWritten(Colour colour) { return colour == ColourNone ? Colour{0xFFFFFF} : colour; }

// The features read back, compared with those written, up to what the
// writer cannot express.
void ExpectSameFeatures(const tSegment& s, const tSegment& t, const std::string& where) {
  std::vector<tIndicator> kept;  // copy requests are not written
  // Indicators are numbered from 1 to IndicatorNum.
  for (int k = 1; k <= s.IndicatorNum; ++k)
    if (s.Indicators[k].IType != ITypeCopy) kept.push_back(s.Indicators[k]);
  ASSERT_EQ(static_cast<int>(kept.size()), t.IndicatorNum) << where;
  for (int k = 1; k <= t.IndicatorNum; ++k) {
    tIndicator f = kept[k - 1];
    const tIndicator& g = t.Indicators[k];
    if (f.IType == ITypeMarker) f.R2 = 0, f.List = "1";  // fourth number and symbol are lost
    if (f.IType == ITypeText) f.List = g.List;           // fonts are checked by the caller
    if (f.IType == ITypeConnector) f.List += "//|";      // its block ran to the end
    EXPECT_EQ(std::tie(f.IType, f.PenWidth, f.A1, f.A2, f.R1, f.R2, f.BColor, f.PColor, f.List),
              std::tie(g.IType, g.PenWidth, g.A1, g.A2, g.R1, g.R2, g.BColor, g.PColor, g.List))
        << where << " feature " << k;
  }
}

void ExpectSameBand(const tBands& x, const tBands& y, const std::string& where) {
  // Band colours go through AsWritten because none comes back as white; segment colours are
  // compared as they are.
  EXPECT_EQ(std::tuple(AsWritten(x.BColor), AsWritten(x.PColor), x.A1, x.A2, x.R1, x.R2, x.OutSpacer,
                       x.SegmentNumber),
            std::tie(y.BColor, y.PColor, y.A1, y.A2, y.R1, y.R2, y.OutSpacer, y.SegmentNumber))
      << where;
  EXPECT_EQ(y.PenWidth, 1) << where;  // the pen width current when it was made
  // Bounded by both counts, so a segment-count mismatch already reported above cannot index past
  // either band.
  for (int j = 1; j <= x.SegmentNumber && j <= y.SegmentNumber; ++j) {
    const tSegment& s = x.Segments[j];
    const tSegment& t = y.Segments[j];
    const std::string segment = where + " segment " + std::to_string(j);
    EXPECT_EQ(std::tie(s.BColor, s.PColor, s.A1, s.A2, s.R1, s.R2, s.ADR1, s.ADR2, s.RDR1, s.RDR2, s.RightBorder),
              std::tie(t.BColor, t.PColor, t.A1, t.A2, t.R1, t.R2, t.ADR1, t.ADR2, t.RDR1, t.RDR2, t.RightBorder))
        << segment;
    EXPECT_EQ(t.PenWidth, 1) << segment;
    ExpectSameFeatures(s, t, segment);
  }
}

// Reading the written script back gives the same model, up to what the
// writer cannot express.
TEST(SaveScript, WrittenScriptMatchesTheFixtureAndReadsBack) {
  Session first;
  ASSERT_TRUE(ParseGraph(first, ReadFixture("roundtrip-script.txt")));
  const std::string written = SaveScript(first);
  const std::string expected = ReadFixture("roundtrip-saved.txt");
  // On a mismatch the written text is saved in the working folder, so it can be compared with the
  // fixture.
  if (written != expected) std::ofstream("roundtrip-saved.actual.txt", std::ios::binary) << written;
  ASSERT_EQ(written, expected) << "actual text in roundtrip-saved.actual.txt";

  Session back;
  ASSERT_TRUE(ParseGraph(back, written));
  const tOrbisk& a = first.Graph;
  const tOrbisk& b = back.Graph;
  EXPECT_EQ(std::tie(a.InBorder, a.OutBorder, a.BandSpacer, a.RightSegmentBorder, a.A1, a.A2, a.Rot, a.DR1, a.DR2),
            std::tie(b.InBorder, b.OutBorder, b.BandSpacer, b.RightSegmentBorder, b.A1, b.A2, b.Rot, b.DR1, b.DR2));
  // A 1200 x 800 picture comes back square, its centre in the middle.
  EXPECT_EQ(std::tie(back.Picture.Width, back.Picture.Height, b.OriX, b.OriY), std::tuple(800, 800, 400, 400));
  // A differing band count would make the loop below index bands one graph lacks, so it ends the
  // test.
  ASSERT_EQ(a.BandNum, b.BandNum);
  for (int i = 1; i <= a.BandNum; ++i) ExpectSameBand(a.Bands[i], b.Bands[i], "band " + std::to_string(i));
  // Empty flags of a font come back filled in.
  const auto& texts = b.Bands[1].Segments[1].Indicators;
  // The flags B, I, U, SO and OL come back as F and BGC as T, while face, size, colour and the
  // other unset values stay empty.
  EXPECT_EQ(texts[1].List, "F:;S:;C:;O:;B:F;I:F;U:F;SO:F;BGC:T;OL:F;OC:;OLW:;|first words");
  EXPECT_EQ(texts[2].List, "F:arial;S:14;C:blue;O:T;B:T;I:F;U:F;SO:F;BGC:T;OL:F;OC:;OLW:;|second, with comma");
}

// Translucent colours are written as "rgba(" and read back the same; the
// opaque ones around them keep their "rgb(" lines.
TEST(SaveScript, TranslucentColoursRoundTrip) {
  Session first;
  // Band 1 has three segments. The gradient runs from a fully transparent red to an opaque blue,
  // segment 2 gets a translucent pen, and the two features are drawn first with a translucent pen
  // and then with an opaque one.
  ASSERT_TRUE(ParseGraph(first,
                         "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=3\n"
                         "band.color=rgba(10,20,30,40)\nsegment=segment:all\n"
                         "segment.colorgradient=rgba(255,0,0,0),rgb(0,0,255)\nsegment=segment:2\n"
                         "segment.pen.color=rgba(0,128,0,128)\npen.color=rgba(1,2,3,200)\n"
                         "brush.color=rgba(255,255,255,224)\nfeature=type:segment;data:1,2,3,4\n"
                         "pen.color=red\nfeature=type:arc;1,2,3\n"));
  const std::string written = SaveScript(first);
  // Segment 2's brush lies midway along the gradient: 255/2 rounds to 128 for red and for blue,
  // and alpha from 0 to an opaque 255 gives 128. The opaque end keeps its rgb( line.
  for (const char* line : {"band.brush.color=rgba(10,20,30,40)\r\n",
                           "segment.brush.color=rgba(255,0,0,0)\r\n",
                           "segment.brush.color=rgba(128,0,128,128)\r\n",
                           "segment.brush.color=rgb(0,0,255)\r\n",
                           "segment.pen.color=rgba(0,128,0,128)\r\n",
                           "pen.color=rgba(1,2,3,200)\r\npen.width=1\r\nbrush.color=rgba(255,255,255,225)\r\n",
                           "pen.color=rgb(255,0,0)\r\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
  }
  Session back;
  ASSERT_TRUE(ParseGraph(back, written));
  ExpectSameBand(first.Graph.Bands[1], back.Graph.Bands[1], "band 1");
  // Saving the read-back session gives the same text again, so a second round trip changes
  // nothing.
  EXPECT_EQ(SaveScript(back), written);
}

}  // namespace
}  // namespace orbisk
