/*
 * Colours a script line by line using QSyntaxHighlighter's block state. A line that defines a
 * feature of one of the four block types sets InBlock. Following lines take the block colour, and
 * the state carries on until a line beginning "//". Outside a block, "#" lines are comments, and
 * the text before "=" is the key. The value is scanned by Value for variables, colour notations
 * and numbers, and the word after "type:" is made bold. ColourAt is shared with the editor's
 * swatches.
 */
#include "app/ScriptHighlighter.h"

#include <QRegularExpression>

#include "model/Colour.h"

namespace orbisk {
namespace {

// Stored through setCurrentBlockState. A block with no state reports -1, which counts as Plain.
enum BlockState { Plain = 0, InBlock = 1 };

QTextCharFormat Format(const QColor& colour, bool bold = false, bool italic = false) {
  QTextCharFormat f;
  f.setForeground(colour);
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(italic);
  return f;
}

const QTextCharFormat CommentFormat = Format(QColor(0x70, 0x80, 0x70), false, true);
const QTextCharFormat KeyFormat = Format(QColor(0x1A, 0x3F, 0x8F), true);
const QTextCharFormat NumberFormat = Format(QColor(0x00, 0x70, 0x70));
const QTextCharFormat ColourFormat = Format(QColor(0x90, 0x40, 0x00));
const QTextCharFormat VariableFormat = Format(QColor(0x90, 0x10, 0x90), true);
const QTextCharFormat TypeFormat = Format(QColor(0xA0, 0x10, 0x10), true);
const QTextCharFormat BlockFormat = Format(QColor(0x20, 0x60, 0x20));

bool IsBlockFeature(const QString& line) {
  // Matches a line beginning with "feature" that has an "=" and then a type naming one of the four
  // block kinds, in any letter case.
  static const QRegularExpression block(
      QStringLiteral("^\\s*feature[^=]*=.*type\\s*:\\s*(heatmap|barseries|xyseries|connector)"),
      QRegularExpression::CaseInsensitiveOption);
  return block.match(line).hasMatch();
}

}  // namespace

QColor ColourAt(const QString& text, int at, int* length) {
  // \G anchors the match at `at`, so only a notation starting exactly there counts; \b stops
  // "redx" from matching "red".
  static const QRegularExpression notation(
      QStringLiteral("\\G(rgb\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*\\)|"
                     "rgba\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*\\)|(black|maroon|green|olive|"
                     "navy|purple|teal|gray|silver|red|lime|blue|yellow|fuchsia|aqua|white)\\b)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = notation.match(text, at);
  if (!m.hasMatch()) return {};
  // length is optional and is written only on a match.
  if (length != nullptr) *length = static_cast<int>(m.capturedLength());
  const Colour c = ValueToColor(m.captured().toStdString());
  // Goes through the model's own colour reading, so the swatch shows the colour the script would
  // get, alpha included.
  const RGBBytes b = TColor2RGB(c);
  return QColor(b.Red, b.Green, b.Blue, b.Alpha);
}

ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

// Numbers, colours and variables of a value, from `from` on.
void ScriptHighlighter::Value(const QString& text, int from) {
  for (int i = from; i < text.size();) {
    const QChar c = text[i];
    int length = 0;
    // "$" and one digit, as in "$1", are coloured as a variable; only one digit is taken.
    if (c == QLatin1Char('$') && i + 1 < text.size() && text[i + 1].isDigit()) {
      setFormat(i, 2, VariableFormat);
      i += 2;
    } else if ((i == from || !text[i - 1].isLetterOrNumber()) && ColourAt(text, i, &length).isValid()) {
      setFormat(i, length, ColourFormat);
      i += length;
    } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < text.size() && text[i + 1].isDigit())) {
      int end = i + 1;
      while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.'))) ++end;
      setFormat(i, end - i, NumberFormat);
      i = end;
    } else {
      ++i;
    }
  }
}

void ScriptHighlighter::highlightBlock(const QString& text) {
  const bool inBlock = previousBlockState() == InBlock;
  // Reset first so that a line which ends no block leaves later lines plain.
  setCurrentBlockState(Plain);
  const QString trimmed = text.trimmed();
  if (inBlock) {
    setFormat(0, static_cast<int>(text.size()), BlockFormat);
    // Every line inside a block keeps InBlock except one beginning "//", which is coloured as
    // block text and then ends the block.
    if (!trimmed.startsWith(QLatin1String("//"))) setCurrentBlockState(InBlock);
    if (trimmed.startsWith(QLatin1Char('#'))) setFormat(0, static_cast<int>(text.size()), CommentFormat);
    // Without "=", indexOf gives -1, so the whole line is scanned as value.
    Value(text, static_cast<int>(text.indexOf(QLatin1Char('='))) + 1);
    return;
  }
  if (trimmed.startsWith(QLatin1Char('#'))) {
    setFormat(0, static_cast<int>(text.size()), CommentFormat);
    return;
  }
  const int equals = static_cast<int>(text.indexOf(QLatin1Char('=')));
  // The key runs up to "=", or over the whole line when there is none.
  setFormat(0, equals < 0 ? static_cast<int>(text.size()) : equals, KeyFormat);
  if (equals < 0) return;
  Value(text, equals + 1);
  static const QRegularExpression type(QStringLiteral("type\\s*:\\s*([a-z/]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
  // Searched from the "=" on, so "type" inside the key is not matched.
  const QRegularExpressionMatch m = type.match(text, equals);
  if (m.hasMatch()) setFormat(static_cast<int>(m.capturedStart(1)), static_cast<int>(m.capturedLength(1)), TypeFormat);
  if (IsBlockFeature(text)) setCurrentBlockState(InBlock);
}

}  // namespace orbisk
