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
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    WidestLine_ = std::max(WidestLine_, line.size());
    Lines_.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  UpdateScrollRanges();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

QString TLogMemo::Text() const {
  std::string all;
  for (const std::string& line : Lines_) {
    all += line;
    all += '\n';
  }
  return QString::fromStdString(all);
}

int TLogMemo::LineHeight() const { return std::max(fontMetrics().lineSpacing(), 1); }
int TLogMemo::CharWidth() const {
  return std::max(fontMetrics().horizontalAdvance(QLatin1Char('0')), 1);
}

// Vertical steps are lines, horizontal ones pixels.
void TLogMemo::UpdateScrollRanges() {
  const int visibleLines = std::max(viewport()->height() / LineHeight(), 1);
  const long long lines = static_cast<long long>(Lines_.size());
  verticalScrollBar()->setPageStep(visibleLines);
  verticalScrollBar()->setRange(0, static_cast<int>(std::clamp(lines - visibleLines, 0LL,
                                                               static_cast<long long>(INT_MAX))));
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
  const std::size_t first = static_cast<std::size_t>(verticalScrollBar()->value());
  const std::size_t rows = static_cast<std::size_t>(viewport()->height() / height + 1);
  for (std::size_t i = first; i < Lines_.size() && i < first + rows; ++i) {
    const int y = static_cast<int>(i - first) * height + ascent;
    // Lines longer than any screen are drawn only as far as one can see.
    const std::string_view line = std::string_view(Lines_[i]).substr(0, 4096);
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
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(Text());
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace orbisk
