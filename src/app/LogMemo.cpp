/*
 * Keeps the log as one byte string plus the end offset of each line, and paints only the lines in
 * view. AppendLines records each new line's end and width. DropOldest then moves Head_ past the
 * lines over the limit and, once enough has piled up, erases their bytes. Line maps a row number
 * to a view into the string and puts the "Limit:" line first once anything was dropped.
 * UpdateScrollRanges must run after each change to the line count or the viewport size.
 */
#include "app/LogMemo.h"

#include <algorithm>
#include <climits>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace orbisk {

TLogMemo::TLogMemo(QWidget* parent) : QAbstractScrollArea(parent) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void TLogMemo::AppendLines(std::string_view text) {
  // Example: with Text_ at 5 bytes, "a\nbc" adds the ends 6 and 9 and widths 1 and 2, and Text_
  // grows by "a\nbc\n". An empty text adds one empty line.
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    WidestLine_ = std::max(WidestLine_, end - start);
    LineEnds_.push_back(Text_.size() + end);
    if (end == text.size()) break;
    start = end + 1;
  }
  Text_.append(text);
  Text_.push_back('\n');
  DropOldest();
  UpdateScrollRanges();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

void TLogMemo::DropOldest() {
  const std::size_t kept = LineEnds_.size() - Head_;
  // Once lines are dropped, the Limit line takes a place. Example: with Limit_ 5 and 6 lines kept,
  // drop = 6 + 1 − 5 = 2, which leaves 4 lines plus the Limit line.
  if (kept + (Dropped_ > 0 ? 1 : 0) <= Limit_) return;
  const std::size_t drop = kept + 1 - Limit_;  // one place goes to the "Limit:" line
  Head_ += drop;
  Dropped_ += drop;
  LimitLine_ = "Limit: the Info / Log keeps its last " + std::to_string(Limit_ - 1) +
               " lines; " + std::to_string(Dropped_) + " older lines were dropped";
  // deadBytes is the offset just past the last dropped line's "\n". Bytes are erased only once the
  // dropped part has at least as many bytes, or at least as many lines, as the kept part.
  const std::size_t deadBytes = LineEnds_[Head_ - 1] + 1;
  if (deadBytes < Text_.size() - deadBytes && Head_ < LineEnds_.size() - Head_) return;
  Text_.erase(0, deadBytes);
  LineEnds_.erase(LineEnds_.begin(), LineEnds_.begin() + static_cast<std::ptrdiff_t>(Head_));
  // Kept offsets shift down by the erased bytes, so they index the shortened Text_.
  for (std::size_t& end : LineEnds_) end -= deadBytes;
  Head_ = 0;
}

// With lines dropped, row 0 is the Limit line and the other rows shift down by one. Head_ then
// maps the row into LineEnds_. The index must be below LineCount().
std::string_view TLogMemo::Line(std::size_t index) const {
  if (Dropped_ > 0) {
    if (index == 0) return LimitLine_;
    --index;
  }
  index += Head_;
  const std::size_t start = index == 0 ? 0 : LineEnds_[index - 1] + 1;
  return std::string_view(Text_).substr(start, LineEnds_[index] - start);
}

QString TLogMemo::Text() const {
  // The first kept byte is one past the "\n" of the last dropped line.
  const std::size_t first = Head_ == 0 ? 0 : LineEnds_[Head_ - 1] + 1;
  std::string text;
  if (Dropped_ > 0) text = LimitLine_ + "\n";
  text.append(std::string_view(Text_).substr(first));
  return QString::fromStdString(text);
}

int TLogMemo::LineHeight() const { return std::max(fontMetrics().lineSpacing(), 1); }
int TLogMemo::CharWidth() const {
  return std::max(fontMetrics().horizontalAdvance(QLatin1Char('0')), 1);
}

// Vertical steps are lines, horizontal ones pixels.
void TLogMemo::UpdateScrollRanges() {
  // Example: with 1000 lines and 40 in view, the bar runs from 0 to 960, so its end shows the last
  // 40 lines.
  const int visibleLines = std::max(viewport()->height() / LineHeight(), 1);
  const long long lines = static_cast<long long>(LineCount());
  verticalScrollBar()->setPageStep(visibleLines);
  verticalScrollBar()->setRange(0, static_cast<int>(std::clamp(lines - visibleLines, 0LL,
                                                               static_cast<long long>(INT_MAX))));
  // The 8 pixels cover the 4-pixel left indent that paintEvent uses, plus as much on the right.
  // The range is capped at a million pixels.
  const long long width = static_cast<long long>(WidestLine_) * CharWidth() + 8;
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(
      0, static_cast<int>(std::clamp(width - viewport()->width(), 0LL, 1000000LL)));
}

void TLogMemo::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const int height = LineHeight();
  const int ascent = fontMetrics().ascent();
  const int x = 4 - horizontalScrollBar()->value();
  // Vertical steps are lines, so the bar's value is the first row drawn. One extra row covers a
  // partly visible line at the bottom.
  const std::size_t first = static_cast<std::size_t>(verticalScrollBar()->value());
  const std::size_t rows = static_cast<std::size_t>(viewport()->height() / height + 1);
  for (std::size_t i = first; i < LineCount() && i < first + rows; ++i) {
    const int y = static_cast<int>(i - first) * height + ascent;
    // Lines longer than any screen are drawn only as far as one can see.
    const std::string_view line = Line(i).substr(0, 4096);
    painter.drawText(x, y, QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  }
}

void TLogMemo::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

void TLogMemo::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Copy all"), this,
                 [this] { QApplication::clipboard()->setText(Text()); });
  menu.exec(event->globalPos());
}

void TLogMemo::keyPressEvent(QKeyEvent* event) {
  // The Copy key copies the whole log, as "Copy all" does.
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(Text());
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace orbisk
