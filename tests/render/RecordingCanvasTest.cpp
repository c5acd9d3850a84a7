// The recording canvas the geometry tests rely on.
#include <gtest/gtest.h>

#include "canvas/RecordingCanvas.h"

namespace orbisk {
namespace {

// Each recorded call takes a snapshot of the pen colour, pen width, brush colour and brush-clear
// flag in force when it is made. So the MoveTo keeps BrushClear false and the LineTo after
// SetBrushClear has it true. The later SetBrushColor turns clear off again, as the Polygon entry
// shows.
TEST(RecordingCanvas, KeepsCallsWithPenAndBrushInForce) {
  RecordingCanvas c(640, 480);
  EXPECT_EQ(c.Width(), 640);
  EXPECT_EQ(c.Height(), 480);
  c.SetPenColor(0x0000FF);
  c.SetPenWidth(3);
  c.SetBrushColor(0x00FF00);
  c.MoveTo(1, 2);
  c.SetBrushClear();
  c.LineTo(3, 4);
  const CanvasPoint triangle[] = {{0, 0}, {5, 0}, {0, 5}};
  c.SetBrushColor(0xFF0000);
  c.Polygon(triangle);
  c.Ellipse(1, 2, 3, 4);
  c.Rectangle(5, 6, 7, 8);
  c.FillRect(9, 10, 11, 12);
  // Only the six drawing calls are recorded and counted; the five setters add nothing to Calls or
  // CallCount.
  ASSERT_EQ(c.Calls.size(), 6u);
  EXPECT_EQ(c.CallCount, 6u);
  EXPECT_EQ(c.Calls[0].What, CanvasCall::MoveTo);
  EXPECT_EQ(c.Calls[0].Points, (std::vector<CanvasPoint>{{1, 2}}));
  EXPECT_EQ(c.Calls[0].Pen, 0x0000FFu);
  EXPECT_EQ(c.Calls[0].PenWidth, 3);
  EXPECT_EQ(c.Calls[0].Brush, 0x00FF00u);
  EXPECT_FALSE(c.Calls[0].BrushClear);
  EXPECT_EQ(c.Calls[1].What, CanvasCall::LineTo);
  EXPECT_TRUE(c.Calls[1].BrushClear);
  EXPECT_EQ(c.Calls[2].What, CanvasCall::Polygon);
  EXPECT_EQ(c.Calls[2].Points, (std::vector<CanvasPoint>{{0, 0}, {5, 0}, {0, 5}}));
  EXPECT_EQ(c.Calls[2].Brush, 0xFF0000u);
  EXPECT_FALSE(c.Calls[2].BrushClear);
  // Ellipse and FillRect keep their four integer arguments as two points, in argument order.
  EXPECT_EQ(c.Calls[3].What, CanvasCall::Ellipse);
  EXPECT_EQ(c.Calls[3].Points, (std::vector<CanvasPoint>{{1, 2}, {3, 4}}));
  EXPECT_EQ(c.Calls[4].What, CanvasCall::Rectangle);
  EXPECT_EQ(c.Calls[5].What, CanvasCall::FillRect);
  EXPECT_EQ(c.Calls[5].Points, (std::vector<CanvasPoint>{{9, 10}, {11, 12}}));
}

// With Keep false every call, RotatedText included, still raises CallCount, but Calls stays empty.
TEST(RecordingCanvas, WithoutKeepOnlyCounts) {
  RecordingCanvas c;
  c.Keep = false;
  const CanvasPoint line[] = {{0, 0}, {1, 1}};
  c.MoveTo(0, 0);
  c.Polygon(line);
  c.RotatedText(1, 2, "x", 0, 10, 0, {});
  EXPECT_EQ(c.CallCount, 3u);
  EXPECT_TRUE(c.Calls.empty());
}

TEST(RecordingCanvas, TextExtentUsesFixedMetrics) {
  RecordingCanvas c;
  CanvasFont font;
  font.Face = "Arial";
  font.Size = 10;
  c.SetFont(font);
  EXPECT_EQ(c.Font().Face, "Arial");
  // At size 10 the fixed metrics give 6 px per byte, so five bytes are 30 wide, and the height is
  // 13; an empty string is 0 wide.
  EXPECT_EQ(c.TextExtent("abcde").Width, 30);
  EXPECT_EQ(c.TextExtent("abcde").Height, 13);
  EXPECT_EQ(c.TextExtent("").Width, 0);
  font.Size = 1;  // 0.6 px per byte is raised to 1
  c.SetFont(font);
  EXPECT_EQ(c.TextExtent("abc").Width, 3);
  // At size 0 the width per byte still rises to 1, while the height falls to 0.
  font.Size = 0;
  c.SetFont(font);
  EXPECT_EQ(c.TextExtent("abc").Width, 3);
  EXPECT_EQ(c.TextExtent("abc").Height, 0);
}

TEST(RecordingCanvas, RotatedTextKeepsTextAndLook) {
  RecordingCanvas c;
  CanvasFont font;
  font.Face = "Courier New";
  font.Size = 12;
  c.SetFont(font);
  c.SetPenColor(0x111111);
  TextStyle style;
  style.Bold = true;
  // Rotation, cell height, text colour and style come from the arguments; the font face and the
  // pen come from the canvas state set before the call.
  c.RotatedText(10, 20, "hello", 45.0, 16, 0x0000FF, style);
  ASSERT_EQ(c.Calls.size(), 1u);
  const CanvasCall& t = c.Calls[0];
  EXPECT_EQ(t.What, CanvasCall::RotatedText);
  EXPECT_EQ(t.Points, (std::vector<CanvasPoint>{{10, 20}}));
  EXPECT_EQ(t.Text, "hello");
  EXPECT_EQ(t.Rotation, 45.0);
  EXPECT_EQ(t.CellHeight, 16);
  EXPECT_EQ(t.TextColor, 0x0000FFu);
  EXPECT_TRUE(t.Style.Bold);
  EXPECT_EQ(t.Font.Face, "Courier New");
  EXPECT_EQ(t.Pen, 0x111111u);
}

}  // namespace
}  // namespace orbisk
