#pragma once
// The Info / Log memo: lines only ever appended, possibly a hundred thousand
// in one Update. A text document lays out every line it takes (about a
// second for 10^5 lines); this view keeps the lines in one text and paints
// only those in sight, so appending a batch costs no more than copying it.
// It keeps the last `MaxLogMemoLines` lines: a long session of Updates would
// otherwise grow without end.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractScrollArea>

namespace orbisk {

// Lines the memo keeps, its "Limit:" line included.
inline constexpr std::size_t MaxLogMemoLines = 100000;

class TLogMemo final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TLogMemo(QWidget* parent = nullptr);

  // Appends the lines of `text` ("\n" between lines) and shows the last one.
  // Beyond `limit` lines the oldest go, and the first line says how many went.
  void AppendLines(std::string_view text);
  void SetLineLimit(std::size_t limit) { Limit_ = std::max<std::size_t>(limit, 2); }

  std::size_t LineCount() const { return LineEnds_.size() - Head_ + (Dropped_ > 0 ? 1 : 0); }
  std::size_t DroppedLines() const { return Dropped_; }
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
  void DropOldest();

  std::string Text_;                   // every line followed by "\n"
  std::vector<std::size_t> LineEnds_;  // where each line's "\n" is in Text_
  // Lines before Head_ are dropped; their bytes go once they outweigh the
  // kept ones, so dropping stays linear however the lines arrive.
  std::size_t Head_ = 0;
  std::size_t Dropped_ = 0;
  std::string LimitLine_;
  std::size_t Limit_ = MaxLogMemoLines;
  std::size_t WidestLine_ = 0;  // in bytes; the font is fixed-pitch
};

}  // namespace orbisk
