/*
 * RecoveryCopy keeps the watched document's text in a file. A thread of its own writes it on a
 * timer tick when the document is modified and has changed since the last write. The file is
 * removed once the document is no longer modified. Watch switches the document followed, and
 * Stored and StoredText read the file back. Each method that touches the file first joins the last
 * writer thread, and the destructor joins it as well.
 */
#include "app/RecoveryCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>

#include "app/ScriptFile.h"
#include "shell/SettingsStore.h"

namespace orbisk {

RecoveryCopy::RecoveryCopy(QPlainTextEdit* editor, QString path, QObject* parent)
    : QObject(parent), Path_(std::move(path)) {
  Watch(editor->document());
  Timer_ = new QTimer(this);
  Timer_->setInterval(IntervalMs);
  connect(Timer_, &QTimer::timeout, this, &RecoveryCopy::Keep);
  Timer_->start();
}

RecoveryCopy::~RecoveryCopy() { WaitForWriter(); }

QString RecoveryCopy::DefaultPath() {
  const QString settings = OpenSettings()->fileName();
  return QFileInfo(settings).absoluteDir().filePath(QStringLiteral("recovery.txt"));
}

void RecoveryCopy::Watch(QTextDocument* document) {
  // Edits of the document watched before no longer set Changed_.
  disconnect(Watching_);
  Document_ = document;
  // A document that is already modified when watched counts as changed, so its text is written at
  // the next tick.
  Changed_ = document != nullptr && document->isModified();
  if (document == nullptr) return;
  Watching_ = connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    Changed_ = Changed_ || removed != 0 || added != 0;
  });
}

void RecoveryCopy::Keep() {
  if (Document_ == nullptr) return;
  if (!Document_->isModified()) {
    // An unmodified document leaves no copy behind: the file goes once it exists or edits were
    // seen.
    if (Changed_ || QFile::exists(Path_)) Remove();
    Changed_ = false;
    return;
  }
  // A failed write marks the text as changed, so the next tick writes it again.
  if (Failed_.exchange(false)) Changed_ = true;
  // Only one write runs at a time; a change seen meanwhile stays pending until a later tick.
  if (!Changed_ || Writing_) return;
  WaitForWriter();
  Changed_ = false;  // edits made while it writes are written at a later tick
  Writing_ = true;
  // The text is read here, on the calling thread, and the writer uses only its own copies of the
  // text and the path.
  Writer_ = std::thread([this, path = Path_, raw = Document_->toRawText()] {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes aside and replaces the file only on commit, so a failed write leaves the
    // earlier copy whole.
    QSaveFile file(path);
    const QByteArray bytes = PlainFromRawText(raw).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      Failed_ = true;
    Writing_ = false;
  });
}

void RecoveryCopy::WaitForWriter() const {
  if (Writer_.joinable()) Writer_.join();
}

void RecoveryCopy::Remove() {
  WaitForWriter();
  QFile::remove(Path_);
}

std::optional<QDateTime> RecoveryCopy::Stored() const {
  WaitForWriter();
  const QFileInfo info(Path_);
  if (!info.isFile()) return std::nullopt;
  return info.lastModified();
}

QString RecoveryCopy::StoredText() const {
  WaitForWriter();
  QFile file(Path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace orbisk
