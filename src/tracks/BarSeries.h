#pragma once
// The bar series: one bar per entry across the segment's angle data range,
// from 0 to its value or between two values, with optional error bars or
// box-plot whiskers, a zero line, per-bar colours and names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

struct Session;
struct tSegment;
struct TrackCall;

// Layouts of the data lines: what follows the value in each entry.
enum class BarLayout { Y, YError, YColor, YErrorColor };

// The block's keys as read. Lists keep the text of the last line of their
// key, simulations already replaced; a list whose key never came (or came
// with an empty value) is absent.
struct BarSeriesKeys {
  float BarSpacer = 0.1f;
  float Min = 0, Max = 0;  // "yscale"; equal bounds ask for the automatic scale
  BarLayout Layout = BarLayout::Y;
  Colour Ecolor = 0;       // error bars and zero line
  std::int32_t ewidth = 2;
  bool BoxWhisker = false;
  std::string DataLines;   // data lines joined with ";", lower-cased
  struct List {
    bool Present = false;
    std::string Text;
  };
  List YData, YData2, YError, YError2, Colors, BrushColors, PenColors, Names;
};

struct tBarEntry {
  float y = 0, y2 = 0;          // y2 = 0: a bar from 0 to y
  float error = 0, error2 = 0;  // or the whisker ends
  Colour pColor = 0, bColor = 0;
  std::int32_t pWidth = 0;
  std::string_view Name;  // views the texts of the keys it was built from
};

// Reads the lines of a stored bar series. "rscale" writes the segment's
// radial data range at once (when `segment` is given).
BarSeriesKeys ReadBarSeriesKeys(Session& session, std::string_view text, tSegment* segment);

// The entries: data lines, then "ydata", the second values and errors, the
// colour lists (cycled) and the names. `pen`, `brush` and `width` are the
// canvas's at the start of drawing. The names view `keys`, which must
// outlive the entries.
std::vector<tBarEntry> BuildBarEntries(const BarSeriesKeys& keys, Colour pen, Colour brush,
                                       std::int32_t width);

struct BarScale {
  float Min = 0, Max = 0;
};

// The radial scale: the "yscale" bounds, or, when they are equal, computed
// from the entries (swapping y with y2 and error with error2 where y > y2).
BarScale ScaleBarEntries(const BarSeriesKeys& keys, std::vector<tBarEntry>& entries);

// Reads and draws the stored bar series; writes the scale into the
// segment's RDR1, RDR2 and the frame's SDR. A scale of zero width throws
// ArithmeticFault naming band, segment and feature.
void PlotBarSeries(const TrackCall& call, std::string_view Text);

}  // namespace orbisk
