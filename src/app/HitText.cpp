/*
 * Turns a hit on the drawing into one line of status text. DescribeHit checks the band, segment
 * and feature numbers against the graph and takes the type's word from the feature-type table. It
 * then adds either the data item's row, column and value, or the feature's own angles and radii.
 * It ends with the band, the segment and the source line.
 */
#include "app/HitText.h"

#include "model/FeatureTypes.h"
#include "model/NumberText.h"
#include "model/Session.h"
#include "script/FeatureLine.h"

namespace orbisk {
namespace {

std::string N(double v) { return NumberText(v); }

std::string Values(const tIndicator& f) {
  switch (f.IType) {
    case ITypeMarker: return "angle " + N(f.A1) + ", radius " + N(f.R1);
    case ITypeSegment: return "angles " + N(f.A1) + ".." + N(f.A2) + ", radii " + N(f.R1) + ".." + N(f.R2);
    case ITypeArc: return "angles " + N(f.A1) + ".." + N(f.A2) + ", radius " + N(f.R1);
    case ITypeRadius: return "angle " + N(f.A1) + ", radii " + N(f.R1) + ".." + N(f.R2);
    case ITypeText: {
      // Only what follows the first '|' in List is shown, so "x|hello" shows "hello"; without a
      // bar the whole list is shown.
      const std::size_t bar = f.List.find('|');
      return "angle " + N(f.A1) + ", radius " + N(f.R1) + ", \"" +
             (bar == std::string::npos ? f.List : f.List.substr(bar + 1)) + "\"";
    }
    default: return {};
  }
}

std::string ItemText(std::int32_t type, const DrawingFeature& hit) {
  const std::string value = "value " + N(hit.Value);
  switch (type) {
    case ITypeHeatMap:
      return "row " + std::to_string(hit.Row) + ", column " + std::to_string(hit.Column) + ", " + value;
    // A bar series has a single row, so the row is always given as 1.
    case ITypeBarSeries: return "row 1, column " + std::to_string(hit.Column) + ", " + value;
    case ITypeXYSeries: return "point " + std::to_string(hit.Column) + ", " + value;
    default: return {};
  }
}

}  // namespace

std::string DescribeHit(const Session& session, const DrawingFeature& hit) {
  const tOrbisk& g = session.Graph;
  if (!g.HasSegment(hit.Band, hit.Segment)) return {};
  const tSegment& segment = g.Bands[hit.Band].Segments[hit.Segment];
  // Features are numbered from 1 to IndicatorNum. A number of 0 or one past the end gives empty
  // text.
  if (hit.Feature < 1 || hit.Feature > segment.IndicatorNum) return {};
  const tIndicator& f = segment.Indicators[hit.Feature];
  const FeatureType* row = FindFeatureType(f.IType);
  std::string type(row != nullptr ? row->Word : std::string_view());
  // A type missing from the table, or one with an empty word, is shown as "feature".
  if (type.empty()) type = "feature";
  std::string text = type;
  // A hit on a data item describes that item; any other hit describes the feature's geometry.
  const std::string values = hit.HasItem ? ItemText(f.IType, hit) : Values(f);
  if (!values.empty()) text += ": " + values;
  text += " (band " + std::to_string(hit.Band) + ", segment " + std::to_string(hit.Segment) +
          ") line " + std::to_string(hit.Source.Line);
  return text;
}

}  // namespace orbisk
