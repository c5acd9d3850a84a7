#include "app/ScriptEditor.h"

#include <algorithm>

#include <QPainter>
#include <QTextBlock>

namespace orbisk {
namespace {

const QColor CaretLineColour(0xF2, 0xF6, 0xFC);
const QColor ShownLineColour(0xFF, 0xF0, 0xA0);
const QColor ProblemColour(0xD0, 0x20, 0x20);
const QColor MarginColour(0xEE, 0xEE, 0xEE);
const QColor NumberColour(0x80, 0x80, 0x80);

class NumberArea final : public QWidget {
 public:
  explicit NumberArea(TScriptEditor* editor) : QWidget(editor), Editor_(editor) {}
  QSize sizeHint() const override { return {Editor_->NumberAreaWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { Editor_->PaintNumbers(event); }

 private:
  TScriptEditor* Editor_;
};

QTextEdit::ExtraSelection LineSelection(const QTextBlock& block, const QColor& colour) {
  QTextEdit::ExtraSelection selection;
  selection.format.setBackground(colour);
  selection.format.setProperty(QTextFormat::FullWidthSelection, true);
  selection.cursor = QTextCursor(block);
  return selection;
}

}  // namespace

TScriptEditor::TScriptEditor(QWidget* parent) : QPlainTextEdit(parent) {
  Numbers_ = new NumberArea(this);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateMargin(); });
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (dy == 0) return Numbers_->update(0, rect.y(), Numbers_->width(), rect.height());
    Numbers_->scroll(0, dy);
    if (!ProblemLines_.empty()) UpdateMarks();
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (ShownLine_ != 0 && CaretLine() != ShownLine_) ShownLine_ = 0;
    UpdateMarks();
  });
  UpdateMargin();
  UpdateMarks();
}

int TScriptEditor::NumberAreaWidth() const {
  const int digits = std::max(3, static_cast<int>(QString::number(blockCount()).size()));
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void TScriptEditor::UpdateMargin() {
  const int digits = static_cast<int>(QString::number(blockCount()).size());
  if (digits == Digits_) return;
  Digits_ = digits;
  setViewportMargins(NumberAreaWidth(), 0, 0, 0);
}

void TScriptEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect inside = contentsRect();
  Numbers_->setGeometry(inside.left(), inside.top(), NumberAreaWidth(), inside.height());
}

// Only the blocks in sight are visited, so a script of any length paints
// as fast as a short one.
void TScriptEditor::PaintNumbers(QPaintEvent* event) {
  QPainter painter(Numbers_);
  painter.fillRect(event->rect(), MarginColour);
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int height = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top()) {
      const int line = block.blockNumber() + 1;
      const bool problem = std::binary_search(ProblemLines_.begin(), ProblemLines_.end(), line);
      painter.setPen(problem ? ProblemColour : NumberColour);
      QFont font = painter.font();
      font.setBold(problem);
      painter.setFont(font);
      painter.drawText(0, top, Numbers_->width() - 4, height, Qt::AlignRight, QString::number(line));
    }
    block = block.next();
    top = bottom;
  }
}

void TScriptEditor::SetProblemLines(std::vector<int> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  ProblemLines_ = std::move(lines);
  UpdateMarks();
  Numbers_->update();
}

int TScriptEditor::CaretLine() const { return textCursor().blockNumber() + 1; }

void TScriptEditor::GoToLine(int line) {
  const int held = std::clamp(line, 1, std::max(1, blockCount()));
  QTextCursor cursor(document()->findBlockByNumber(held - 1));
  setTextCursor(cursor);
  centerCursor();
  ShownLine_ = held;
  UpdateMarks();
}

// Problem lines get a wavy red underline; the shown line and the caret's
// line a background. Only problems in a window around the caret are marked,
// so that a flood of them costs nothing per key.
void TScriptEditor::UpdateMarks() {
  QList<QTextEdit::ExtraSelection> marks;
  marks.append(LineSelection(textCursor().block(), CaretLineColour));
  if (ShownLine_ != 0)
    marks.append(LineSelection(document()->findBlockByNumber(ShownLine_ - 1), ShownLineColour));
  const int first = firstVisibleBlock().blockNumber() + 1 - 200;
  auto it = std::lower_bound(ProblemLines_.begin(), ProblemLines_.end(), first);
  for (int n = 0; it != ProblemLines_.end() && n < 400; ++it, ++n) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(document()->findBlockByNumber(*it - 1));
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.format.setUnderlineColor(ProblemColour);
    marks.append(mark);
  }
  setExtraSelections(marks);
}

}  // namespace orbisk
