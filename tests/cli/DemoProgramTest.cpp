// orbisk-render --demo: both built-in demos render, repeatably under a seed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/ProgramRun.h"

namespace orbisk {
namespace {

struct DemoRun {
  int Exit = -1;
  QString Err;
};

// Runs with empty standard input and keeps only the exit code and standard error.
DemoRun Render(const QStringList& args) {
  const RawProgramRun run = RunRenderProgram(args, {});
  return {run.Exit, QString::fromLocal8Bit(run.Err)};
}

// Each demo and seed pair writes to its own name in dir. A repeated call overwrites the earlier
// file before its bytes are read and returned.
QByteArray Picture(const QTemporaryDir& dir, const QString& demo, const QString& seed) {
  const QString path = dir.filePath(demo + seed + ".png");
  const DemoRun run = Render({"--demo", demo, "--seed", seed, "-o", path});
  EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

TEST(DemoProgram, BothDemosRenderRepeatablyUnderASeed) {
  QTemporaryDir dir;
  for (const QString demo : {"features", "radar"}) {
    const QByteArray first = Picture(dir, demo, "3");
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, Picture(dir, demo, "3")) << demo.toStdString();
  }
  // The radar graph's series are simulated: another seed, another picture.
  EXPECT_NE(Picture(dir, "radar", "3"), Picture(dir, "radar", "4"));
}

TEST(DemoProgram, AnUnknownDemoIsAUsageError) {
  // Demo names are matched in their exact letter case: "Radar" is not "radar", and the miss exits
  // with 2.
  const DemoRun run = Render({"--demo", "Radar"});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_TRUE(run.Err.contains("there is no demo \"Radar\"")) << run.Err.toStdString();
}

}  // namespace
}  // namespace orbisk
