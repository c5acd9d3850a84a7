#pragma once
// A copy of the editor's unsaved text, written every few seconds into the
// settings folder, so that a crash or a kill loses at most those seconds.
// The next start offers it back; saving the script or a clean exit removes it.
// The text is taken on the window's thread and written on a thread of its
// own: converting and writing a 10 MB script is longer than a key may wait.
#include <atomic>
#include <optional>
#include <thread>

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QPlainTextEdit;
class QTextDocument;
class QTimer;

namespace orbisk {

class RecoveryCopy final : public QObject {
  Q_OBJECT

 public:
  RecoveryCopy(QPlainTextEdit* editor, QString path, QObject* parent = nullptr);
  ~RecoveryCopy() override;  // waits for a write under way

  // "recovery.txt" in the folder of the program's settings store.
  static QString DefaultPath();
  const QString& Path() const { return Path_; }

  // The editor's document whose text is kept; null while the editor is
  // being filled (nothing is written or removed then). A document that
  // counts as edited is written at the next tick.
  void Watch(QTextDocument* document);

  // Writes the text when it changed since the last copy and is not saved
  // (unless the last write is still under way); removes the copy once the
  // text is saved. Runs every IntervalMs.
  void Keep();
  void Remove();

  // When the copy was written (by an earlier run, or by the last Keep once
  // its write ended); nullopt: there is none.
  std::optional<QDateTime> Stored() const;
  QString StoredText() const;

  static constexpr int IntervalMs = 5000;

 private:
  void WaitForWriter() const;

  QPointer<QTextDocument> Document_;
  QMetaObject::Connection Watching_;
  QString Path_;
  QTimer* Timer_ = nullptr;
  bool Changed_ = false;
  mutable std::thread Writer_;
  std::atomic<bool> Writing_{false};
  std::atomic<bool> Failed_{false};  // tried again at the next tick
};

}  // namespace orbisk
