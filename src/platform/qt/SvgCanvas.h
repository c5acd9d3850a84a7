#pragma once
// The Canvas writing an SVG document itself: the picture's size in pixels
// and as view box, one path per polygon or polyline, a group only where the
// colours or the pen change, and real <text> in the font the Qt canvas would
// draw (measured by it, so the layout is the picture's). Much faster and
// smaller than Qt's SVG generator, which opens a group per state change and
// formats every number in general notation.
#include <cstdint>
#include <memory>
#include <string>

#include <QString>

#include "platform/Canvas.h"
#include "platform/qt/GuardClip.h"

class QFont;
class QIODevice;
class QImage;

namespace orbisk {

class QtCanvas;

class SvgCanvas final : public Canvas {
 public:
  // Writes to `out` (open for writing) until Finish(); needs a
  // QGuiApplication for text, as the Qt canvas does.
  SvgCanvas(QIODevice& out, std::int32_t width, std::int32_t height);
  ~SvgCanvas() override;
  SvgCanvas(const SvgCanvas&) = delete;
  SvgCanvas& operator=(const SvgCanvas&) = delete;

  // Closes the document and writes what is left. False when any write failed.
  bool Finish();

  std::int32_t Width() const override { return Width_; }
  std::int32_t Height() const override { return Height_; }

  void SetPenColor(Colour c) override { PenColour_ = c; }
  void SetPenWidth(std::int32_t w) override { PenWidth_ = w; }
  void SetBrushColor(Colour c) override;
  void SetBrushClear() override { BrushClear_ = true; }

  void MoveTo(std::int32_t x, std::int32_t y) override { Current_ = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;

  void SetFont(const CanvasFont& font) override;
  const CanvasFont& Font() const override;
  TextSize TextExtent(std::string_view text) override;
  void RotatedText(std::int32_t x, std::int32_t y, std::string_view text, double rotationDegrees,
                   std::int32_t cellHeight, Colour color, TextStyle style) override;

 private:
  // What an element paints, which decides the group it goes into.
  enum class Paint { Shape, Stroke, Fill };

  bool PenVisible() const { return PenColour_ != ColourNone; }
  bool BrushVisible() const { return !BrushClear_ && BrushColour_ != ColourNone; }
  bool InGuard(std::int64_t x, std::int64_t y) const;
  ClipBox Guard() const;
  void UseGroup(Paint paint);
  void AppendStyle(std::string& out, Paint paint) const;
  void AppendSegment(CanvasPoint from, CanvasPoint to);
  void AppendPath(std::span<const ClipPoint> points);
  void DrawBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, bool ellipse);
  void DrawDash(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b);
  void Number(double value);
  void AppendTextStyle(const QFont& font, TextStyle style, Colour color);
  void Flush();
  static void AppendColour(std::string& out, Colour c);

  QIODevice& Out_;
  std::string Text_;  // written out in chunks
  bool Failed_ = false;
  std::int32_t Width_ = 0;
  std::int32_t Height_ = 0;
  std::int32_t GuardMargin_ = 0;

  Colour PenColour_ = 0;
  std::int32_t PenWidth_ = 1;
  Colour BrushColour_ = 0xFFFFFF;
  bool BrushClear_ = false;
  CanvasPoint Current_;

  std::string Group_;  // style of the open group; empty when none is open
  std::string Style_;  // scratch for the next element's style

  // The Qt canvas on a one-pixel image, for its font handling and measuring.
  std::unique_ptr<QImage> MeasureImage_;
  std::unique_ptr<QtCanvas> Measure_;
  // The font-family value of the last family asked for.
  QString AskedFamily_;
  std::string Families_;
};

}  // namespace orbisk
