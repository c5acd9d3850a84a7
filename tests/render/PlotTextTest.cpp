#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestModel.h"
#include "canvas/RecordingCanvas.h"
#include "model/Limits.h"
#include "model/LogSink.h"
#include "pass/OrbiskToBM.h"
#include "render/PlotText.h"
#include "render/TextShortForm.h"

namespace orbisk {
namespace {

constexpr Colour Blue = 0xFF0000;
constexpr Colour Red = 0x0000FF;

struct ShortFormCase {
  const char* ShortForm;
  CanvasFont Expected;
  TextStyle Flags;
  std::int32_t Mode;
  bool Curved = false;
};

// The font before each case: bold and struck out, so that items which turn
// styles off and items which are skipped can be told apart.
CanvasFont Before() {
  return {.Face = "times", .Size = 7, .Color = Red, .Bold = true, .StrikeOut = true};
}

class ShortFormTest : public ::testing::TestWithParam<ShortFormCase> {};

TEST_P(ShortFormTest, ChangesFontFlagsAndMode) {
  const ShortFormCase& c = GetParam();
  const ShortFormResult r = ApplyShortForm(c.ShortForm, Before(), 9);
  EXPECT_EQ(r.Font, c.Expected);
  EXPECT_EQ(r.Flags.Bold, c.Flags.Bold);
  EXPECT_EQ(r.Flags.Italic, c.Flags.Italic);
  EXPECT_EQ(r.Flags.Underline, c.Flags.Underline);
  EXPECT_EQ(r.Flags.StrikeOut, c.Flags.StrikeOut);
  EXPECT_EQ(r.Mode, c.Mode);
  EXPECT_EQ(r.Curved, c.Curved);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ShortFormTest,
    ::testing::Values(
        // What the reader writes for a full font line.
        ShortFormCase{"F:arial;S:32;C:blue;O:R;B:T;I:T;U:T;SO:T;BGC:red;OL:T;OC:red;OLW:3;",
                      {"arial", 32, Blue, true, true, true, true},
                      {true, true, true, true},
                      3},
        // Empty values are skipped: the font keeps its styles, the flags stay off.
        ShortFormCase{"F:;S:;C:;O:;B:;I:;U:;SO:;", Before(), {}, 9},
        ShortFormCase{"", Before(), {}, 9},
        // Any value but "T" turns a style off.
        ShortFormCase{"B:F;SO:true;", {"times", 7, Red, false, false, false, false}, {}, 9},
        ShortFormCase{"O:H;", Before(), {}, 1},
        ShortFormCase{"O:V;", Before(), {}, 2},
        ShortFormCase{"O:T;", Before(), {}, 4},
        ShortFormCase{"O:A;", Before(), {}, 5},
        ShortFormCase{"O:x;", Before(), {}, 9},
        ShortFormCase{"O:r;", Before(), {}, 9},
        // "curved" bends the text; other words the font line keeps as written do not.
        ShortFormCase{"O:curved;", Before(), {}, 9, true},
        ShortFormCase{"O:circular;", Before(), {}, 9},
        ShortFormCase{"O:Curved;", Before(), {}, 9},
        // Keys are case-sensitive; items without ":" and unknown keys do nothing.
        ShortFormCase{"f:arial;s:3;b:T;FONT:x;nonsense;", Before(), {}, 9},
        ShortFormCase{"S:abc;C:nonsense", {"times", 0, FallbackColour, true, false, false, true},
                      {}, 9},
        ShortFormCase{"S:-12;U:T", {"times", -12, Red, true, false, true, true},
                      {.Underline = true}, 9},
        // The value is everything after the first ":".
        ShortFormCase{"F:a:b;", {"a:b", 7, Red, true, false, false, true}, {}, 9}));

// Placement with the recording canvas's fixed metrics: "abcde" at size 10 is
// 30 by 13 pixels, so L = 24 and H = 8.58. Centre (500, 500), radius 100.
struct PlacementCase {
  const char* Name;
  std::int32_t Mode;
  float Angle;
  CanvasPoint TopLeft;
  double Rotation;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PutsTheBoxAndRotation) {
  const PlacementCase& p = GetParam();
  RecordingCanvas c;
  c.SetFont({.Face = "arial", .Size = 10, .Color = Blue});
  PlotText(c, p.Mode, 500, 500, p.Angle, 100, "abcde");
  ASSERT_EQ(c.Calls.size(), 1u);
  const CanvasCall& call = c.Calls[0];
  EXPECT_EQ(call.Points[0], p.TopLeft);
  EXPECT_DOUBLE_EQ(call.Rotation, p.Rotation);
  EXPECT_EQ(call.CellHeight, 10);
  EXPECT_EQ(call.TextColor, Blue);
  EXPECT_TRUE(call.BrushClear);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlacementTest,
    ::testing::Values(
        // Horizontal: centred on the anchor by L / 2 and H / 2.
        PlacementCase{"horizontal_at_90", 1, 90, {588, 496}, 0},
        PlacementCase{"horizontal_at_0", 1, 0, {488, 396}, 0},
        PlacementCase{"vertical_is_horizontal", 2, 90, {588, 496}, 0},
        PlacementCase{"along_is_horizontal", 5, 90, {588, 496}, 0},
        PlacementCase{"mode_6_is_horizontal", 6, 90, {588, 496}, 0},
        PlacementCase{"mode_0_is_horizontal", 0, 90, {588, 496}, 0},
        PlacementCase{"mode_7_is_horizontal", 7, 90, {588, 496}, 0},
        // Radial: starts at the anchor on the right half, reading outward.
        PlacementCase{"radial_at_90", 3, 90, {600, 496}, 0},
        PlacementCase{"radial_at_0_reads_upward", 3, 0, {496, 400}, 90},
        PlacementCase{"radial_at_180_reads_downward", 3, 180, {504, 600}, -90},
        PlacementCase{"radial_at_360_is_right_half", 3, 360, {496, 400}, -270},
        PlacementCase{"radial_at_minus_90_is_right_half", 3, -90, {400, 504}, 180},
        // Left half: turned over and started L further out, so it ends near
        // the anchor.
        PlacementCase{"radial_at_270", 3, 270, {376, 496}, -360},
        PlacementCase{"radial_at_225", 3, 225, {409, 585}, -315},
        // Tangential: upper half H outside the anchor radius, lower half at
        // it, never upside down; centred along the tangent by L / 2.
        PlacementCase{"tangential_at_0", 4, 0, {488, 391}, 0},
        PlacementCase{"tangential_at_180", 4, 180, {488, 600}, -360},
        PlacementCase{"tangential_at_90_is_upper_half", 4, 90, {609, 488}, -90},
        PlacementCase{"tangential_at_135_is_lower_half", 4, 135, {562, 579}, -315}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlotText, ShortFormSetsModeFontAndFlagsOverTheCallersMode) {
  RecordingCanvas c;
  PlotText(c, 1, 500, 500, 90, 100, "F:arial;S:10;C:red;O:R;U:T;|abcde");
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Points[0], (CanvasPoint{600, 496}));  // radial
  EXPECT_EQ(c.Calls[0].Text, "abcde");
  EXPECT_EQ(c.Calls[0].TextColor, Red);
  EXPECT_TRUE(c.Calls[0].Style.Underline);
  EXPECT_FALSE(c.Calls[0].Style.Bold);
  EXPECT_EQ(c.Font().Face, "arial");
}

// The canvas font stays; the flags start off at every call.
TEST(PlotText, FontStaysForLaterTextsButFlagsDoNot) {
  RecordingCanvas c;
  PlotText(c, 1, 500, 500, 0, 0, "S:20;B:T;C:blue;|first");
  PlotText(c, 1, 500, 500, 0, 0, "second|with|bars");
  PlotText(c, 1, 500, 500, 0, 0, "|third");
  ASSERT_EQ(c.Calls.size(), 3u);
  EXPECT_TRUE(c.Calls[0].Style.Bold);
  EXPECT_EQ(c.Calls[1].Text, "with|bars");  // only the first "|" separates
  for (const CanvasCall& call : {c.Calls[1], c.Calls[2]}) {
    EXPECT_EQ(call.CellHeight, 20);
    EXPECT_EQ(call.TextColor, Blue);
    EXPECT_TRUE(call.Font.Bold);     // measured bold
    EXPECT_FALSE(call.Style.Bold);   // drawn without the flag
  }
}

TEST(PlotText, TextWithoutBarIsAllTextAndKeepsTheFont) {
  RecordingCanvas c;
  c.SetFont({.Face = "x", .Size = 12, .Color = Red});
  PlotText(c, 1, 500, 500, 0, 0, "F:arial;S:30");
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Text, "F:arial;S:30");
  EXPECT_EQ(c.Calls[0].CellHeight, 12);
  EXPECT_EQ(c.Font().Face, "x");
}

TEST(PlotText, EmptyTextDrawsNothingButAppliesTheShortForm) {
  RecordingCanvas c;
  PlotText(c, 1, 500, 500, 0, 0, "F:arial;S:30;|");
  PlotText(c, 1, 500, 500, 0, 0, "");
  EXPECT_EQ(c.CallCount, 0u);
  EXPECT_EQ(c.Font().Size, 30);
}

TEST(RotateText, RotationGoesInTenthsOfADegreeHalfToEven) {
  const std::pair<float, double> cases[] = {
      {12.34f, 12.3}, {0.25f, 0.2}, {0.75f, 0.8}, {-90.0f, -90.0}, {1e30f, 214748364.7}};
  for (const auto& [given, drawn] : cases) {
    RecordingCanvas c;
    RotateText("x", c, 14, 3, 4, given, Red, true, false, true, false);
    ASSERT_EQ(c.Calls.size(), 1u);
    EXPECT_DOUBLE_EQ(c.Calls[0].Rotation, drawn) << given;
    EXPECT_EQ(c.Calls[0].Points[0], (CanvasPoint{3, 4}));
    EXPECT_EQ(c.Calls[0].CellHeight, 14);
    EXPECT_TRUE(c.Calls[0].Style.Bold && c.Calls[0].Style.Underline);
    EXPECT_FALSE(c.Calls[0].Style.Italic || c.Calls[0].Style.StrikeOut);
  }
}

TEST(PlotText, LongTextIsCutAtACharacterBoundaryWithALogLine) {
  struct Case {
    std::string Text;
    std::size_t Drawn;
  };
  const Case cases[] = {
      {std::string(1000000, 'a'), MaxTextBytes},
      // "a" then two-byte characters: byte MaxTextBytes is a continuation.
      {"a" + [] { std::string s; for (int k = 0; k < 6000; ++k) s += "\xC3\xA9"; return s; }(),
       MaxTextBytes - 1},
      {std::string(MaxTextBytes, 'b'), MaxTextBytes},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    StringLog log;
    PlotText(canvas, 1, 500, 500, 0, 0, "S:8|" + c.Text, &log);
    ASSERT_EQ(canvas.Calls.size(), 1u);
    EXPECT_EQ(canvas.Calls[0].Text.size(), c.Drawn);
    const bool cut = c.Text.size() > MaxTextBytes;
    ASSERT_EQ(log.Lines.size(), cut ? 1u : 0u);
    if (cut) EXPECT_EQ(log.Lines[0].rfind("Limit: ", 0), 0u) << log.Lines[0];
  }
}

TEST(PlotText, HostileValuesStayFinite) {
  RecordingCanvas c;
  PlotText(c, 3, 500, 500, 1e30f, 1e30f, "S:2147483647;|x");
  PlotText(c, 4, 500, 500, -1e30f, -1e30f, "S:-2147483648;|x");
  PlotText(c, 1, 500, 500, 200, 1e38f, "S:-5;|\x01\t\xFF\xFE");
  ASSERT_EQ(c.Calls.size(), 3u);
}

// Through the render pass: the anchor is the mapped angle and radius, mode
// horizontal unless the short form says otherwise.
TEST(PlotText, TextFeatureIsDrawnAtItsMappedAnchor) {
  Session s = test::MakeSession();
  test::MakeBands(s, 1);
  test::Add(s, 1, 1, {.IType = ITypeText, .A1 = 0, .R1 = 0,
                      .List = "F:arial;S:10;C:red;O:;B:;I:;U:;SO:;BGC:;OL:;OC:;OLW:;|hello"});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> texts = test::CallsOf(c, CanvasCall::RotatedText);
  ASSERT_EQ(texts.size(), 1u);
  // Anchor (500, 350); "hello" is 30 by 13.
  EXPECT_EQ(texts[0].Points[0], (CanvasPoint{488, 346}));
  EXPECT_EQ(texts[0].TextColor, Red);
  EXPECT_EQ(texts[0].Text, "hello");
}

}  // namespace
}  // namespace orbisk
