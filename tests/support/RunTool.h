#pragma once
// Runs an installed command-line tool (a picture converter, pdftotext) and
// collects what it wrote; tests skip where the tool is missing.
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orbisk::test {

struct ToolRun {
  bool Ran = false;  // it ended within a minute with exit code 0
  QByteArray Out;
};

inline QString FindTool(const char* name) {
  return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

inline ToolRun RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return {true, process.readAllStandardOutput()};
}

}  // namespace orbisk::test
