// The main window's layout, settings, start and close.
#include "app/OV_Main.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QKeySequence>
#include <QLocale>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppSettings.h"
#include "app/DocumentBuild.h"
#include "app/FindBar.h"
#include "app/LivePreview.h"
#include "app/ScriptHighlighter.h"
#include "app/LogMemo.h"
#include "app/RecoveryCopy.h"
#include "app/PlotView.h"
#include "app/ProblemsPane.h"
#include "app/ScriptEditor.h"
#include "app/ShellDialogs.h"
#include "app/ToolActions.h"
#include "colorpicker/widgets/TfrmColorPicker.h"
#include "demos/DemoScripts.h"
#include "shell/SettingsStore.h"
#include "importui/ConvertButton.h"
#include "syntaxhelper/widgets/TdSyntaxHelper.h"

// The icons, the splash picture and the help page live in this library's
// resources; a static library's resources are linked in only when named.
static void InitResources() { Q_INIT_RESOURCE(orbisk); }

namespace orbisk {

namespace {

constexpr int DesignedWidth = 1235;
constexpr int DesignedHeight = 644;
constexpr int ToolPagesWidth = 414;
// The editor's share in the tool splitter when stored settings are applied; QSplitter scales the
// pair to the room it actually has.
constexpr int EditorPanelHeight = 323;
// Enough for the whole tool tree; the editor takes the rest.
constexpr int ToolTreeHeight = 210;
// How long a button's tooltip stays up once shown.
constexpr int HintMilliseconds = 5000;

// Builds the script editor with no line wrapping and both scroll bars always shown. The TypeWriter
// style hint makes Qt fall back to some fixed-width font when none is named "Monospace".
TScriptEditor* MakeMemo(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* memo = new TScriptEditor(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setAccessibleName(accessibleName);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  memo->setFont(fixed);
  return memo;
}

}  // namespace

// Each line is stored with a trailing newline, so Pending_ holds the lines of the current command
// joined in order.
void BatchLog::Add(std::string_view line) {
  Pending_.append(line);
  Pending_.push_back('\n');
}

// Nothing is flushed when no line came in since the last flush. Example: Add("a") and Add("b")
// leave "a\nb\n"; dropping the last newline gives "a\nb", two lines in the memo. Swapping with an
// empty string also frees the buffer's capacity, which clear() would keep.
void BatchLog::FlushInto(TLogMemo& memo) {
  if (Pending_.empty()) return;
  Pending_.pop_back();  // the last line's end opens no new line
  memo.AppendLines(Pending_);
  std::string().swap(Pending_);
}

// The order matters: Dialogs_ must be set before the session points at it, and the editor must
// exist before the live preview, the recovery copy and WatchDocument use it.
TForm_Orbisk::TForm_Orbisk(ShellDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), BM_(1000, 1000) {
  InitResources();
  setObjectName(QStringLiteral("Form_Orbisk"));
  setWindowTitle(QStringLiteral("Orbisk"));
  setWindowIcon(QIcon(QStringLiteral(":/orbisk/orbisk.svg")));
  // With no dialogs passed in, the window makes and owns real ones, so Dialogs_ is never null
  // after this.
  if (dialogs == nullptr) {
    OwnDialogs_ = std::make_unique<QtShellDialogs>(this);
    dialogs = OwnDialogs_.get();
  }
  Dialogs_ = dialogs;
  // The session reports messages, log lines and problems through these three. ApplyLiveResult sets
  // them again after it swaps in another session.
  Session_.Messages = Dialogs_;
  Session_.Log = &Log_;
  Session_.Problems = &Problems_;
  Load_ = new DocumentBuild(this);
  // A deferred Update, requested by LoadAndRender while a long script was still loading, runs once
  // here. std::exchange clears the flag before Update runs.
  connect(Load_, &DocumentBuild::Finished, this, [this] {
    // Late news of a build a command has taken already, or one of an older
    // build while the next one still runs: nothing to show.
    if (!Load_->Ended()) return;
    WaitForScriptText();
    if (std::exchange(UpdateWhenLoaded_, false)) Update();
  });
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
  setPalette(colours);

  // BuildViewPanel creates View_ and BuildToolPages creates the editor, so both must run before
  // the live preview and the recovery copy are made below.
  BuildToolBar();
  Splitter_ = new QSplitter(Qt::Horizontal, this);
  Splitter_->setObjectName(QStringLiteral("Splitter"));
  Splitter_->addWidget(BuildViewPanel());
  Splitter_->addWidget(BuildToolPages());
  // On resize only the view panel grows or shrinks; the tool pages keep their width.
  Splitter_->setStretchFactor(0, 1);
  Splitter_->setStretchFactor(1, 0);
  setCentralWidget(Splitter_);
  // The callback builds each live job: it waits for a loading script, then copies the session, the
  // picture, the editor's text and the script folder into the job.
  Live_ = new LivePreview(
      [this] {
        WaitForScriptText();
        return LiveJob{Session_, BM_, MemoScript_->document()->toRawText(),
                       ScriptFolder_.toStdString()};
      },
      this);
  connect(Live_, &LivePreview::Rendered, this, &TForm_Orbisk::ApplyLiveResult);
  Recovery_ = new RecoveryCopy(MemoScript_, RecoveryCopy::DefaultPath(), this);
  WatchDocument();
  BuildMenus();

  // Single-shot: StatusMessage(0) starts it for one second, and its timeout calls RestoreStatus.
  StatusTimer_ = new QTimer(this);
  StatusTimer_->setSingleShot(true);
  connect(StatusTimer_, &QTimer::timeout, this, &TForm_Orbisk::RestoreStatus);

  // The designed size is set first so that stored settings, when there are any, override it.
  resize(DesignedWidth, DesignedHeight);
  Splitter_->setSizes({DesignedWidth - ToolPagesWidth, ToolPagesWidth});
  if (const auto stored = LoadSystemSettings()) ApplySettings(*stored);
  // The live-update flag is stored apart from the other settings and defaults to off.
  // SetLiveUpdate needs LiveAction_ (from BuildMenus) and Live_, and both exist by this point.
  if (OpenSettings()->value(QStringLiteral("Editor/LiveUpdate"), false).toBool())
    SetLiveUpdate(true);
  // The view keeps a pointer to BM_'s image. ApplyLiveResult swaps BM_ and sets this pointer
  // again.
  View_->SetImage(&BM_.Image());
  // An application-wide filter also sees the events of tool windows; HandleKey drops those whose
  // window is not this one. The destructor removes the filter before the window goes away.
  qApp->installEventFilter(this);
}

TForm_Orbisk::~TForm_Orbisk() { qApp->removeEventFilter(this); }

// The accessible name falls back to the object name when the hint is empty.
QToolButton* TForm_Orbisk::AddToolButton(QToolBar* bar, const char* name, const char* icon,
                                         const QString& hint) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(QIcon(QStringLiteral(":/orbisk/icons/") + QString::fromLatin1(icon)));
  button->setToolTip(hint);
  button->setToolTipDuration(HintMilliseconds);
  button->setAccessibleName(hint.isEmpty() ? QString::fromLatin1(name) : hint);
  button->setAutoRaise(true);
  bar->addWidget(button);
  return button;
}

void TForm_Orbisk::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Tools"));
  bar->setObjectName(QStringLiteral("TB_Main"));
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  connect(AddToolButton(bar, "TB_ZoomIn", "zoom-in.svg", QStringLiteral("Zoom into graph")),
          &QToolButton::clicked, this, &TForm_Orbisk::ZoomIn);
  connect(AddToolButton(bar, "TB_ZoomOut", "zoom-out.svg", QStringLiteral("Zoom graph out")),
          &QToolButton::clicked, this, &TForm_Orbisk::ZoomOut);
  connect(AddToolButton(bar, "TB_FitWindow", "fit.svg",
                        QStringLiteral("Fit the whole graph into the window   (Ctrl+0)")),
          &QToolButton::clicked, this, &TForm_Orbisk::FitToWindow);
  connect(AddToolButton(bar, "TB_ToolBox", "toolbox.svg",
                        QStringLiteral("Show/Hide tool box/script editor")),
          &QToolButton::clicked, this, &TForm_Orbisk::ToggleToolBox);
  connect(AddToolButton(bar, "TB_Snapshot", "snapshot.svg",
                        QStringLiteral("Copy graph to clipboard")),
          &QToolButton::clicked, this, [this] {
            // The Shift state is read at the moment of the click and passed to Snapshot.
            Snapshot(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
          });
  // Every press opens a further tool window, owned by this window.
  connect(AddToolButton(bar, "TB_ColorPicker", "colorpicker.svg",
                        QStringLiteral("Open the color picker tool")),
          &QToolButton::clicked, this, [this] {
            // Each picker is parented to this window, so closeEvent can find and close every open
            // one.
            auto* picker = new TfrmColorPicker(this);
            picker->RegKey = QString::fromLatin1(PickerSettingsKey);
            picker->show();
          });
  // This button gets no hint, so its accessible name is set here; otherwise it would be the object
  // name.
  QToolButton* helper = AddToolButton(bar, "TB_SyntaxHelper", "syntaxhelper.svg", {});
  helper->setAccessibleName(QStringLiteral("Syntax helper"));
  connect(helper, &QToolButton::clicked, this,
          [this] { (new TdSyntaxHelper(this, MemoScript_))->show(); });
}

QWidget* TForm_Orbisk::BuildViewPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel_Graph"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  View_ = new TPlotView(panel);
  // A right press uses only the global position, where the segment menu opens.
  connect(View_, &TPlotView::PointerMoved, this, &TForm_Orbisk::PointerAt);
  connect(View_, &TPlotView::LeftPressed, this, &TForm_Orbisk::PickAt);
  connect(View_, &TPlotView::RightPressed, this,
          [this](QPoint, QPoint global) { ShowSegmentMenu(global); });
  StatusBar_ = new QStatusBar(panel);
  StatusBar_->setObjectName(QStringLiteral("StatusBar"));
  StatusBar_->setSizeGripEnabled(false);
  StatusBar_->setAutoFillBackground(true);
  // Two panels: panel 0 is at least 60 px wide, and panel 1 (stretch 1) takes the rest. The
  // minimum height is the font's line height plus 4 px.
  for (int i = 0; i < 2; ++i) {
    Panels_[i] = new QLabel(StatusBar_);
    Panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    Panels_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panels_[i]->setMinimumHeight(Panels_[i]->fontMetrics().height() + 4);
  }
  Panels_[0]->setMinimumWidth(60);
  StatusBar_->addWidget(Panels_[0]);
  StatusBar_->addWidget(Panels_[1], 1);
  column->addWidget(View_, 1);
  column->addWidget(StatusBar_);
  return panel;
}

// Three tabs: the tool box (tree above editor), the Info / Log memo, and problems. The problems
// title starts at a count of 0, and ShowProblems updates it later.
QWidget* TForm_Orbisk::BuildToolPages() {
  Pages_ = new QTabWidget(this);
  Pages_->setObjectName(QStringLiteral("PC_Tools"));
  ToolSplitter_ = new QSplitter(Qt::Vertical, Pages_);
  ToolSplitter_->setObjectName(QStringLiteral("Panel_Tools"));
  // Creates ToolsTree_, which must exist before it is added to the splitter below.
  BuildToolTree();
  ToolSplitter_->addWidget(ToolsTree_);
  ToolSplitter_->addWidget(BuildEditorPanel());
  // The tree keeps its height and the editor takes the growth; it starts at 210 and 644 - 210 =
  // 434 px.
  ToolSplitter_->setStretchFactor(0, 0);
  ToolSplitter_->setStretchFactor(1, 1);
  ToolSplitter_->setSizes({ToolTreeHeight, DesignedHeight - ToolTreeHeight});
  Pages_->addTab(ToolSplitter_, QStringLiteral("Tool box"));
  MemoLog_ = new TLogMemo(Pages_);
  MemoLog_->setObjectName(QStringLiteral("Memo_Log"));
  MemoLog_->setAccessibleName(QStringLiteral("Info / Log"));
  Pages_->addTab(MemoLog_, QStringLiteral("Info / Log"));
  ProblemsPane_ = new TProblemsPane(Pages_);
  connect(ProblemsPane_, &TProblemsPane::LineChosen, this, &TForm_Orbisk::GoToScriptLine);
  Pages_->addTab(ProblemsPane_, ProblemsTitle(0));
  return Pages_;
}

// From top to bottom: tool bar, hidden loading note, editor (stretch 1), find bar, Update button.
QWidget* TForm_Orbisk::BuildEditorPanel() {
  EditorPanel_ = new QWidget(ToolSplitter_);
  EditorPanel_->setObjectName(QStringLiteral("Panel_Editor"));
  auto* column = new QVBoxLayout(EditorPanel_);
  column->setContentsMargins(0, 0, 0, 0);
  EditorBar_ = new QToolBar(EditorPanel_);
  EditorBar_->setObjectName(QStringLiteral("TB_Editor"));
  EditorBar_->setIconSize(QSize(20, 20));
  Editor_ = MakeMemo("Memo_Script", QStringLiteral("Script editor"), EditorPanel_);
  MemoScript_ = Editor_;
  connect(AddToolButton(EditorBar_, "TB_OpenScript", "open.svg",
                        QStringLiteral("Load an Orbisk script")),
          &QToolButton::clicked, this, &TForm_Orbisk::OpenScript);
  connect(AddToolButton(EditorBar_, "TB_SaveScript", "save.svg",
                        QStringLiteral("Save the graph script")),
          &QToolButton::clicked, this, &TForm_Orbisk::SaveScript);
  // The conversion button writes its answers into HeatMapParameter_, which CurrentSettings then
  // stores.
  auto* convert = new ConvertButton(MemoScript_, &HeatMapParameter_, EditorBar_);
  convert->setIcon(QIcon(QStringLiteral(":/orbisk/icons/convert.svg")));
  convert->setToolTipDuration(HintMilliseconds);
  EditorBar_->addWidget(convert);
  // Added last among the buttons; AddEditorTool inserts later tools in front of this one.
  connect(AddToolButton(EditorBar_, "TB_NewScript", "new.svg",
                        QStringLiteral("New script   (Ctrl+N)")),
          &QToolButton::clicked, this, &TForm_Orbisk::NewScript);
  BBUpdate_ = new QPushButton(QStringLiteral("Update"), EditorPanel_);
  BBUpdate_->setObjectName(QStringLiteral("BB_Update"));
  BBUpdate_->setToolTip(QStringLiteral("Rebuild the graph     (F5)"));
  BBUpdate_->setToolTipDuration(HintMilliseconds);
  connect(BBUpdate_, &QPushButton::clicked, this, &TForm_Orbisk::Update);
  LoadingNote_ = new QLabel(
      QStringLiteral("Loading script ... the first lines are shown; the script can be edited "
                     "once it is in whole."),
      EditorPanel_);
  LoadingNote_->setObjectName(QStringLiteral("Label_Loading"));
  LoadingNote_->setWordWrap(true);
  LoadingNote_->hide();
  column->addWidget(EditorBar_);
  column->addWidget(LoadingNote_);
  column->addWidget(MemoScript_, 1);
  FindBar_ = new TFindBar(Editor_, EditorPanel_);
  column->addWidget(FindBar_);
  // The highlighter is bound to the document shown now, but is owned by the editor.
  Highlighter_ = new ScriptHighlighter(MemoScript_->document());
  Highlighter_->setParent(MemoScript_);  // it outlives the documents the editor shows

  column->addWidget(BBUpdate_);
  return EditorPanel_;
}

// Finds the tool bar action that holds the new-script button and inserts the tool before it. If
// that button is missing, the tool goes at the end.
void TForm_Orbisk::AddEditorTool(QWidget* tool) {
  const auto* newScript = EditorBar_->findChild<QToolButton*>(QStringLiteral("TB_NewScript"));
  for (QAction* action : EditorBar_->actions()) {
    if (EditorBar_->widgetForAction(action) == newScript) {
      EditorBar_->insertWidget(action, tool);
      return;
    }
  }
  EditorBar_->addWidget(tool);
}

// Entries come in depth-first order, and each item hangs under the last item seen one level up.
// Example: depths 0,1,1,0,1 put two children under the first root and one under the second. A
// depth must be below 8, and a depth above 0 needs an earlier entry one level up.
void TForm_Orbisk::BuildToolTree() {
  ToolsTree_ = new QTreeWidget(ToolSplitter_);
  ToolsTree_->setObjectName(QStringLiteral("Tools_Tree"));
  ToolsTree_->setAccessibleName(QStringLiteral("Quick layout edits"));
  ToolsTree_->setHeaderHidden(true);
  ToolsTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QTreeWidgetItem* parents[8] = {};
  for (const ToolTreeItem& entry : ToolTreeItems()) {
    auto* item = entry.Depth == 0 ? new QTreeWidgetItem(ToolsTree_)
                                  : new QTreeWidgetItem(parents[entry.Depth - 1]);
    item->setText(0, QString::fromLatin1(entry.Caption));
    // The action is kept as an int in UserRole for ApplyToolItem to read back.
    item->setData(0, Qt::UserRole, static_cast<int>(entry.Action));
    parents[entry.Depth] = item;
  }
  ToolsTree_->expandAll();
}

void TForm_Orbisk::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* saveGraph = file->addAction(QStringLiteral("Save graph as"), this,
                                       &TForm_Orbisk::SaveGraphAs);
  saveGraph->setObjectName(QStringLiteral("MI_SaveGraph"));
  QAction* exportPicture = file->addAction(QStringLiteral("Export picture..."), this,
                                           &TForm_Orbisk::ExportPictureFile);
  exportPicture->setObjectName(QStringLiteral("MI_ExportPicture"));
  QAction* addData = file->addAction(QStringLiteral("Add data file..."), this,
                                     &TForm_Orbisk::AddDataFile);
  addData->setObjectName(QStringLiteral("MI_AddDataFile"));
  file->addSeparator();
  // Exit goes through close(), so closeEvent's unsaved-edits question applies.
  file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  QAction* fit = view->addAction(QStringLiteral("Fit to window"), this, &TForm_Orbisk::FitToWindow);
  fit->setObjectName(QStringLiteral("MI_FitToWindow"));
  fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  LiveAction_ = view->addAction(QStringLiteral("Live update"));
  LiveAction_->setObjectName(QStringLiteral("MI_LiveUpdate"));
  LiveAction_->setCheckable(true);
  // SetLiveUpdate checks the action only when its state differs, so the toggled signal loops back
  // at most once.
  connect(LiveAction_, &QAction::toggled, this, &TForm_Orbisk::SetLiveUpdate);
  QMenu* demos = menuBar()->addMenu(QStringLiteral("&Demodata"));
  for (const DemoScript& demo : DemoScripts()) {
    // The tag is copied into each lambda, so each menu entry loads its own demo.
    const int tag = demo.Tag;
    demos->addAction(QString::fromUtf8(demo.Caption.data(),
                                       static_cast<qsizetype>(demo.Caption.size())),
                     this, [this, tag] { LoadDemo(tag); });
  }
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Help"), this, &TForm_Orbisk::ShowHelp);
  help->addAction(QStringLiteral("&Info"), this, &TForm_Orbisk::ShowInfo);
}

// Index 0 gives panel 0; any other index, such as -1 or 5, gives panel 1.
QLabel* TForm_Orbisk::StatusPanel(int index) const { return Panels_[index == 0 ? 0 : 1]; }

void TForm_Orbisk::ApplySettings(const SystemSettings& stored) {
  // Without a primary screen, a 1920x1080 desktop is assumed for KeepOnDesktop.
  const QRect desktop = QGuiApplication::primaryScreen() != nullptr
                            ? QGuiApplication::primaryScreen()->virtualGeometry()
                            : QRect(0, 0, 1920, 1080);
  const SystemSettings s = KeepOnDesktop(stored, desktop.width(), desktop.height());
  move(s.Left, s.Top);
  // The window is never made smaller than 200x150.
  resize(std::max(s.Width, 200), std::max(s.Height, 150));
  // Before the window is shown the splitter is 0 wide, so the stored width is used instead.
  // Example: width 1235 and tool panel 414 give 821/414; a tool panel of 1300 gives 50/1300.
  const int total = Splitter_->width() > 0 ? width() : s.Width;
  Splitter_->setSizes({std::max(total - s.ToolPanelWidth, 50), std::max(s.ToolPanelWidth, 0)});
  ToolSplitter_->setSizes({std::max(s.ToolTreeHeight, 0), EditorPanelHeight});
  HeatMapParameter_ = s.ParameterHeatmap;
}

// Does nothing when no copy is stored. Yes loads the copy as modified, so closing asks to save it;
// No deletes the copy. The time is shown in the current locale's long format.
void TForm_Orbisk::OfferRecovery() {
  const auto stored = Recovery_->Stored();
  if (!stored) return;
  const QString when = QLocale().toString(*stored, QLocale::LongFormat);
  const QString question =
      QStringLiteral("Orbisk was not closed properly. A copy of the unsaved script from %1 "
                     "was kept.\nRestore it into the editor?")
          .arg(when);
  if (Dialogs_->AskYesNo(QStringLiteral("Orbisk"), question)) {
    SetEditorText(Recovery_->StoredText(), true);
  } else {
    Recovery_->Remove();
  }
}

void TForm_Orbisk::SetLiveUpdate(bool on) {
  if (LiveAction_->isChecked() != on) LiveAction_->setChecked(on);  // comes back here
  Live_->SetEnabled(on);
  // The choice is written to the settings store on each call, so it holds for the next start.
  OpenSettings()->setValue(QStringLiteral("Editor/LiveUpdate"), on);
}

// If a splitter reports fewer sizes than expected, value() keeps the default from SystemSettings.
SystemSettings TForm_Orbisk::CurrentSettings() const {
  SystemSettings s;
  s.Left = x();
  s.Top = y();
  s.Width = width();
  s.Height = height();
  s.ToolPanelWidth = Splitter_->sizes().value(1, s.ToolPanelWidth);
  s.ToolTreeHeight = ToolSplitter_->sizes().value(0, s.ToolTreeHeight);
  s.ParameterHeatmap = HeatMapParameter_;
  return s;
}

// If the user cancels, the window stays open and nothing is saved or removed.
void TForm_Orbisk::closeEvent(QCloseEvent* event) {
  if (!MayDiscardEdits()) {
    event->ignore();
    return;
  }
  // Pickers store their place and favourites when they close.
  for (TfrmColorPicker* picker : findChildren<TfrmColorPicker*>()) picker->close();
  // Settings are saved only after the pickers have closed.
  SaveSystemSettings(CurrentSettings());
  Recovery_->Remove();  // a clean exit: nothing is left to recover
  event->accept();
}

}  // namespace orbisk
