#pragma once
// Files written whole or not at all: an existing file is replaced only when
// every byte of the new one was written (QSaveFile), so a failed write never
// leaves half a file behind.
#include <functional>
#include <string_view>

#include <QString>

class QIODevice;

namespace orbisk {

// Opens `path` for writing, lets `write` fill it and commits. `write` returns
// false (with `error` set) to give up; nothing is then replaced. On failure
// returns false and says why in `error`.
bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                     QString& error);

// The bytes as they are (script text, for example).
bool WriteBytesSafely(const QString& path, std::string_view bytes, QString& error);

}  // namespace orbisk
