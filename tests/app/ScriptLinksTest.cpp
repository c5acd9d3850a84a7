// The script and the picture lead to each other: problems listed with their
// lines, a double-click on one puts the caret there.
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "FakeDialogs.h"
#include "app/OV_Main.h"
#include "app/PlotView.h"
#include "app/ProblemsPane.h"
#include "app/ScriptEditor.h"

namespace orbisk {
namespace {

// Each test gets a fresh main window that holds the address of Dialogs. Dialogs is declared first,
// so it is built before the window and destroyed after it.
class ScriptLinks : public testing::Test {
 protected:
  ScriptLinks() : Window(std::make_unique<TForm_Orbisk>(&Dialogs)) {
    // The window is shown and activated so that the key and mouse events sent by QTest reach its
    // widgets, and so that item rectangles have real geometry.
    Window->show();
    Window->activateWindow();
  }

  // Setting the text alone is not enough. The problem list, the line markers and the hit map are
  // checked only after Update has run on the new text.
  void UpdateWith(const QString& text) {
    Window->Editor()->setPlainText(text);
    Window->Update();
  }

  FakeDialogs Dialogs;
  std::unique_ptr<TForm_Orbisk> Window;
};

TEST_F(ScriptLinks, ProblemsAreListedAndADoubleClickMovesTheCaret) {
  UpdateWith(QStringLiteral("qx-orbisk\ngraph.bandnum=1\nband=band:1\nsegment=segment:1\n"
                            "pen.color=red\nsegmnet.color=red\nfeature=type:marker;data:10,20px"));
  TProblemsPane* pane = Window->ProblemsPane();
  ASSERT_EQ(pane->topLevelItemCount(), 2);
  EXPECT_EQ(pane->topLevelItem(0)->text(0), QStringLiteral("6"));
  EXPECT_EQ(pane->topLevelItem(0)->text(1),
            QStringLiteral("unknown key \"segmnet.color\": did you mean segment.color?"));
  QTabWidget* pages = Window->Pages();
  // The tab title carries the number of problems and follows the row count.
  EXPECT_EQ(pages->tabText(pages->indexOf(pane)), QStringLiteral("Problems (2)"));
  // The editor marks the same lines as the pane lists, in ascending order.
  EXPECT_EQ(Window->Editor()->ProblemLines(), (std::vector<int>{6, 7}));

  // The Problems page must be current, and events must be processed, before the row's rectangle
  // can be read. A row on a hidden page has no usable geometry.
  pages->setCurrentWidget(pane);
  QTest::qWait(50);
  const QRect row = pane->visualItemRect(pane->topLevelItem(1));
  QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  QTest::mouseDClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_EQ(Window->Editor()->CaretLine(), 7);
  EXPECT_EQ(Window->Editor()->ShownLine(), 7);

  // A clean script clears every row and every marker, and the tab title goes back to a count of 0.
  UpdateWith(QStringLiteral("qx-orbisk\ngraph.bandnum=1"));
  EXPECT_EQ(pane->topLevelItemCount(), 0);
  EXPECT_EQ(pages->tabText(pages->indexOf(pane)), QStringLiteral("Problems (0)"));
  EXPECT_TRUE(Window->Editor()->ProblemLines().empty());
}

}  // namespace
}  // namespace orbisk

namespace orbisk {
namespace {

// One band of one segment filling the picture's ring, a bar series of three
// bars over the whole segment (lines 6 to 9).
const QString Bars = QStringLiteral(
    "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\nsegment=segment:1\n"
    "feature=type:barseries\nydata=5;10;8\nrscale=0,10\n//\n"
    "feature=type:marker;data:0,0");

TEST_F(ScriptLinks, AClickOnABarPutsTheCaretOnItsFeatureLine) {
  UpdateWith(Bars);
  // Update fills the hit map, so a rendered bar must have left at least one entry.
  ASSERT_GT(Window->Hits().Size(), 0u);
  // The middle bar (value 10) covers angles 90 to 180 of the default 0..270
  // layout: (700, 700) lies at 135 degrees, radius 283.
  const auto hit = Window->Hits().At(700, 700);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->Source.Line, 6);
  EXPECT_EQ(hit->Column, 2);
  EXPECT_EQ(hit->Value, 10.0);
  // The caret is moved away first, so that the click's effect can be seen.
  Window->Editor()->GoToLine(1);
  // A click on the picture at the same point must take the caret to the feature's line.
  QTest::mouseClick(Window->View()->Area(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 700));
  EXPECT_EQ(Window->Editor()->CaretLine(), 6);
  EXPECT_EQ(Window->Editor()->ShownLine(), 6);
  // PointerAt feeds the point as if the pointer hovered there. Status panel 1 then describes the
  // bar under it.
  Window->PointerAt(QPoint(700, 700));
  const QString status = Window->StatusPanel(1)->text();
  EXPECT_TRUE(status.contains(QStringLiteral("barseries: row 1, column 2, value 10 (band 1, segment 1) line 6")))
      << status.toStdString();
}

}  // namespace
}  // namespace orbisk

#include <QSignalSpy>

#include "app/LivePreview.h"
#include "app/RecoveryCopy.h"

namespace orbisk {
namespace {

// Typing must not render on each key. One render should come after the delay.
TEST_F(ScriptLinks, LiveUpdateRendersOnceAfterABurstOfTyping) {
  Window->Editor()->setPlainText(QStringLiteral("qx-orbisk\ngraph.bandnum=1\nband=band:1\n"));
  Window->SetLiveUpdate(true);
  QSignalSpy rendered(Window->Live(), &LivePreview::Rendered);
  Window->Editor()->setFocus();
  Window->Editor()->moveCursor(QTextCursor::End);
  QTest::keyClicks(Window->Editor(), QStringLiteral("band.color=red"));
  // keyClicks sends every key at once, so no render may have happened yet.
  EXPECT_EQ(rendered.count(), 0);  // nothing while typing
  // Polls up to five seconds in 20 ms steps until the first render arrives.
  for (int waited = 0; waited < 5000 && rendered.count() == 0; waited += 20) QTest::qWait(20);
  // Waiting two more delays gives a second render time to appear, so a count of 1 shows that the
  // burst was merged.
  QTest::qWait(2 * Window->Live()->DelayMilliseconds());
  EXPECT_EQ(rendered.count(), 1);
  // OR-ing in 0xFF000000 sets full alpha, so only the colour is compared. The point lies 300 below
  // the middle.
  EXPECT_EQ(Window->BM().Image().pixel(500, 800) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_TRUE(Window->StatusPanel(1)->text().startsWith(QStringLiteral("Live update: rendered in")));
  Window->SetLiveUpdate(false);
}

// A copy is stored only while the text is modified, and it is offered to a later window.
TEST_F(ScriptLinks, UnsavedTextIsKeptAndOfferedBackAtTheNextStart) {
  RecoveryCopy* copy = Window->Recovery();
  // Removing any earlier copy keeps this test from depending on what ran before.
  copy->Remove();
  Window->Editor()->setPlainText(QStringLiteral("qx-orbisk\nunsaved work"));
  Window->Editor()->document()->setModified(true);
  copy->Keep();
  ASSERT_TRUE(copy->Stored().has_value());

  // The second window reads the copy the first one stored. Both windows use one stored place, as
  // the final check on copy shows.
  auto next = std::make_unique<TForm_Orbisk>(&Dialogs);  // as after a crash
  // YesNo = true answers yes to the single question, which mentions where the copy comes from. The
  // text is then restored.
  Dialogs.YesNo = true;
  next->OfferRecovery();
  ASSERT_EQ(Dialogs.Questions.size(), 1u);
  EXPECT_TRUE(Dialogs.Questions[0].contains(QStringLiteral("from"))) << Dialogs.Questions[0].toStdString();
  EXPECT_EQ(next->Editor()->toPlainText(), QStringLiteral("qx-orbisk\nunsaved work"));

  Window->Editor()->document()->setModified(false);  // saved
  // Once the text counts as saved, Keep drops the stored copy.
  copy->Keep();
  EXPECT_FALSE(copy->Stored().has_value());
}

// A long text offered back loads aside; the copy is kept meanwhile and
// afterwards, as the text counts as not saved.
TEST_F(ScriptLinks, ALongTextOfferedBackStaysKeptWhileItLoads) {
  // The text is grown just past BackgroundLoadChars, so recovery takes the background loading
  // path.
  QString text = QStringLiteral("qx-orbisk\n");
  while (text.size() <= TForm_Orbisk::BackgroundLoadChars) text += QStringLiteral("# unsaved work\n");
  RecoveryCopy* copy = Window->Recovery();
  Window->Editor()->setPlainText(text);
  Window->Editor()->document()->setModified(true);
  copy->Keep();
  ASSERT_TRUE(copy->Stored().has_value());

  auto next = std::make_unique<TForm_Orbisk>(&Dialogs);
  Dialogs.YesNo = true;
  next->OfferRecovery();
  ASSERT_TRUE(next->LoadingScript());
  // A Keep that fires before the text has arrived must not treat the empty editor as saved and
  // drop the copy.
  next->Recovery()->Keep();  // a tick while the text loads
  EXPECT_TRUE(next->Recovery()->Stored().has_value());
  // After loading finishes, the editor holds the whole text and is marked modified, so Keep still
  // keeps the copy.
  next->WaitForScriptText();
  EXPECT_TRUE(next->Editor()->toPlainText() == text);
  EXPECT_TRUE(next->Editor()->document()->isModified());
  next->Recovery()->Keep();
  EXPECT_TRUE(next->Recovery()->Stored().has_value());
  // Both windows are marked unmodified. Only then does next's Keep clear the shared copy.
  Window->Editor()->document()->setModified(false);
  next->Editor()->document()->setModified(false);
  next->Recovery()->Keep();
  EXPECT_FALSE(copy->Stored().has_value());
}

}  // namespace
}  // namespace orbisk

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

#include "app/FindBar.h"

namespace orbisk {
namespace {

// Ctrl+L opens the bar in go-to-line mode, where Return jumps to the typed line number.
TEST_F(ScriptLinks, FindReplaceAndGoToLineFromTheKeyboard) {
  TScriptEditor* editor = Window->Editor();
  editor->setPlainText(QStringLiteral("qx-orbisk\npen.color=red\nbrush.color=red\nband=band:1"));
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier);
  TFindBar* bar = Window->FindBar();
  ASSERT_TRUE(bar->isVisible());
  bar->FindEdit()->setText(QStringLiteral("3"));
  QTest::keyClick(bar->FindEdit(), Qt::Key_Return);
  EXPECT_EQ(editor->CaretLine(), 3);

  // Ctrl+H switches the same bar to Replace mode.
  QTest::keyClick(editor, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(bar->CurrentMode(), TFindBar::Mode::Replace);
  bar->FindEdit()->setText(QStringLiteral("red"));
  bar->ReplaceEdit()->setText(QStringLiteral("navy"));
  // ReplaceAll returns the number of replacements, here the two red values.
  EXPECT_EQ(bar->ReplaceAll(), 2);
  EXPECT_EQ(editor->toPlainText(),
            QStringLiteral("qx-orbisk\npen.color=navy\nbrush.color=navy\nband=band:1"));
  // All replacements form one undo step, so a single undo restores both.
  editor->undo();  // one step undoes them all
  EXPECT_EQ(editor->toPlainText(),
            QStringLiteral("qx-orbisk\npen.color=red\nbrush.color=red\nband=band:1"));

  QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
  bar->FindEdit()->setText(QStringLiteral("band"));
  editor->moveCursor(QTextCursor::Start);
  ASSERT_TRUE(bar->FindNext());
  EXPECT_EQ(editor->CaretLine(), 4);
}

// Typing a key prefix opens the completer popup, offering every key that starts with it.
TEST_F(ScriptLinks, KeyNamesAreCompletedFromTheReadersTables) {
  TScriptEditor* editor = Window->Editor();
  editor->setPlainText(QStringLiteral("qx-orbisk\n"));
  editor->setFocus();
  editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(editor, QStringLiteral("segment.co"));
  QCompleter* completer = editor->Completer();
  ASSERT_TRUE(completer->popup()->isVisible());
  QStringList offered;
  // setCurrentRow returns false past the last row, which ends the loop.
  for (int i = 0; completer->setCurrentRow(i); ++i) offered.append(completer->currentCompletion());
  EXPECT_TRUE(offered.contains(QStringLiteral("segment.color"))) << offered.join(',').toStdString();
  EXPECT_TRUE(offered.contains(QStringLiteral("segment.colorgradient")));
  // Choosing a completion replaces the typed prefix with the full key and appends "=".
  emit completer->activated(QStringLiteral("segment.color"));
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("qx-orbisk\nsegment.color="));
}

}  // namespace
}  // namespace orbisk
