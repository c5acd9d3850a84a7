#pragma once
// The editor's find bar: find (Ctrl+F), find and replace (Ctrl+H) and go
// to line (Ctrl+L), shown under the editor; Escape hides it.
#include <QTextCursor>
#include <QWidget>

class QLabel;
class QTextDocument;
class QLineEdit;
class QPushButton;

namespace orbisk {

class TScriptEditor;

// The next (or previous) occurrence of `text` after (or before) `from`, once
// more from the other end when there is none; null when the text is absent.
QTextCursor FindWrapping(QTextDocument* document, const QString& text, const QTextCursor& from,
                         bool backwards);

class TFindBar final : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { Find, Replace, GoToLine };

  TFindBar(TScriptEditor* editor, QWidget* parent = nullptr);

  void Open(Mode mode);
  Mode CurrentMode() const { return Mode_; }

  // The next (or previous) occurrence of the find text, from the caret on,
  // wrapping at the end; false when there is none.
  bool FindNext(bool backwards = false);
  // Replaces the selected occurrence and finds the next one.
  bool ReplaceOne();
  // Every occurrence, in one undo step; returns how many.
  int ReplaceAll();
  bool GoToLine();

  QLineEdit* FindEdit() const { return Find_; }
  QLineEdit* ReplaceEdit() const { return Replace_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Enter();

  TScriptEditor* Editor_;
  Mode Mode_ = Mode::Find;
  QLabel* Label_ = nullptr;
  QLineEdit* Find_ = nullptr;
  QLineEdit* Replace_ = nullptr;
  QPushButton* Next_ = nullptr;
  QPushButton* ReplaceOne_ = nullptr;
  QPushButton* ReplaceAll_ = nullptr;
  QLabel* Result_ = nullptr;
};

}  // namespace orbisk
