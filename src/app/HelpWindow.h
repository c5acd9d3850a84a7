#pragma once
// The help page in a window of its own, with a find field: typing jumps to
// the first match and marks all of them, Enter goes to the next one and
// Shift+Enter to the one before.
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace orbisk {

class THelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // The next (or previous) match of the find text after the current one,
  // wrapping at the end; false when there is none.
  bool FindNext(bool backwards = false);
  // How many times the find text occurs on the page.
  int MatchCount() const { return Matches_; }

  QTextBrowser* Browser() const { return Browser_; }
  QLineEdit* FindEdit() const { return Find_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindTyped();
  void MarkMatches();

  QTextBrowser* Browser_ = nullptr;
  QLineEdit* Find_ = nullptr;
  QLabel* Result_ = nullptr;
  int Matches_ = 0;
};

}  // namespace orbisk
