/*
 * Converts between the editor's text and the bytes of a script file. Saving turns the text into
 * UTF-8 with CR LF line ends and hands it to WriteBytesSafely. Loading reads at most
 * MaxEditorScriptBytes, decodes the bytes and drops one final "\n". Both return a ScriptFileResult
 * with an error ready to show.
 */
#include "app/ScriptFile.h"

#include <string>

#include <QFile>

#include "model/FileBytes.h"
#include "model/Limits.h"
#include "model/TextDecode.h"
#include "shell/SafeFile.h"

namespace orbisk {

// raw is taken by value, so it is edited in place through the QChar references and returned.
QString PlainFromRawText(QString raw) {
  for (QChar& c : raw) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    else if (c == QChar::Nbsp) c = QLatin1Char(' ');
  }
  return raw;
}

QByteArray ScriptFileBytes(const QString& editorText) {
  const QByteArray utf8 = editorText.toUtf8();
  QByteArray bytes;
  // Room for one CR per LF plus the final CR LF: "a\nb" becomes "a\r\nb\r\n".
  bytes.reserve(utf8.size() + utf8.count('\n') + 2);
  for (const char c : utf8) {
    if (c == '\n') bytes.append('\r');
    bytes.append(c);
  }
  // An empty text gives an empty file; any other text gets its last line ended.
  if (!utf8.isEmpty()) bytes.append("\r\n");
  return bytes;
}

namespace {

QString EditorText(std::string text) {
  DecodeScriptTextInPlace(text);
  // Drops a single trailing "\n": "a\r\nb\r\n" gives "a\nb".
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return QString::fromStdString(text);
}

}  // namespace

QString EditorTextFromFile(const QByteArray& bytes) {
  return EditorText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ScriptFileResult LoadScriptFile(const QString& path) {
  std::string bytes;
  FileFault fault;
  const auto limit = static_cast<std::size_t>(MaxEditorScriptBytes);
  if (!ReadRegularFile(QFile::encodeName(path).toStdString(), limit, bytes, fault)) {
    // An oversized file gets its own message naming the limit; other faults use the reader's text,
    // capitalised and with a full stop added.
    if (fault.TooLarge) {
      return {false, {},
              QStringLiteral("The file has more than %1 bytes; the editor takes at most %1.")
                  .arg(MaxEditorScriptBytes)};
    }
    QString reason = QString::fromStdString(fault.Text);
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return {false, {}, reason + QLatin1Char('.')};
  }
  return {true, EditorText(std::move(bytes)), {}};
}

ScriptFileResult SaveScriptFile(const QString& path, const QString& editorText) {
  const QByteArray bytes = ScriptFileBytes(editorText);
  QString error;
  // WriteBytesSafely fills error when the write fails.
  if (!WriteBytesSafely(path, {bytes.constData(), static_cast<std::size_t>(bytes.size())}, error))
    return {false, {}, error};
  return {true, {}, {}};
}

}  // namespace orbisk
