/*
 * Builds the find bar's row of widgets and carries out its commands on the editor's document. Open
 * sets the mode, which decides which widgets show and what Enter does. The Next button and Return
 * in the find field both go through Enter, to either GoToLine or FindNext. FindNext and ReplaceOne
 * move the editor's own cursor, so each search starts where the last match left the caret.
 * ReplaceAll works through a cursor of its own inside one edit block. FindWrapping is also used by
 * the help window's search.
 */
#include "app/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

#include "app/ScriptEditor.h"

namespace orbisk {
namespace {

// Auto-default is off, so the button never becomes a default button that Return would click as
// well as the field's own returnPressed command.
QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// An empty text gives a null cursor without searching. Example: with the caret at 500 and the only
// match at 20, the forward search fails, and the second search from position 0 returns the match
// at 20.
QTextCursor FindWrapping(QTextDocument* document, const QString& text, const QTextCursor& from,
                         bool backwards) {
  if (text.isEmpty()) return {};
  const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward
                                                   : QTextDocument::FindFlags();
  // When `from` holds a selection, such as the previous match, the search starts past it, so Next
  // does not find the same match again.
  QTextCursor found = document->find(text, from, flags);
  if (found.isNull()) {  // once more from the other end
    QTextCursor start(document);
    if (backwards) start.movePosition(QTextCursor::End);
    found = document->find(text, start, flags);
  }
  return found;
}

TFindBar::TFindBar(TScriptEditor* editor, QWidget* parent) : QWidget(parent), Editor_(editor) {
  setObjectName(QStringLiteral("Bar_Find"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  Label_ = new QLabel(this);
  Find_ = new QLineEdit(this);
  Find_->setObjectName(QStringLiteral("Edit_Find"));
  Find_->setAccessibleName(QStringLiteral("Find"));
  Replace_ = new QLineEdit(this);
  Replace_->setObjectName(QStringLiteral("Edit_Replace"));
  Replace_->setAccessibleName(QStringLiteral("Replace with"));
  Replace_->setPlaceholderText(QStringLiteral("replace with"));
  Next_ = Button(QStringLiteral("Next"), "BB_FindNext", this);
  ReplaceOne_ = Button(QStringLiteral("Replace"), "BB_Replace", this);
  ReplaceAll_ = Button(QStringLiteral("All"), "BB_ReplaceAll", this);
  ReplaceAll_->setToolTip(QStringLiteral("Replace all"));
  auto* close = Button(QStringLiteral("x"), "BB_FindClose", this);
  close->setToolTip(QStringLiteral("Close   (Esc)"));
  Result_ = new QLabel(this);
  for (QWidget* w : std::initializer_list<QWidget*>{Label_, Find_, Replace_, Next_, ReplaceOne_,
                                                    ReplaceAll_, Result_, close})
    row->addWidget(w);
  // Enter, not FindNext, so that in go-to-line mode this button works as Go.
  connect(Next_, &QPushButton::clicked, this, [this] { Enter(); });
  connect(ReplaceOne_, &QPushButton::clicked, this, &TFindBar::ReplaceOne);
  connect(ReplaceAll_, &QPushButton::clicked, this, &TFindBar::ReplaceAll);
  connect(close, &QPushButton::clicked, this, [this] {
    hide();
    Editor_->setFocus();
  });
  connect(Find_, &QLineEdit::returnPressed, this, &TFindBar::Enter);
  connect(Replace_, &QLineEdit::returnPressed, this, &TFindBar::ReplaceOne);
  // The bar starts hidden; Open shows it.
  hide();
}

void TFindBar::Open(Mode mode) {
  Mode_ = mode;
  const bool lines = mode == Mode::GoToLine;
  Label_->setText(lines ? QStringLiteral("Line:") : QStringLiteral("Find:"));
  Replace_->setVisible(mode == Mode::Replace);
  ReplaceOne_->setVisible(mode == Mode::Replace);
  ReplaceAll_->setVisible(mode == Mode::Replace);
  Next_->setText(lines ? QStringLiteral("Go") : QStringLiteral("Next"));
  Result_->clear();
  // An empty selection leaves the previous find text in place. Selecting the field's text below
  // lets the user replace it by typing.
  if (lines) Find_->setText(QString::number(Editor_->CaretLine()));
  else if (Editor_->textCursor().hasSelection()) Find_->setText(Editor_->textCursor().selectedText());
  show();
  Find_->setFocus();
  Find_->selectAll();
}

void TFindBar::Enter() {
  if (Mode_ == Mode::GoToLine) GoToLine();
  else FindNext();
}

bool TFindBar::FindNext(bool backwards) {
  const QString text = Find_->text();
  if (text.isEmpty()) return false;
  const QTextCursor found = FindWrapping(Editor_->document(), text, Editor_->textCursor(), backwards);
  Result_->setText(found.isNull() ? QStringLiteral("not found") : QString());
  if (found.isNull()) return false;
  Editor_->setTextCursor(found);
  return true;
}

// The text is replaced only when the selection equals the find text exactly, as the last FindNext
// left it. Otherwise the first press only finds. Both paths end on the next match, so repeated
// presses walk through the document.
bool TFindBar::ReplaceOne() {
  QTextCursor cursor = Editor_->textCursor();
  if (cursor.hasSelection() && cursor.selectedText() == Find_->text()) {
    cursor.insertText(Replace_->text());
    Editor_->setTextCursor(cursor);
  }
  return FindNext();
}

int TFindBar::ReplaceAll() {
  const QString text = Find_->text();
  if (text.isEmpty()) return 0;
  QTextDocument* document = Editor_->document();
  QTextCursor edit(document);
  edit.beginEditBlock();
  int count = 0;
  // Each search starts from the cursor just replaced, which now sits after the inserted text. A
  // replacement that contains the find text is therefore not found again: "a" to "aa" doubles each
  // "a" once and does not loop.
  for (QTextCursor found = document->find(text, 0); !found.isNull();
       found = document->find(text, found)) {
    found.insertText(Replace_->text());
    ++count;
  }
  edit.endEditBlock();
  Result_->setText(QStringLiteral("%1 replaced").arg(count));
  return count;
}

bool TFindBar::GoToLine() {
  bool ok = false;
  // Surrounding spaces are allowed. A non-number leaves the bar open and does nothing. The
  // number's range is left to the editor's GoToLine.
  const int line = Find_->text().trimmed().toInt(&ok);
  if (!ok) return false;
  Editor_->GoToLine(line);
  hide();
  Editor_->setFocus();
  return true;
}

// Escape does what the close button does. Other keys go to QWidget.
void TFindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    Editor_->setFocus();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orbisk
