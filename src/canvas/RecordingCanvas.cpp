/*
 * Records each drawing call as a CanvasCall, with its points and the pen and brush in force, so
 * that tests can compare exact geometry. Pen and brush setters only update State_. Every drawing
 * call goes through Record, which counts it and, when Keep is set, appends a copy. Text measuring
 * uses fixed metrics from the current font, not a real font.
 */
#include "canvas/RecordingCanvas.h"

#include <algorithm>

#include "model/ScriptText.h"

namespace orbisk {

// The returned pointer addresses the vector's last element, and the next emplace_back may
// invalidate it, so callers fill their extra fields at once, as RotatedText does.
CanvasCall* RecordingCanvas::Record(CanvasCall::Kind what, std::span<const CanvasPoint> points) {
  ++CallCount;
  if (!Keep) return nullptr;
  CanvasCall& call = Calls.emplace_back();
  call.What = what;
  call.Points.assign(points.begin(), points.end());
  call.Pen = State_.PenColour;
  call.PenWidth = State_.PenWidth;
  call.Brush = State_.BrushColour;
  call.BrushClear = State_.BrushClear;
  return &call;
}

void RecordingCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  const CanvasPoint p{x, y};
  Record(CanvasCall::MoveTo, {&p, 1});
}

void RecordingCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const CanvasPoint p{x, y};
  Record(CanvasCall::LineTo, {&p, 1});
}

void RecordingCanvas::Polygon(std::span<const CanvasPoint> points) {
  Record(CanvasCall::Polygon, points);
}

// Boxes are stored as two points: top-left, then the outside bottom-right corner.
void RecordingCanvas::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  const CanvasPoint box[2] = {{l, t}, {r, b}};
  Record(CanvasCall::Ellipse, box);
}

void RecordingCanvas::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  const CanvasPoint box[2] = {{l, t}, {r, b}};
  Record(CanvasCall::Rectangle, box);
}

void RecordingCanvas::FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  const CanvasPoint box[2] = {{l, t}, {r, b}};
  Record(CanvasCall::FillRect, box);
}

TextSize RecordingCanvas::TextExtent(std::string_view text) {
  // Per byte Size * 0.6 pixels, at least 1; the whole width rounded once.
  const double size = std::max<std::int32_t>(Font_.Size, 0);
  const double perByte = std::max(size * 0.6, 1.0);
  return {RoundToInt(perByte * static_cast<double>(text.size())), RoundToInt(size * 4.0 / 3.0)};
}

void RecordingCanvas::RotatedText(std::int32_t x, std::int32_t y, std::string_view text,
                                  double rotationDegrees, std::int32_t cellHeight, Colour color,
                                  TextStyle style) {
  const CanvasPoint p{x, y};
  // Null when Keep is false: the call is still counted, but its text details are dropped.
  CanvasCall* call = Record(CanvasCall::RotatedText, {&p, 1});
  if (call == nullptr) return;
  call->Text = text;
  call->Rotation = rotationDegrees;
  call->CellHeight = cellHeight;
  call->TextColor = color;
  call->Style = style;
  call->Font = Font_;
}

}  // namespace orbisk
