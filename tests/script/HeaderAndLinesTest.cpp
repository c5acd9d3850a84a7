/*
 * Checks how ParseGraph treats the header word, carriage returns, letter case, comments, colour
 * copying, and the state one reading hands on to the next.
 */
#include "ReaderFixture.h"

namespace orbisk {
namespace {

TEST_F(ReaderTest, AcceptsHeaderWordAtFirstCharacterInAnyCase) {
  EXPECT_TRUE(ParseGraph(S, "QX-Orbisk_v1.00a"));
  EXPECT_TRUE(ParseGraph(S, "qx-orbisk anything\ngraph.inborder=5"));
  EXPECT_EQ(S.Graph.InBorder, 5.0f);
  EXPECT_TRUE(Messages.Shown.empty());
}

// Leading spaces, empty text or a missing header each give false and exactly one message, and
// InBorder keeps its default of 30.
TEST_F(ReaderTest, RefusesTextWithoutHeaderAndReadsNothing) {
  for (const char* text : {"  qx-orbisk\ngraph.inborder=5", "", "graph.inborder=5"}) {
    Messages.Shown.clear();
    EXPECT_FALSE(ParseGraph(S, text));
    ASSERT_EQ(Messages.Shown.size(), 1u) << text;
    EXPECT_EQ(Messages.Shown[0].first, "Unknown data format.");
    EXPECT_EQ(Messages.Shown[0].second, "Orb-Isk");
  }
  EXPECT_EQ(S.Graph.InBorder, 30.0f);
}

// Odd sizes round down: a width of 801 gives OriX 400.
TEST_F(ReaderTest, SetsCentreFromPictureOnEveryReading) {
  S.Picture = {801, 600};
  S.Graph.OriX = 1;
  EXPECT_TRUE(Read(""));
  EXPECT_EQ(S.Graph.OriX, 400);
  EXPECT_EQ(S.Graph.OriY, 300);
}

// A carriage return is removed even inside a key or value, so "in\rborder=1\r2" reads as
// inborder=12.
TEST_F(ReaderTest, RemovesCarriageReturnsEverywhere) {
  EXPECT_TRUE(ParseGraph(S, "qx-orbisk\r\ngraph.in\rborder=1\r2\r\n"));
  EXPECT_EQ(S.Graph.InBorder, 12.0f);
}

// A space before "=" or before the key makes the line unknown, so the brush keeps its default and
// the borders keep 30 and 10.
TEST_F(ReaderTest, LinesAreCaseInsensitiveButNotTrimmed) {
  Read("Pen.Color=Red\nbrush.color = red\ngraph.inborder =5\n  graph.outborder=5");
  EXPECT_EQ(S.Reader.ThePenColor, 0x0000FFu);
  EXPECT_EQ(S.Reader.TheBrushColor, 0xC0C0C0u);
  EXPECT_EQ(S.Graph.InBorder, 30.0f);
  EXPECT_EQ(S.Graph.OutBorder, 10.0f);
}

TEST_F(ReaderTest, SkipsCommentsOnlyAtFirstCharacter) {
  Read("#graph.inborder=5\n #graph.outborder=5");
  EXPECT_EQ(S.Graph.InBorder, 30.0f);
  EXPECT_EQ(S.Graph.OutBorder, 10.0f);
}

// pencolor and brushcolor copy the other colour as it is when that line is read, so the later blue
// pen does not reach the brush.
TEST_F(ReaderTest, PenAndBrushColoursCopyEachOther) {
  Read("pen.color=rgb(1,2,3)\nbrush.color=pencolor\npen.color=blue\n");
  EXPECT_EQ(S.Reader.TheBrushColor, 0x030201u);
  Read("pen.color=brushcolor\npen.width=2.5");
  EXPECT_EQ(S.Reader.ThePenColor, 0x030201u);
  EXPECT_EQ(S.Reader.ThePenWidth, 2.5f);
  // The value "=rgb(...)" does not begin with the rgb( form.
  Read("Pen.Color==rgb(223,223,223);");
  EXPECT_EQ(S.Reader.ThePenColor, FallbackColour);
}

TEST_F(ReaderTest, ReadsMarkerSizeFromFeatureKeys) {
  Read("feature.markersize=15\nfeatures.x.markersize=3.5e0");
  EXPECT_EQ(S.Reader.MarkerSize, 3.5f);
}

// One Session keeps both the graph and the reader state, so the current band and pen colour carry
// over into the second reading.
TEST_F(ReaderTest, StateAndModelCarryOverToTheNextReading) {
  Read("graph.bandnum=2\nband=band:2\npen.color=red");
  Read("band.color=blue");
  EXPECT_EQ(S.Graph.BandNum, 2);
  EXPECT_EQ(Band(2).BColor, 0xFF0000u);
  EXPECT_EQ(S.Reader.ThePenColor, 0x0000FFu);
}

TEST_F(ReaderTest, FlowAndVariableLinesAreRecognisedAndLeftAlone) {
  Read("define=$1:5\nundef=$1\nvariables.push\nfont=face:arial\ngraph.inborder=7");
  EXPECT_EQ(S.Graph.InBorder, 7.0f);
}

}  // namespace
}  // namespace orbisk
