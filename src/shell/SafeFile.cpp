#include "shell/SafeFile.h"

#include <cerrno>
#include <cstring>

#include <QSaveFile>

namespace orbisk {

namespace {

// Qt's file and image writers lose the reason of a failed write ("Unknown
// error"), while errno still holds it; a full disk is said in plain words.
QString WriteFailure(const QString& said, int code) {
  if (code == ENOSPC) return QStringLiteral("No space left on the device");
  if (code != 0 && (said.isEmpty() || said == QLatin1String("Unknown error")))
    return QString::fromLocal8Bit(std::strerror(code));
  return said;
}

}  // namespace

// A write that fails part-way is caught by the commit, which checks every
// earlier write of the device.
bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                     QString& error) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  if (!write(file, error)) {
    error = WriteFailure(error, errno);
    file.cancelWriting();
    return false;
  }
  if (!file.flush() || !file.commit()) {
    error = WriteFailure(file.errorString(), errno);
    return false;
  }
  return true;
}

bool WriteBytesSafely(const QString& path, std::string_view bytes, QString& error) {
  return WriteFileSafely(
      path,
      [bytes](QIODevice& device, QString& why) {
        const qint64 size = static_cast<qint64>(bytes.size());
        if (device.write(bytes.data(), size) == size) return true;
        why = device.errorString();
        return false;
      },
      error);
}

}  // namespace orbisk
