/*
 * Provides the text and logic of the segment pop-up: the captions and prompts, the current value
 * as the first field shows it, the parsing of the target, and the setting of the value. Segments
 * are indexed directly by their 1-based number in Segments. TargetRange clamps the user's range to
 * 1 .. segmentNumber, and ApplySegmentEdit clamps again against the band's SegmentNumber, so a
 * range past the band's end changes only the segments that exist.
 */
#include "app/SegmentEdit.h"

#include <algorithm>
#include <utility>

#include "model/Colour.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"

namespace orbisk {

const char* SegmentFieldCaption(SegmentField field) {
  switch (field) {
    case SegmentField::BrushColor: return "Brush color";
    case SegmentField::PenColor: return "Pen color";
    case SegmentField::PenWidth: return "Pen width";
  }
  // Reached only for values outside the three named ones.
  return "";
}

std::string SegmentValuePrompt(SegmentField field) {
  return "Enter new value for " + LowerAscii(SegmentFieldCaption(field));
}

std::string_view SegmentTargetPrompt() {
  return "Target segment (\"2\" or \"1..4\" or \"all\")";
}

std::string SegmentValueText(const tBands& band, std::int32_t segment, SegmentField field) {
  const tSegment& s = band.Segments[static_cast<std::size_t>(segment)];
  switch (field) {
    case SegmentField::BrushColor: return TColor2RGBS(s.BColor);
    case SegmentField::PenColor: return TColor2RGBS(s.PColor);
    case SegmentField::PenWidth: return std::to_string(s.PenWidth);
  }
  return {};
}

SegmentRange TargetRange(std::string_view text, std::int32_t segmentNumber) {
  const std::string target = LowerAscii(TrimBlanks(text));
  // "all" covers 1 .. segmentNumber, but never less than 1 .. 1.
  if (target == "all") return {1, std::max(segmentNumber, 1)};
  const auto limit = [segmentNumber](std::int32_t v) {
    // Clamps to 1 .. segmentNumber: with 6 segments, "0..9" gives 1..6.
    return std::max(1, std::min(v, segmentNumber));
  };
  std::string_view rest = target;
  const std::int32_t first = limit(ReadInt(GetArgument(rest, "..")));
  // When nothing follows "..", the target names one segment; "4..2" is put in order as 2..4.
  const std::int32_t last = rest.empty() ? first : limit(ReadInt(rest));
  return first <= last ? SegmentRange{first, last} : SegmentRange{last, first};
}

void ApplySegmentEdit(tBands& band, SegmentRange range, SegmentField field,
                      std::string_view value) {
  const std::int32_t first = std::max(range.First, 1);
  // Clamped again to the band: first greater than last leaves every segment unchanged.
  const std::int32_t last = std::min(range.Last, band.SegmentNumber);
  // A colour is read only for the colour fields. The width is always read but used only for
  // PenWidth, where "0" or "-3" become 1.
  const Colour colour = field == SegmentField::PenWidth ? 0 : ValueToColor(value);
  const std::int32_t width = std::max(ReadInt(value), 1);
  for (std::int32_t s = first; s <= last; ++s) {
    tSegment& segment = band.Segments[static_cast<std::size_t>(s)];
    if (field == SegmentField::BrushColor) segment.BColor = colour;
    if (field == SegmentField::PenColor) segment.PColor = colour;
    if (field == SegmentField::PenWidth) segment.PenWidth = width;
  }
}

}  // namespace orbisk
