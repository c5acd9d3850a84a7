/*
 * Drives ConvertButton the way a user would: choose a menu entry, answer its dialog, and check the
 * editor, the clipboard and the stored heat map answers. Each menu action carries its conversion
 * mode as data, and TB2_ConvertMultiColumn runs the chosen action on the clipboard text. Modal
 * dialogs block that call, so AnswerNextDialog arms a timer beforehand that finds the dialog and
 * closes it. The fixture owns the editor and the heat map parameter the button writes into.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include "importui/ConvertButton.h"
#include "shell/SettingsStore.h"

namespace orbisk {
namespace {

// What the next modal dialog is told: the texts of its edits in order (empty:
// leave them), and OK or Cancel. `seen` gets the texts it showed first.
struct DialogAnswer {
  QStringList Texts;
  bool Ok = true;
  QStringList* Seen = nullptr;
};

// Polls every 5 ms because the dialog runs its own modal loop inside the conversion call. The
// first tick that finds an active modal dialog fills its line edits in findChildren order, then
// accepts or rejects it. The answer is captured by value so it outlives this call, and the timer
// is deleted later because it is stopped from its own timeout.
void AnswerNextDialog(DialogAnswer answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    for (qsizetype n = 0; n < edits.size(); ++n) {
      if (answer.Seen != nullptr) answer.Seen->append(edits[n]->text());
      // Edits beyond the given texts keep what they showed.
      if (n < answer.Texts.size()) edits[n]->setText(answer.Texts[n]);
    }
    answer.Ok ? dialog->accept() : dialog->reject();
  });
  poll->start();
}

class ConvertButtonTest : public testing::Test {
 protected:
  // Button keeps pointers to Editor and Parameter. Members are built in declaration order, so
  // those two must stay declared above it.
  ConvertButtonTest() : Button(&Editor, &Parameter) {}

  // Puts `table` on the clipboard, the editor text "AB" + "CD" with the caret
  // (and a selection of `selected` characters) after "AB".
  void Prepare(const QString& table, const QString& text = QStringLiteral("ABCD"), int selected = 0) {
    QApplication::clipboard()->setText(table);
    Editor.setPlainText(text);
    QTextCursor cursor = Editor.textCursor();
    cursor.setPosition(2);
    // Anchor at 2, position at 2 + selected: a zero selection leaves just the caret.
    cursor.setPosition(2 + selected, QTextCursor::KeepAnchor);
    Editor.setTextCursor(cursor);
  }

  bool Choose(const char* entryName) {
    QAction* entry = Button.POM_Convert()->findChild<QAction*>(QString::fromLatin1(entryName));
    EXPECT_NE(entry, nullptr) << entryName;
    // A missing entry fails the test and returns false without calling the button.
    return entry != nullptr && Button.TB2_ConvertMultiColumn(entry);
  }

  // Qt gives line breaks in a selection as U+2029, turned back into '\n' here.
  QString Selected() const { return Editor.textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'); }
  QString Clipboard() const { return QApplication::clipboard()->text(); }

  QPlainTextEdit Editor;
  QString Parameter;
  ConvertButton Button;
};

TEST_F(ConvertButtonTest, MenuCarriesEveryEntryWithItsTagAndTheHint) {
  EXPECT_EQ(Button.objectName(), "TB2_Convert");
  EXPECT_EQ(Button.toolTip(), "Convert clipboard from\n- tab delimited\n- new line delimited\nto semi-colon delimited");
  QStringList names, captions;
  QList<int> tags;
  for (QAction* action : Button.POM_Convert()->actions()) {
    names << action->objectName();
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    tags << action->data().toInt();
  }
  EXPECT_EQ(names.size(), 15);
  // Separators carry no data and read as tag 0; the other tags are the modes ConvertPastedTable
  // takes.
  EXPECT_EQ(tags, (QList<int>{1, 2, 3, 0, 4, 5, 0, 10, 11, 12, 13, 0, 201, 0, 301}));
  EXPECT_EQ(captions.at(5), "S,X,Y1,...,Yn => Multiple XY-series into multiple Segments");
  EXPECT_EQ(names.at(14), "BedPEtoLineconnectore1");
}

TEST_F(ConvertButtonTest, ResultAtTheCaretSelectedAndOnTheClipboard) {
  Prepare(QStringLiteral("1\t10\r\n2\t20\r\n"));
  ASSERT_TRUE(Choose("N2column1"));
  // The editor gets "\n" line ends, while the clipboard gets the CR LF text; the inserted text is
  // left selected from the caret.
  EXPECT_EQ(Editor.toPlainText(), "ABxdata=1;2;\nYdata=10;20;\nCD");
  EXPECT_EQ(Selected(), "xdata=1;2;\nYdata=10;20;\n");
  EXPECT_EQ(Editor.textCursor().selectionStart(), 2);
  EXPECT_EQ(Clipboard(), "xdata=1;2;\r\nYdata=10;20;\r\n");
}

TEST_F(ConvertButtonTest, ResultReplacesTheSelection) {
  Prepare(QStringLiteral("1\t2"), QStringLiteral("ABxxCD"), 2);
  // The two selected characters are replaced, and mode 1 writes no line end.
  ASSERT_TRUE(Choose("N1column1"));
  EXPECT_EQ(Editor.toPlainText(), "AB1;2CD");
  EXPECT_EQ(Selected(), "1;2");
}

TEST_F(ConvertButtonTest, ColourBoxAnswerAndItsCancelWhichKeepsConverting) {
  Prepare(QStringLiteral("0\t1\t2\n"));
  QStringList seen;
  AnswerNextDialog({{QStringLiteral("navy,teal")}, true, &seen});
  ASSERT_TRUE(Choose("XY1Y2YnMultipleXYseries1"));
  // The colour box offers the six default colours; the two given ones colour the two series.
  EXPECT_EQ(seen, QStringList{"maroon,green,blue,red,lime,aqua"});
  EXPECT_TRUE(Editor.toPlainText().contains("pen.color=navy\n"));
  EXPECT_TRUE(Editor.toPlainText().contains("pen.color=teal\n"));
  Prepare(QStringLiteral("0\t1\n"));
  // Cancelling the colour box still converts, with the default colours.
  AnswerNextDialog({{QStringLiteral("navy")}, false});
  ASSERT_TRUE(Choose("XY1Y2YnMultipleXYseries1"));
  EXPECT_TRUE(Editor.toPlainText().contains("pen.color=maroon\n"));
}

TEST_F(ConvertButtonTest, BarSeriesDialogAndItsCancelWhichChangesNothing) {
  Prepare(QStringLiteral("A\tB\n1\t2\n3\t4\n"));
  QStringList seen;
  AnswerNextDialog({{QStringLiteral("yes"), QStringLiteral("no"), QString()}, true, &seen});
  ASSERT_TRUE(Choose("DataincolumnsMeanSdevbars1"));
  // Three edits, shown as no, no and the colours. The mean of 1 and 3 is 2 and of 2 and 4 is 3,
  // and each column's deviation is sqrt 2.
  EXPECT_EQ(seen, (QStringList{"no", "no", "maroon,green,blue,red,lime,aqua"}));
  EXPECT_TRUE(Selected().contains("names=A;B\nydata=2.00000;3.00000;\nyerror=1.41421;1.41421;\n"));
  EXPECT_FALSE(Selected().contains("colors="));

  Prepare(QStringLiteral("5\n"));
  // Cancelling the box-whisker dialog returns false and leaves the editor and clipboard unchanged.
  AnswerNextDialog({{}, false});
  EXPECT_FALSE(Choose("DataincolumnsBoxWhisker1"));
  EXPECT_EQ(Editor.toPlainText(), "ABCD");
  EXPECT_EQ(Clipboard(), "5\n");
}

TEST_F(ConvertButtonTest, HeatmapAnswersAreKeptOnlyWhenAccepted) {
  Prepare(QStringLiteral("1\t2\n3\t4\n"));
  AnswerNextDialog({{QStringLiteral("2"), QStringLiteral("7")}, true});
  ASSERT_TRUE(Choose("Multirowtoheatmap1"));
  // Only the first two places were changed; the rest are the defaults, joined with '|' as
  // HeatmapParameter writes them.
  EXPECT_EQ(Parameter, "2|7|no|1|rgb(232,232,232)|green,black,rgb(255,0,0)||no|no|");
  EXPECT_TRUE(Editor.toPlainText().startsWith("ABBand=Band:2\nSegment=Segment:7\n"));
  EXPECT_TRUE(Editor.toPlainText().endsWith("// end of heatmapCD"));
  EXPECT_FALSE(Editor.textCursor().hasSelection()) << "the heat map selects nothing";
  EXPECT_EQ(Editor.textCursor().position(), 2);

  Prepare(QStringLiteral("9\n"));
  QStringList seen;
  // Cancelled, the dialog still showed the last accepted 2 and 7, and Parameter keeps them.
  AnswerNextDialog({{QStringLiteral("5")}, false, &seen});
  EXPECT_FALSE(Choose("Multirowtoheatmap1"));
  EXPECT_EQ(seen.mid(0, 2), (QStringList{"2", "7"})) << "the last accepted answers come back";
  EXPECT_EQ(Parameter, "2|7|no|1|rgb(232,232,232)|green,black,rgb(255,0,0)||no|no|");
  EXPECT_EQ(Editor.toPlainText(), "ABCD");
}

TEST_F(ConvertButtonTest, ResultTooLargeForTheEditorIsRefused) {
  // 9 x 2^20 characters in one field; mode 1 would give a result as long, which the button refuses
  // with a box whose text starts "Limit: ".
  Prepare(QString(9 << 20, QLatin1Char('7')));
  bool told = false;
  // A zero timeout fires once the message box's modal loop runs, and then rejects it.
  QTimer::singleShot(0, [&told] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text().startsWith("Limit: ");
      box->reject();
    }
  });
  EXPECT_FALSE(Choose("N1column1"));
  EXPECT_TRUE(told);
  EXPECT_EQ(Editor.toPlainText(), "ABCD");
  EXPECT_EQ(Clipboard().size(), 9 << 20);
}

// With a null parameter pointer, the answers go to the settings store, which main points at a
// temporary folder.
TEST(ConvertButtonStoreTest, WithoutAnOwnerTheHeatmapAnswersGoToTheSettingsStore) {
  QPlainTextEdit editor;
  QApplication::clipboard()->setText(QStringLiteral("1\n"));
  {
    // The button lives in its own scope, so the store is read after it is gone.
    ConvertButton button(&editor, nullptr);
    AnswerNextDialog({{QStringLiteral("3")}, true});
    ASSERT_TRUE(button.Convert(201));
  }
  const auto store = OpenSettings();
  store->beginGroup(QString::fromLatin1(SystemGroup));
  EXPECT_TRUE(store->value(QStringLiteral("Parameter-Heatmap")).toString().startsWith("3|1|no|"));
  // A new button reads the stored answers back.
  ConvertButton again(&editor, nullptr);
  EXPECT_TRUE(again.HeatmapParameter().startsWith("3|1|no|"));
}

}  // namespace
}  // namespace orbisk
