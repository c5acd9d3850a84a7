#include "app/RecoveryCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>

#include "shell/SettingsStore.h"

namespace orbisk {

RecoveryCopy::RecoveryCopy(QPlainTextEdit* editor, QString path, QObject* parent)
    : QObject(parent), Editor_(editor), Path_(std::move(path)) {
  connect(editor->document(), &QTextDocument::contentsChange, this,
          [this](int, int removed, int added) { Changed_ = Changed_ || removed != 0 || added != 0; });
  Timer_ = new QTimer(this);
  Timer_->setInterval(IntervalMs);
  connect(Timer_, &QTimer::timeout, this, &RecoveryCopy::Keep);
  Timer_->start();
}

QString RecoveryCopy::DefaultPath() {
  const QString settings = OpenSettings()->fileName();
  return QFileInfo(settings).absoluteDir().filePath(QStringLiteral("recovery.txt"));
}

void RecoveryCopy::Keep() {
  if (!Editor_->document()->isModified()) {
    if (Changed_ || QFile::exists(Path_)) Remove();
    Changed_ = false;
    return;
  }
  if (!Changed_) return;
  QDir().mkpath(QFileInfo(Path_).absolutePath());
  QSaveFile file(Path_);
  const QByteArray bytes = Editor_->toPlainText().toUtf8();
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    Changed_ = false;  // a failed write is tried again at the next tick
}

void RecoveryCopy::Remove() { QFile::remove(Path_); }

std::optional<QDateTime> RecoveryCopy::Stored() const {
  const QFileInfo info(Path_);
  if (!info.isFile()) return std::nullopt;
  return info.lastModified();
}

QString RecoveryCopy::StoredText() const {
  QFile file(Path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace orbisk
