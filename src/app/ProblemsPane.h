#pragma once
// The "Problems" page beside Info / Log: one row per problem of the last
// Update, its place and its message; a double-click asks for its line.
#include <QTreeWidget>

namespace orbisk {

class ProblemList;

class TProblemsPane final : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TProblemsPane(QWidget* parent = nullptr);

  // Shows the problems; `scriptName` names the script's own lines.
  void ShowProblems(const ProblemList& problems, const QString& scriptName);

 signals:
  // The line of the script (an included line: its "inc" line) to show.
  void LineChosen(int line);
};

// "Problems (N)", the page's tab title.
QString ProblemsTitle(qint64 count);

}  // namespace orbisk
