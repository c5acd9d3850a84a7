#pragma once
// The segment pop-up's edit: one look value (brush colour, pen colour or pen
// width) set on a range of segments of one band. Pure; the window asks the
// user and re-renders.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

class tBands;

// The pop-up's items, by their tag.
enum class SegmentField : std::int32_t { BrushColor = 1, PenColor = 2, PenWidth = 3 };

struct SegmentRange {
  std::int32_t First = 1;
  std::int32_t Last = 1;
  friend bool operator==(const SegmentRange&, const SegmentRange&) = default;
};

// The menu caption: "Brush color", "Pen color", "Pen width".
const char* SegmentFieldCaption(SegmentField field);

// "Enter new value for brush color" and the like.
std::string SegmentValuePrompt(SegmentField field);

// The prompt of the target field, naming its three forms.
std::string_view SegmentTargetPrompt();

// The current value of a segment as the first field shows it: "rgb(r,g,b)"
// for the colours, the pen width in decimal.
std::string SegmentValueText(const tBands& band, std::int32_t segment, SegmentField field);

// "2", "1..4" or "all" (blanks and letter case do not matter), each end kept
// within 1 .. segmentNumber and the two put in order.
SegmentRange TargetRange(std::string_view text, std::int32_t segmentNumber);

// Sets the field on every segment of the range; colours are read in script
// notation, a pen width of 0 or less becomes 1.
void ApplySegmentEdit(tBands& band, SegmentRange range, SegmentField field,
                      std::string_view value);

}  // namespace orbisk
