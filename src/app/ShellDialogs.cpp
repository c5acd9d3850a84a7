/*
 * Implements ShellDialogs with Qt's modal dialogs, each parented to Owner_ so it is centred on the
 * window. The open and save file dialogs share Folder_: each starts in it, and each chosen file
 * moves it to that file's folder. AskSegmentEdit builds its own two-field form, and a cancel gives
 * nullopt. The answers of the message boxes are mapped onto the interface's own types, so the
 * window never sees Qt's button values.
 */
#include "app/ShellDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace orbisk {

namespace {

QString FromView(std::string_view text) {
  // The view's length is passed explicitly, so the text needs no terminating null and is read as
  // UTF-8.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtShellDialogs::ShowError(std::string_view text, std::string_view caption) {
  QMessageBox::critical(Owner_, FromView(caption), FromView(text));
}

void QtShellDialogs::ShowInfo(const QString& caption, const QString& text) {
  QMessageBox::information(Owner_, caption, text);
}

UnsavedAnswer QtShellDialogs::AskUnsaved() {
  const auto answer = QMessageBox::warning(
      Owner_, QStringLiteral("Orbisk"),
      QStringLiteral("The script has been changed.\nDo you want to save your changes?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return UnsavedAnswer::Save;
  if (answer == QMessageBox::Discard) return UnsavedAnswer::Discard;
  return UnsavedAnswer::Cancel;
}

bool QtShellDialogs::AskYesNo(const QString& caption, const QString& question) {
  // Yes is the default button; any other answer gives false.
  return QMessageBox::question(Owner_, caption, question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

QString QtShellDialogs::OpenFileName(const QString& title, const QString& filter) {
  const QString name = QFileDialog::getOpenFileName(Owner_, title, Folder_, filter);
  // A cancelled dialog returns an empty name and leaves Folder_ as it was.
  if (!name.isEmpty()) Folder_ = QFileInfo(name).absolutePath();
  return name;
}

// Replacing a file is not asked about: the command names its file on purpose.
QString QtShellDialogs::SaveFileName(const QString& title, const QString& filter) {
  const QString name = QFileDialog::getSaveFileName(Owner_, title, Folder_, filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (!name.isEmpty()) Folder_ = QFileInfo(name).absolutePath();
  return name;
}

std::optional<SegmentEditAnswer> QtShellDialogs::AskSegmentEdit(
    const QString& valuePrompt, const QString& targetPrompt, const SegmentEditAnswer& start) {
  QDialog dialog(Owner_);
  dialog.setWindowTitle(QStringLiteral("Orbisk - Modify segment"));
  // The fields and buttons are children of the stack dialog, so they are freed with it when the
  // function returns.
  auto* value = new QLineEdit(start.Value, &dialog);
  auto* target = new QLineEdit(start.Target, &dialog);
  value->setObjectName(QStringLiteral("ED_Value"));
  target->setObjectName(QStringLiteral("ED_Target"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  // Each prompt sits on its own row above its field.
  form->setRowWrapPolicy(QFormLayout::WrapAllRows);
  form->addRow(valuePrompt, value);
  form->addRow(targetPrompt, target);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The fields are read after exec returns, while the dialog and its children still exist.
  return SegmentEditAnswer{value->text(), target->text()};
}

}  // namespace orbisk
