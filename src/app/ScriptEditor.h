#pragma once
// The script editor: a plain-text edit with line numbers, the current line
// shaded, the lines that have problems marked, and the line a click in the
// picture led to shaded until the caret moves on. It stays a QPlainTextEdit,
// so everything that inserts text into the editor works as before.
#include <vector>

#include <QPlainTextEdit>

class QCompleter;

namespace orbisk {

class TScriptEditor final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TScriptEditor(QWidget* parent = nullptr);

  // Lines (1-based) that have problems; marked until the next call.
  void SetProblemLines(std::vector<int> lines);
  const std::vector<int>& ProblemLines() const { return ProblemLines_; }

  // Puts the caret at the start of `line` (1-based, held to the text), shows
  // it and shades it as the line that was looked for.
  void GoToLine(int line);
  // The caret's line, 1-based.
  int CaretLine() const;
  int ShownLine() const { return ShownLine_; }

  // Shows `document` (a plain-text one; the editor becomes its parent) in
  // place of the one shown, which is freed when the editor owns it; the
  // caret goes to the top.
  void ReplaceDocument(QTextDocument* document);

  // The width of the line-number margin for the current line count.
  int NumberAreaWidth() const;
  void PaintNumbers(QPaintEvent* event);

  // Offers the reader's key names that begin with the text before the caret
  // (Ctrl+Space, or by itself after two letters of a key).
  void CompleteKey();
  QCompleter* Completer() const { return Completer_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateMarks();
  void UpdateMargin(int lines);
  QString KeyBeforeCaret() const;
  void InsertCompletion(const QString& key);
  void PaintSwatches();

  QWidget* Numbers_ = nullptr;
  QCompleter* Completer_ = nullptr;
  std::vector<int> ProblemLines_;  // sorted
  int ShownLine_ = 0;              // 0: none
  int Digits_ = 0;
};

}  // namespace orbisk
