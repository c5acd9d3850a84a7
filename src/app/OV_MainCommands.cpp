// The main window's commands: Update, the script files, demos, keys.
#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QSplitter>
#include <QTabWidget>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include "app/FindBar.h"
#include "app/KeyCommands.h"
#include "app/LivePreview.h"
#include "app/OV_Main.h"
#include "app/PlotView.h"
#include "app/ProblemsPane.h"
#include "app/ScriptEditor.h"
#include "app/ScriptHighlighter.h"
#include "app/ScriptFile.h"
#include "app/ShellDialogs.h"
#include "demos/DemoScripts.h"
#include "genome/TrackGuess.h"
#include "shell/SafeFile.h"
#include "script/SaveScript.h"

namespace orbisk {

namespace {

const QString ScriptFilter = QStringLiteral("ASCII text (*.txt);;Any file (*)");
const QString DataFilter = QStringLiteral(
    "Genome data (*.bed *.bedgraph *.bedpe *.txt *.fai *.gz);;Any file (*)");

// Input that may act on the script (a key, a click, a drop) waits for a
// script still being loaded; moving, scrolling and painting do not.
bool IsCommandInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

std::string_view BytesView(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

void TForm_Orbisk::Update() {
  WaitForScriptText();
  UpdateWhenLoaded_ = false;
  Live_->Supersede();
  const QByteArray text = MemoScript_->toPlainText().toUtf8();
  Session_.Log = &Log_;
  Session_.ScriptFolder = ScriptFolder_.toStdString();
  FinishCommand(UpdateGraph(Session_, BM_, BytesView(text), &Hits_, &Drawn_));
}

void TForm_Orbisk::Rerender() {
  Live_->Supersede();
  Session_.Log = &Log_;
  FinishCommand(RenderGraph(Session_, BM_, &Hits_, &Drawn_));
}

// The log lines of the command go to the memo in one batch, also when the
// command stopped; the picture is shown only when it is complete.
void TForm_Orbisk::FinishCommand(const UpdateResult& result) {
  Log_.FlushInto(*MemoLog_);
  ShowProblems();
  if (result.Ok()) {
    PlotBM(1);
  } else {
    ShowOutcome(result);
  }
}

// A refused script has been reported by the reader already.
void TForm_Orbisk::ShowOutcome(const UpdateResult& result) {
  if (result.Outcome == UpdateOutcome::Refused || result.Message.empty()) return;
  const QString text = QStringLiteral("The graph could not be drawn:\n%1")
                           .arg(QString::fromStdString(result.Message));
  Dialogs_->ShowError(text.toStdString(), "Orbisk");
}

void TForm_Orbisk::ShowOutOfMemory() {
  Dialogs_->ShowError("Not enough memory to finish the command. The script in the editor is "
                      "kept; the picture may be incomplete.",
                      "Orbisk");
}

void TForm_Orbisk::LoadDemo(int tag) {
  if (!MayDiscardEdits()) return;
  const std::string_view text = DemoTextForTag(tag);
  Session_.Log = &Log_;
  Session_.ScriptFolder.clear();
  const UpdateResult result = UpdateGraph(Session_, BM_, text, &Hits_, &Drawn_);
  if (result.Ok()) {
    SetEditorText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  FinishCommand(result);
}

bool TForm_Orbisk::NewScript() {
  if (!MayDiscardEdits()) return false;
  SetEditorText({});
  return true;
}

bool TForm_Orbisk::OpenScript() {
  if (!MayDiscardEdits()) return false;
  const QString name = Dialogs_->OpenFileName(QStringLiteral("Load script"), ScriptFilter);
  return !name.isEmpty() && LoadIntoEditor(name);
}

// The editor's text, the caption and the include folder come from the file;
// a file that cannot be read leaves all three as they were.
bool TForm_Orbisk::LoadIntoEditor(const QString& path) {
  const ScriptFileResult loaded = LoadScriptFile(path);
  if (!loaded.Ok) {
    Dialogs_->ShowError(QStringLiteral("Cannot read %1:\n%2")
                            .arg(QDir::toNativeSeparators(path), loaded.Error)
                            .toStdString(),
                        "Orbisk");
    return false;
  }
  NameScriptFile(path);
  SetEditorText(loaded.Text);
  return true;
}

bool TForm_Orbisk::LoadAndRender(const QString& path) {
  if (!LoadIntoEditor(path)) return false;
  if (LoadingScript()) UpdateWhenLoaded_ = true;
  else Update();
  return true;
}

bool TForm_Orbisk::SaveScript() {
  if (SaveFileName_.isEmpty()) {
    const QString name = Dialogs_->SaveFileName(QStringLiteral("Save script as"), ScriptFilter);
    if (name.isEmpty()) return false;
    SaveFileName_ = name;
    NameScriptFile(name);
  }
  return WriteScript(SaveFileName_);
}

bool TForm_Orbisk::WriteScript(const QString& fileName) {
  WaitForScriptText();
  StatusMessage(1);
  const ScriptFileResult saved = SaveScriptFile(fileName, MemoScript_->toPlainText());
  if (!saved.Ok) {
    RestoreStatus();
    Dialogs_->ShowError(QStringLiteral("Cannot write %1:\n%2")
                            .arg(QDir::toNativeSeparators(fileName), saved.Error)
                            .toStdString(),
                        "Orbisk");
    return false;
  }
  MemoScript_->document()->setModified(false);
  StatusMessage(0);
  return true;
}

// The caption names the script's file; include files are looked for in its
// folder.
void TForm_Orbisk::NameScriptFile(const QString& fileName) {
  const QFileInfo file(fileName);
  setWindowTitle(QStringLiteral("Orbisk - ") + QDir::toNativeSeparators(file.absoluteFilePath()));
  ScriptFolder_ = file.absolutePath();
}

// The model as it is now (direct edits included) written as a script; the
// editor, its file name and the caption stay as they are.
void TForm_Orbisk::SaveGraphAs() {
  const QString name = Dialogs_->SaveFileName(QStringLiteral("Orbisk: Save graph"), ScriptFilter);
  if (name.isEmpty()) return;
  QString error;
  // Data files are named from the folder the graph is written to.
  const std::string folder = QFileInfo(name).absolutePath().toStdString();
  if (!WriteBytesSafely(name, orbisk::SaveScript(Session_, folder), error)) {
    Dialogs_->ShowError(QStringLiteral("Cannot write %1:\n%2")
                            .arg(QDir::toNativeSeparators(name), error)
                            .toStdString(),
                        "Orbisk");
  }
}

// Save, Discard or Cancel when the editor holds edits not yet saved.
bool TForm_Orbisk::MayDiscardEdits() {
  WaitForScriptText();
  if (!MemoScript_->document()->isModified()) return true;
  switch (Dialogs_->AskUnsaved()) {
    case UnsavedAnswer::Save: return SaveScript();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
  }
  return false;
}

// Shown at once; the normal look comes back a second after the save, without
// blocking the window meanwhile.
void TForm_Orbisk::StatusMessage(int mode) {
  if (mode == 1) {
    StatusTimer_->stop();
    StatusBar_->setStyleSheet(QStringLiteral("QStatusBar { background: rgb(255, 128, 128); }"));
    Panels_[1]->setText(QStringLiteral("Saving script ..."));
    StatusBar_->repaint();
  } else {
    StatusTimer_->start(1000);
  }
}

void TForm_Orbisk::RestoreStatus() {
  StatusTimer_->stop();
  StatusBar_->setStyleSheet({});
  Panels_[1]->clear();
}

// A live render's session, picture and findings become the window's, as if
// Update had run; its messages go to the status bar, not into boxes.
void TForm_Orbisk::ApplyLiveResult(const std::shared_ptr<LiveResult>& result) {
  // Swapped, not assigned: the replaced model, hits and picture are freed
  // with the result, off the window's thread.
  std::swap(Session_, result->S);
  Session_.Log = &Log_;
  Session_.Messages = Dialogs_;
  Session_.Problems = &Problems_;
  std::swap(Problems_, result->Problems);
  std::swap(Hits_, result->Hits);
  std::swap(BM_, result->BM);
  View_->SetImage(&BM_.Image());
  for (const std::string& line : result->Log.Lines) Log_.Add(line);
  Log_.FlushInto(*MemoLog_);
  ShowProblems();
  QString status = QStringLiteral("Live update: rendered in %1 ms").arg(result->Milliseconds);
  if (!result->Messages.Texts.empty())
    status = QString::fromStdString(result->Messages.Texts.back());
  else if (!result->Outcome.Ok())
    status = QString::fromStdString(result->Outcome.Message);
  if (result->Outcome.Ok()) PlotBM(1);
  Panels_[1]->setText(status);
}

// The list, its tab title and the editor's marks follow the last Update.
void TForm_Orbisk::ShowProblems() {
  const QString name = SaveFileName_.isEmpty() ? QStringLiteral("script") : QFileInfo(SaveFileName_).fileName();
  ProblemsPane_->ShowProblems(Problems_, name);
  Pages_->setTabText(Pages_->indexOf(ProblemsPane_), ProblemsTitle(Problems_.Count()));
  std::vector<int> lines;
  lines.reserve(Problems_.Items().size());
  for (const Problem& problem : Problems_.Items()) lines.push_back(Problems_.InScript(problem.Where).Line);
  Editor_->SetProblemLines(std::move(lines));
}

void TForm_Orbisk::GoToScriptLine(int line) {
  WaitForScriptText();
  if (!Pages_->isVisible()) ToggleToolBox();
  Pages_->setCurrentIndex(Pages_->indexOf(ToolSplitter_));
  Editor_->GoToLine(line);
  Editor_->setFocus();
}

void TForm_Orbisk::InsertScriptText(const QString& text) {
  WaitForScriptText();
  MemoScript_->insertPlainText(text);
}

// File > "Add data file...": a track block for the chosen file at the caret,
// on lines of its own, its style guessed from the file's columns. The name is
// relative to the script's folder (the working folder for a script never
// saved) when the file lies within it, as the reader resolves it.
void TForm_Orbisk::AddDataFile() {
  const QString path = Dialogs_->OpenFileName(QStringLiteral("Orbisk: Add data file"), DataFilter);
  if (path.isEmpty()) return;
  const QDir folder(ScriptFolder_.isEmpty() ? QDir::currentPath() : ScriptFolder_);
  QString name = folder.relativeFilePath(path);
  if (name.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(name))
    name = QFileInfo(path).absoluteFilePath();
  const std::string_view style = orbisk::GuessTrackStyle(orbisk::FirstDataRow(path.toStdString()));
  QString block = QString::fromStdString(orbisk::TrackBlockText(name.toStdString(), style));
  WaitForScriptText();
  if (!MemoScript_->textCursor().atBlockStart()) block.prepend(QLatin1Char('\n'));
  InsertScriptText(block);
}

bool TForm_Orbisk::eventFilter(QObject* watched, QEvent* event) {
  if (LoadingScript() && IsCommandInput(event->type())) WaitForScriptText();
  if (event->type() == QEvent::KeyPress) {
    return HandleKey(watched, static_cast<QKeyEvent*>(event));
  }
  // Any click in the tool tree acts on the item selected then (Qt has
  // already moved the selection when the button comes up).
  if (ToolsTree_ != nullptr && watched == ToolsTree_->viewport() &&
      event->type() == QEvent::MouseButtonRelease) {
    QTreeWidgetItem* item = ToolsTree_->currentItem();
    if (item != nullptr && item->isSelected()) ApplyToolItem(item);
  }
  return QMainWindow::eventFilter(watched, event);
}

// The window sees keys before its controls. A key travels from the focus
// widget up to its parents; it is looked at once, at the focus widget.
bool TForm_Orbisk::HandleKey(QObject* watched, QKeyEvent* key) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
  if (widget != target) return false;
  // Ctrl+F, Ctrl+H and Ctrl+L in the editor open its find bar.
  if (widget == MemoScript_ && key->modifiers() == Qt::ControlModifier) {
    const auto mode = key->key() == Qt::Key_F   ? std::optional(TFindBar::Mode::Find)
                      : key->key() == Qt::Key_H ? std::optional(TFindBar::Mode::Replace)
                      : key->key() == Qt::Key_L ? std::optional(TFindBar::Mode::GoToLine)
                                                : std::nullopt;
    if (mode) {
      FindBar_->Open(*mode);
      return true;
    }
  }
  const KeyDecision decision = ClassifyKey(key->key(), key->modifiers(), widget == MemoScript_);
  switch (decision.Command) {
    case KeyCommand::None: break;
    case KeyCommand::NewScript: NewScript(); break;
    case KeyCommand::OpenScript: OpenScript(); break;
    case KeyCommand::SaveScript: SaveScript(); break;
    case KeyCommand::Update: Update(); break;
    case KeyCommand::SelectAll: MemoScript_->selectAll(); break;
  }
  return decision.Consumed;
}

}  // namespace orbisk
