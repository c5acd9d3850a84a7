#pragma once
// Script files as the editor loads and saves them: plain text, lines ended by
// CR LF when written; on reading, a byte-order mark selects UTF-8 or UTF-16
// and any other text that is not UTF-8 is read as Windows-1252.
#include <QByteArray>
#include <QString>

namespace orbisk {

// The editor's text as toPlainText gives it, from the document's raw text
// (QTextDocument::toRawText): block and line separators become "\n" and
// no-break spaces spaces. The raw text is taken at once on the window's
// thread; this slower pass can run on another.
QString PlainFromRawText(QString raw);

// The editor's text as file bytes: UTF-8, every line ended by CR LF.
QByteArray ScriptFileBytes(const QString& editorText);

// File bytes as editor text: decoded, line ends as "\n", and the line end
// after the last line dropped (it ends the line; it opens no new one).
QString EditorTextFromFile(const QByteArray& bytes);

struct ScriptFileResult {
  bool Ok = false;
  QString Text;   // loaded text (LoadScriptFile)
  QString Error;  // why it failed, for the message box
};

ScriptFileResult LoadScriptFile(const QString& path);

// Written whole or not at all: a failed write leaves an existing file as it was.
ScriptFileResult SaveScriptFile(const QString& path, const QString& editorText);

}  // namespace orbisk
