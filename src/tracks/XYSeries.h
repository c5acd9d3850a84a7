#pragma once
// The XY series block: its settings and value lists as read from the stored
// text, and the points built from them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

struct Session;

struct tXYPoint {
  float x = 0;
  float y = 0;
  float error = 0;   // half length of the y error bar
  float xerror = 0;  // half length of the x error bar
};

// A value list as collected: its lines joined, each item followed by ";".
// While it is a single line it stays a view into the block text, so that a
// series of millions of values is read where it lies.
class ValueList {
 public:
  // A non-empty value is appended, with a ";" unless it ends with one.
  void Append(std::string_view value);
  // The whole list replaced (a simulation).
  void Assign(std::string text);
  std::string_view Text() const { return Joined_ ? std::string_view(Own_) : View_; }
  bool empty() const { return Text().empty(); }

 private:
  std::string_view View_;  // the one line, its ";" left implied
  std::string Own_;
  bool Joined_ = false;    // Own_ holds the list
};

struct XYSeriesSettings {
  bool StepFunction = false;
  bool ShowLines = true;
  bool ShowMarker = true;
  bool ShowError = true;
  std::int32_t MarkerSize = 5;  // circle radius, pixels
  Colour MarkerPColor = 0;      // the canvas pen at the start
  Colour MarkerBColor = 0;      // the canvas brush at the start
  std::int32_t MarkerPenWidth = 1;
  float Min = 0, Max = 0;       // radial scale; equal means automatic
  float XMin = 0, XMax = 0;     // angular data range; the segment's by default
  Colour Ecolor = MakeColour(128, 128, 128);
  std::int32_t ePenWidth = 1;
  float eSize = 5;
  ValueList XData, YData, YError, XError;
  std::string_view Names;  // the last "names" line, a view into the block text
};

// Reads the block's lines into `s`, whose defaults the caller has set (the
// marker colours and width from the canvas, XMin and XMax from the
// segment). "simulate" values of ydata, yerror and xerror draw from the
// session's generator.
void ReadXYSeries(Session& session, std::string_view text, XYSeriesSettings& s);

// The points of the series: y (and the errors) from the lists, x from
// "xdata" or 1..n. Sets XMin and XMax to 0.5 and n + 0.5 without "xdata".
// More than MaxSeriesPoints points are cut with a "Limit:" log line.
std::vector<tXYPoint> BuildXYPoints(Session& session, XYSeriesSettings& s);

}  // namespace orbisk
