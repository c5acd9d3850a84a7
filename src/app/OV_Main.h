#pragma once
// The main window: it owns the one session (graph, reader state, render
// frame), the render picture BM, the script editor and the Info / Log memo,
// and turns commands into reading (ParseGraph), rendering (OrbiskToBM through
// GraphUpdate) and showing (PlotBM).
#include <memory>
#include <string>

#include <QMainWindow>
#include <QString>

#include "app/SegmentEdit.h"
#include "model/LogSink.h"
#include "model/Session.h"
#include "pass/HitIndex.h"
#include "shell/GraphUpdate.h"
#include "shell/Picture.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orbisk {

class DocumentBuild;
class ShellDialogs;
class LivePreview;
class RecoveryCopy;
struct LiveResult;
class TLogMemo;
class TPlotView;
class TFindBar;
class ScriptHighlighter;
class TProblemsPane;
class TScriptEditor;
struct SystemSettings;

// Collects the log lines of one command, appended to the memo in one batch.
class BatchLog final : public LogSink {
 public:
  void Add(std::string_view line) override;
  void FlushInto(TLogMemo& memo);

 private:
  std::string Pending_;
};

class TForm_Orbisk final : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` answers in place of the user (tests); null uses real dialogs.
  explicit TForm_Orbisk(ShellDialogs* dialogs = nullptr, QWidget* parent = nullptr);
  ~TForm_Orbisk() override;

  // Commands (also reached through buttons, menus and keys).
  void Update();
  bool NewScript();
  bool OpenScript();
  bool SaveScript();  // Ctrl+S: again to the same file, or with a dialog first
  void SaveGraphAs();
  void ExportPictureFile();
  void AddDataFile();
  void LoadDemo(int tag);
  void ZoomIn();
  void ZoomOut();
  // The zoom step at which the whole picture shows in the view (Ctrl+0).
  void FitToWindow();
  // View > "Live update": redraw a moment after typing stops.
  void SetLiveUpdate(bool on);
  // At start: offers the text an earlier run left unsaved, saying from when.
  void OfferRecovery();
  RecoveryCopy* Recovery() const { return Recovery_; }
  LivePreview* Live() const { return Live_; }
  void Snapshot(bool shift);
  void ToggleToolBox();
  void ShowHelp();
  void ShowInfo();
  // After a command ran out of memory: says so; the editor keeps its text.
  void ShowOutOfMemory();
  // Loads a script file into the editor and renders it (orbisk FILE); a
  // long one renders once it is in the editor.
  bool LoadAndRender(const QString& path);
  // A text longer than this goes into the editor from a thread of its own:
  // meanwhile the editor shows its first lines, read-only, with a note.
  static constexpr qsizetype BackgroundLoadChars = qsizetype{1} << 20;
  bool LoadingScript() const;
  // Waits until a script being loaded is in the editor. Whatever reads or
  // changes the editor's text calls it first, and so does any key or click.
  void WaitForScriptText();

  // Mode 1 shows the picture, 2 copies the smoothed picture to the clipboard,
  // 3 saves it as a BMP file the user names; any other mode only sets the
  // scroll ranges.
  void PlotBM(int mode);
  // Mode 1: "Saving script ..." on light red; any other: back to normal
  // after a second.
  void StatusMessage(int mode);

  // Inspection and direct editing.
  void PointerAt(QPoint areaPosition);
  // A click on the picture: the caret goes to the line of the feature under it.
  void PickAt(QPoint areaPosition);
  const HitIndex& Hits() const { return Hits_; }
  void EditSegment(SegmentField field);
  void ApplyToolItem(QTreeWidgetItem* item);

  // For tool windows and the conversion menu: text at the editor's caret.
  void InsertScriptText(const QString& text);
  // Puts a tool (the conversion drop-down and the like) on the editor's tool
  // bar, before the new-script button.
  void AddEditorTool(QWidget* tool);

  Session& session() { return Session_; }
  Picture& BM() { return BM_; }
  int Zoom() const { return Zoom_; }
  const QString& SaveFileName() const { return SaveFileName_; }
  // Parameter.HeatMap: the heat-map conversion's last answers, kept in the
  // settings store.
  QString& HeatMapParameter() { return HeatMapParameter_; }

  QPlainTextEdit* ScriptEditor() const { return MemoScript_; }
  TLogMemo* LogMemo() const { return MemoLog_; }
  TScriptEditor* Editor() const { return Editor_; }
  TProblemsPane* ProblemsPane() const { return ProblemsPane_; }
  TFindBar* FindBar() const { return FindBar_; }
  QTabWidget* Pages() const { return Pages_; }
  const ProblemList& Problems() const { return Problems_; }
  QToolBar* EditorToolBar() const { return EditorBar_; }
  QTreeWidget* ToolTree() const { return ToolsTree_; }
  TPlotView* View() const { return View_; }
  QLabel* StatusPanel(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Layout (OV_Main.cpp).
  void BuildToolBar();
  QWidget* BuildViewPanel();
  QWidget* BuildToolPages();
  QWidget* BuildEditorPanel();
  void BuildToolTree();
  void BuildMenus();
  QToolButton* AddToolButton(QToolBar* bar, const char* name, const char* icon,
                             const QString& hint);
  void ApplySettings(const SystemSettings& settings);
  SystemSettings CurrentSettings() const;

  // Commands (OV_MainCommands.cpp).
  bool HandleKey(QObject* watched, QKeyEvent* key);
  bool MayDiscardEdits();
  bool LoadIntoEditor(const QString& path);
  bool WriteScript(const QString& fileName);
  void ShowOutcome(const UpdateResult& result);
  void FinishCommand(const UpdateResult& result);
  // Load (OV_MainLoad.cpp).
  void SetEditorText(const QString& text, bool modified = false);
  void FillEditor(const QString& text, bool modified);
  void ShowLoadingText(const QString& text, bool modified);
  void ShowLoadedText();
  void WatchDocument();
  void ScriptEdited(int position, int removed, int added);
  void NameScriptFile(const QString& fileName);
  void Rerender();
  void RestoreStatus();
  void ShowProblems();
  void ApplyLiveResult(const std::shared_ptr<LiveResult>& result);
  void GoToScriptLine(int line);

  // View and inspection (OV_MainView.cpp).
  void ShowSegmentMenu(QPoint globalPosition);
  void SaveScreenshot();

  Session Session_;
  ProblemList Problems_;
  HitIndex Hits_;
  Picture BM_;
  // The session as the last render found it: exports drawn anew start from
  // it, as the render itself changes Session_.
  Session Drawn_;
  BatchLog Log_;
  std::unique_ptr<ShellDialogs> OwnDialogs_;
  ShellDialogs* Dialogs_ = nullptr;

  int Zoom_ = 0;
  QString SaveFileName_;
  QString ScriptFolder_;  // of the script file last opened or saved
  QString HeatMapParameter_;

  TPlotView* View_ = nullptr;
  QStatusBar* StatusBar_ = nullptr;
  QLabel* Panels_[2] = {nullptr, nullptr};
  QSplitter* Splitter_ = nullptr;
  QTabWidget* Pages_ = nullptr;
  QSplitter* ToolSplitter_ = nullptr;
  QTreeWidget* ToolsTree_ = nullptr;
  QWidget* EditorPanel_ = nullptr;
  QToolBar* EditorBar_ = nullptr;
  QPlainTextEdit* MemoScript_ = nullptr;
  TScriptEditor* Editor_ = nullptr;  // the same widget as MemoScript_
  TProblemsPane* ProblemsPane_ = nullptr;
  LivePreview* Live_ = nullptr;
  TFindBar* FindBar_ = nullptr;
  ScriptHighlighter* Highlighter_ = nullptr;
  RecoveryCopy* Recovery_ = nullptr;
  DocumentBuild* Load_ = nullptr;
  QLabel* LoadingNote_ = nullptr;
  bool LoadedModified_ = false;   // the text being loaded counts as an edit
  bool UpdateWhenLoaded_ = false;
  QAction* LiveAction_ = nullptr;
  QPushButton* BBUpdate_ = nullptr;
  TLogMemo* MemoLog_ = nullptr;
  QTimer* StatusTimer_ = nullptr;
};

}  // namespace orbisk
