#pragma once
// The syntax helper tool window: a tree of script keywords whose templates a
// double-click inserts into the script editor.
#include <QWidget>

class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace orbisk {

class TdSyntaxHelper : public QWidget {
  Q_OBJECT
 public:
  // `parent` owns the window; `editor` is the script editor the entries go
  // into (may be null: then double-clicks insert nothing).
  TdSyntaxHelper(QWidget* parent, QPlainTextEdit* editor);

  QPlainTextEdit* Parentobject = nullptr;

  // Inserts what the entry stands for, as a double-click on it does.
  void InsertEntry(const QString& entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillTree();
  void Tree1DblClick(QPoint at);

  QTreeWidget* Tree1 = nullptr;
};

}  // namespace orbisk
