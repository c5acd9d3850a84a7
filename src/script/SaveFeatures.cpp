#include "script/SaveFeatures.h"

#include "model/FeatureFields.h"
#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "script/DataFileName.h"
#include "script/FontLine.h"
#include "script/ScriptLines.h"

namespace orbisk {
namespace {

// A text stored before any font line carries an empty short form; written as
// "font=" it would leave the text with the font of the text written before
// it, so it is written with every field empty instead.
constexpr std::string_view EmptyShortForm = "F:;S:;C:;O:;B:;I:;U:;SO:;BGC:;OL:;OC:;OLW:;";

void PenLines(ScriptLines& w, const tIndicator& f) {
  w.Text("pen.color=").Colour(f.PColor).End();
  w.Text("pen.width=").Int(f.PenWidth).End();
}

void BrushLine(ScriptLines& w, const tIndicator& f) {
  w.Text("brush.color=").Colour(f.BColor).End();
}

void WriteText(ScriptLines& w, const tIndicator& f) {
  const TextFields t = TextOf(f);
  std::string_view text = t.FontAndText;
  WriteFontLine(w, GetArgument(text, "|"));
  w.Text("feature=type:text;").Pair(t.Angle, t.Radius).Text(",").Text(text).End();
}

// Markers are written without their symbol and fourth number: a marker
// line takes the symbol current when it is read.
void WriteMarker(ScriptLines& w, const tIndicator& f) {
  const MarkerFields m = MarkerOf(f);
  PenLines(w, f);
  BrushLine(w, f);
  w.Text("feature=type:marker;").Pair(m.Angle, m.Radius).Text(",").Num(m.HalfSize).End();
}

void WriteFilledBlock(ScriptLines& w, const tIndicator& f) {
  const FilledBlockFields b = FilledBlockOf(f);
  PenLines(w, f);
  BrushLine(w, f);
  w.Text("feature=type:segment;").Pair(b.StartAngle, b.EndAngle).Text(",");
  w.Pair(b.InnerRadius, b.OuterRadius).End();
}

void WriteArc(ScriptLines& w, const tIndicator& f) {
  const ArcFields a = ArcOf(f);
  PenLines(w, f);
  w.Text("feature=type:arc;").Pair(a.StartAngle, a.EndAngle).Text(",").Num(a.Radius);
  w.Text(";").End();
}

void WriteRadiusLine(ScriptLines& w, const tIndicator& f) {
  const RadiusLineFields l = RadiusLineOf(f);
  PenLines(w, f);
  w.Text("feature=type:radius;").Pair(l.Angle, l.InnerRadius).Text(",").Num(l.OuterRadius);
  w.Text(";").End();
}

// A whole-band block's "file=" line names its file from the folder kept
// after "|" in Name; seen from `writeFolder`, it may need another name.
std::string FileLine(std::string_view entry, const tIndicator& f, std::string_view writeFolder) {
  std::string_view value = entry;
  if (LowerAscii(GetArgument(value, "=")) != "file") return std::string(entry);
  const std::size_t bar = f.Name.find('|');
  const std::string_view readFolder =
      bar == std::string::npos ? std::string_view() : std::string_view(f.Name).substr(bar + 1);
  const std::string_view name = TrimBlanks(value);
  const std::string moved = RelocatedFileName(name, readFolder, writeFolder);
  return moved == name ? std::string(entry) : "file=" + moved;
}

// One line per entry of the list. A list without a closing line (its block
// ran to the end of a script) gets one, so that reading the file back does
// not take the lines after it into the block.
void WriteBlock(ScriptLines& w, const FeatureType& type, const tIndicator& f,
                std::optional<std::string_view> writeFolder) {
  PenLines(w, f);
  BrushLine(w, f);
  if (type.KeepsFont) WriteFontLine(w, f.Name);
  // A whole-band block's texts take the font it was read with (kept before
  // "|" in Name).
  const std::string_view font = std::string_view(f.Name).substr(0, f.Name.find('|'));
  if (type.WholeBand && !font.empty()) w.Line(FeatureFont2Font(font));
  w.Text("feature=type:").Text(type.Word).End();
  const bool moveFiles = type.WholeBand && writeFolder.has_value();
  std::string_view list = ListOf(f);
  bool closed = false;
  while (!list.empty()) {
    const std::string_view entry = GetListLine(list);
    closed = closed || StartsWith(entry, "//");
    if (moveFiles) w.Line(FileLine(entry, f, *writeFolder));
    else w.Line(entry);
  }
  if (!closed) w.Line("//");
}

}  // namespace

void WriteFontLine(ScriptLines& w, std::string_view shortForm) {
  w.Line(FeatureFont2Font(shortForm.empty() ? EmptyShortForm : shortForm));
}

void WriteFeature(ScriptLines& w, const tIndicator& f, std::optional<std::string_view> writeFolder) {
  const FeatureType* type = FindFeatureType(f.IType);
  if (type == nullptr) return;  // unknown codes are not written
  if (type->Block) return WriteBlock(w, *type, f, writeFolder);
  switch (f.IType) {
    case ITypeLine:
      PenLines(w, f);
      return w.Text("feature=type:line;").Text(LinePointsOf(f)).End();
    case ITypeMarker: return WriteMarker(w, f);
    case ITypeSegment: return WriteFilledBlock(w, f);
    case ITypeText: return WriteText(w, f);
    case ITypeArc: return WriteArc(w, f);
    case ITypeRadius: return WriteRadiusLine(w, f);
    default: return;  // copy requests and marker/error are not written
  }
}

}  // namespace orbisk
