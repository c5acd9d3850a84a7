/*
 * A tool button whose menu is built from ConvertMenuEntries, each action carrying its mode tag as
 * data. Choosing an entry runs Convert, which reads the clipboard, asks the mode's questions
 * through the prompt dialogs, converts, checks the size, and then writes the result to the
 * clipboard and into the editor. The heat map answers live in a QString that the button either
 * borrows or owns. Only an owned string is loaded from and saved to the settings store under
 * SystemGroup.
 */
#include "importui/ConvertButton.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "import/Conversion.h"
#include "importui/PromptDialogs.h"
#include "model/Limits.h"
#include "shell/SettingsStore.h"

namespace orbisk {
namespace {

const QString ParameterKey = QStringLiteral("Parameter-Heatmap");

QString Text(std::string_view text) {
  // The length is passed explicitly, so the view need not end in a NUL.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Hint() {
  QStringList lines;
  for (const std::string_view line : ConvertHintLines()) lines << Text(line);
  return lines.join(QLatin1Char('\n'));
}

QString LoadStoredParameter() {
  const auto store = OpenSettings();
  store->beginGroup(QString::fromLatin1(SystemGroup));
  return ReadSettingString(*store, ParameterKey);
}

}  // namespace

ConvertButton::ConvertButton(QPlainTextEdit* editor, QString* heatmapParameter, QWidget* parent)
    : QToolButton(parent),
      Editor_(editor),
      Menu_(new QMenu(this)),
      Parameter_(heatmapParameter != nullptr ? heatmapParameter : &OwnParameter_),
      StoresParameter_(heatmapParameter == nullptr) {
  setObjectName(QStringLiteral("TB2_Convert"));
  setText(QStringLiteral("Convert"));
  setToolTip(Hint());
  setAccessibleName(QStringLiteral("Convert clipboard"));
  // With InstantPopup, a click anywhere on the button opens the menu.
  setPopupMode(QToolButton::InstantPopup);
  Menu_->setObjectName(QStringLiteral("POM_Convert"));
  for (const ConvertMenuEntry& entry : ConvertMenuEntries()) {
    // Tag 0 makes a separator. For every other entry, the tag becomes the action's data, which
    // TB2_ConvertMultiColumn reads back as the mode.
    QAction* action = entry.Tag == 0 ? Menu_->addSeparator() : Menu_->addAction(Text(entry.Caption));
    action->setObjectName(Text(entry.Name));
    action->setData(entry.Tag);
  }
  setMenu(Menu_);
  connect(Menu_, &QMenu::triggered, this, &ConvertButton::TB2_ConvertMultiColumn);
  // A borrowed string is left as its owner filled it.
  if (StoresParameter_) OwnParameter_ = LoadStoredParameter();
}

bool ConvertButton::TB2_ConvertMultiColumn(QAction* entry) {
  return entry != nullptr && Convert(entry->data().toInt());
}

bool ConvertButton::Convert(int mode) {
  if (!IsConvertMode(mode)) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const std::string pasted = clipboard->text().toStdString();
  std::vector<std::string> answers;
  // The questions come before the conversion, so a cancel that stops the conversion changes
  // nothing.
  if (!AskAnswers(mode, answers)) return false;
  const std::string script = ConvertPastedTable(mode, pasted, answers);
  // The size is checked before the clipboard is overwritten, so a refused result leaves both
  // clipboard and editor unchanged.
  if (!FitsTheEditor(script.size())) return false;
  const QString text = Text(script);
  clipboard->setText(text);
  Insert(text, SelectsResult(mode));
  return true;
}

// False when a dialog that stops the conversion was cancelled.
bool ConvertButton::AskAnswers(int mode, std::vector<std::string>& answers) {
  const ConversionDialog dialog = ConversionDialogFor(mode, Parameter_->toStdString());
  // Answers start as the dialog's defaults. They stay so when a dialog whose cancel does not stop
  // is cancelled, and kinds other than the two prompt kinds ask nothing and convert with the
  // defaults.
  answers = dialog.Values;
  std::optional<std::vector<std::string>> got;
  if (dialog.Kind == PromptKind::SingleLine) {
    const auto line = AskLine(this, dialog.Caption, dialog.Prompts.front(), dialog.Values.front());
    if (line) got = std::vector<std::string>{*line};
  } else if (dialog.Kind == PromptKind::MultiLine) {
    got = AskFields(this, dialog.Caption, dialog.Prompts, dialog.Values);
  } else {
    return true;
  }
  if (got) answers = std::move(*got);
  if (!got && dialog.CancelStops) return false;
  // Only accepted answers of mode 201 are kept, so a cancel never overwrites the kept parameter.
  if (got && mode == 201) KeepHeatmapAnswers(answers);
  return true;
}

void ConvertButton::KeepHeatmapAnswers(const std::vector<std::string>& answers) {
  *Parameter_ = Text(orbisk::HeatmapParameter(answers));
  // A borrowed string is stored by its owner, so only the button's own string is written to the
  // settings.
  if (!StoresParameter_) return;
  const auto store = OpenSettings();
  store->beginGroup(QString::fromLatin1(SystemGroup));
  store->setValue(ParameterKey, *Parameter_);
}

// A result beyond what the editor shows in reasonable time is refused with a
// message; clipboard and editor stay as they were.
bool ConvertButton::FitsTheEditor(std::size_t bytes) {
  if (bytes <= static_cast<std::size_t>(MaxConvertedTextInEditor)) return true;
  QMessageBox::warning(
      this, QStringLiteral("Orbisk - Paste series"),
      QStringLiteral("Limit: the converted text has %1 bytes, more than the editor takes (%2 bytes). "
                     "Convert large tables with orbisk-render --convert.")
          .arg(bytes)
          .arg(MaxConvertedTextInEditor));
  return false;
}

// Replaces the selection (if any) and leaves the caret where the text starts,
// with the inserted text selected when `select`.
void ConvertButton::Insert(const QString& text, bool select) {
  QTextCursor cursor = Editor_->textCursor();
  // This is read before insertText, which replaces the selection and leaves the cursor behind the
  // new text; that later position becomes `end`.
  const int start = cursor.selectionStart();
  cursor.insertText(text);
  const int end = cursor.position();
  cursor.setPosition(start);
  if (select) cursor.setPosition(end, QTextCursor::KeepAnchor);
  Editor_->setTextCursor(cursor);
}

}  // namespace orbisk
