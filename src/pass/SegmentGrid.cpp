#include <cmath>
#include <string>

#include "model/ArithmeticFault.h"
#include "model/Session.h"
#include "pass/FeatureDispatch.h"
#include "pass/SegmentAxes.h"
#include "canvas/DrawlessCanvas.h"
#include "render/PlotText.h"
#include "render/SegmentAccess.h"
#include "render/TextShortForm.h"

namespace orbisk {
namespace {

constexpr double Pi = 3.141592653589793;

// Draws nothing: the data tracks run on it to find the scale they set.
class NullCanvas final : public DrawlessCanvas {
 public:
  NullCanvas(std::int32_t w, std::int32_t h) : W_(w), H_(h) {}
  std::int32_t Width() const override { return W_; }
  std::int32_t Height() const override { return H_; }
  void SetFont(const CanvasFont& font) override { Font_ = font; }
  const CanvasFont& Font() const override { return Font_; }
  TextSize TextExtent(std::string_view) override { return {}; }

 private:
  std::int32_t W_, H_;
  CanvasFont Font_;
};

// Types that set the segment's radius scale while they draw.
bool SetsRadiusScale(std::int32_t itype) {
  return itype == ITypeBarSeries || itype == ITypeXYSeries;
}

struct RadiusScale {
  float Low = 0, High = 0;
};

// The radius data range the segment has once its bar and XY series have set
// theirs. They run on a canvas that draws nothing; the segment, the frame,
// the random generator and the log are as before afterwards, so the real
// drawing is the one it would be without a grid.
RadiusScale ScaleAfterTracks(Session& s, Canvas& canvas, const FeatureTable& features,
                             std::int32_t i, std::int32_t j) {
  tSegment& seg = *FindSegment(s.Graph, i, j);
  const tSegment saved = seg;
  const RenderFrame frame = s.Frame;
  const std::mt19937 random = s.Random;
  LogSink* const log = s.Log;
  s.Log = nullptr;
  NullCanvas none(canvas.Width(), canvas.Height());
  try {
    for (std::int32_t k = 1; k <= saved.IndicatorNum; ++k) {
      if (!SetsRadiusScale(saved.Indicators[k].IType)) continue;
      s.Frame.Feature = k;
      DispatchFeature(features, FeatureCall{s, none, i, j, k});
    }
  } catch (const ArithmeticFault&) {
    // The real drawing meets the same fault and reports it.
  }
  tSegment& after = *FindSegment(s.Graph, i, j);
  const RadiusScale scale{after.RDR1, after.RDR2};
  after.RDR1 = saved.RDR1, after.RDR2 = saved.RDR2;
  after.ADR1 = saved.ADR1, after.ADR2 = saved.ADR2;
  s.Frame = frame;
  s.Random = random;
  s.Log = log;
  return scale;
}

void DrawGridLabel(Session& s, Canvas& canvas, const SegmentPlace& place, const std::string& font,
                   double value, float radius) {
  const std::string text = AxisNumberText(value);
  const ShortFormResult applied = ApplyShortForm(font, canvas.Font(), TextHorizontal);
  if (!(applied.Font == canvas.Font())) canvas.SetFont(applied.Font);
  const TextSize size = canvas.TextExtent(text);
  // Centred just before the segment's start, clear of its first pixel.
  const double half = 0.4 * size.Width + 3;
  const double back = std::atan(half / std::max(radius, 1.0f)) * 180 / Pi;
  PlotText(canvas, TextHorizontal, static_cast<float>(s.Graph.OriX),
           static_cast<float>(s.Graph.OriY), ToFloat(place.SA - back), radius, font + "|" + text,
           s.Log);
}

}  // namespace

void PlotSegmentGrid(Session& session, Canvas& canvas, const FeatureTable& features,
                     const SegmentPlace& place) {
  const tSegment* seg = FindSegment(session.Graph, place.Band, place.Segment);
  if (seg == nullptr || !seg->Axes.Get().HasGrid()) return;
  const tSegmentAxes axes = seg->Axes.Get();
  const RadiusScale scale = ScaleAfterTracks(session, canvas, features, place.Band, place.Segment);
  const double width = static_cast<double>(scale.High) - scale.Low;
  if (!(width != 0) || !std::isfinite(width)) return;  // no scale: nothing to mark
  const tOrbisk& g = session.Graph;
  const float X = static_cast<float>(g.OriX), Y = static_cast<float>(g.OriY);
  for (std::int32_t k = 0; k <= axes.GridSteps; ++k) {
    const double value = scale.Low + width * k / axes.GridSteps;
    const float r = ToFloat(place.SR1 + (place.SR2 - static_cast<double>(place.SR1)) * k / axes.GridSteps);
    canvas.SetPenColor(axes.GridPen.Color);
    canvas.SetPenWidth(axes.GridPen.Width);
    canvas.SetBrushClear();
    PlotSegment(canvas, X, Y, r, r, place.SA, place.EA, 0, &session.Frame.OutlinePointsLeft);
    DrawGridLabel(session, canvas, place, axes.GridFont, value, r);
  }
}

}  // namespace orbisk
