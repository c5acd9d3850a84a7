#include "shell/SafeFile.h"

#include <QSaveFile>

namespace orbisk {

// A write that fails part-way is caught by the commit, which checks every
// earlier write of the device.
bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                     QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  if (!write(file, error)) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    error = file.errorString();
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
