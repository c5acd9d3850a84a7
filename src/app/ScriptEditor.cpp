/*
 * Extends the plain-text editor with a line-number margin, shading for the caret's line and the
 * looked-for line, wavy underlines on problem lines, colour swatches after colour values, and
 * completion of key names. The NumberArea child draws nothing itself: it takes its width from
 * NumberAreaWidth and its painting from PaintNumbers. NumberAreaWidth depends on Digits_, which
 * UpdateMargin keeps in step with the line count. ProblemLines_ is kept sorted and without
 * duplicates by SetProblemLines, so PaintNumbers and UpdateMarks can search it. Key presses feed
 * CompleteKey, and the completer's activated signal feeds InsertCompletion.
 */
#include "app/ScriptEditor.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>

#include "app/ScriptHighlighter.h"
#include "script/ReadProblems.h"

namespace orbisk {
namespace {

const QColor CaretLineColour(0xF2, 0xF6, 0xFC);
const QColor ShownLineColour(0xFF, 0xF0, 0xA0);
const QColor ProblemColour(0xD0, 0x20, 0x20);
const QColor MarginColour(0xEE, 0xEE, 0xEE);
const QColor NumberColour(0x80, 0x80, 0x80);

// Sits in the left viewport margin and asks the editor for its width and its painting.
class NumberArea final : public QWidget {
 public:
  explicit NumberArea(TScriptEditor* editor) : QWidget(editor), Editor_(editor) {}
  QSize sizeHint() const override { return {Editor_->NumberAreaWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { Editor_->PaintNumbers(event); }

 private:
  TScriptEditor* Editor_;
};

// A selection with no extent and the FullWidthSelection property shades the block's whole line
// width, not just its text.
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
  // A new line count may change the number of digits; UpdateMargin does nothing unless it does.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateMargin(blockCount()); });
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    // A dy of 0 is a repaint without scrolling, so only the matching strip of the margin is
    // redrawn.
    if (dy == 0) return Numbers_->update(0, rect.y(), Numbers_->width(), rect.height());
    Numbers_->scroll(0, dy);
    // The problem window in UpdateMarks is measured from the first visible block, so a scroll must
    // rebuild the marks.
    if (!ProblemLines_.empty()) UpdateMarks();
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    // The looked-for shading lasts only while the caret stays on that line.
    if (ShownLine_ != 0 && CaretLine() != ShownLine_) ShownLine_ = 0;
    UpdateMarks();
  });
  // The key names are sorted so the popup lists them in alphabetical order.
  QStringList keys;
  for (const std::string_view key : KnownKeyNames())
    keys.append(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
  keys.sort();
  Completer_ = new QCompleter(keys, this);
  Completer_->setWidget(this);
  Completer_->setCaseSensitivity(Qt::CaseInsensitive);
  Completer_->setCompletionMode(QCompleter::PopupCompletion);
  // qOverload picks the QString form of activated rather than the QModelIndex form.
  connect(Completer_, qOverload<const QString&>(&QCompleter::activated), this,
          &TScriptEditor::InsertCompletion);
  // The signals fire only on change, so the margin and the marks are set once here. Digits_ starts
  // at 0, so this call always sets the margin.
  UpdateMargin(blockCount());
  UpdateMarks();
}

// The key typed so far on the caret's line; empty once the "=" is typed.
QString TScriptEditor::KeyBeforeCaret() const {
  const QTextCursor cursor = textCursor();
  // Only the text left of the caret counts. With "  colour=red" and the caret after "col", the
  // result is "col".
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  if (before.contains(QLatin1Char('=')) || before.trimmed().startsWith(QLatin1Char('#'))) return {};
  return before.trimmed();
}

void TScriptEditor::CompleteKey() {
  const QString prefix = KeyBeforeCaret();
  Completer_->setCompletionPrefix(prefix);
  // The popup is hidden when nothing matches, or when the one match is exactly what is typed,
  // which means the key is already whole.
  if (Completer_->completionCount() == 0 ||
      (Completer_->completionCount() == 1 && Completer_->currentCompletion() == prefix)) {
    Completer_->popup()->hide();
    return;
  }
  QRect at = cursorRect();
  // The width is widened to the longest name plus a scrollbar so that names are not cut.
  at.setWidth(Completer_->popup()->sizeHintForColumn(0) +
              Completer_->popup()->verticalScrollBar()->sizeHint().width());
  Completer_->complete(at);
}

void TScriptEditor::InsertCompletion(const QString& key) {
  QTextCursor cursor = textCursor();
  const QString prefix = KeyBeforeCaret();
  // Selects the typed prefix leftwards by its length and replaces it with the key and "=", so the
  // caret ends after "=" and KeyBeforeCaret turns empty.
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(prefix.size()));
  cursor.insertText(key + QLatin1Char('='));
  setTextCursor(cursor);
}

void TScriptEditor::keyPressEvent(QKeyEvent* event) {
  // Taken before the key is handled, so it tells whether a popup was open before this key.
  const bool popup = Completer_->popup()->isVisible();
  if (popup && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab)) {
    event->ignore();  // the completer takes them
    return;
  }
  // Ctrl+Space opens completion and inserts no space.
  if (event->key() == Qt::Key_Space && event->modifiers().testFlag(Qt::ControlModifier)) {
    CompleteKey();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
  const QString typed = event->text();
  // Only letters and "." continue a key. After typing "co" the prefix has 2 characters and the
  // popup opens; any other key closes an open popup.
  const bool keyChar = !typed.isEmpty() && (typed[0].isLetter() || typed[0] == QLatin1Char('.'));
  if (keyChar && KeyBeforeCaret().size() >= 2) CompleteKey();
  else if (popup) Completer_->popup()->hide();
}

void TScriptEditor::paintEvent(QPaintEvent* event) {
  // Swatches are drawn after the text so that they lie on top of it.
  QPlainTextEdit::paintEvent(event);
  PaintSwatches();
}

// A small square of each colour a line names, after the line's text; only
// the lines in sight are looked at.
void TScriptEditor::PaintSwatches() {
  QPainter painter(viewport());
  const QFontMetrics metrics = fontMetrics();
  // The square side is the font height less 6, but at least 6; a height of 16 gives 10.
  const int side = std::max(6, metrics.height() - 6);
  QTextBlock block = firstVisibleBlock();
  const QPointF offset = contentOffset();
  while (block.isValid()) {
    const QRectF box = blockBoundingGeometry(block).translated(offset);
    // Blocks are in order, so the first block whose top is below the viewport ends the loop.
    if (box.top() > viewport()->height()) break;
    const QString text = block.text();
    const int equals = static_cast<int>(text.indexOf(QLatin1Char('=')));
    // Swatches start 12 pixels past the end of the line's text and are spaced side plus 4 apart.
    int x = static_cast<int>(offset.x()) + metrics.horizontalAdvance(text) + 12;
    // Only the value after the first "=" is scanned, and lines of 2000 characters or more are
    // skipped. Starting at equals + 1 keeps i - 1 a valid index.
    for (int i = equals + 1; equals >= 0 && i < text.size() && text.size() < 2000; ++i) {
      const QChar before = text[i - 1];
      // A colour must start a word: in "bred", "red" gets no swatch.
      if (before.isLetterOrNumber()) continue;
      int length = 0;
      const QColor colour = ColourAt(text, i, &length);
      if (!colour.isValid()) continue;
      painter.setPen(Qt::black);
      painter.setBrush(colour);
      painter.drawRect(x, static_cast<int>(box.top()) + 3, side, side);
      x += side + 4;
      // Jumps past the matched notation; the loop's ++i supplies the last step.
      i += length - 1;
    }
    block = block.next();
  }
}

int TScriptEditor::NumberAreaWidth() const {
  // 8 pixels of padding plus one digit width per digit, with room for at least 3 digits. From 99
  // lines to 100 the width stays the same.
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, Digits_);
}

void TScriptEditor::UpdateMargin(int lines) {
  // The digit count of the line count: 1234 lines give 4.
  const int digits = static_cast<int>(QString::number(lines).size());
  if (digits == Digits_) return;
  Digits_ = digits;
  // The viewport margin leaves room for the NumberArea that resizeEvent places there.
  setViewportMargins(NumberAreaWidth(), 0, 0, 0);
}

// The margin is made wide enough first: a change of the text's width after
// the document is shown would visit every line of it once more.
void TScriptEditor::ReplaceDocument(QTextDocument* document) {
  QTextDocument* shown = this->document();
  // Checked before the new document takes over, since the deletion comes after setDocument.
  const bool own = shown->parent() == this;  // Qt frees the first document itself
  // Parenting the new document to the editor ties its lifetime to the editor's.
  document->setParent(this);
  UpdateMargin(document->blockCount());
  setDocument(document);
  moveCursor(QTextCursor::Start);
  // Deleted only after setDocument, so the editor never shows a freed document.
  if (own) delete shown;
}

void TScriptEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect inside = contentsRect();
  // The margin covers the left strip of the contents rectangle, as wide as NumberAreaWidth and as
  // tall as the editor.
  Numbers_->setGeometry(inside.left(), inside.top(), NumberAreaWidth(), inside.height());
}

// Only the blocks in sight are visited, so a script of any length paints
// as fast as a short one.
void TScriptEditor::PaintNumbers(QPaintEvent* event) {
  QPainter painter(Numbers_);
  painter.fillRect(event->rect(), MarginColour);
  QTextBlock block = firstVisibleBlock();
  // Screen top of the first visible block; each later block starts where the one before it ended
  // (top = bottom).
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int height = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    // Hidden blocks and blocks above the damaged rectangle are skipped but still advance top.
    if (block.isVisible() && bottom >= event->rect().top()) {
      const int line = block.blockNumber() + 1;
      // Relies on ProblemLines_ being sorted.
      const bool problem = std::binary_search(ProblemLines_.begin(), ProblemLines_.end(), line);
      painter.setPen(problem ? ProblemColour : NumberColour);
      QFont font = painter.font();
      font.setBold(problem);
      painter.setFont(font);
      // Numbers are right-aligned 4 pixels short of the margin's right edge.
      painter.drawText(0, top, Numbers_->width() - 4, height, Qt::AlignRight, QString::number(line));
    }
    block = block.next();
    top = bottom;
  }
}

void TScriptEditor::SetProblemLines(std::vector<int> lines) {
  // Sorting and removing duplicates keep the order that binary_search and lower_bound need; {5, 2,
  // 5} becomes {2, 5}.
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  ProblemLines_ = std::move(lines);
  UpdateMarks();
  // The margin is repainted so that problem numbers change colour.
  Numbers_->update();
}

int TScriptEditor::CaretLine() const { return textCursor().blockNumber() + 1; }

void TScriptEditor::GoToLine(int line) {
  // Held to 1 .. line count, with 1 for an empty text: 0 becomes 1, and 500 in a 120-line script
  // becomes 120.
  const int held = std::clamp(line, 1, std::max(1, blockCount()));
  QTextCursor cursor(document()->findBlockByNumber(held - 1));
  setTextCursor(cursor);
  centerCursor();
  // Set after setTextCursor: the cursorPositionChanged handler, run during that call, compares the
  // caret against the old ShownLine_ and would otherwise clear it.
  ShownLine_ = held;
  UpdateMarks();
}

// Problem lines get a wavy red underline; the shown line and the caret's
// line a background. Only problems in a window around the caret are marked,
// so that a flood of them costs nothing per key.
void TScriptEditor::UpdateMarks() {
  // setExtraSelections replaces every earlier mark, so caret, shown-line and problem marks are all
  // rebuilt each time.
  QList<QTextEdit::ExtraSelection> marks;
  marks.append(LineSelection(textCursor().block(), CaretLineColour));
  if (ShownLine_ != 0)
    marks.append(LineSelection(document()->findBlockByNumber(ShownLine_ - 1), ShownLineColour));
  // The window starts 200 lines above the first visible line. With block 500 first in view, first
  // is 301, and at most 400 problems from there on are marked.
  const int first = firstVisibleBlock().blockNumber() + 1 - 200;
  auto it = std::lower_bound(ProblemLines_.begin(), ProblemLines_.end(), first);
  for (int n = 0; it != ProblemLines_.end() && n < 400; ++it, ++n) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(document()->findBlockByNumber(*it - 1));
    // The mark selects from the block's start to its end, so the underline runs under the whole
    // line of text.
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.format.setUnderlineColor(ProblemColour);
    marks.append(mark);
  }
  setExtraSelections(marks);
}

}  // namespace orbisk
