// The help window: the built-in page, find as you type, next and previous
// match, and one window however often Help is chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include "FakeDialogs.h"
#include "app/HelpWindow.h"
#include "app/OV_Main.h"

namespace orbisk {
namespace {

// The start of the browser's selection, where the last find placed the caret.
int CaretAt(const THelpWindow& help) { return help.Browser()->textCursor().selectionStart(); }

TEST(HelpWindow, TypingFindsTheFirstMatchAndEnterWalksThroughThem) {
  THelpWindow help;
  help.show();
  // The search texts below rely on the built-in page naming graph.bandnum.
  ASSERT_TRUE(help.Browser()->toPlainText().contains("graph.bandnum"));
  QTest::keyClicks(help.FindEdit(), "graph.bandnu");
  const QTextCursor first = help.Browser()->textCursor();
  // Each typed key searches again, and the whole typed text is selected at its first match.
  EXPECT_EQ(first.selectedText(), "graph.bandnu");
  // At least three matches are needed so that next, previous and the wrap to the last each land on
  // a different place.
  EXPECT_GT(help.MatchCount(), 2);
  // Every match is highlighted as one extra selection.
  EXPECT_EQ(help.Browser()->extraSelections().size(), help.MatchCount());

  // Return steps forward to the next match; Shift+Return steps back.
  QTest::keyClick(help.FindEdit(), Qt::Key_Return);
  const int second = CaretAt(help);
  EXPECT_GT(second, first.selectionStart());
  QTest::keyClick(help.FindEdit(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(CaretAt(help), first.selectionStart());
  QTest::keyClick(help.FindEdit(), Qt::Key_Return, Qt::ShiftModifier);  // wraps to the last
  EXPECT_GT(CaretAt(help), second);

  // A longer text searches again from the top.
  QTest::keyClicks(help.FindEdit(), "m");
  EXPECT_EQ(help.Browser()->textCursor().selectedText(), "graph.bandnum");
  EXPECT_EQ(CaretAt(help), first.selectionStart());

  help.FindEdit()->setText("no such words here");
  // With no match FindNext returns false, the count drops to 0 and the highlights are cleared.
  EXPECT_FALSE(help.FindNext());
  EXPECT_EQ(help.MatchCount(), 0);
  EXPECT_TRUE(help.Browser()->extraSelections().isEmpty());
}

TEST(HelpWindow, HelpMenuOpensOneWindow) {
  FakeDialogs dialogs;
  TForm_Orbisk window(&dialogs);
  window.show();
  QAction* item = nullptr;
  for (QAction* menu : window.menuBar()->actions())
    if (menu->text() == "&Help") item = menu->menu()->actions().value(0);
  ASSERT_NE(item, nullptr);
  item->trigger();
  // Triggered twice: the second press must reuse the first window, so exactly one child window is
  // found.
  item->trigger();
  const QList<THelpWindow*> windows = window.findChildren<THelpWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows[0]->isVisible());
  EXPECT_TRUE(dialogs.Errors.empty());
}

}  // namespace
}  // namespace orbisk
