/*
 * TProblemsPane shows a ProblemList as one row per problem, with the place in the first column and
 * the message in the second. Each row keeps in column 0's user data the script line that InScript
 * maps its place to. A double-click emits LineChosen with that line when it is above 0.
 * ShowProblems clears all rows on each call and then adds every row at once.
 */
#include "app/ProblemsPane.h"

#include <QHeaderView>

#include "model/Problems.h"

namespace orbisk {

TProblemsPane::TProblemsPane(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("List_Problems"));
  setAccessibleName(QStringLiteral("Problems"));
  setRootIsDecorated(false);
  setUniformRowHeights(true);  // rows of one height lay out in constant time
  setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Problem")});
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    const int line = item->data(0, Qt::UserRole).toInt();
    // The summary row of dropped problems has no user data, so toInt gives 0 and a double-click on
    // it does nothing.
    if (line > 0) emit LineChosen(line);
  });
}

void TProblemsPane::ShowProblems(const ProblemList& problems, const QString& scriptName) {
  clear();
  QList<QTreeWidgetItem*> rows;
  for (const Problem& problem : problems.Items()) {
    const std::string_view file = problems.TextName(problem.Where.Text);
    // The place reads "name:12" for a named included text, and just "12" for the script itself or
    // a text without a name.
    const QString place = (problem.Where.Text == 0 || file.empty()
                               ? QString()
                               : QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())) +
                                     QLatin1Char(':')) +
                          QString::number(problem.Where.Line);
    auto* row = new QTreeWidgetItem({place, QString::fromStdString(problem.Message)});
    row->setData(0, Qt::UserRole, problems.InScript(problem.Where).Line);
    // The tooltip holds the whole formatted problem, with the script name for lines of the script
    // itself.
    row->setToolTip(1, QString::fromStdString(FormatProblem(problems, problem, scriptName.toStdString())));
    rows.append(row);
  }
  // One more row, with no line, counts the problems the list did not keep.
  if (problems.Dropped() > 0)
    rows.append(new QTreeWidgetItem(
        {QString(), QStringLiteral("%1 more problems not listed").arg(problems.Dropped())}));
  addTopLevelItems(rows);
}

QString ProblemsTitle(qint64 count) { return QStringLiteral("Problems (%1)").arg(count); }

}  // namespace orbisk
