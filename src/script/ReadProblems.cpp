/*
 * Checks the values the reader has already taken and records notes: numbers read only in part,
 * colours that fell back, unknown keys, font items, feature items and marker symbols, and bands or
 * segments that cannot be addressed. Most functions return at once when the session has no
 * Problems. The table keys are checked through ValueKinds, which KindsOf maps once onto each key
 * table in order, so NoteKeyValue finds an entry's kind by its index. Suggestions come from
 * NearestWord over the known keys, font keys, feature words or colour words. MissingTarget gives
 * the shared reason text used by the selection, target and not-stored notes.
 */
#include "script/ReadProblems.h"

#include "model/FeatureTypes.h"

#include <algorithm>
#include <utility>

#include "model/NumberText.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "script/FeatureLine.h"
#include "script/FontLine.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Returns the index just past the run of digits (hex digits when `hex`) that starts at `i`.
std::size_t Digits(std::string_view t, std::size_t i, bool hex = false) {
  while (i < t.size() && (hex ? IsHexDigit(t[i]) : IsDigit(t[i]))) ++i;
  return i;
}

// Whether the reader takes the whole text as its number: blanks around it
// are fine, and so is an empty text (the key's default or 0).
bool IsWholeNumber(std::string_view text, bool integer) {
  const std::string_view t = TrimBlanks(text);
  if (t.empty()) return true;
  // One leading sign is allowed for both integers and decimals.
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (integer) {
    bool hex = false;
    // Integers may be hex after "$", "x" or "0x": "$ff" is whole, while "12px" stops at index 2 of
    // 4 and is not.
    if (i < t.size() && (t[i] == '$' || t[i] == 'x')) hex = true, ++i;
    else if (t.substr(i, 2) == "0x") hex = true, i += 2;
    const std::size_t end = Digits(t, i, hex);
    return end > i && end == t.size();
  }
  const std::size_t intEnd = Digits(t, i);
  std::size_t end = intEnd;
  if (end < t.size() && t[end] == '.') end = Digits(t, end + 1);
  // Rejects a bare sign or a lone ".", but accepts ".5" and "5.".
  if (end == i || (end == intEnd + 1 && intEnd == i)) return false;  // no digit at all
  // Only a lower-case 'e' followed by digits extends the number. "1e5" is whole, but for "1e" the
  // end stays at 1, so it is not.
  if (end < t.size() && t[end] == 'e') {
    std::size_t j = end + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    end = Digits(t, j) > j ? Digits(t, j) : end;
  }
  return end == t.size();
}

}  // namespace

void NoteNumber(const Session& s, std::string_view text, bool integer) {
  if (s.Problems == nullptr || IsWholeNumber(text, integer)) return;
  // The message gives the value that ReadInt or ReadNumber actually produced from the text.
  const double read = integer ? ReadInt(text) : ReadNumber(text);
  s.Note("number \"" + std::string(text) + "\" was only partly read: taken as " + NumberText(read));
}

namespace {

// Each piece of a "," list; empty pieces take their defaults.
void NoteNumberList(const Session& s, std::string_view list, bool integer) {
  std::size_t from = 0;
  // `i` runs up to the size itself, so the last piece is checked too. Example: "0,,3" checks "0",
  // "" and "3", and the empty piece passes. An empty list is one empty piece.
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list[i] != ',') continue;
    NoteNumber(s, list.substr(from, i - from), integer);
    from = i + 1;
  }
}

// How a table key's value is read; None means it is not checked.
enum class ValueKind { None, Int, Ints, Number, Numbers, Colour, Colours };

// The values of the table keys (Reading.h): what the reader reads from them.
// A key that is not listed is not checked.
constexpr std::pair<std::string_view, ValueKind> ValueKinds[] = {
    {"ori.x", ValueKind::Int},          {"ori.y", ValueKind::Int},
    {"bandnum", ValueKind::Int},        {"width", ValueKind::Int},
    {"height", ValueKind::Int},         {"band", ValueKind::Int},
    {"bandspacer", ValueKind::Int},     {"segmentnumber", ValueKind::Int},
    {"pen.width", ValueKind::Int},      {"copysegments", ValueKind::Ints},
    {"copysegment", ValueKind::Ints},   {"inborder", ValueKind::Number},
    {"outborder", ValueKind::Number},   {"segmentspacer", ValueKind::Number},
    {"angleoffset", ValueKind::Number}, {"rightspacer", ValueKind::Number},
    {"arc", ValueKind::Numbers},        {"radius", ValueKind::Numbers},
    {"datarange", ValueKind::Numbers},  {"color", ValueKind::Colour},
    {"bandcolor", ValueKind::Colour},   {"pen.color", ValueKind::Colour},
    {"brush.color", ValueKind::Colour}, {"colorgradient", ValueKind::Colours},
};

// Int and Ints keys are checked as integers, so hex forms pass and a fraction is noted.
void NoteValue(const Session& s, ValueKind kind, std::string_view value) {
  switch (kind) {
    case ValueKind::None: return;
    case ValueKind::Int: return NoteNumber(s, value, true);
    case ValueKind::Ints: return NoteNumberList(s, value, true);
    case ValueKind::Number: return NoteNumber(s, value, false);
    case ValueKind::Numbers: return NoteNumberList(s, value, false);
    case ValueKind::Colour: return NoteColour(s, "", value);
    case ValueKind::Colours:
      while (!value.empty()) NoteColour(s, "", GetListItem(value, ','));
  }
}

// Both the accepted colour words and the suggestions offered for an unknown colour.
constexpr std::string_view ColourWords[] = {
    "black", "maroon", "green", "olive",  "navy",    "purple", "teal", "gray", "silver",
    "red",   "lime",   "blue",  "yellow", "fuchsia", "aqua",   "white", "none"};

// The reader's lines are lower case already.
std::vector<ValueKind> KindsOf(std::span<const KeyEntry> table) {
  // One kind per table entry, in table order, so the index of an entry is the index of its kind;
  // names missing from ValueKinds get None.
  std::vector<ValueKind> kinds;
  for (const KeyEntry& k : table) {
    ValueKind kind = ValueKind::None;
    for (const auto& [name, named] : ValueKinds)
      if (name == k.Name) kind = named;
    kinds.push_back(kind);
  }
  return kinds;
}

bool IsColourWord(std::string_view word) {
  // Size and first letter are compared before the full comparison.
  for (const std::string_view w : ColourWords)
    if (w.size() == word.size() && w[0] == word[0] && w == word) return true;
  return false;
}

// The length of the "rgb(" or "rgba(" opening and the channels it takes;
// 0 for neither.
std::pair<std::size_t, int> RgbOpening(std::string_view text) {
  // "rgba(" does not start with "rgb(", because its fourth character is 'a', so the two openings
  // never both match.
  if (StartsWith(text, "rgb(")) return {4, 3};
  if (StartsWith(text, "rgba(")) return {5, 4};
  return {0, 0};
}

// Whole channels of 0 to 255 and the closing bracket, after the opening.
// The usual form "rgb(12,34,56)", checked in one pass.
bool IsPlainRgb(std::string_view text, std::size_t i, int channels) {
  // Each channel is 1 to 3 digits of at most 255, followed by ',' or by ')' for the last one.
  // Example: "rgb(12,34,56)" ends with i at 13, the size. "rgb(1000,0,0)" stops after "100", where
  // '0' is not ','.
  for (int channel = 0; channel < channels; ++channel) {
    const std::size_t start = i;
    int v = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < 3) v = v * 10 + (text[i++] - '0');
    if (i == start || v > 255 || i >= text.size() || text[i] != (channel + 1 < channels ? ',' : ')')) {
      return false;
    }
    ++i;
  }
  return i == text.size();
}

bool IsRgbNotation(std::string_view text) {
  const auto [opening, channels] = RgbOpening(text);
  // A nonzero opening means the text is not empty, so back() is safe here.
  if (opening == 0 || text.back() != ')') return false;
  if (IsPlainRgb(text, opening, channels)) return true;
  // The slower path allows blanks around channels and any whole integer form, such as "rgb( 12 ,
  // 34 , 56 )", as long as each value is 0 to 255.
  std::string_view inner = text.substr(opening, text.size() - opening - 1);
  for (int channel = 0; channel < channels; ++channel) {
    if (inner.empty() && channel > 0) return false;
    const std::string_view piece = GetArgument(inner, ",");
    if (TrimBlanks(piece).empty() || !IsWholeNumber(piece, true)) return false;
    const std::int32_t v = ReadInt(piece);
    if (v < 0 || v > 255) return false;
  }
  // Text left after the last channel means too many channels.
  return inner.empty();
}

std::string DidYouMean(std::string_view word, const std::vector<std::string_view>& known) {
  const std::string_view nearest = NearestWord(word, known);
  // Empty when NearestWord offers nothing, so the message ends without a suggestion.
  return nearest.empty() ? std::string() : ": did you mean " + std::string(nearest) + "?";
}

}  // namespace

void NoteNumbers(const Session& s, std::string_view list) {
  // The pieces are always checked as decimals, never as integers.
  if (s.Problems != nullptr) NoteNumberList(s, list, false);
}

void NoteKeyValue(Reading& r, std::span<const KeyEntry> table, const KeyEntry& entry,
                  std::string_view value) {
  static const std::vector<ValueKind> graph = KindsOf(GraphKeyTable());
  static const std::vector<ValueKind> band = KindsOf(BandKeyTable());
  static const std::vector<ValueKind> segment = KindsOf(SegmentKeyTable());
  // The table is recognised by its data pointer, so `table` must be the span a table function
  // returned and `entry` must lie inside it; any other table is not checked. The three caches are
  // built on the first call.
  const std::vector<ValueKind>* kinds = table.data() == GraphKeyTable().data()  ? &graph
                                        : table.data() == BandKeyTable().data() ? &band
                                        : table.data() == SegmentKeyTable().data() ? &segment
                                                                                    : nullptr;
  if (kinds != nullptr) NoteValue(r.S, (*kinds)[static_cast<std::size_t>(&entry - table.data())], value);
}

void NoteUnknownKey(Reading& r) {
  const std::string_view key = TrimBlanks(r.Key);
  // Empty keys and "label" lines are never reported.
  if (r.S.Problems == nullptr || key.empty() || key == "label") return;
  if (StartsWith(key, "//")) return r.S.Note("\"//\" closes no block here");
  if (key == "band.brush.penwidth" || key == "segment.brush.penwidth")
    return r.S.Note(std::string(key) + " is written by \"Save graph as\" but not read: the pen width "
                    "current when the bands and segments are made is used");
  r.S.Note("unknown key \"" + std::string(key) + "\"" + DidYouMean(key, KnownKeyNames()));
}

// A colour is known when it is a colour word or whole rgb notation; the 'r' test avoids parsing
// other words as rgb.
void NoteColour(const Session& s, std::string_view key, std::string_view value) {
  if (s.Problems == nullptr) return;
  const std::string_view word = TrimBlanks(value);
  const bool known =
      !word.empty() && ((word[0] == 'r' && IsRgbNotation(word)) || IsColourWord(word));
  if (known) return;
  std::string message = "colour \"" + std::string(word) + "\"";
  if (!key.empty()) message = std::string(key) + " " + message;
  const std::size_t close = word.find(')');
  const bool withAlpha = StartsWith(word, "rgba(");
  // Example: "rgb(1,2,3)x" is whole up to its ")", so only the trailing text is noted.
  // "rgb(300,0,0)" is whole up to ")" but out of range, so the next branch reports how
  // ValueToColor read it.
  if (RgbOpening(word).first != 0 && close != std::string_view::npos &&
      IsRgbNotation(word.substr(0, close + 1))) {
    message += ": the text after \")\" is ignored";
  } else if (RgbOpening(word).first != 0) {
    message += withAlpha ? " is not rgba(R,G,B,A) with R, G, B and A from 0 to 255: read as "
                         : " is not rgb(R,G,B) with R, G and B from 0 to 255: read as ";
    message += TColor2RGBS(ValueToColor(word));
  } else {
    static const std::vector<std::string_view> Words(std::begin(ColourWords), std::end(ColourWords));
    message += " is not known, black is used" + DidYouMean(word, Words);
  }
  s.Note(std::move(message));
}

void NoteFontLine(Reading& r, std::string_view value) {
  if (r.S.Problems == nullptr) return;
  // Items are separated by ';' and each has the form "key:value"; empty items are skipped.
  while (!value.empty()) {
    std::string_view item = GetArgument(value, ";");
    if (TrimBlanks(item).empty()) continue;
    const std::string_view key = GetArgument(item, ":");
    const auto& keys = FontKeyNames();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      r.S.Note("unknown font key \"" + std::string(key) + "\"" + DidYouMean(key, keys));
    } else if (key == "size" || key == "outlinewidth") {
      NoteNumber(r.S, item, false);
    } else if (((key == "color" || key == "outcolor") && !TrimBlanks(item).empty()) ||
               (key == "bgcolor" && !item.empty() && item != "true" && item != "false")) {
      // An empty colour item changes nothing, as "Save graph as" writes it.
      NoteColour(r.S, "font " + std::string(key), item);
    }
  }
}

static void NoteFeatureData(const Session& s, std::int32_t type, std::string_view data) {
  // A line feature's data is ';'-separated points, each one a ',' list. Marker, segment, arc and
  // radius data is a single list; other types are not checked.
  switch (type) {
    case ITypeLine:
      while (!data.empty()) NoteNumberList(s, GetArgument(data, ";"), false);
      return;
    case ITypeText:  // the rest after the second number is the text itself
      NoteNumber(s, GetArgument(data, ","), false);
      NoteNumber(s, GetArgument(data, ","), false);
      return;
    case ITypeMarker: case ITypeSegment: case ITypeArc: case ITypeRadius:
      return NoteNumberList(s, data, false);
    default: return;
  }
}

std::string MissingTarget(const tOrbisk& g, std::int32_t band, std::int32_t segment,
                          bool needSegment) {
  const auto n = [](std::int32_t v) { return std::to_string(v); };
  // The checks run in this order: no band, all bands, band missing, then the segment checks.
  // Example: band 4 in a two-band graph gives "band 4 does not exist (the graph has 2 bands)". All
  // bands pass when no segment is needed.
  if (band == 0) return "no band is selected";
  if (band == AllSelected) return needSegment ? "all bands are selected, a feature needs one" : "";
  if (!g.HasBand(band))
    return "band " + n(band) + " does not exist (the graph has " + n(g.BandNum) + " bands)";
  if (!needSegment) return "";
  if (segment == 0) return "no segment is selected";
  if (segment == AllSelected) return "all segments are selected, a feature needs one";
  if (!g.HasSegment(band, segment))
    return "segment " + n(segment) + " does not exist in band " + n(band) + " (it has " +
           n(g.Bands[band].SegmentNumber) + " segments)";
  return "";
}

void NoteSelection(const Reading& r, bool withSegment) {
  const Session& s = r.S;
  if (s.Problems == nullptr) return;
  const ReaderState& st = s.Reader;
  std::string why;
  // Without segments only the band is checked. With segments, all bands is refused, and all
  // segments needs only an existing band.
  if (!withSegment) {
    why = MissingTarget(s.Graph, st.TheBand, 0, false);
  } else if (st.TheBand == AllSelected) {
    why = "all bands are selected, segment keys need one";
  } else {
    const bool all = st.TheSegment == AllSelected;
    why = MissingTarget(s.Graph, st.TheBand, st.TheSegment, !all);
  }
  if (!why.empty()) s.Note("\"" + std::string(r.Key) + "\" changes nothing: " + why);
}

void NoteTarget(const Reading& r, std::int32_t band, std::int32_t segment) {
  if (r.S.Problems == nullptr) return;
  // Segment 0 means the line names only a band.
  const std::string why = MissingTarget(r.S.Graph, band, segment, segment != 0);
  if (!why.empty()) r.S.Note("\"" + std::string(r.Key) + "\" changes nothing: " + why);
}

void NoteSelectWord(const Reading& r, std::string_view word, std::string_view value) {
  if (r.S.Problems == nullptr) return;
  // Example: word "band" with value "3" gives "\"band=3\" selects nothing: write band=band:N or
  // band=band:all".
  const std::string w(word);
  r.S.Note("\"" + w + "=" + std::string(value) + "\" selects nothing: write " + w + "=" + w +
           ":N or " + w + "=" + w + ":all");
}

void NoteSelectLine(const Reading& r, std::string_view word, std::int32_t asked,
                    std::int32_t used) {
  // Quiet when the asked number was used. A band is checked alone, and a segment within the
  // selected band.
  if (r.S.Problems == nullptr || asked == used) return;
  const ReaderState& st = r.S.Reader;
  const std::string why = word == "band" ? MissingTarget(r.S.Graph, asked, 0, false)
                                         : MissingTarget(r.S.Graph, st.TheBand, asked, true);
  r.S.Note(why + ": " + std::string(word) + " " + std::to_string(used) + " is selected");
}

void NoteNotStored(const Session& s, SourceRef where, std::int32_t band, std::int32_t segment) {
  if (s.Problems == nullptr) return;
  const std::string why = MissingTarget(s.Graph, band, segment, true);
  // Added at `where` through Problems directly, so the note can point at an earlier line such as a
  // block's feature line.
  if (!why.empty()) s.Problems->Add(where, "feature not stored: " + why);
}

void NoteNotStored(const Session& s) {
  NoteNotStored(s, s.Reader.Position, s.Reader.TheBand, s.Reader.TheSegment);
}

void NoteUnclosedBlock(const Session& s, SourceRef where) {
  if (s.Problems != nullptr)
    s.Problems->Add(where, "the block has no closing \"//\" line: it took the rest of the script");
}

void NoteMissingLabel(const Session& s, SourceRef where, std::string_view label) {
  if (s.Problems != nullptr)
    s.Problems->Add(where, "goto: no \"label=\" line with \"" + std::string(label) +
                               "\" follows: the rest of the script was skipped");
}

void NoteFeatureItem(const Session& s, std::string_view key, std::string_view value) {
  static const std::vector<std::string_view> Items = {"type", "band", "segment", "symbol", "data"};
  static const std::vector<std::string_view> Symbols = {"circle", "rect", "triangle",
                                                        "downtriangle", "diamond"};
  if (key == "type") {
    if (FindFeatureWord(value) == nullptr)
      s.Note("unknown feature type \"" + std::string(value) + "\"" +
             DidYouMean(value, FeatureTypeWords()));
  } else if (key == "band" || key == "segment") {
    NoteNumber(s, value, true);
  } else if (key == "symbol") {
    // Symbols are matched by prefix, so "circ" and "rectangle" are accepted as known.
    static constexpr std::string_view Prefixes[] = {"cir", "rect", "tri", "downtri", "dia"};
    const bool known = std::any_of(std::begin(Prefixes), std::end(Prefixes),
                                   [&](std::string_view p) { return StartsWith(value, p); });
    if (!known) s.Note("unknown marker symbol \"" + std::string(value) + "\"" + DidYouMean(value, Symbols));
  } else if (key != "data" && !value.empty() && s.Reader.TheIndicator != ITypeText) {
    s.Note("unknown feature item \"" + std::string(key) + "\"" + DidYouMean(key, Items) +
           " (read as data)");
  } else {
    // An item without a value is its own data, so the key itself is checked.
    NoteFeatureData(s, s.Reader.TheIndicator, key == "data" ? value : key);
  }
}

const std::vector<std::string_view>& KnownKeyNames() {
  // The composed names are kept in this static `texts` so that the views in `names` stay valid;
  // neither vector changes after it is built.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {"brush.color", "pen.color", "pen.width", "band", "segment",
                                  "feature", "feature.markersize", "font", "define", "undef",
                                  "inc", "goto", "label", "exit"};
    for (const std::string_view v : {"push", "pop", "restorebyid", "restorebyname", "name",
                                     "dump", "clearall"})
      t.push_back("variables." + std::string(v));
    const std::pair<std::string_view, std::span<const KeyEntry>> families[] = {
        {"graph.", GraphKeyTable()}, {"band.", BandKeyTable()}, {"segment.", SegmentKeyTable()}};
    for (const auto& [family, table] : families)
      for (const KeyEntry& k : table) t.push_back(std::string(family) + std::string(k.Name));
    // Segment keys the reader accepts that are not in SegmentKeyTable.
    for (const std::string_view v : {"angledatarange", "xdatarange", "radiusdatarange",
                                     "ydatarange", "lefttranslate"})
      t.push_back("segment." + std::string(v));
    return t;
  }();
  static const std::vector<std::string_view> names(texts.begin(), texts.end());
  return names;
}

const std::vector<std::string_view>& FontKeyNames() {
  static const std::vector<std::string_view> names = FontLineKeys();
  return names;
}

const std::vector<std::string_view>& FeatureTypeWords() {
  static const std::vector<std::string_view> words = [] {
    std::vector<std::string_view> w;
    for (const FeatureType& t : FeatureTypes())
      if (!t.Word.empty()) w.push_back(t.Word);
    return w;
  }();
  return words;
}

}  // namespace orbisk
