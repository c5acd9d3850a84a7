/*
 * Drives TdSyntaxHelper over a QPlainTextEdit with simulated mouse double-clicks. It checks the
 * window's size and tree shape, and checks that double-clicking an entry inserts its text,
 * followed by a line break, before the caret's line and leaves the caret at the start of the line
 * that was under it. Headings, the empty entry and clicks below the tree leave the script
 * unchanged, and the demonstration is put above everything.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include "syntaxhelper/widgets/TdSyntaxHelper.h"

namespace orbisk {
namespace {

// A helper over an editor holding `script` with the caret at the start of `line`.
struct Fixture {
  // Main is declared first so that it is built before the widgets it parents, and its destructor
  // deletes the editor and the helper.
  QWidget Main;
  QPlainTextEdit* Editor = new QPlainTextEdit(&Main);
  TdSyntaxHelper* Helper = new TdSyntaxHelper(&Main, Editor);
  // The tree is found by its object name, after Helper has been constructed, because members are
  // initialised in the order they are declared.
  QTreeWidget* Tree = Helper->findChild<QTreeWidget*>("Tree1");

  Fixture(const QString& script, int line) {
    Editor->setPlainText(script);
    QTextCursor cursor(Editor->document()->findBlockByNumber(line));
    Editor->setTextCursor(cursor);
    // Expanding the tree gives nested entries a visible rectangle to click on, and showing the
    // helper gives them real geometry.
    Tree->expandAll();
    Helper->show();
  }

  // Double-clicks the entry with this text (the first one when several match).
  void DoubleClick(const QString& entry) {
    QTreeWidgetItem* item = nullptr;
    // Stops at the first item whose text matches.
    for (QTreeWidgetItemIterator it(Tree); *it != nullptr && item == nullptr; ++it) {
      if ((*it)->text(0) == entry) item = *it;
    }
    ASSERT_NE(item, nullptr) << entry.toStdString();
    // Scrolling first keeps the item's rectangle inside the viewport, where the click is
    // delivered.
    Tree->scrollToItem(item);
    QPoint at = Tree->visualItemRect(item).center();
    QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, at);
  }
};

TEST(TdSyntaxHelper, WindowAndTree) {
  Fixture f("", 0);
  EXPECT_EQ(f.Helper->windowTitle(), "dSyntaxHelper");
  EXPECT_EQ(f.Helper->size(), QSize(445, 598));
  EXPECT_EQ(f.Tree->indentation(), 19);
  // Seven top-level entries: graph, band, segment, feature, colors, axes and texts, and the empty
  // entry.
  EXPECT_EQ(f.Tree->topLevelItemCount(), 7);
  EXPECT_EQ(f.Tree->topLevelItem(4)->text(0), "colors:");
  EXPECT_EQ(f.Tree->topLevelItem(4)->childCount(), 2);
  EXPECT_EQ(f.Tree->topLevelItem(5)->text(0), "axes and texts:");
  EXPECT_EQ(f.Tree->topLevelItem(5)->childCount(), 5);
  QTreeWidgetItem* feature = f.Tree->topLevelItem(3);
  EXPECT_EQ(feature->text(0), "feature:");
  ASSERT_EQ(feature->childCount(), 5);
  EXPECT_EQ(feature->child(1)->text(0), "xyseries");
  EXPECT_EQ(feature->child(1)->childCount(), 23);
  EXPECT_EQ(feature->child(2)->childCount(), 12);
  EXPECT_EQ(feature->child(3)->text(0), "legend");
  EXPECT_EQ(feature->child(3)->childCount(), 6);
  EXPECT_EQ(f.Helper->findChild<QWidget*>("Panel1")->height(), 41);
}

TEST(TdSyntaxHelper, DoubleClickInsertsBeforeTheCaretLine) {
  const struct {
    const char* Entry;
    const char* Script;
    int CaretLine;
    const char* Expected;
    int CaretAfter;  // line of the caret afterwards
  } cases[] = {
      {"graph:", "a\nb\n", 1, "a\nb\n", 1},
      {"feature:", "a\nb\n", 1, "a\nb\n", 1},
      {"marker.size=5", "l0\nl1\nl2\nl3\nl4", 3, "l0\nl1\nl2\nmarker.size=5\nl3\nl4", 4},
      {"radius", "", 0, "feature=type:radius;x,y1,y2\n\n//\n\n", 4},
      {"barseries", "x\n", 1, "x\nfeature=type:barseries\n\n//\n\n", 5},
      {"band", "a", 0, "band\na", 1},
      {"-", "a", 0, "-\na", 1},
      {"brush.color=rgba(0,0,255,128)", "a", 0, "brush.color=rgba(0,0,255,128)\na", 1},
  };
  for (const auto& c : cases) {
    Fixture f(c.Script, c.CaretLine);
    f.DoubleClick(c.Entry);
    EXPECT_EQ(f.Editor->toPlainText(), c.Expected) << c.Entry;
    QTextCursor caret = f.Editor->textCursor();
    EXPECT_EQ(caret.blockNumber(), c.CaretAfter) << c.Entry;
    EXPECT_TRUE(caret.atBlockStart()) << c.Entry;
  }
}

TEST(TdSyntaxHelper, DemonstrationGoesToTheTop) {
  Fixture f("qx-orbisk\nold line\n", 1);
  f.DoubleClick("Demo: xyseries graph");
  QStringList lines = f.Editor->toPlainText().split('\n');
  // The demonstration's 34 newlines, plus the line break added after it, come before the old
  // script's three lines ("qx-orbisk", "old line", and the empty piece after it).
  ASSERT_EQ(lines.size(), 34 + 1 + 3);
  EXPECT_EQ(lines[0], "QX-Orbisk_v1.00a");
  EXPECT_EQ(lines[22], "features=Type:xyseries;");
  EXPECT_EQ(lines[32], "exit");
  EXPECT_EQ(lines[33], "");
  EXPECT_EQ(lines[34], "");
  EXPECT_EQ(lines[35], "qx-orbisk");
  EXPECT_EQ(lines[36], "old line");
}

TEST(TdSyntaxHelper, DoubleClickOnEmptyEntryOrBelowTheTree) {
  Fixture f("a\n", 0);
  // Collapsing the tree makes the empty seventh entry the last visible item, so a point 60 pixels
  // below it hits no item.
  f.Tree->collapseAll();
  QRect last = f.Tree->visualItemRect(f.Tree->topLevelItem(6));
  ASSERT_TRUE(f.Tree->topLevelItem(6)->text(0).isEmpty());
  QTest::mouseDClick(f.Tree->viewport(), Qt::LeftButton, {}, last.center());
  QTest::mouseDClick(f.Tree->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 60));
  // Neither double-click changes the script.
  EXPECT_EQ(f.Editor->toPlainText(), "a\n");
}

}  // namespace
}  // namespace orbisk
