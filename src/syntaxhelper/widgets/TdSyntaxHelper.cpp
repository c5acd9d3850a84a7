/*
 * Builds the syntax helper window: a header-less tree filled from SyntaxTreeEntries above a
 * fixed-height panel, stacked without margins or spacing. Double-clicks on the tree's viewport are
 * caught by the event filter and mapped to the item under the pointer. InsertionFor turns that
 * item's text into a template, which goes at the start of the caret's line, or of the first line,
 * in the editor.
 */
#include "syntaxhelper/widgets/TdSyntaxHelper.h"

#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "syntaxhelper/SyntaxTree.h"

namespace orbisk {

TdSyntaxHelper::TdSyntaxHelper(QWidget* parent, QPlainTextEdit* editor)
    : QWidget(parent, Qt::Window), Parentobject(editor) {
  setObjectName("dSyntaxHelper");
  setWindowTitle("dSyntaxHelper");
  resize(445, 598);
  Tree1 = new QTreeWidget(this);
  Tree1->setObjectName("Tree1");
  Tree1->setHeaderHidden(true);
  Tree1->setIndentation(19);
  Tree1->setAccessibleName("Script keywords");
  // Qt delivers a tree's mouse events to its viewport, so the filter is installed there rather
  // than on the tree itself.
  Tree1->viewport()->installEventFilter(this);
  auto* panel1 = new QFrame(this);
  panel1->setObjectName("Panel1");
  panel1->setFixedHeight(41);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Tree1);
  layout->addWidget(panel1);
  FillTree();
}

void TdSyntaxHelper::FillTree() {
  // The entries come in display order; a level one deeper is a child of the
  // last entry above it.
  std::vector<QTreeWidgetItem*> last;
  for (const SyntaxEntry& entry : SyntaxTreeEntries()) {
    QString text = QString::fromUtf8(entry.Text.data(), static_cast<qsizetype>(entry.Text.size()));
    auto level = static_cast<std::size_t>(entry.Level);
    auto* item = level == 0 ? new QTreeWidgetItem(Tree1, QStringList{text})
                            : new QTreeWidgetItem(last[level - 1], QStringList{text});
    // Shrinking drops deeper parents. For levels 0, 1, 2, 1, 2, the second level-1 entry cuts last
    // to two items, so the last level-2 entry becomes its child and not a child of the earlier
    // branch.
    last.resize(level + 1);
    last[level] = item;
  }
}

bool TdSyntaxHelper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Tree1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    Tree1DblClick(static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  // The event is still passed on, so the tree keeps its own double-click handling.
  return QWidget::eventFilter(watched, event);
}

void TdSyntaxHelper::Tree1DblClick(QPoint at) {
  QTreeWidgetItem* item = Tree1->itemAt(at);
  if (item != nullptr) InsertEntry(item->text(0));
}

void TdSyntaxHelper::InsertEntry(const QString& entry) {
  std::optional<SyntaxInsertion> insertion = InsertionFor(entry.toStdString());
  if (!insertion || Parentobject == nullptr) return;
  QTextCursor cursor = Parentobject->textCursor();
  int line = insertion->AtTop ? 0 : cursor.blockNumber();
  // findBlockByNumber gives the line, and its position is that line's first character.
  cursor.setPosition(Parentobject->document()->findBlockByNumber(line).position());
  // The text and one line break of its own go before the line; the caret
  // ends after them, at the start of that line.
  cursor.insertText(QString::fromStdString(insertion->Text) + "\n");
  Parentobject->setTextCursor(cursor);
}

}  // namespace orbisk
