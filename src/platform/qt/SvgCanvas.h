#pragma once
// The canvas writing an SVG document itself: the picture's size in pixels
// and as view box, one path per polygon or polyline, a group only where the
// colours or the pen change, and real <text> in the font the Qt canvas would
// draw. Much faster and smaller than Qt's SVG generator, which opens a group
// per state change and formats every number in general notation.
#include <cstdint>
#include <string>

#include <QString>

#include "platform/qt/VectorCanvas.h"

class QIODevice;

namespace orbisk {

class SvgCanvas final : public VectorCanvas {
 public:
  // Writes to `out` (open for writing) until Finish(); needs a
  // QGuiApplication for text, as the Qt canvas does.
  SvgCanvas(QIODevice& out, std::int32_t width, std::int32_t height);
  ~SvgCanvas() override;

  // Closes the document and writes what is left. False when any write failed.
  bool Finish();

 private:
  void UsePaint(Paint paint) override;
  void ClosedPath(std::span<const ClipPoint> points) override;
  void Lines(std::span<const ClipPoint> ends) override;
  void Box(double l, double t, double r, double b, bool ellipse) override;
  void FillBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) override;
  void DrawText(std::int32_t x, std::int32_t y, const QString& text, double turn,
                const QFont& font, Colour color, TextStyle style) override;

  void AppendStyle(std::string& out, Paint paint) const;
  void Number(double value);
  void AppendTextStyle(const QFont& font, TextStyle style, Colour color);
  void Flush();
  // The colour as "#rrggbb"; a translucent one adds `"NAME="alpha`, where
  // NAME is `opacity` (the attribute's closing quote follows).
  static void AppendColour(std::string& out, Colour c, const char* opacity);

  QIODevice& Out_;
  std::string Text_;  // written out in chunks
  bool Failed_ = false;
  std::string Group_;  // style of the open group; empty when none is open
  std::string Style_;  // scratch for the next element's style
  // The font-family value of the last family asked for.
  QString AskedFamily_;
  std::string Families_;
};

}  // namespace orbisk
