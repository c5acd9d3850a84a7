/*
 * Measures each label with its look's font, turns the sizes into boxes for PlaceLabels, logs any
 * label lying off the picture, then draws the leader lines before the texts so the texts lie on
 * top. When rings inside the band cannot hold the boxes, placement is retried outward from
 * set.Outward. The measured texts, sizes and placed labels all follow the order of set.Items.
 */
#include "render/PlotLabels.h"

#include <cmath>
#include <string_view>

#include "model/LogSink.h"
#include "model/ScriptText.h"
#include "render/PlotText.h"
#include "render/PolarGeometry.h"

namespace orbisk {
namespace {

constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double LeaderStep = 2;       // pixels between the points of a leader's arc
constexpr std::size_t MostArcPoints = 4096;

struct Measured {
  std::vector<std::string_view> Texts;
  std::vector<TextSize> Sizes;
  std::vector<LabelBox> Boxes;
};

const LabelLook& LookOf(const LabelSet& set, const LabelItem& item) {
  static const LabelLook Plain;
  // An item whose Look index is past the end of Looks is drawn with a default-constructed look
  // rather than read out of range.
  return item.Look < set.Looks.size() ? set.Looks[item.Look] : Plain;
}

void UseFont(Canvas& canvas, const CanvasFont& font) {
  if (!(canvas.Font() == font)) canvas.SetFont(font);
}

Measured Measure(Canvas& canvas, const LabelSet& set, LogSink* log) {
  Measured m;
  for (const LabelItem& item : set.Items) {
    const LabelLook& look = LookOf(set, item);
    UseFont(canvas, look.Font);
    m.Texts.push_back(CutToTextLimit(item.Text, log));
    // The size is taken from the cut text, which DrawTexts also draws; an empty text gives a
    // zero-sized box that is still placed but never drawn.
    const TextSize size = item.Text.empty() ? TextSize{} : canvas.TextExtent(m.Texts.back());
    m.Sizes.push_back(size);
    const double w = size.Width, h = size.Height;
    // Tangential labels lie along the circle, so their width is Across and their height is Depth;
    // radial labels swap the two.
    m.Boxes.push_back({item.Angle, look.Tangential ? w : h, look.Tangential ? h : w});
  }
  return m;
}

CanvasPoint At(const LabelSet& set, double angle, double r) {
  return PolarPoint(set.X, set.Y, AdjustAngle(static_cast<float>(angle)), r);
}

// Radial from the anchor to the bend, along the circle while rising to the
// knee (the angle linear in the radius), radial to the box.
void DrawLeader(Canvas& canvas, const LabelSet& set, double from, double anchor,
                const PlacedLabel& p, std::vector<CanvasPoint>& points) {
  points.clear();
  points.push_back(At(set, anchor, from));
  if (p.Move != 0) {
    // Arc length at the larger radius sets the step count: a move of 10 degrees at radius 200 is
    // about 34.9 pixels, so ceil(17.45) + 1 = 19 steps and 20 arc points.
    const double length = std::abs(p.Move) * RadiansPerDegree * std::max(p.Bend, p.Knee);
    const auto steps = static_cast<std::size_t>(
        std::min<double>(MostArcPoints, std::ceil(length / LeaderStep) + 1));
    for (std::size_t k = 0; k <= steps; ++k) {
      const double t = static_cast<double>(k) / static_cast<double>(steps);
      points.push_back(At(set, anchor + p.Move * t, p.Bend + (p.Knee - p.Bend) * t));
    }
  }
  points.push_back(At(set, anchor + p.Move, p.Near));
  canvas.Polyline(points);
}

void DrawLeaders(Canvas& canvas, const LabelSet& set, const LabelPlacement& placed,
                 const LabelRings& rings) {
  std::vector<CanvasPoint> points;
  for (std::size_t i = 0; i < set.Items.size(); ++i) {
    const LabelLook& look = LookOf(set, set.Items[i]);
    if (look.Leader == ColourNone) continue;
    canvas.SetPenColor(look.Leader);
    canvas.SetPenWidth(look.LeaderWidth);
    // AnchorRadius comes from the rings actually used for placement, so after the outward retry
    // the leaders start at set.Outward.
    DrawLeader(canvas, set, rings.AnchorRadius, set.Items[i].Angle, placed.Labels[i], points);
  }
}

// The top-left corner of the unrotated text box and its rotation, so that
// the drawn box is the placed one and no text is upside down.
struct TextCorner {
  double X = 0, Y = 0, Rotation = 0;
};

TextCorner Corner(const LabelSet& set, const PlacedLabel& p, bool tangential, TextSize size) {
  const double phi = p.Angle, s = std::sin(phi * RadiansPerDegree), c = std::cos(phi * RadiansPerDegree);
  const double low = std::min(p.Near, p.Far), high = std::max(p.Near, p.Far);
  double r = 0, along = 0, rotation = 0;  // radius of the corner, offset along (c, s)
  // At phi = 90, s = 1 and c = 0, so the corner is (X + low, Y - height / 2) with rotation 0, and
  // the text runs outward from the low edge.
  if (!tangential) {
    const bool left = phi > 180;  // reads inward there, from the far end
    r = left ? high : low;
    along = (left ? 1 : -1) * size.Height / 2.0;
    rotation = left ? 270 - phi : 90 - phi;
  } else {
    // At phi = 0 the corner is (X - width / 2, Y - high) with rotation 0, so the text sits centred
    // above the circle with its top at the high edge.
    const bool lower = phi > 90 && phi < 270;  // reads anticlockwise there
    r = lower ? low : high;
    along = (lower ? 1 : -1) * size.Width / 2.0;
    rotation = lower ? 180 - phi : -phi;
  }
  rotation = std::fmod(rotation + 720.0, 360.0);
  // (s, -c) points outward along the label's line and (c, s) points clockwise, so r moves the
  // corner radially and along moves it across.
  return {set.X + s * r + c * along, set.Y - c * r + s * along, rotation};
}

void DrawTexts(Canvas& canvas, const LabelSet& set, const Measured& m,
               const LabelPlacement& placed) {
  canvas.SetBrushClear();
  for (std::size_t i = 0; i < set.Items.size(); ++i) {
    if (m.Texts[i].empty()) continue;
    const LabelItem& item = set.Items[i];
    const LabelLook& look = LookOf(set, item);
    UseFont(canvas, look.Font);
    const TextCorner corner = Corner(set, placed.Labels[i], look.Tangential, m.Sizes[i]);
    const CanvasFont& f = look.Font;
    // The rotation is rounded to tenths of a degree, and the item's colour is used unless it is
    // ColourNone.
    canvas.RotatedText(RoundToInt(corner.X), RoundToInt(corner.Y), m.Texts[i],
                       RoundToInt(corner.Rotation * 10) / 10.0, m.Sizes[i].Height,
                       item.Color == ColourNone ? f.Color : item.Color,
                       TextStyle{f.Bold, f.Italic, f.Underline, f.StrikeOut});
  }
}

bool InPicture(const Canvas& canvas, CanvasPoint p) {
  return p.X >= 0 && p.Y >= 0 && p.X <= canvas.Width() && p.Y <= canvas.Height();
}

// No label is ever dropped, so crowds that need more rings than the picture
// has room for run off its edge; say so, with the remedy.
void NoteLabelsBeyondPicture(const Canvas& canvas, const LabelSet& set,
                             const LabelPlacement& placed, LogSink* log) {
  if (log == nullptr) return;
  std::size_t beyond = 0;
  for (const PlacedLabel& p : placed.Labels) {
    // Only the points on the box's centre line at its two edges are tested, so a label whose
    // corners alone cross the edge is not counted.
    if (!InPicture(canvas, At(set, p.Angle, p.Far)) || !InPicture(canvas, At(set, p.Angle, p.Near))) {
      ++beyond;
    }
  }
  if (beyond == 0) return;
  log->Add("Labels: " + std::to_string(beyond) + " of " + std::to_string(placed.Labels.size()) +
           " labels lie beyond the picture's edge; a smaller font or a larger picture holds them");
}

}  // namespace

void PlotLabels(Canvas& canvas, const LabelSet& set, LogSink* log) {
  if (set.Items.empty()) return;
  const Measured m = Measure(canvas, set, log);
  LabelRings rings = set.Rings;
  LabelPlacement placed = PlaceLabels(m.Boxes, rings);
  // Fits is false only for rings inside the band; the retry places the same boxes outward from
  // set.Outward.
  if (!placed.Fits) {
    rings.Inside = false;
    rings.AnchorRadius = set.Outward;
    placed = PlaceLabels(m.Boxes, rings);
  }
  NoteLabelsBeyondPicture(canvas, set, placed, log);
  DrawLeaders(canvas, set, placed, rings);
  DrawTexts(canvas, set, m, placed);
}

}  // namespace orbisk
