#pragma once
// Colours of the script editor: comments, keys, values, numbers, colour
// words and notations, variables, feature types, and the lines of a block
// feature up to its closing "//". Only the lines Qt asks for are looked at.
#include <QSyntaxHighlighter>

namespace orbisk {

class ScriptHighlighter final : public QSyntaxHighlighter {
 public:
  explicit ScriptHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  void Value(const QString& text, int from);
};

// The colour a colour word, "rgb(r,g,b)" or "rgba(r,g,b,a)" at `at` in
// `text` names, with the length of the notation; an invalid colour when
// there is none there.
QColor ColourAt(const QString& text, int at, int* length = nullptr);

}  // namespace orbisk
