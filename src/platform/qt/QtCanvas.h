#pragma once
// The Canvas on a QPainter over any QPaintDevice: the render picture (QImage)
// and, unchanged, SVG and PDF output. Raster devices are drawn aliased and
// follow the pixel rules of the raster canvas the drawing routines were
// written for (see Canvas.h); vector devices get the same shapes and real
// text.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QFont>

#include "canvas/Canvas.h"
#include "canvas/CanvasState.h"
#include "platform/qt/AsciiShaping.h"
#include "raster/GuardArea.h"

class QLineF;
class QPaintDevice;
class QPainter;
class QPolygon;
class QPolygonF;
class QString;

namespace orbisk {

struct ClipBox;
struct FillScratch;
class EllipseStamps;
struct SpanStamp;
class GlyphPathCache;
class RasterQueue;

class QtCanvas final : public Canvas {
 public:
  // Paints on `device` from now until the canvas is destroyed; the device
  // must outlive the canvas and must not be painted on otherwise meanwhile.
  // With `scale` N the canvas is 1/N of the device's size and every shape is
  // drawn N times larger (a high-resolution picture of the same geometry);
  // `smooth` antialiases shapes and text on raster devices.
  explicit QtCanvas(QPaintDevice& device, std::int32_t scale = 1, bool smooth = false);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  std::int32_t Width() const override { return Area_.Width; }
  std::int32_t Height() const override { return Area_.Height; }

  void SetPenColor(Colour c) override;
  void SetPenWidth(std::int32_t w) override;
  void SetBrushColor(Colour c) override;
  void SetBrushClear() override;

  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  bool WantsMergedPolygons() const override { return Raster_; }
  void PolygonMerged(std::span<const CanvasPoint> points, const MergedPolygon& merged) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;

  void SetFont(const CanvasFont& font) override;
  const CanvasFont& Font() const override { return Font_; }
  TextSize TextExtent(std::string_view text) override;
  void RotatedText(std::int32_t x, std::int32_t y, std::string_view text, double rotationDegrees,
                   std::int32_t cellHeight, Colour color, TextStyle style) override;

  // The font RotatedText draws `style` in at `cellHeight` on vector
  // devices, decorations included; none without a QGuiApplication. For
  // canvases that write text themselves (SvgCanvas).
  std::optional<QFont> TextFont(std::int32_t cellHeight, TextStyle style);

  // Whether the device is a pixel picture (drawn aliased, text as filled
  // outlines) rather than a vector device (real text).
  bool IsRaster() const { return Raster_; }

 private:
  void ApplyPen();
  void ApplyBrush();
  // The line from `from` to `to` as it is drawn, cut to the guard box; false
  // when nothing of it is drawn.
  bool LineToDraw(CanvasPoint from, CanvasPoint to, QLineF& line) const;
  void DrawClippedPolygon(const QPolygonF& polygon);
  void DrawVertices(std::span<const CanvasPoint> points);
  // A polygon on a pixel picture, whose vertices span the box low..high;
  // `straight` holds its straight runs merged, or nothing when they are not
  // merged yet.
  void RasterPolygon(std::span<const CanvasPoint> points, std::span<const CanvasPoint> straight,
                     CanvasPoint low, CanvasPoint high);
  // The polygon drawn by the painter.
  void PainterPolygon(std::span<const CanvasPoint> points);
  // Fills and outlines the polygon in the picture's memory where that sets
  // the painter's pixels; false leaves it to the painter.
  bool DrawFast(std::span<const CanvasPoint> points, std::span<const CanvasPoint> straight,
                CanvasPoint low, CanvasPoint high);
  bool CosmeticPen() const { return State_.PenWidth <= 1 && Scale_ == 1 && Raster_; }
  // A one-pixel pen on a picture drawn Scale_ times larger.
  bool ScaledPen() const { return State_.PenWidth <= 1 && Scale_ > 1 && Raster_; }
  bool DrawBoxFast(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h, bool ellipse);
  bool StampEllipse(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h);
  // A stamp chosen for an ellipse size and the tools it was chosen with:
  // markers by the million repeat both, and skip the choice.
  struct StampChoice {
    const SpanStamp* Stamp = nullptr;  // none: the painter draws
    std::int64_t Width = -1, Height = -1;
    CanvasState Tools;
    std::uint32_t Fill = 0, Pen = 0;  // the brush's and the pen's pixels
    bool HoldsFor(std::int64_t w, std::int64_t h, const CanvasState& state) const {
      return w == Width && h == Height && state.PenColour == Tools.PenColour &&
             state.PenWidth == Tools.PenWidth && state.BrushColour == Tools.BrushColour &&
             state.BrushClear == Tools.BrushClear;
    }
  };
  StampChoice ChooseStamp(std::int64_t w, std::int64_t h);
  bool PlainPainter() const;
  void DrawLines(std::span<const QLineF> lines);
  void Flush();
  void DrawBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, bool ellipse);

  // Text (QtCanvasText.cpp).
  const QFont& MeasureFont();
  void LearnMeasure(const QString& text, int advance);
  QFont FaceFont(bool bold, bool italic) const;
  const QFont& CellFont(std::int32_t cellHeight, TextStyle style);
  double CellRatio(const QFont& font);
  void DrawTextOutlines(const QFont& font, const QString& text, Colour color, TextStyle style);
  void DrawTextVector(QFont font, const QString& text, Colour color, TextStyle style);

  QPaintDevice& Device_;
  std::unique_ptr<QPainter> Painter_;
  bool Raster_ = true;
  bool Smooth_ = false;
  std::int32_t Scale_ = 1;  // device pixels per canvas pixel
  GuardArea Area_;  // the canvas's size and guard box, in canvas pixels

  CanvasState State_;
  bool PenDirty_ = true;
  bool BrushDirty_ = true;

  CanvasFont Font_;
  // The font SetFont describes, made when first needed (fonts need a
  // QGuiApplication; shapes do not).
  std::unique_ptr<QFont> Measure_;
  // Its height and what its shaping gave ASCII texts on the device; null
  // until first needed.
  int MeasureHeight_ = 0;
  AsciiShaping* MeasureShaping_ = nullptr;
  std::map<QString, AsciiShaping> MeasureShapings_;
  // Ascent + descent per pixel of font size for the face last asked for, so
  // that a cell height in pixels can be turned into a font size.
  std::string RatioKey_;
  double Ratio_ = 0;
  // The font CellFont made last, for the face of Font_.
  struct CellMemo {
    bool Valid = false;
    std::int32_t Height = 0;
    bool Bold = false, Italic = false;
    QFont Font;
  };
  CellMemo Cell_;
  // Filling straight into the picture's memory (RasterFill.h); null where
  // Qt's painter must fill (vector devices, scaled or smooth pictures).
  std::unique_ptr<FillScratch> Fill_;
  // A polygon's vertices without those on straight runs, reused per call.
  std::vector<CanvasPoint> Straight_;
  // The shapes drawn into pixel memory, rasterised on a second thread;
  // with Fill_.
  std::unique_ptr<RasterQueue> Queue_;
  std::vector<ClipPoint> Ends_;  // line ends handed to it, reused per call
  // Small ellipses as the painter draws them, made when first needed; they
  // outlive the queue, which may still hold them.
  std::unique_ptr<EllipseStamps> Stamps_;
  StampChoice LastStamp_;
  // Glyph outlines of raster text, made when first needed.
  std::unique_ptr<GlyphPathCache> Glyphs_;
};

}  // namespace orbisk
