/*
 * Turns a connector block into a drawing. The settings are read against the graph, and a failed
 * read or a missing end is logged with nothing drawn. Otherwise the two segment sites and the
 * outline are computed and drawn. Every shape except a single line draws against an outline-point
 * budget in the session frame, and that budget also decides whether curves are used.
 */
#include "tracks/PlotConnector.h"

#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "model/Orbisk.h"
#include "model/Session.h"
#include "render/SegmentAccess.h"
#include "tracks/ConnectorSettings.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

void LogMissingEnd(const TrackCall& call, const char* side) {
  SourceRef where;
  // If the segment or feature cannot be found, where keeps its default values.
  if (tSegment* s = FindSegment(call.TheSession.Graph, call.Band, call.Segment))
    if (const tIndicator* f = FindIndicator(*s, call.Feature)) where = f->Source;
  std::string line = "\"Feature.Polygone\": No ";
  line += side;
  line += " line in the connector block of line " + std::to_string(where.Line);
  // The included-text part appears only for a positive text number.
  if (where.Text > 0) line += " of included text " + std::to_string(where.Text);
  call.TheSession.AddLog(line + "; nothing drawn.");
  call.TheSession.NoteDrawing(std::string("connector without a \"") + side + "\" line: nothing drawn");
}

}  // namespace

void PlotConnector(const TrackCall& call, std::string_view Text) {
  ConnectorSettings cs;
  std::string message;
  if (!ReadConnectorSettings(call.TheSession.Graph, Text, cs, message)) {
    call.TheSession.AddLog(message);
    call.TheSession.NoteDrawing(message);
    return;
  }
  if (!cs.Source.Given || !cs.Target.Given) {
    // With both ends missing, only the source is named.
    LogMissingEnd(call, cs.Source.Given ? "target" : "source");
    return;
  }
  PlotConnectorShape(call, cs);
}

ConnectorPlace PlaceOfConnector(const TrackCall& call) {
  return {call.OriX, call.OriY, VisibleCurveColumns(call.TheCanvas.Width(), call.TheCanvas.Height()),
          call.Band, call.Segment, call.Feature};
}

void PlotConnectorShape(const TrackCall& call, const ConnectorSettings& cs) {
  const ConnectorSite source =
      SiteOfSegment(call.TheSession, cs.Source.Band, cs.Source.Segment, call.OriX, call.OriY);
  const ConnectorSite target =
      SiteOfSegment(call.TheSession, cs.Target.Band, cs.Target.Segment, call.OriX, call.OriY);
  std::vector<CanvasPoint> points;
  // Curves are allowed only while the session's outline-point budget is positive.
  const bool curves = call.TheSession.Frame.OutlinePointsLeft > 0;
  const ConnectorDrawn drawn = ConnectorOutline(PlaceOfConnector(call), cs, source, target, curves, points);
  DrawConnectorPoints(call, drawn, points);
}

void DrawConnectorPoints(const TrackCall& call, ConnectorDrawn drawn,
                         std::span<const CanvasPoint> points, const Canvas::MergedPolygon* merged) {
  Canvas& canvas = call.TheCanvas;
  // A line uses points[0] and points[1] only and is not charged against the budget.
  if (drawn == ConnectorDrawn::Line) {
    canvas.MoveTo(points[0].X, points[0].Y);
    canvas.LineTo(points[1].X, points[1].Y);
    return;
  }
  // Polygons and polylines spend one budget unit per point; for example, 40 points taken from 100
  // leave 60.
  call.TheSession.Frame.OutlinePointsLeft -= static_cast<long long>(points.size());
  if (drawn == ConnectorDrawn::Polygon) {
    // A polygon is drawn with the given merge data when there is any, and plainly otherwise.
    return merged != nullptr ? canvas.PolygonMerged(points, *merged) : canvas.Polygon(points);
  }
  // Any other shape is drawn as an open polyline through all the points in order.
  canvas.MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i].X, points[i].Y);
}

}  // namespace orbisk
