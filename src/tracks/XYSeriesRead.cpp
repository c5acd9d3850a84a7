#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "model/BothAtOnce.h"
#include "model/LargeMemory.h"
#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "tracks/BlockText.h"
#include "tracks/SimulateData.h"
#include "tracks/XYSeries.h"

namespace orbisk {
namespace {

struct Reading {
  Session& TheSession;
  XYSeriesSettings& S;
};

using KeyRoutine = void (*)(Reading& r, std::string_view value);

// On when the value, case-folded, contains a "t" anywhere.
bool Flag(std::string_view value) {
  return value.find_first_of("tT") != std::string_view::npos;
}

// A simulation replaces the whole list; other values are appended.
void AppendOrSimulate(Reading& r, ValueList& list, std::string_view value) {
  if (IsSimulation(value)) {
    list.Assign(SimulateData(r.TheSession, value));
  } else {
    list.Append(value);
  }
}

// "min,max", split at the first ",".
void ReadPair(std::string_view value, float& low, float& high) {
  low = ReadItemNumber(GetArgument(value, ","));
  high = ReadItemNumber(value);
}

void ReadXScale(Reading& r, std::string_view value) {
  const std::string_view low = GetArgument(value, ",");
  if (value == "auto") {
    r.S.XMin = r.S.XMax = 0;
    return;
  }
  r.S.XMin = ReadItemNumber(low);
  r.S.XMax = ReadItemNumber(value);
}

struct XYKey {
  std::string_view Name;
  KeyRoutine Read;
};

constexpr std::array<XYKey, 18> Keys{{
    {"line.steps", [](Reading& r, std::string_view v) { r.S.StepFunction = Flag(v); }},
    {"line.show", [](Reading& r, std::string_view v) { r.S.ShowLines = Flag(v); }},
    {"marker.show", [](Reading& r, std::string_view v) { r.S.ShowMarker = Flag(v); }},
    {"marker.size", [](Reading& r, std::string_view v) { r.S.MarkerSize = ReadInt(v); }},
    {"marker.pen.color", [](Reading& r, std::string_view v) { r.S.MarkerPColor = ValueToColor(v); }},
    {"marker.brush.color",
     [](Reading& r, std::string_view v) { r.S.MarkerBColor = ValueToColor(v); }},
    {"marker.pen.width", [](Reading& r, std::string_view v) { r.S.MarkerPenWidth = ReadInt(v); }},
    {"yscale", [](Reading& r, std::string_view v) { ReadPair(v, r.S.Min, r.S.Max); }},
    {"xscale", ReadXScale},
    {"error.show", [](Reading& r, std::string_view v) { r.S.ShowError = Flag(v); }},
    {"error.pen.color", [](Reading& r, std::string_view v) { r.S.Ecolor = ValueToColor(v); }},
    {"error.pen.width", [](Reading& r, std::string_view v) { r.S.ePenWidth = ReadInt(v); }},
    {"error.size", [](Reading& r, std::string_view v) { r.S.eSize = ReadItemNumber(v); }},
    // "xdata" is never simulated: such text is appended like any other.
    {"xdata", [](Reading& r, std::string_view v) { r.S.XData.Append(v); }},
    {"ydata", [](Reading& r, std::string_view v) { AppendOrSimulate(r, r.S.YData, v); }},
    {"yerror", [](Reading& r, std::string_view v) { AppendOrSimulate(r, r.S.YError, v); }},
    {"xerror", [](Reading& r, std::string_view v) { AppendOrSimulate(r, r.S.XError, v); }},
    {"names", [](Reading& r, std::string_view v) { r.S.Names = v; }},  // a later line replaces
}};

// Item k of a list into field `field` of point k; items beyond the points
// are ignored, points beyond the list keep what they hold.
void SpreadItems(std::string_view list, std::span<tXYPoint> points, float tXYPoint::*field) {
  NumberItems items(list);
  float value = 0;
  for (tXYPoint& p : points) {
    if (!items.Next(value)) break;
    p.*field = value;
  }
}

// Lists longer than this are read in two halves at once.
constexpr std::size_t LongList = 1 << 20;

// SpreadItems; a long list is cut after the ";" nearest its middle, and the
// items before the cut go to the first points, those after to the rest.
void Spread(const ValueList& values, std::vector<tXYPoint>& points, float tXYPoint::*field) {
  const std::string_view list = values.Text();
  const std::size_t cut =
      list.size() >= LongList && HasSecondCore() ? list.find(';', list.size() / 2) : list.npos;
  if (cut == list.npos) {
    SpreadItems(list, points, field);
    return;
  }
  const std::string_view head = list.substr(0, cut + 1), tail = list.substr(cut + 1);
  const std::size_t split =
      std::min(static_cast<std::size_t>(std::count(head.begin(), head.end(), ';')), points.size());
  const std::span<tXYPoint> all(points);
  BothAtOnce([&] { SpreadItems(head, all.first(split), field); },
             [&] { SpreadItems(tail, all.subspan(split), field); });
}

// How many items ListItems gives: a trailing ";" ends the last one.
std::int64_t CountItems(std::string_view list) {
  if (list.empty()) return 0;
  return static_cast<std::int64_t>(std::count(list.begin(), list.end(), ';')) +
         (list.back() == ';' ? 0 : 1);
}

}  // namespace

void ValueList::Append(std::string_view value) {
  if (value.empty()) return;
  if (!Joined_ && View_.empty()) {
    View_ = value;  // reads as value + ";": a last ";" ends no further item
    return;
  }
  if (!Joined_) {
    Own_.assign(View_);
    if (Own_.back() != ';') Own_ += ';';
    Joined_ = true;
  }
  Own_.append(value);
  if (Own_.back() != ';') Own_ += ';';
}

void ValueList::Assign(std::string text) {
  Own_ = std::move(text);
  View_ = {};
  Joined_ = true;
}

void ReadXYSeries(Session& session, std::string_view text, XYSeriesSettings& s) {
  Reading r{session, s};
  ForEachBlockKey(text, [&r](std::string_view key, std::string_view value) {
    for (const XYKey& entry : Keys) {
      if (entry.Name != key) continue;
      entry.Read(r, value);
      break;
    }
    return true;
  });
}

std::vector<tXYPoint> BuildXYPoints(Session& session, XYSeriesSettings& s) {
  std::int64_t count = CountItems(s.YData.Text());
  if (count > MaxSeriesPoints) {
    session.AddLog("Limit: XY series of more than " + std::to_string(MaxSeriesPoints) +
                   " points; the rest is not drawn");
    session.NoteDrawing("XY series of more than " + std::to_string(MaxSeriesPoints) +
                        " points: the rest is not drawn");
    count = MaxSeriesPoints;
  }
  std::vector<tXYPoint> points = LargeList<tXYPoint>(static_cast<std::size_t>(count));
  Spread(s.YData, points, &tXYPoint::y);
  Spread(s.YError, points, &tXYPoint::error);
  Spread(s.XError, points, &tXYPoint::xerror);
  if (!s.XData.empty()) {
    Spread(s.XData, points, &tXYPoint::x);
  } else {
    for (std::size_t k = 0; k < points.size(); ++k) points[k].x = static_cast<float>(k + 1);
    s.XMin = 0.5f;
    s.XMax = ToFloat(static_cast<double>(points.size()) + 0.5);
  }
  return points;
}

}  // namespace orbisk
