/*
 * Builds the help window: a find row over a text browser that shows the page from the program's
 * resources. Each change to the find text goes to FindTyped, which moves the caret to the top,
 * marks every match and jumps to the first one. Enter and Shift+Enter, caught by the event filter
 * on the field, step through matches with FindNext from the current one. The button instead opens
 * the file from HelpPagePath in the desktop's browser.
 */
#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/FindBar.h"
#include "app/HelpPage.h"

namespace orbisk {

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_Help"));
  setWindowTitle(QStringLiteral("Orbisk – Help"));
  resize(900, 760);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  Find_ = new QLineEdit(this);
  Find_->setObjectName(QStringLiteral("Edit_HelpFind"));
  Find_->setPlaceholderText(QStringLiteral("Find (Enter: next, Shift+Enter: back)"));
  Find_->setAccessibleName(QStringLiteral("Find"));
  Find_->setClearButtonEnabled(true);
  // The filter sees Return, Enter and Escape before the line edit does.
  Find_->installEventFilter(this);
  Result_ = new QLabel(this);
  auto* external = new QPushButton(QStringLiteral("Open in browser"), this);
  external->setObjectName(QStringLiteral("BB_HelpBrowser"));
  external->setAutoDefault(false);
  row->addWidget(new QLabel(QStringLiteral("Find:"), this));
  row->addWidget(Find_, 1);
  row->addWidget(Result_);
  row->addWidget(external);
  column->addLayout(row);
  Browser_ = new QTextBrowser(this);
  Browser_->setObjectName(QStringLiteral("Help_Browser"));
  Browser_->setSource(QUrl(QStringLiteral("qrc:/orbisk/help/orbisk-help.html")));
  column->addWidget(Browser_, 1);
  connect(Find_, &QLineEdit::textChanged, this, &THelpWindow::FindTyped);
  // When no path can be had, nothing opens.
  connect(external, &QPushButton::clicked, this, [] {
    const QString page = HelpPagePath();
    if (!page.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(page));
  });
  // The platform's Find key brings focus back to the field from anywhere in the window.
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    Find_->setFocus();
    Find_->selectAll();
  });
  Find_->setFocus();
}

// Each keystroke searches again from the top, so that the first match of
// the longer text is found, not the next one after the shorter text's.
void THelpWindow::FindTyped() {
  QTextCursor top(Browser_->document());
  Browser_->setTextCursor(top);
  // Matches are counted before FindNext, because FindNext shows Matches_ in its result text.
  MarkMatches();
  if (!Find_->text().isEmpty()) FindNext();
  else Result_->clear();
}

bool THelpWindow::FindNext(bool backwards) {
  const QTextCursor found =
      FindWrapping(Browser_->document(), Find_->text(), Browser_->textCursor(), backwards);
  Result_->setText(found.isNull() ? QStringLiteral("not found")
                                  : QStringLiteral("%1 found").arg(Matches_));
  if (found.isNull()) return false;
  Browser_->setTextCursor(found);
  // The match in the middle of the view, with what surrounds it.
  QScrollBar* bar = Browser_->verticalScrollBar();
  // This scrolls by the distance between the caret's centre and the middle of the view. Example: a
  // caret at y 600 in a 400-pixel view moves the bar 600 − 200 = 400 further. Near the top, the
  // slider stops at 0.
  bar->setValue(bar->value() + Browser_->cursorRect().center().y() -
                Browser_->viewport()->height() / 2);
  return true;
}

void THelpWindow::MarkMatches() {
  QList<QTextEdit::ExtraSelection> marks;
  const QString text = Find_->text();
  QTextDocument* document = Browser_->document();
  if (!text.isEmpty()) {
    // Each search starts after the previous match, so matches never overlap: "aa" in "aaa" counts
    // once.
    for (QTextCursor at = document->find(text, 0); !at.isNull(); at = document->find(text, at)) {
      QTextEdit::ExtraSelection mark;
      mark.cursor = at;
      mark.format.setBackground(QColor(255, 230, 120));
      marks.push_back(mark);
    }
  }
  Matches_ = static_cast<int>(marks.size());
  Browser_->setExtraSelections(marks);
}

// Returning true keeps the key from the line edit. Clearing the field on Escape fires textChanged,
// which also clears the marks and the result label.
bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Find_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      FindNext((key->modifiers() & Qt::ShiftModifier) != 0);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      Find_->clear();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisk
