// Segment keys of ticks and grids: "segment.ticks", "segment.relativeticks",
// "segment.ticklabels" and "segment.grid". Each takes the pen or font
// current when it is read, like the features do.
#include "model/Limits.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

AxisPen CurrentPen(const Session& s) {
  return {s.Reader.ThePenColor, RoundToInt(s.Reader.ThePenWidth)};
}

template <typename Fn>
void ForSelected(Reading& r, Fn fn) {
  ForSelectedSegments(r, [&fn](tSegment& seg) { fn(seg.Axes.Edit()); });
}

void Ticks(Reading& r, std::string_view value, bool relative) {
  const auto steps = ReadPair(value);  // no structured binding: clang 14 cannot capture one
  const AxisPen pen = CurrentPen(r.S);
  ForSelected(r, [&](tSegmentAxes& axes) {
    axes.Minor = steps.first;
    axes.Major = steps.second;
    axes.Relative = relative;
    axes.TickPen = pen;
  });
}

}  // namespace

// "DIVISOR,SUFFIX": the suffix is taken as written after the comma (its
// blanks too, so "1000000, Mb" gives "25 Mb"); an empty divisor is 1.
void ReadTickLabels(Reading& r, std::string_view value) {
  const std::string_view first = GetArgument(value, ",");
  const float divisor = first.empty() ? 1.0f : ToFloat(ReadNumber(first));
  const std::string suffix(TextAsTyped(r, value));
  const std::string& font = r.S.Reader.TheFont.text;
  ForSelected(r, [&](tSegmentAxes& axes) {
    axes.Divisor = divisor;
    axes.Suffix = suffix;
    axes.LabelFont = font;
  });
}

void ReadGrid(Reading& r, std::string_view value) {
  const std::int32_t steps = LimitCount(r.S, "segment.grid", ReadInt(value), MaxGridSteps);
  const AxisPen pen = CurrentPen(r.S);
  const std::string& font = r.S.Reader.TheFont.text;
  ForSelected(r, [&](tSegmentAxes& axes) {
    axes.GridSteps = steps;
    axes.GridPen = pen;
    axes.GridFont = font;
  });
}

void ReadTicks(Reading& r, std::string_view value) { Ticks(r, value, false); }
void ReadRelativeTicks(Reading& r, std::string_view value) { Ticks(r, value, true); }

}  // namespace orbisk
