#pragma once
// Runs orbisk-render as a process of its own, its standard input fed from
// `input`, and collects what it wrote.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace orbisk {

struct RawProgramRun {
  int Exit = -1;  // -1 when it crashed or did not end
  QByteArray Out, Err;
};

inline RawProgramRun RunRenderProgram(
    const QStringList& args, const QByteArray& input,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(ORBISK_RENDER_EXE), args);
  EXPECT_TRUE(process.waitForStarted());
  process.write(input);
  process.closeWriteChannel();
  // Generous: a hang shows as a failure here, not as a stuck test run.
  EXPECT_TRUE(process.waitForFinished(120000)) << args.join(' ').toStdString();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace orbisk
