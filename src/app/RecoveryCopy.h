#pragma once
// A copy of the editor's unsaved text, written every few seconds into the
// settings folder, so that a crash or a kill loses at most those seconds.
// The next start offers it back; saving the script or a clean exit removes it.
#include <optional>

#include <QDateTime>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTimer;

namespace orbisk {

class RecoveryCopy final : public QObject {
  Q_OBJECT

 public:
  RecoveryCopy(QPlainTextEdit* editor, QString path, QObject* parent = nullptr);

  // "recovery.txt" in the folder of the program's settings store.
  static QString DefaultPath();
  const QString& Path() const { return Path_; }

  // Writes the text when it changed since the last copy and is not saved;
  // removes the copy once the text is saved. Runs every IntervalMs.
  void Keep();
  void Remove();

  // When the copy left by an earlier run was written; nullopt: there is none.
  std::optional<QDateTime> Stored() const;
  QString StoredText() const;

  static constexpr int IntervalMs = 5000;

 private:
  QPlainTextEdit* Editor_;
  QString Path_;
  QTimer* Timer_ = nullptr;
  bool Changed_ = false;
};

}  // namespace orbisk
