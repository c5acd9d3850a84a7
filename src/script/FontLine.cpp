/*
 * Reads "font=" lines into a tFontSpec, builds the short form a text feature carries, and turns a
 * short form back into a font line. ReadFontLine splits the value into ";"-separated items, splits
 * each at ":" into key and value, applies it through ReadFontItem, and then rebuilds font.text
 * with FontShortForm. FontShortForm and FeatureFont2Font both walk the one Items table, so the
 * order of that table must match the fields array in FontShortForm.
 */
#include "script/FontLine.h"

#include "model/ReaderState.h"
#include "model/ScriptText.h"

namespace orbisk {
namespace {

// Flags whose empty value means "true".
void SetFlag(std::string& field, std::string_view value) {
  // An empty value sets the flag to "true", and any other value is stored as written.
  field = value.empty() ? std::string_view("true") : value;
}

// A value that begins with r, t, a, h or v becomes that single upper-case letter, tried in that
// order, so "vertical" gives "V". Any other value is kept unchanged.
std::string Orientation(std::string_view value) {
  static constexpr std::string_view Letters[][2] = {
      {"r", "R"}, {"t", "T"}, {"a", "A"}, {"h", "H"}, {"v", "V"}};
  for (const auto& letter : Letters)
    if (StartsWith(value, letter[0])) return std::string(letter[1]);
  return std::string(value);
}

// A key that is not named here is ignored, and every field keeps its value.
void ReadFontItem(tFontSpec& font, std::string_view key, std::string_view value) {
  if (key == "face") font.Face = value;
  else if (key == "size") font.Size = value;
  else if (key == "color") font.Color = value;
  else if (key == "outcolor") font.OutColor = value;
  else if (key == "outlinewidth") font.OutLineWidth = value;
  else if (key == "orientation") font.Orientation = Orientation(value);
  else if (key == "bold") SetFlag(font.Bold, value);
  else if (key == "italic") SetFlag(font.Italic, value);
  else if (key == "underline") SetFlag(font.Underline, value);
  else if (key == "strikeout") SetFlag(font.StrikeOut, value);
  else if (key == "bgcolor") SetFlag(font.BGColor, value);
  else if (key == "outline") SetFlag(font.Outline, value);
}

// Every occurrence of `word` replaced by `by`, in one pass.
std::string ReplaceAll(std::string_view text, std::string_view word, std::string_view by) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t at = text.find(word);
    out.append(text.substr(0, at));
    // When `word` is no longer found, at is npos, so the line above has already appended the whole
    // rest of the text.
    if (at == std::string_view::npos) break;
    out.append(by);
    text.remove_prefix(at + word.size());
  }
  return out;
}

// A flag item of the short form and the font-line key it goes back to.
struct FontItem {
  std::string_view Short;
  std::string_view Key;
  bool Flag;
};

// Items[i] pairs with fields[i] in FontShortForm. When Flag is true, the short form holds "T" or
// "F", and FeatureFont2Font turns that back into "true" or "false".
constexpr FontItem Items[] = {
    {"F", "face", false},         {"S", "size", false},        {"C", "color", false},
    {"O", "orientation", false},  {"B", "bold", true},         {"I", "italic", true},
    {"U", "underline", true},     {"SO", "strikeout", true},   {"BGC", "bgcolor", false},
    {"OL", "outline", true},      {"OC", "outcolor", false},   {"OLW", "outlinewidth", false},
};

}  // namespace

void ReadFontLine(tFontSpec& font, std::string_view value) {
  while (!value.empty()) {
    std::string_view item = GetArgument(value, ";");
    const std::string_view key = GetArgument(item, ":");
    ReadFontItem(font, key, item);
  }
  font.text = FontShortForm(font);
}

std::string FontShortForm(const tFontSpec& font) {
  const std::string* fields[] = {&font.Face,      &font.Size,      &font.Color,
                                 &font.Orientation, &font.Bold,    &font.Italic,
                                 &font.Underline, &font.StrikeOut, &font.BGColor,
                                 &font.Outline,   &font.OutColor,  &font.OutLineWidth};
  std::string text;
  for (std::size_t i = 0; i < std::size(Items); ++i) {
    text.append(Items[i].Short).append(":").append(*fields[i]).append(";");
  }
  // The replacement runs over the whole joined text, so a "true" or "false" inside any value
  // changes too. For example, Bold "true" comes out as "B:T;".
  return ReplaceAll(ReplaceAll(text, "true", "T"), "false", "F");
}

std::string_view Bool2Value(std::string_view B) { return B == "T" ? "true" : "false"; }

std::string FeatureFont2Font(std::string_view FS) {
  std::string line = "font=";
  while (!FS.empty()) {
    std::string_view value = GetArgument(FS, ";");
    const std::string_view key = GetArgument(value, ":");
    // Short keys are compared whole and exactly, so "SO" never matches "S". A key missing from the
    // table drops its item.
    for (const FontItem& item : Items) {
      if (item.Short != key) continue;
      // Bool2Value turns any flag value other than "T", including an empty one, into "false".
      line.append(item.Key).append(":").append(item.Flag ? Bool2Value(value) : value).append(";");
      break;
    }
  }
  return line;
}

// The keys come back in table order.
std::vector<std::string_view> FontLineKeys() {
  std::vector<std::string_view> keys;
  for (const FontItem& item : Items) keys.push_back(item.Key);
  return keys;
}

}  // namespace orbisk
