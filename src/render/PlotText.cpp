#include "render/PlotText.h"

#include <cmath>
#include <string>

#include "canvas/Canvas.h"
#include "model/Limits.h"
#include "model/LogSink.h"
#include "model/ScriptText.h"
#include "render/CurvedText.h"
#include "render/PolarGeometry.h"
#include "render/TextShortForm.h"

namespace orbisk {
namespace {

// Offset of the text box's top-left corner from the centre, and the
// rotation, before rounding.
struct TextPlacement {
  float X1 = 0, Y1 = 0, Rotation = 0;
};

// Cuts a text to MaxTextBytes without splitting a UTF-8 sequence.
std::string_view CutText(std::string_view text) {
  if (text.size() <= MaxTextBytes) return text;
  std::size_t end = MaxTextBytes;
  for (int back = 0; back < 3 && end > 0; ++back) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) break;
    --end;
  }
  return text.substr(0, end);
}

// Along the radius: reads outward on the right half; on the left half
// (180 < A < 360, no normalising) it is turned over and moved out by L, so
// that it ends near the anchor.
TextPlacement Radial(float A, float x1, float y1, float L, float H) {
  float aA = A;
  if (180 < aA && aA < 360) {
    aA += 180;
    H = -H;
    L = -L;
  } else {
    L = 0;
  }
  const double beta = AdjustAngle(A);
  x1 = ToFloat(x1 + std::cos(beta) * H / 2 - std::sin(beta) * L);
  y1 = ToFloat(y1 - std::sin(beta) * H / 2 - std::cos(beta) * L);
  return {x1, y1, 90 - aA};
}

// Along the circle and never upside down; on the upper half the box starts
// H outside the anchor radius.
TextPlacement Tangential(float A, float R, float L, float H) {
  float aA = A;
  if (90 < aA && aA < 270) {
    aA += 180;
    H = 0;
  }
  const double theta = AdjustAngle(A);
  const double r = LimitRadius(static_cast<double>(R) + H);
  const double beta = AdjustAngle(-aA);
  return {ToFloat(std::sin(theta) * r + std::cos(beta) * L / 2),
          ToFloat(std::cos(theta) * r + std::sin(beta) * L / 2), -aA};
}

TextPlacement Place(std::int32_t mode, float A, float R, float L, float H) {
  const double theta = AdjustAngle(A);
  const double r = LimitRadius(R);
  const auto x1 = ToFloat(std::sin(theta) * r);
  const auto y1 = ToFloat(std::cos(theta) * r);
  if (mode == TextRadial) return Radial(A, x1, y1, L, H);
  if (mode == TextTangential) return Tangential(A, R, L, H);
  return {x1 - L / 2, y1 - H / 2, 0};  // horizontal, centred on the anchor
}

}  // namespace

void PlotText(Canvas& canvas, std::int32_t Mode, float X, float Y, float A, float R,
              std::string_view TheList, LogSink* log) {
  std::string_view text = TheList;
  std::int32_t mode = Mode;
  TextStyle flags;
  bool curved = false;
  if (const std::size_t bar = TheList.find('|'); bar != std::string_view::npos) {
    const ShortFormResult applied = ApplyShortForm(TheList.substr(0, bar), canvas.Font(), Mode);
    if (!(applied.Font == canvas.Font())) canvas.SetFont(applied.Font);
    mode = applied.Mode;
    flags = applied.Flags;
    curved = applied.Curved;
    text = TheList.substr(bar + 1);
  }
  if (text.empty()) return;
  text = CutToTextLimit(text, log);
  if (curved) {
    canvas.SetBrushClear();
    PlotCurvedText(canvas, X, Y, A, R, text, flags);
    return;
  }
  // The drawn cell is the size in pixels, smaller than the measured font in
  // points; these factors are the only correction for it.
  const TextSize extent = canvas.TextExtent(text);
  const float L = ToFloat(0.8 * extent.Width);
  const float H = ToFloat(0.66 * extent.Height);
  if (mode < 1 || mode > 6) mode = TextHorizontal;
  const TextPlacement p = Place(mode, A, R, L, H);
  canvas.SetBrushClear();
  const CanvasFont& font = canvas.Font();
  RotateText(text, canvas, font.Size, RoundToInt(static_cast<double>(X) + p.X1),
             RoundToInt(static_cast<double>(Y) + p.Y1), p.Rotation, font.Color, flags.Bold,
             flags.Italic, flags.Underline, flags.StrikeOut);
}

std::string_view CutToTextLimit(std::string_view text, LogSink* log) {
  if (text.size() <= MaxTextBytes) return text;
  if (log != nullptr) {
    log->Add("Limit: text of " + std::to_string(text.size()) + " bytes cut to " +
             std::to_string(MaxTextBytes) + " bytes");
  }
  return CutText(text);
}

void RotateText(std::string_view Text, Canvas& canvas, std::int32_t Height, std::int32_t x,
                std::int32_t y, float Rotation, Colour Col, bool Bold, bool Italic,
                bool Underline, bool StrikeOut) {
  // The rotation goes to the font in tenths of a degree.
  const double tenths = RoundToInt(static_cast<double>(Rotation) * 10.0);
  canvas.RotatedText(x, y, CutText(Text), tenths / 10.0, Height, Col,
                     TextStyle{Bold, Italic, Underline, StrikeOut});
}

}  // namespace orbisk
