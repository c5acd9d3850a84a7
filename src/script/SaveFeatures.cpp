#include "script/SaveFeatures.h"

#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "script/FeatureLine.h"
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
  std::string_view text = f.List;
  const std::string_view font = GetArgument(text, "|");
  w.Line(FeatureFont2Font(font.empty() ? EmptyShortForm : font));
  w.Text("feature=type:text;").Pair(f.A1, f.R1).Text(",").Text(text).End();
}

// One line per entry of the list. A list without a closing line (its block
// ran to the end of a script) gets one, so that reading the file back does
// not take the lines after it into the block.
void WriteBlock(ScriptLines& w, const tIndicator& f) {
  PenLines(w, f);
  BrushLine(w, f);
  // A track's texts take the font it was read with (kept before "|" in Name).
  if (f.IType == ITypeTrack && f.Name.find('|') != 0 && !f.Name.empty())
    w.Line(FeatureFont2Font(std::string_view(f.Name).substr(0, f.Name.find('|'))));
  w.Text("feature=type:").Text(FeatureTypeWord(f.IType)).End();
  std::string_view list = f.List;
  bool closed = false;
  while (!list.empty()) {
    const std::string_view entry = GetArgument(list, "|");
    closed = closed || StartsWith(entry, "//");
    w.Line(entry);
  }
  if (!closed) w.Line("//");
}

}  // namespace

void WriteFeature(ScriptLines& w, const tIndicator& f) {
  if (IsBlockType(f.IType)) return WriteBlock(w, f);
  if (f.IType == ITypeText) return WriteText(w, f);
  switch (f.IType) {
    case ITypeLine:
      PenLines(w, f);
      return w.Text("feature=type:line;").Text(f.List).End();
    case ITypeMarker:
      PenLines(w, f);
      BrushLine(w, f);
      return w.Text("feature=type:marker;").Pair(f.A1, f.R1).Text(",").Num(f.A2).End();
    case ITypeSegment:
      PenLines(w, f);
      BrushLine(w, f);
      return w.Text("feature=type:segment;").Pair(f.A1, f.A2).Text(",").Pair(f.R1, f.R2).End();
    case ITypeArc:
      PenLines(w, f);
      return w.Text("feature=type:arc;").Pair(f.A1, f.A2).Text(",").Num(f.R1).Text(";").End();
    case ITypeRadius:
      PenLines(w, f);
      return w.Text("feature=type:radius;").Pair(f.A1, f.R1).Text(",").Num(f.R2).Text(";").End();
    default:
      return;  // copy requests and unknown codes are not written
  }
}

}  // namespace orbisk
