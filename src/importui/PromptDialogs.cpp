/*
 * Modal Qt dialogs that turn prompts and default values into UTF-8 answers. AskLine wraps a
 * QInputDialog. AskFields builds a column of label-and-edit pairs through AddField and reads every
 * edit back, in prompt order, only after OK.
 */
#include "importui/PromptDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orbisk {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A prompt above its edit, as plain text: prompts hold quotes and brackets.
QLineEdit* AddField(QDialog& dialog, QVBoxLayout& column, std::string_view prompt,
                    const std::string& value, std::size_t index) {
  // Label and edit are children of the dialog, so they are deleted together with the caller's
  // stack dialog.
  auto* label = new QLabel(Text(prompt), &dialog);
  label->setTextFormat(Qt::PlainText);
  auto* edit = new QLineEdit(Text(value), &dialog);
  // Edits are named Answer1, Answer2 and so on from the zero-based index, and the buddy lets the
  // label's shortcut focus the edit.
  edit->setObjectName(QStringLiteral("Answer%1").arg(index + 1));
  edit->setAccessibleName(label->text());
  label->setBuddy(edit);
  column.addWidget(label);
  column.addWidget(edit);
  return edit;
}

}  // namespace

std::optional<std::string> AskLine(QWidget* parent, std::string_view caption,
                                   std::string_view prompt, const std::string& value) {
  QInputDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("InputLineDialog"));
  dialog.setWindowTitle(Text(caption));
  dialog.setLabelText(Text(prompt));
  dialog.setTextValue(Text(value));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::vector<std::string>> AskFields(QWidget* parent, std::string_view caption,
                                                  std::span<const std::string_view> prompts,
                                                  std::span<const std::string> values) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("InputFieldsDialog"));
  dialog.setWindowTitle(Text(caption));
  auto* column = new QVBoxLayout(&dialog);
  std::vector<QLineEdit*> edits;
  for (std::size_t n = 0; n < prompts.size(); ++n)
    edits.push_back(AddField(dialog, *column, prompts[n], n < values.size() ? values[n] : std::string(), n));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  column->addWidget(buttons);
  // The edits are read while the dialog still exists; Cancel, or closing the window, returns
  // nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::string> answers;
  for (const QLineEdit* edit : edits) answers.push_back(edit->text().toStdString());
  return answers;
}

}  // namespace orbisk
