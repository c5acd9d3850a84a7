#include "tracks/PlotTrack.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/Problems.h"
#include "model/Session.h"
#include "canvas/Canvas.h"
#include "render/PlotMarker.h"
#include "render/SegmentAccess.h"
#include "tracks/ConnectorSettings.h"
#include "tracks/PlotConnector.h"
#include "tracks/TrackCall.h"
#include "tracks/TrackData.h"
#include "tracks/TrackDraw.h"

namespace orbisk {
namespace {

std::string ResolvePath(std::string_view folder, const std::string& file) {
  const std::filesystem::path path{file};
  if (folder.empty() || path.is_absolute()) return file;
  return (std::filesystem::path{std::string(folder)} / path).string();
}

// The stretch of a link end in the connector's terms: a position of exactly
// 0 would mean "the segment's own end", so it is moved off 0 by a hair.
ConnectorEnd LinkEnd(std::int32_t band, std::int32_t segment, std::int64_t from,
                     std::int64_t to) {
  const auto position = [](std::int64_t p) {
    return p == 0 ? 1e-30f : static_cast<float>(p);
  };
  return {band, segment, position(from), position(to), true};
}

// Pixels from the segment's inner edge to the track's base radius.
std::int32_t AnchorDistance(const TrackDraw& d, std::int32_t segment) {
  const SegmentPlace& p = d.Data.Segments[static_cast<std::size_t>(segment)].Place;
  return RoundToInt(d.BasePixels(segment) - p.SR1);
}

void DrawLinks(TrackDraw& d) {
  std::vector<TrackLink>& links = d.Data.Links;
  std::stable_sort(links.begin(), links.end(),
                   [](const TrackLink& a, const TrackLink& b) { return a.Z < b.Z; });
  ConnectorSettings cs;
  cs.Mode = d.Settings.Ribbons ? ConnectorPolygonBezier : ConnectorBezier;
  cs.Pull = d.Settings.Pull;
  for (const TrackLink& link : links) {
    cs.Source = LinkEnd(d.Call.Band, link.Segment1, link.Start1, link.End1);
    cs.Target = LinkEnd(d.Call.Band, link.Segment2, link.Start2, link.End2);
    cs.Anchordistance1 = AnchorDistance(d, link.Segment1);
    cs.Anchordistance2 = AnchorDistance(d, link.Segment2);
    d.Call.TheCanvas.SetBrushColor(link.HasColour ? link.Color : d.Call.BrushColor);
    d.Call.TheCanvas.SetPenColor(link.HasColour ? link.Color : d.Call.PenColor);
    PlotConnectorShape(d.Call, cs);
  }
}

void LogSummary(const TrackCall& call, const TrackSettings& t, const TrackData& data) {
  const TrackSkips& k = data.Skips;
  const std::pair<std::int64_t, const char*> reasons[] = {
      {k.UnknownChromosome, "unknown chromosome"}, {k.Unreadable, "unreadable"},
      {k.NoValue, "no value"}, {k.NoName, "no name"}, {k.Outside, "outside its chromosome"},
      {k.OverLimit, "over the row limit"}};
  std::string line = "track " + t.File + ": " + std::to_string(data.Rows) + " rows, " +
                     std::to_string(k.Total()) + " skipped";
  std::vector<std::string> parts;
  for (const auto& [n, reason] : reasons)
    if (n > 0) parts.push_back(std::to_string(n) + " " + reason);
  if (parts.size() == 1) {
    line += " (" + parts[0].substr(parts[0].find(' ') + 1) + ")";
  } else if (!parts.empty()) {
    line += " (" + parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) line += ", " + parts[i];
    line += ")";
  }
  if (k.Hidden > 0) line += ", " + std::to_string(k.Hidden) + " hidden by rules";
  call.TheSession.AddLog(line);
}

// Skipped rows as problems named FILE:LINE (the first MaxRowProblems of a
// track; one problem on the track's line counts the rest).
constexpr std::int64_t MaxRowProblems = 1000;

// A track over "band=band:all" is stored and drawn in every band; the rows
// of its file are listed once, by the band that reads them first.
struct RowProblems {
  RowProblems(ProblemList& list, std::int32_t text) : List(list), Text(text) {
    for (const Problem& p : list.Items())
      if (p.FromPass && p.Where.Text == text) Known.emplace(p.Where.Line, p.Message);
  }
  ProblemList& List;
  std::int32_t Text = 0;
  std::int64_t Listed = 0, Unlisted = 0;
  std::set<std::pair<std::int32_t, std::string>> Known;
};

void NoteRow(void* context, std::int64_t line, std::string_view reason) {
  RowProblems& p = *static_cast<RowProblems*>(context);
  if (p.Listed >= MaxRowProblems) return void(++p.Unlisted);
  ++p.Listed;
  const auto shown = static_cast<std::int32_t>(
      std::min<std::int64_t>(line, std::numeric_limits<std::int32_t>::max()));
  std::pair<std::int32_t, std::string> problem{shown, std::string(reason)};
  if (p.Known.count(problem) > 0) return;
  p.List.Add({p.Text, shown}, std::move(problem.second), true);
}

// A problem of the track's line, unless another band's copy of the track
// noted it already.
void NoteOnce(const Session& s, const std::string& message) {
  if (s.Problems == nullptr) return;
  for (const Problem& p : s.Problems->Items())
    if (p.FromPass && p.Where.Text == s.Drawing.Source.Text &&
        p.Where.Line == s.Drawing.Source.Line && p.Message == message)
      return;
  s.NoteDrawing(message);
}

// The text number the rows of data file `name`, read by the track at
// `usedAt`, are named with: the one an earlier render gave it, else the next.
std::int32_t DataText(ProblemList& list, const std::string& name, SourceRef usedAt) {
  const SourceRef line = list.InScript(usedAt);
  std::int32_t n = 1;
  for (; !list.TextName(n).empty(); ++n) {
    const SourceRef at = list.InScript({n, 0});
    if (list.TextName(n) == name && at.Text == line.Text && at.Line == line.Line) return n;
  }
  list.NameText(n, name, usedAt);
  return n;
}

// The file's rows with their problems noted when the session keeps them.
TrackData ReadWithProblems(const TrackCall& call, const TrackSettings& settings,
                           const std::string& path) {
  const Session& s = call.TheSession;
  if (s.Problems == nullptr)
    return ReadTrackData(s, call.Band, call.OriX, call.OriY, settings, path);
  RowProblems problems(*s.Problems, DataText(*s.Problems, settings.File, s.Drawing.Source));
  TrackData data =
      ReadTrackData(s, call.Band, call.OriX, call.OriY, settings, path, NoteRow, &problems);
  if (problems.Unlisted > 0)
    NoteOnce(s, "track " + settings.File + ": " + std::to_string(problems.Unlisted) +
                    " more skipped rows not listed");
  return data;
}

}  // namespace

std::string_view TrackFont(std::string_view context) {
  return context.substr(0, std::min(context.find('|'), context.size()));
}

std::string_view TrackFolder(std::string_view context) {
  const std::size_t bar = context.find('|');
  return bar == std::string_view::npos ? std::string_view() : context.substr(bar + 1);
}

void PlotTrack(const TrackCall& call, std::string_view text, std::string_view context) {
  const TrackSettings settings = ReadTrackSettings(text);
  if (settings.File.empty()) {
    call.TheSession.AddLog("track: no file line in the track block; nothing drawn");
    NoteOnce(call.TheSession, "the track block has no file line; nothing drawn");
    return;
  }
  if (!call.TheSession.Graph.HasBand(call.Band)) return;
  const std::string path = ResolvePath(TrackFolder(context), settings.File);
  TrackData data = ReadWithProblems(call, settings, path);
  if (!data.Error.empty()) {
    const std::string line = "track " + settings.File + ": cannot be read: " + data.Error;
    call.TheSession.AddLog(line);
    NoteOnce(call.TheSession, line);
    return;
  }
  TrackDraw draw{call, settings, data, TrackFont(context)};
  if (settings.Style == TrackStyle::Links) DrawLinks(draw);
  else DrawIntervals(draw);
  call.TheCanvas.SetPenColor(call.PenColor);
  call.TheCanvas.SetBrushColor(call.BrushColor);
  LogSummary(call, settings, data);
}

}  // namespace orbisk
