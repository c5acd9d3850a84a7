#include "app/ScriptFile.h"

#include <string>

#include <QFile>
#include <QSaveFile>

#include "model/Limits.h"
#include "model/TextDecode.h"

namespace orbisk {

QByteArray ScriptFileBytes(const QString& editorText) {
  const QByteArray utf8 = editorText.toUtf8();
  QByteArray bytes;
  bytes.reserve(utf8.size() + utf8.count('\n') + 2);
  for (const char c : utf8) {
    if (c == '\n') bytes.append('\r');
    bytes.append(c);
  }
  if (!utf8.isEmpty()) bytes.append("\r\n");
  return bytes;
}

QString EditorTextFromFile(const QByteArray& bytes) {
  std::string text = DecodeScriptText(std::string_view(bytes.constData(),
                                                       static_cast<std::size_t>(bytes.size())));
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return QString::fromStdString(text);
}

ScriptFileResult LoadScriptFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {false, {}, file.errorString()};
  if (file.size() > MaxEditorScriptBytes) {
    return {false, {},
            QStringLiteral("The file has %1 bytes; the editor takes at most %2.")
                .arg(file.size())
                .arg(MaxEditorScriptBytes)};
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {false, {}, file.errorString()};
  return {true, EditorTextFromFile(bytes), {}};
}

ScriptFileResult SaveScriptFile(const QString& path, const QString& editorText) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, {}, file.errorString()};
  const QByteArray bytes = ScriptFileBytes(editorText);
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return {false, {}, error};
  }
  if (!file.commit()) return {false, {}, file.errorString()};
  return {true, {}, {}};
}

}  // namespace orbisk
