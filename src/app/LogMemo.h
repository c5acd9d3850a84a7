#pragma once
// The Info / Log memo: lines only ever appended, possibly a hundred thousand
// in one Update. A text document lays out every line it takes (about a
// second for 10^5 lines); this view keeps the lines in one text and paints
// only those in sight, so appending a batch costs no more than copying it.
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractScrollArea>

namespace orbisk {

class TLogMemo final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TLogMemo(QWidget* parent = nullptr);

  // Appends the lines of `text` ("\n" between lines) and shows the last one.
  void AppendLines(std::string_view text);

  std::size_t LineCount() const { return LineEnds_.size(); }
  std::string_view Line(std::size_t index) const;
  // All lines, each ended by "\n" (what "Copy all" puts on the clipboard).
  QString Text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateScrollRanges();
  int LineHeight() const;
  int CharWidth() const;

  std::string Text_;                   // every line followed by "\n"
  std::vector<std::size_t> LineEnds_;  // where each line's "\n" is in Text_
  std::size_t WidestLine_ = 0;  // in bytes; the font is fixed-pitch
};

}  // namespace orbisk
