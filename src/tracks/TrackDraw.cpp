/*
 * Draws a track's interval styles from the rows read for one render. The kept items and filled
 * bins of every segment are flattened into Shown records and ordered by Z when any row has one.
 * They are then drawn one by one as sectors or markers, or handed whole to the line, tile or name
 * drawing. Radii come from TrackDraw's methods: the base and top of the radius range in each
 * segment's own data units, with values placed between them through the scale.
 */
#include "tracks/TrackDraw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/Session.h"
#include "canvas/Canvas.h"
#include "render/PlotMarker.h"
#include "render/PlotLabels.h"
#include "render/PlotText.h"
#include "render/TextShortForm.h"
#include "render/PolarGeometry.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

constexpr double NameGap = 6;  // pixels from the track's radius to the names

// A row as drawn: a kept row, or one pixel of a binned segment.
struct Shown {
  std::int32_t Segment = 0;
  // For a binned pixel, Start and End span that pixel's slice of positions.
  double Start = 0, End = 0, Value = 0;
  Colour Color = 0;
  bool HasColour = false;
  float Size = 0, Z = 0;
  std::string_view Name;
};

// The name is a view into Data.Names, valid only while Data lives; rows without a name have length
// 0 and get an empty view.
Shown FromItem(const TrackDraw& d, std::int32_t segment, const TrackItem& item) {
  return {segment, static_cast<double>(item.Start), static_cast<double>(item.End), item.Value,
          item.Color, item.HasColour, item.Size, item.Z,
          std::string_view(d.Data.Names).substr(item.NameAt, item.NameLength)};
}

// Every row of every segment, binned pixels included, in the order drawn:
// by z where any row has one, else by segment and file order.
std::vector<Shown> ShownRows(const TrackDraw& d) {
  std::vector<Shown> out;
  for (std::size_t j = 1; j < d.Data.Segments.size(); ++j) {
    const SegmentRows& s = d.Data.Segments[j];
    const auto segment = static_cast<std::int32_t>(j);
    for (const TrackItem& item : s.Items) out.push_back(FromItem(d, segment, item));
    // The width of one pixel's slice of positions, following the same Origin-to-ADR2 direction
    // that Bin used.
    const double width = (s.Place.ADR2 - s.Place.Origin) / static_cast<double>(s.Pixels);
    for (std::size_t k = 0; k < s.Bins.size(); ++k) {
      if (s.Counts[k] == 0) continue;
      Shown pixel;
      pixel.Segment = segment;
      pixel.Start = s.Place.Origin + width * static_cast<double>(k);
      pixel.End = pixel.Start + width;
      pixel.Value = BinValue(s, k, d.Settings.Bin);
      out.push_back(pixel);
    }
  }
  // Binned pixels carry Z 0; the stable sort keeps file order among equal Z.
  if (std::any_of(out.begin(), out.end(), [](const Shown& r) { return r.Z != 0; }))
    std::stable_sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.Z < b.Z; });
  return out;
}

std::pair<double, double> ScaleOf(const TrackDraw& d) {
  if (d.Settings.Scale) return *d.Settings.Scale;
  const bool bars = d.Settings.Style == TrackStyle::Histogram;
  // Histograms always include zero, so bars rise from the baseline: values 3..8 give the scale
  // 0..8.
  return {bars ? std::min(0.0, d.Data.Low) : d.Data.Low, d.Data.High};
}

double Share(const TrackDraw& d, double value) {
  const auto [low, high] = ScaleOf(d);
  // On a zero-width scale, as when every value is equal, values at or above it are full and values
  // below it are empty.
  if (high == low) return value >= low ? 1.0 : 0.0;
  // Scale 0..8 and value 6 give 0.75; values outside the scale are held to its ends.
  return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

float F(double v) { return FloatPixel(v); }

void Sector(const TrackDraw& d, double r1, double r2, const Shown& r) {
  TrackSegment(d.Call, F(r1), F(r2), F(d.Angle(r.Segment, r.Start)), F(d.Angle(r.Segment, r.End)));
}

void Draw(const TrackDraw& d, const Shown& r) {
  Canvas& canvas = d.Call.TheCanvas;
  const double base = d.BasePixels(r.Segment);
  const double middle = d.Angle(r.Segment, (r.Start + r.End) / 2);
  // A row's own colour wins over the brush the pass set.
  canvas.SetBrushColor(r.HasColour ? r.Color : d.Call.BrushColor);
  switch (d.Settings.Style) {
    case TrackStyle::Histogram:
      return Sector(d, base, d.ValuePixels(r.Segment, r.Value), r);
    case TrackStyle::Heatmap:
      // The palette colours a heat map cell only when the row sets no colour; the sector always
      // fills the whole radius range.
      if (!r.HasColour) canvas.SetBrushColor(d.Settings.Palette.At(Share(d, r.Value)));
      return Sector(d, base, d.TopPixels(r.Segment), r);
    case TrackStyle::Scatter:
      // The marker sits at the value's radius on the row's middle angle, in the row's size or else
      // the track's.
      return PlotMarker(canvas, F(d.Call.OriX), F(d.Call.OriY), F(d.ValuePixels(r.Segment, r.Value)),
                        0, F(middle), r.Size > 0 ? r.Size : F(d.Settings.Size), d.Settings.Symbol);
    // Line, tiles and text are dispatched before Draw is reached; any other style draws nothing
    // here.
    default:
      return;
  }
}

// One polyline per segment through the rows' middles, in position order.
void DrawLines(const TrackDraw& d, std::vector<Shown>& rows) {
  // Sorting by position replaces the Z order for lines.
  std::stable_sort(rows.begin(), rows.end(), [](const Shown& a, const Shown& b) {
    return a.Segment != b.Segment ? a.Segment < b.Segment : a.Start < b.Start;
  });
  Canvas& canvas = d.Call.TheCanvas;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Shown& r = rows[i];
    const CanvasPoint p = PolarPoint(d.Call.OriX, d.Call.OriY,
                                     AdjustAngle(F(d.Angle(r.Segment, (r.Start + r.End) / 2))),
                                     d.ValuePixels(r.Segment, r.Value));
    // Each new segment starts with MoveTo, so a line never joins across segments.
    if (i == 0 || rows[i - 1].Segment != r.Segment) canvas.MoveTo(p.X, p.Y);
    else canvas.LineTo(p.X, p.Y);
  }
}

// Tiles stacked in as many rows per segment as keep them apart.
void DrawTiles(const TrackDraw& d, std::vector<Shown>& rows) {
  // Rows are ordered by their left end, whichever of Start and End is smaller.
  std::stable_sort(rows.begin(), rows.end(), [](const Shown& a, const Shown& b) {
    return a.Segment != b.Segment ? a.Segment < b.Segment : std::min(a.Start, a.End) < std::min(b.Start, b.End);
  });
  std::vector<std::size_t> level(rows.size());
  for (std::size_t from = 0, to = 0; from < rows.size(); from = to) {
    std::vector<double> ends;  // the end of the last tile of each row
    for (to = from; to < rows.size() && rows[to].Segment == rows[from].Segment; ++to) {
      const double start = std::min(rows[to].Start, rows[to].End);
      // Greedy packing puts a tile on the lowest level whose last tile ends at or before its
      // start, or opens a new level. Tiles 0..10, 5..15 and 12..20 get levels 0, 1 and 0.
      const auto free = std::find_if(ends.begin(), ends.end(), [start](double e) { return e <= start; });
      level[to] = static_cast<std::size_t>(free - ends.begin());
      if (free == ends.end()) ends.push_back(0);
      ends[level[to]] = std::max(rows[to].Start, rows[to].End);
    }
    const double base = d.BasePixels(rows[from].Segment);
    // Each segment splits its radius range among its own number of levels; two levels over
    // 100..160 pixels are 30 pixels each.
    const double height = (d.TopPixels(rows[from].Segment) - base) / static_cast<double>(ends.size());
    for (std::size_t i = from; i < to; ++i) {
      d.Call.TheCanvas.SetBrushColor(rows[i].HasColour ? rows[i].Color : d.Call.BrushColor);
      Sector(d, base + height * level[i], base + height * (level[i] + 1), rows[i]);
    }
  }
}

// Names go through the label placement: crowded genes move apart along the
// circle with leader lines (in the track's pen) instead of piling up.
void DrawNames(const TrackDraw& d, const std::vector<Shown>& rows) {
  if (rows.empty()) return;
  LabelSet set;
  set.X = static_cast<float>(d.Call.OriX);
  set.Y = static_cast<float>(d.Call.OriY);
  // Every label anchors at the base radius of the first row's segment.
  set.Rings.AnchorRadius = d.BasePixels(rows.front().Segment);
  set.Rings.Gap = NameGap;
  set.Outward = set.Rings.AnchorRadius;
  // Applies the track's font short form, radial unless it says otherwise; leader lines use the pen
  // the pass set.
  const ShortFormResult font = ApplyShortForm(d.Font, LabelLook{}.Font, TextRadial);
  set.Looks.push_back({.Font = font.Font, .Tangential = font.Mode == TextTangential,
                       .Leader = d.Call.PenColor, .LeaderWidth = d.Call.PenWidth});
  for (const Shown& r : rows) {
    set.Items.push_back({F(d.Angle(r.Segment, (r.Start + r.End) / 2)), std::string(r.Name),
                         r.HasColour ? r.Color : ColourNone, 0});
  }
  PlotLabels(d.Call.TheCanvas, set, d.Call.TheSession.Log);
}

}  // namespace

double TrackDraw::BasePixels(std::int32_t segment) const {
  const SegmentPlace& p = Data.Segments[static_cast<std::size_t>(segment)].Place;
  // The radius range must have width, so a zero width stops the render here, naming the call's
  // band, segment and feature.
  if (p.SDR == 0)
    throw ArithmeticFault("the track's segment " + std::to_string(segment) +
                              " has a radius data range of zero width (RDR2 = RDR1)",
                          Call.Band, Call.Segment, Call.Feature);
  // Maps the track's low radius end, or else the segment's RDR1, through the segment's own radius
  // mapping.
  return p.Radius(Settings.Radius ? Settings.Radius->first : p.RDR1);
}

double TrackDraw::TopPixels(std::int32_t segment) const {
  const SegmentPlace& p = Data.Segments[static_cast<std::size_t>(segment)].Place;
  // Called only for its zero-width check; the result is unused.
  BasePixels(segment);
  // The track's high end, or else RDR1 + SDR, the top of the segment's range.
  return p.Radius(Settings.Radius ? Settings.Radius->second : static_cast<double>(p.RDR1) + p.SDR);
}

double TrackDraw::ValuePixels(std::int32_t segment, double value) const {
  const double base = BasePixels(segment);
  // A linear map between base and top: share 0.75 over 100..160 gives 145.
  return base + Share(*this, value) * (TopPixels(segment) - base);
}

double TrackDraw::Angle(std::int32_t segment, double position) const {
  return Data.Segments[static_cast<std::size_t>(segment)].Place.Angle(position);
}

void DrawIntervals(TrackDraw& d) {
  std::vector<Shown> rows = ShownRows(d);
  // Lines, tiles and names take the whole list because they sort or group rows themselves; the
  // other styles draw each row in Z order.
  if (d.Settings.Style == TrackStyle::Line) return DrawLines(d, rows);
  if (d.Settings.Style == TrackStyle::Tiles) return DrawTiles(d, rows);
  if (d.Settings.Style == TrackStyle::Text) return DrawNames(d, rows);
  for (const Shown& r : rows) Draw(d, r);
}

}  // namespace orbisk
