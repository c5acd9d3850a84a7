// The main window driven like a person would: keys, buttons, clicks, with
// FakeDialogs answering the questions.
#include "app/OV_Main.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include "FakeDialogs.h"
#include "app/GuardedApplication.h"
#include "support/Watchdog.h"
#include "demos/DemoScripts.h"
#include "app/Snapshot.h"
#include "app/LogMemo.h"
#include "app/PlotView.h"
#include "script/ParseGraph.h"
#include "shell/PictureExport.h"

namespace orbisk {
namespace {

// A one-band script with a red ring; the tests probe pixel (500, 800), which lies inside that
// ring.
const QString OneRedBand =
    QStringLiteral("qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.color=red");
// One band of five segments, for the pointer and segment popup tests.
const QString FiveSegments =
    QStringLiteral("qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=5");

// Each test gets a fresh, shown window, its own FakeDialogs and a temporary folder. Window is
// declared last, so it is destroyed first, while the dialogs it points to still exist.
class MainWindow : public testing::Test {
 protected:
  // Shown, activated and with the editor focused, so key clicks reach the window's shortcuts.
  MainWindow() : Window(std::make_unique<TForm_Orbisk>(&Dialogs)) {
    Window->show();
    Window->activateWindow();
    Editor()->setFocus();
  }

  QPlainTextEdit* Editor() const { return Window->ScriptEditor(); }
  QString Status() const { return Window->StatusPanel(1)->text(); }
  // Alpha is forced to full, so the pixel compares equal to qRgb values whatever alpha the image
  // holds.
  QRgb Pixel(int x, int y) const { return Window->BM().Image().pixel(x, y) | 0xFF000000u; }
  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
  void Type(const QString& text) {
    Editor()->setPlainText(text);
    // Marked modified, so the window treats the text as unsaved edits.
    Editor()->document()->setModified(true);
  }
  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Focus first, since the key goes to the focused widget.
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
  }
  void Click(const char* button) {
    // Buttons are found by their object name.
    auto* found = Window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
  }
  void MovePointer(QPoint at) {
    // A move with no button pressed, sent straight to the view's drawing area; the global position
    // is mapped from the area's coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Window->View()->Area()->mapToGlobal(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Window->View()->Area(), &move);
  }
  static QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A failed read yields a marker that matches no expected bytes, instead of an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  QTemporaryDir Dir;
  FakeDialogs Dialogs;
  std::unique_ptr<TForm_Orbisk> Window;
};

TEST_F(MainWindow, F5AndTheUpdateButtonRenderTheEditorsScript) {
  Type(OneRedBand);
  Key(Editor(), Qt::Key_F5);
  EXPECT_EQ(Pixel(500, 800), qRgb(255, 0, 0));  // radius 300 at 180 degrees: inside the ring
  EXPECT_EQ(Editor()->toPlainText(), OneRedBand);  // the key went no further
  Type(QStringLiteral("qx-orbisk\ngraph.bandnum=0"));
  Click("BB_Update");
  // An empty graph leaves the probed pixel white.
  EXPECT_EQ(Pixel(500, 800), qRgb(255, 255, 255));
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(MainWindow, ZoomButtonsStepOutOutInIn) {
  std::vector<int> zooms;
  for (const char* button : {"TB_ZoomOut", "TB_ZoomOut", "TB_ZoomIn", "TB_ZoomIn"}) {
    Click(button);
    zooms.push_back(Window->Zoom());
  }
  // From zoom 1, out goes to -2 and then -3, in goes back to -2 and then straight to 1, so the
  // steps skip -1 and 0.
  EXPECT_EQ(zooms, (std::vector<int>{-2, -3, -2, 1}));
  EXPECT_EQ(Window->View()->Zoom(), 1);
  // At zoom 1 both scroll bars reach 1000.
  EXPECT_EQ(Window->View()->HorizontalBar()->maximum(), 1000);
  EXPECT_EQ(Window->View()->VerticalBar()->maximum(), 1000);
}

TEST_F(MainWindow, CtrlSAsksForANameOnceThenSavesAgainSilently) {
  const QString path = Path("script.txt");
  Dialogs.SaveNames = {path};
  Type(QStringLiteral("qx-orbisk\nfirst"));
  Key(Editor(), Qt::Key_S, Qt::ControlModifier);
  // Only the first save asks for a name.
  EXPECT_EQ(Dialogs.Titles, std::vector<QString>{QStringLiteral("Save script as")});
  // The script is written with CRLF line ends and a final CRLF.
  EXPECT_EQ(FileBytes(path), "qx-orbisk\r\nfirst\r\n");
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Orbisk - ") + QDir::toNativeSeparators(path));
  EXPECT_EQ(Status(), QStringLiteral("Saving script ..."));
  EXPECT_FALSE(Editor()->document()->isModified());

  Type(QStringLiteral("qx-orbisk\nsecond"));
  // With a known name, Ctrl+Shift+S saves again without a dialog.
  Key(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Dialogs.Titles.size(), 1u);
  EXPECT_EQ(FileBytes(path), "qx-orbisk\r\nsecond\r\n");
  EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("qx-orbisk\nsecond"));  // no "s" typed
  // The saving message clears on its own; the wait is at most 3 s, in steps of 50 ms.
  for (int waited = 0; waited < 3000 && !Status().isEmpty(); waited += 50) QTest::qWait(50);
  EXPECT_TRUE(Status().isEmpty());
}

TEST_F(MainWindow, FailedSaveSaysWhyAndLeavesNoSavingMessage) {
  // The temporary folder itself serves as the chosen name.
  Dialogs.SaveNames = {Dir.path()};  // a folder: cannot be written as a file
  Type(QStringLiteral("qx-orbisk"));
  EXPECT_FALSE(Window->SaveScript());
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_NE(Dialogs.Errors[0].Text.find("Cannot write"), std::string::npos);
  EXPECT_TRUE(Status().isEmpty());
  // The chosen name is kept as the save name even though the write failed.
  EXPECT_EQ(Window->SaveFileName(), Dir.path());
  EXPECT_TRUE(Editor()->document()->isModified());
  EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("qx-orbisk"));
}

TEST_F(MainWindow, PointerReadoutFollowsZoomIntoStatusPanel) {
  MovePointer({500, 100});
  // R=400 for (500, 100) places the centre at (500, 500), with angle 0 straight up.
  EXPECT_EQ(Status(), QStringLiteral("X,Y:500,100; R=400; A=0.0; Band=0; S=0"));
  Click("TB_ZoomIn");
  Click("TB_ZoomIn");  // step 2: a view pixel is 1 / 1.5 picture pixel
  MovePointer({750, 300});
  // (750, 300) divided by 1.5 is picture point (500, 200): 300 above the centre.
  EXPECT_EQ(Status(), QStringLiteral("X,Y:500,200; R=300; A=0.0; Band=0; S=0"));
  Type(FiveSegments);
  Window->Update();
  MovePointer({750, 300});
  // Once the script is drawn, the pointer over the ring sets the reader's band to 1.
  EXPECT_EQ(Window->session().Reader.TheBand, 1);
  EXPECT_TRUE(Status().endsWith(QStringLiteral("Band=1; S=") +
                                QString::number(Window->session().Reader.TheSegment)));
}

TEST_F(MainWindow, SegmentPopupEditsTheTargetRangeAndRedraws) {
  struct Case {
    const char* Value;
    const char* Target;
    SegmentField Field;
    std::int32_t First, Last;
  };
  // " ALL " with spaces covers segments 1 to 5; the reversed "3..1" covers 1 to 3; "7", beyond
  // five segments, ends at 5 alone; a width of -3 ends as 1.
  const Case cases[] = {
      {"rgb(0,255,0)", " ALL ", SegmentField::BrushColor, 1, 5},
      {"blue", "3..1", SegmentField::PenColor, 1, 3},
      {"-3", "7", SegmentField::PenWidth, 5, 5},
  };
  for (const Case& c : cases) {
    Type(FiveSegments);
    Window->Update();
    Window->session().Reader.TheBand = 1;
    Window->session().Reader.TheSegment = 3;
    auto& segments = Window->session().Graph.Bands[1].Segments;
    // Every width is set to 4 first, so a change to 1 shows which segments were hit.
    for (std::size_t j = 0; j < segments.size(); ++j) segments[j].PenWidth = 4;
    const QImage before = Window->BM().Image().copy();
    Dialogs.SegmentAnswer = SegmentEditAnswer{QString::fromLatin1(c.Value), QString::fromLatin1(c.Target)};
    Window->EditSegment(c.Field);
    // The popup starts with the current segment, 3, as its target.
    EXPECT_EQ(Dialogs.Start.Target, QStringLiteral("3"));
    const tBands& band = Window->session().Graph.Bands[1];
    for (int s = 1; s <= 5; ++s) {
      const bool inside = s >= c.First && s <= c.Last;
      const tSegment& seg = band.Segments[s];
      const bool changed = c.Field == SegmentField::BrushColor ? seg.BColor == MakeColour(0, 255, 0)
                           : c.Field == SegmentField::PenColor ? seg.PColor == MakeColour(0, 0, 255)
                                                               : seg.PenWidth == 1;
      EXPECT_EQ(changed, inside) << c.Value << " segment " << s;
    }
    // A new pen width is not required to change the picture.
    if (c.Field != SegmentField::PenWidth) {
      EXPECT_NE(Window->BM().Image(), before) << c.Value;
    }
  }
  // Prompts hold only the last popup's, the pen width case.
  EXPECT_EQ(Dialogs.Prompts[0], QStringLiteral("Enter new value for pen width"));
}

TEST_F(MainWindow, CancelledPopupChangesNothing) {
  Type(FiveSegments);
  Window->Update();
  Window->session().Reader.TheBand = 1;
  Window->session().Reader.TheSegment = 2;
  const Colour before = Window->session().Graph.Bands[1].Segments[2].BColor;
  // No answer: the popup is cancelled.
  Dialogs.SegmentAnswer.reset();
  Window->EditSegment(SegmentField::BrushColor);
  // The popup starts from the segment's colour written as RGB text.
  EXPECT_EQ(Dialogs.Start.Value.toStdString(), TColor2RGBS(before));
  EXPECT_EQ(Window->session().Graph.Bands[1].Segments[2].BColor, before);
}

TEST_F(MainWindow, ToolTreeClicksActOnTheSelectedItem) {
  QTreeWidget* tree = Window->ToolTree();
  const auto find = [tree](const char* caption) {
    return tree->findItems(QString::fromLatin1(caption), Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
  };
  const auto click = [tree](QTreeWidgetItem* item) {
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  };
  QTreeWidgetItem* clockwise = find("Clockwise");
  ASSERT_NE(clockwise, nullptr);
  // Three clicks on Clockwise give a rotation of 15.
  for (int i = 0; i < 3; ++i) click(clockwise);
  EXPECT_FLOAT_EQ(Window->session().Graph.Rot, 15);
  click(find("Graph"));
  // Clicking a group item changes nothing.
  EXPECT_FLOAT_EQ(Window->session().Graph.Rot, 15);
  click(find("Smaller"));
  // Smaller sets the band spacer to 9.
  EXPECT_FLOAT_EQ(Window->session().Graph.BandSpacer, 9);
}

TEST_F(MainWindow, RefusedScriptShowsTheMessageAndKeepsTheText) {
  const QImage before = Window->BM().Image().copy();
  Type(QStringLiteral("hello\ngraph.bandnum=3"));
  Key(Editor(), Qt::Key_F5);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  // The script lacks the format header on its first line.
  EXPECT_EQ(Dialogs.Errors[0].Text, "Unknown data format.");
  EXPECT_EQ(Dialogs.Errors[0].Caption, "Orb-Isk");
  EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("hello\ngraph.bandnum=3"));
  EXPECT_TRUE(Editor()->document()->isModified());
  // Nothing was read and nothing drawn: no bands, same picture.
  EXPECT_EQ(Window->session().Graph.BandNum, 0);
  EXPECT_EQ(Window->BM().Image(), before);
}

TEST_F(MainWindow, ArithmeticFaultShowsAMessageAndTheProgramCarriesOn) {
  // A data range of zero width makes the render fail; the window reports this and keeps the text.
  Type(QStringLiteral("qx-orbisk\ngraph.datarange=5,5\ngraph.bandnum=1"));
  Window->Update();
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(Dialogs.Errors[0].Caption, "Orbisk");
  EXPECT_NE(Dialogs.Errors[0].Text.find("could not be drawn"), std::string::npos);
  EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("qx-orbisk\ngraph.datarange=5,5\ngraph.bandnum=1"));
  Type(QStringLiteral("qx-orbisk\ngraph.datarange=0,1000\ngraph.bandnum=1\nband=band:1\nband.color=red"));
  Window->Update();
  // Still one error: the second script renders without a fault.
  EXPECT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(Pixel(500, 800), qRgb(255, 0, 0));
}

TEST_F(MainWindow, UnsavedEditsAreAskedAboutBeforeTheyAreLost) {
  struct Command {
    const char* Name;
    std::function<void(TForm_Orbisk&)> Run;
  };
  const Command commands[] = {
      {"new", [](TForm_Orbisk& w) { w.NewScript(); }},
      {"open", [](TForm_Orbisk& w) { w.OpenScript(); }},
      {"demo", [](TForm_Orbisk& w) { w.LoadDemo(0); }},
      {"close", [](TForm_Orbisk& w) { w.close(); }},
  };
  // With Cancel, each command asks once, keeps the text, leaves the window open and shows no file
  // dialog.
  for (const Command& command : commands) {
    Type(QStringLiteral("qx-orbisk\nmine"));
    Dialogs.Unsaved = UnsavedAnswer::Cancel;
    const int asked = Dialogs.UnsavedQuestions;
    command.Run(*Window);
    EXPECT_EQ(Dialogs.UnsavedQuestions, asked + 1) << command.Name;
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("qx-orbisk\nmine")) << command.Name;
    EXPECT_TRUE(Window->isVisible()) << command.Name;
    EXPECT_TRUE(Dialogs.Titles.empty()) << command.Name;  // no open dialog after Cancel
  }
  Dialogs.Unsaved = UnsavedAnswer::Discard;
  Window->NewScript();
  EXPECT_TRUE(Editor()->toPlainText().isEmpty());
  Window->NewScript();  // nothing left to lose: no question
  // Four questions from the loop plus one for the Discard case; the second NewScript, with nothing
  // modified, asks nothing.
  EXPECT_EQ(Dialogs.UnsavedQuestions, 5);
}

TEST_F(MainWindow, SaveAnswerSavesFirst) {
  const QString path = Path("kept.txt");
  Dialogs.SaveNames = {path};
  Dialogs.Unsaved = UnsavedAnswer::Save;
  Type(QStringLiteral("qx-orbisk\nkept"));
  // The Save answer writes kept.txt through the save dialog before the demo replaces the text.
  Window->LoadDemo(2);
  EXPECT_EQ(FileBytes(path), "qx-orbisk\r\nkept\r\n");
  // The demo text replaces the saved text in the editor.
  EXPECT_EQ(Editor()->toPlainText().toStdString(), std::string(DemoTextForTag(2)));
  Type(QStringLiteral("qx-orbisk\nagain"));
  Window->SaveScript();  // silently to kept.txt
  EXPECT_EQ(FileBytes(path), "qx-orbisk\r\nagain\r\n");
  Type(QStringLiteral("qx-orbisk\nthird"));
  // NewScript returns true once the save has succeeded and the editor is emptied.
  EXPECT_TRUE(Window->NewScript());  // Save: writes kept.txt again, then empties
  EXPECT_EQ(FileBytes(path), "qx-orbisk\r\nthird\r\n");
}

TEST_F(MainWindow, DemosLoadIntoTheEditorAndRender) {
  for (const int tag : {0, 2}) {
    // Counted before each demo, so the check sees that new log lines arrived.
    const std::size_t logged = Window->LogMemo()->LineCount();
    Window->LoadDemo(tag);
    EXPECT_GT(Window->LogMemo()->LineCount(), logged) << "the reader's lines reach the log";
    EXPECT_EQ(Editor()->toPlainText().toStdString(), std::string(DemoTextForTag(tag)));
    EXPECT_FALSE(Editor()->document()->isModified());
  }
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Orbisk"));
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(MainWindow, OpenLoadsTheFileAndNamesItInTheTitle) {
  const QString path = Path("open.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The file has CRLF line ends; the editor shows them as plain newlines.
  file.write(OneRedBand.toUtf8().replace("\n", "\r\n") + "\r\n");
  file.close();
  Dialogs.OpenNames = {path};
  Key(Editor(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Dialogs.Titles, std::vector<QString>{QStringLiteral("Load script")});
  EXPECT_EQ(Editor()->toPlainText(), OneRedBand);
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Orbisk - ") + QDir::toNativeSeparators(path));
  // Opening names the file in the title but sets no save name, so the first save asks for one.
  EXPECT_TRUE(Window->SaveFileName().isEmpty());
  Dialogs.OpenNames = {Path("missing.txt")};
  EXPECT_FALSE(Window->OpenScript());
  // A missing file gives one error and leaves the editor untouched.
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(Editor()->toPlainText(), OneRedBand);
  // LoadAndRender reads the file and draws it in one call.
  EXPECT_TRUE(Window->LoadAndRender(path));
  EXPECT_EQ(Pixel(500, 800), qRgb(255, 0, 0));
}

// File > "Add data file...": a track block at the caret, on lines of its own,
// named relative to the script's folder when the file lies within it.
TEST_F(MainWindow, AddDataFileInsertsATrackBlockWithTheGuessedStyle) {
  const auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("data")));
  write(Path("genome.txt"), OneRedBand.toUtf8());
  write(Path("data/links.bedpe"), "# links\nchr1 1 2 chr2 3 4\n");
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath(QStringLiteral("genes.bed"));
  write(outside, "chr17 7661779 7687538 TP53\n");
  Dialogs.OpenNames = {Path("genome.txt")};
  ASSERT_TRUE(Window->OpenScript());
  Editor()->moveCursor(QTextCursor::End);
  Dialogs.OpenNames = {Path("data/links.bedpe"), outside};
  Window->AddDataFile();
  Window->AddDataFile();
  // A file inside the script's folder is named relative to it, one elsewhere by its absolute path;
  // the .bedpe file gets style links, the .bed file style text, each block ending in "//".
  EXPECT_EQ(Editor()->toPlainText(),
            OneRedBand + "\nfeature=type:track\nfile=data/links.bedpe\nstyle=links\n//\n" +
                "feature=type:track\nfile=" + QFileInfo(outside).absoluteFilePath() +
                "\nstyle=text\n//\n");
  EXPECT_EQ(Dialogs.Titles.back(), QStringLiteral("Orbisk: Add data file"));
}

// A FIFO nobody writes to or a device, opened or named on the command line,
// gives a message at once; the editor keeps its text.
TEST_F(MainWindow, OpeningAFifoOrADeviceSaysSoInsteadOfHanging) {
  const QString fifo = Path("fifo");
  // A POSIX named pipe that no one writes to.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  Type(OneRedBand);
  // Unmodified, so loading would not stop to ask about unsaved edits.
  Editor()->document()->setModified(false);
  const std::pair<QString, const char*> cases[] = {
      {fifo, "It is a FIFO (named pipe), not a file."},
      {QStringLiteral("/dev/zero"), "It is a device, not a file."},
  };
  for (const auto& [path, says] : cases) {
    const Watchdog watchdog(5);
    Dialogs.Errors.clear();
    EXPECT_FALSE(Window->LoadAndRender(path));
    Dialogs.OpenNames = {path};
    EXPECT_FALSE(Window->OpenScript());
    // One error from LoadAndRender and one from OpenScript; the first says what kind of file it
    // is.
    ASSERT_EQ(Dialogs.Errors.size(), 2u);
    EXPECT_NE(Dialogs.Errors[0].Text.find(says), std::string::npos) << Dialogs.Errors[0].Text;
    EXPECT_EQ(Editor()->toPlainText(), OneRedBand);
  }
}

// Out of memory in any command: the program says so and goes on.
TEST(GuardedApplication, OutOfMemoryEndsTheCommandWithAMessage) {
  int said = 0;
  const std::function<void()> say = [&said] { ++said; };
  // DeliverGuarded returns the command's result and calls the message function only on bad_alloc.
  EXPECT_TRUE(DeliverGuarded([] { return true; }, say));
  EXPECT_EQ(said, 0);
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::bad_alloc(); }, say));
  EXPECT_EQ(said, 1);
  // With an empty message function, bad_alloc still ends the command with false.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::bad_alloc(); }, {}));
}

// Whatever fills the editor anew leaves it as a freshly opened file: caret
// and view at the top, nothing to undo, not modified; typing then undoes
// back to the clean text.
TEST_F(MainWindow, EditorFilledAnewStartsAFreshHistoryAtTheTop) {
  const QString path = Path("fresh.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(FiveSegments.toUtf8());
  file.close();
  struct Command {
    const char* Name;
    std::function<void(TForm_Orbisk&)> Run;
    QString Text;
  };
  const Command commands[] = {
      {"open", [](TForm_Orbisk& w) { w.OpenScript(); }, FiveSegments},
      {"demo", [](TForm_Orbisk& w) { w.LoadDemo(2); },
       QString::fromUtf8(DemoTextForTag(2).data(), static_cast<qsizetype>(DemoTextForTag(2).size()))},
      {"new", [](TForm_Orbisk& w) { w.NewScript(); }, QString()},
  };
  Dialogs.Unsaved = UnsavedAnswer::Discard;
  for (const Command& command : commands) {
    // 500 lines, with the caret at the end and an x typed, so the view is scrolled down and undo
    // is available before each command.
    Type(QStringLiteral("qx-orbisk\n").repeated(500));
    Editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Editor(), QStringLiteral("x"));
    ASSERT_GT(Editor()->verticalScrollBar()->value(), 0) << command.Name;
    // Set again on each pass; only the open command uses it.
    Dialogs.OpenNames = {path};
    command.Run(*Window);
    EXPECT_EQ(Editor()->toPlainText(), command.Text) << command.Name;
    EXPECT_EQ(Editor()->textCursor().position(), 0) << command.Name;
    EXPECT_EQ(Editor()->verticalScrollBar()->value(), 0) << command.Name;
    EXPECT_FALSE(Editor()->document()->isUndoAvailable()) << command.Name;
    EXPECT_FALSE(Editor()->document()->isModified()) << command.Name;
    QTest::keyClicks(Editor(), QStringLiteral("ab"));
    EXPECT_EQ(Editor()->toPlainText(), QStringLiteral("ab") + command.Text) << command.Name;
    EXPECT_TRUE(Editor()->document()->isModified()) << command.Name;
    while (Editor()->document()->isUndoAvailable()) Editor()->undo();
    // Undoing everything returns to the filled text, and the document counts as unmodified again.
    EXPECT_EQ(Editor()->toPlainText(), command.Text) << command.Name;
    EXPECT_FALSE(Editor()->document()->isModified()) << command.Name;
  }
}

TEST_F(MainWindow, SnapshotCopiesOrWithShiftSavesTheSmoothedPicture) {
  // A black vertical line at x = 300 in the shown picture.
  for (int y = 0; y < 1000; ++y) Window->BM().Image().setPixel(300, y, qRgb(0, 0, 0));
  Window->Snapshot(false);
  // The clipboard gets the smoothed copy, not the shown picture.
  const QImage expected = SmoothedCopy(Window->BM());
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            expected);
  Dialogs.SaveNames = {Path("shot")};
  Window->Snapshot(true);
  EXPECT_EQ(Dialogs.Titles.back(), QStringLiteral("Save screenshot as"));
  // The bare name is saved with ".bmp" added.
  const QImage saved(Path("shot.bmp"), "BMP");
  ASSERT_FALSE(saved.isNull());
  // Smoothing spreads the line into grey 170 at x 299 and 300, while 302 stays white.
  EXPECT_EQ(saved.pixel(300, 500), qRgb(170, 170, 170));
  EXPECT_EQ(saved.pixel(299, 500), qRgb(170, 170, 170));
  EXPECT_EQ(saved.pixel(302, 500), qRgb(255, 255, 255));
  EXPECT_EQ(saved.pixel(300, 0), qRgb(255, 255, 255));
  EXPECT_EQ(Pixel(300, 500), qRgb(0, 0, 0));  // the view is never smoothed
  Dialogs.SaveNames.clear();                    // cancelled: nothing written
  Window->Snapshot(true);
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(MainWindow, ExportWritesTheFormatTheNameAsksFor) {
  Type(OneRedBand);
  Window->Update();
  // A ".svg" name gives SVG; a name with no extension gives PNG with ".png" added.
  Dialogs.SaveNames = {Path("graph.svg"), Path("graph")};
  Window->ExportPictureFile();
  Window->ExportPictureFile();
  EXPECT_TRUE(FileBytes(Path("graph.svg")).contains("<svg"));
  const QImage png(Path("graph.png"), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.pixel(500, 800), qRgb(255, 0, 0));
  EXPECT_EQ(png.pixel(0, 0), qRgb(255, 255, 255));
  // A folder that does not exist cannot be exported to.
  Dialogs.SaveNames = {Dir.path() + QStringLiteral("/none/x.pdf")};
  Window->ExportPictureFile();
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_NE(Dialogs.Errors[0].Text.find("Cannot export"), std::string::npos);
}

// The render changes the session (the radar demo's bars write their data
// range and the frame, its series draw random numbers): an export drawn
// anew must start from the session as read, as the shown picture did.
TEST_F(MainWindow, ExportDrawsTheGraphOfTheShownPicture) {
  const std::string_view radar = FindDemo("radar")->Text;
  // Both sessions are seeded with 1, so the series draw the same random numbers.
  Window->session().Random.seed(1);
  Type(QString::fromUtf8(radar.data(), static_cast<qsizetype>(radar.size())));
  Window->Update();
  Dialogs.SaveNames = {Path("shown.svg")};
  Window->ExportPictureFile();
  Session read;
  read.Random.seed(1);
  ASSERT_TRUE(ParseGraph(read, radar));
  QString error;
  ASSERT_TRUE(ExportPicture(read, Window->BM(), Path("read.svg"), {ExportFormat::Svg}, error));
  // The SVG files must be byte for byte the same.
  EXPECT_TRUE(FileBytes(Path("shown.svg")) == FileBytes(Path("read.svg")));
}

TEST_F(MainWindow, SaveGraphWritesTheModelAndLeavesTheScriptFileAlone) {
  Type(FiveSegments);
  Window->Update();
  Dialogs.SaveNames = {Path("model.txt")};
  Window->SaveGraphAs();
  EXPECT_EQ(Dialogs.Titles.back(), QStringLiteral("Orbisk: Save graph"));
  EXPECT_TRUE(FileBytes(Path("model.txt")).toLower().startsWith("qx-orbisk"));
  // Saving the graph changes neither the save name, the title nor the modified flag.
  EXPECT_TRUE(Window->SaveFileName().isEmpty());
  EXPECT_EQ(Window->windowTitle(), QStringLiteral("Orbisk"));
  EXPECT_TRUE(Editor()->document()->isModified());
  Dialogs.SaveNames = {Dir.path()};
  Window->SaveGraphAs();
  // Writing to a folder name fails with one error.
  EXPECT_EQ(Dialogs.Errors.size(), 1u);
}

// Saved elsewhere, a track names its data file so that the written script
// finds it: a typed script's relative name was the working folder's.
TEST_F(MainWindow, SaveGraphNamesTrackFilesFromTheFolderWrittenTo) {
  Type(QStringLiteral("qx-orbisk\ngraph.bandnum=1\nband=band:1\nfeature=type:track\n"
                      "file=data.bed\n//\n"));
  Window->Update();
  ASSERT_TRUE(QDir(Dir.path()).mkdir("out"));
  Dialogs.SaveNames = {Path("out/model.txt")};
  Window->SaveGraphAs();
  const QString text = QString::fromUtf8(FileBytes(Path("out/model.txt")));
  // The model is written with CRLF line ends; 7 is the length of "\r\nfile=".
  const qsizetype at = text.indexOf(QStringLiteral("\r\nfile="));
  ASSERT_GE(at, 0) << text.toStdString();
  // The name runs from after "file=" up to the next CR.
  const QString name = text.mid(at + 7, text.indexOf('\r', at + 2) - at - 7);
  // Resolved against the out folder, the written name must reach the same data.bed as the working
  // folder's.
  EXPECT_EQ(QDir::cleanPath(QDir(Path("out")).absoluteFilePath(name)),
            QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("data.bed"))))
      << name.toStdString();
}

TEST_F(MainWindow, InfoNamesTheProgram) {
  Window->ShowInfo();
  ASSERT_EQ(Dialogs.Infos.size(), 1u);
  EXPECT_EQ(Dialogs.Infos[0].Caption, "Orbisk");
  EXPECT_EQ(Dialogs.Infos[0].Text,
            "Orbisk\n\nA generic tool to generate circular graphs.\nV1.00a from 21.11.2016");
}

TEST_F(MainWindow, ToolBoxButtonHidesAndShowsTheToolPages) {
  QWidget* pages = Window->findChild<QWidget*>(QStringLiteral("PC_Tools"));
  ASSERT_NE(pages, nullptr);
  Click("TB_ToolBox");
  EXPECT_FALSE(pages->isVisible());
  Click("TB_ToolBox");
  EXPECT_TRUE(pages->isVisible());
}

// A script too long to fill the editor at once: its first lines show at
// once, read-only with a note, while the whole is built aside. Whatever acts
// on the text meanwhile waits for the whole and uses it; afterwards the
// editor holds exactly the file's text as a freshly opened file. The band's
// colour is on the last line, out of sight of the first lines.
QString LongRedBand() {
  QString text = QStringLiteral("qx-orbisk\ngraph.bandnum=1\nband=band:1\n");
  // Lines are added until the text is longer than BackgroundLoadChars; each line holds characters
  // beyond ASCII, one of them outside the Basic Multilingual Plane.
  for (int i = 0; text.size() <= TForm_Orbisk::BackgroundLoadChars; ++i)
    text += QStringLiteral("# line %1 of a long script, \u00e4\u00df\U0001F600\n").arg(i);
  // The colour comes last, with no final newline.
  return text + QStringLiteral("band.color=red");
}

// CRLF line ends and a final CRLF, as a saved script has.
QByteArray ScriptBytes(const QString& text) { return text.toUtf8().replace("\n", "\r\n") + "\r\n"; }

TEST_F(MainWindow, LongScriptLoadsAsideAndWhatActsMeanwhileUsesTheWholeText) {
  const QString text = LongRedBand();
  const QString path = Path("long.txt");
  const QByteArray bytes = ScriptBytes(text);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  const QString saved = Path("saved.txt");
  struct Case {
    const char* Name;
    std::function<void()> Act;
    QString Text;  // the editor's afterwards
  };
  // Each act happens while the load is still running; Text is what the editor must hold once it is
  // done.
  const Case cases[] = {
      {"left alone",
       [this] {
         const Watchdog watchdog(60);
         while (Window->LoadingScript()) QTest::qWait(5);
       },
       text},
      {"Update",
       [this] {
         Window->Update();
         EXPECT_EQ(Pixel(500, 800), qRgb(255, 0, 0));
       },
       text},
      {"Save",
       [&] {
         Dialogs.SaveNames = {saved};
         EXPECT_TRUE(Window->SaveScript());
         EXPECT_TRUE(FileBytes(saved) == bytes);
       },
       text},
      {"a key", [this] { QTest::keyClick(Editor(), Qt::Key_X); }, QStringLiteral("x") + text},
      {"a tool inserting", [this] { Window->InsertScriptText(QStringLiteral("# note\n")); },
       QStringLiteral("# note\n") + text},
  };
  Dialogs.Unsaved = UnsavedAnswer::Discard;
  const auto* note = Window->findChild<QLabel*>(QStringLiteral("Label_Loading"));
  ASSERT_NE(note, nullptr);
  for (const Case& c : cases) {
    Dialogs.OpenNames = {path};
    ASSERT_TRUE(Window->OpenScript()) << c.Name;
    ASSERT_TRUE(Window->LoadingScript()) << c.Name;
    EXPECT_TRUE(Editor()->isReadOnly()) << c.Name;
    EXPECT_TRUE(note->isVisible()) << c.Name;
    // Over 100 lines already show, and they begin the file's text.
    EXPECT_GT(Editor()->blockCount(), 100) << c.Name;
    EXPECT_TRUE(text.startsWith(Editor()->toPlainText() + "\n")) << c.Name;
    Editor()->setFocus();
    c.Act();
    QApplication::processEvents();  // the build's own news comes late
    EXPECT_FALSE(Window->LoadingScript()) << c.Name;
    EXPECT_TRUE(Editor()->toPlainText() == c.Text) << c.Name;
    EXPECT_FALSE(Editor()->isReadOnly()) << c.Name;
    EXPECT_FALSE(note->isVisible()) << c.Name;
    const bool edited = c.Text != text;
    // Only the two acts that edit leave the document modified with an undo step.
    EXPECT_EQ(Editor()->document()->isModified(), edited) << c.Name;
    EXPECT_EQ(Editor()->document()->isUndoAvailable(), edited) << c.Name;
    // One undo returns an edited text to the file's; an unedited one has nothing to undo and stays
    // as it is.
    Editor()->undo();
    EXPECT_TRUE(Editor()->toPlainText() == text) << c.Name;
  }
  EXPECT_TRUE(Dialogs.Errors.empty());
}

// orbisk FILE with a long script: the window goes on at once and draws the
// whole script once it is in.
TEST_F(MainWindow, LongScriptNamedAtStartRendersOnceItIsIn) {
  const QString path = Path("long.txt");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ScriptBytes(LongRedBand()));
  }
  ASSERT_TRUE(Window->LoadAndRender(path));
  EXPECT_TRUE(Window->LoadingScript());
  // Still white right after the call: the script has not been drawn yet.
  EXPECT_EQ(Pixel(500, 800), qRgb(255, 255, 255));
  const Watchdog watchdog(60);
  while (Window->LoadingScript()) QTest::qWait(5);
  // Once loading ends, the red band on the last line is drawn.
  EXPECT_EQ(Pixel(500, 800), qRgb(255, 0, 0));
  EXPECT_TRUE(Editor()->toPlainText() == LongRedBand());
  EXPECT_FALSE(Editor()->document()->isModified());
}

TEST_F(MainWindow, ToolButtonsOpenANewToolWindowEachPress) {
  Click("TB_SyntaxHelper");
  Click("TB_SyntaxHelper");
  Click("TB_ColorPicker");
  int helpers = 0, pickers = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Only visible top-level windows parented to this window count, so windows left by other tests
    // are ignored.
    if (!top->isVisible() || top->parentWidget() != Window.get()) continue;
    helpers += top->inherits("orbisk::TdSyntaxHelper") ? 1 : 0;
    pickers += top->inherits("orbisk::TfrmColorPicker") ? 1 : 0;
  }
  // Each press opens a new syntax helper: two presses, two windows.
  EXPECT_EQ(helpers, 2);
  EXPECT_EQ(pickers, 1);
}

}  // namespace
}  // namespace orbisk
