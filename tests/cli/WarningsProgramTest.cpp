// orbisk-render --warnings, --strict and --version as a user runs them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/ProgramRun.h"

namespace orbisk {
namespace {

const QByteArray Faulty =
    "QX-Orbisk\n"
    "graph.bandnum=1\n"
    "band=band:1\n"
    "segmnet.color=red\n"
    "feature=type:marker;data:10,20\n";

QString Text(const QByteArray& bytes) { return QString::fromLocal8Bit(bytes); }

TEST(WarningsProgram, ProblemsGoToStandardErrorAndStrictFailsAfterThePicture) {
  QTemporaryDir dir;
  const QString script = dir.filePath(QStringLiteral("faulty.txt"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Faulty);
  file.close();
  // Each warning is formatted as the script's path, the line number, then the message, one per
  // line, in line order.
  const QString expected = script +
                           ":4: unknown key \"segmnet.color\": did you mean segment.color?\n" +
                           script + ":5: feature not stored: no segment is selected\n";
  const QString picture = dir.filePath(QStringLiteral("p.png"));
  struct Case {
    QStringList Args;
    int Exit;
    QString Err;
  };
  // A plain run keeps the warnings to itself and exits 0; --warnings prints them but still exits
  // 0; --strict prints them and exits 3.
  const Case cases[] = {
      {{script}, 0, {}},
      {{QStringLiteral("--warnings"), script}, 0, expected},
      {{QStringLiteral("--strict"), script, QStringLiteral("-o"), picture}, 3, expected},
  };
  for (const Case& c : cases) {
    // The second argument is what the program reads on standard input; empty here because every
    // case names a file.
    const RawProgramRun run = RunRenderProgram(c.Args, {});
    EXPECT_EQ(run.Exit, c.Exit) << c.Args.join(' ').toStdString();
    EXPECT_EQ(Text(run.Err), c.Err) << c.Args.join(' ').toStdString();
  }
  // Only the --strict case names -o picture, so the file's presence shows the picture is written
  // even though that run exits 3.
  EXPECT_TRUE(QFileInfo::exists(picture));  // written before the status says "problems"
}

TEST(WarningsProgram, NamesStandardInputAndDemos) {
  // The script name "-" makes the program read the script from the bytes passed as input, and
  // warnings then name it "standard input" instead of a path.
  const RawProgramRun piped = RunRenderProgram({QStringLiteral("--warnings"), QStringLiteral("-")}, Faulty);
  EXPECT_TRUE(Text(piped.Err).startsWith(QStringLiteral("standard input:4: unknown key")))
      << Text(piped.Err).toStdString();
  // A demo's warnings carry the demo's name where a file path would go.
  const RawProgramRun demo =
      RunRenderProgram({QStringLiteral("--warnings"), QStringLiteral("--demo"), QStringLiteral("radar")}, {});
  EXPECT_TRUE(Text(demo.Err).startsWith(QStringLiteral("radar:"))) << Text(demo.Err).toStdString();
  EXPECT_EQ(demo.Exit, 0);
  // A script that raises no warning passes --strict with exit 0 and an empty error stream.
  const RawProgramRun clean = RunRenderProgram(
      {QStringLiteral("--strict"), QStringLiteral("-")}, "QX-Orbisk\ngraph.bandnum=1\n");
  EXPECT_EQ(clean.Exit, 0);
  EXPECT_EQ(Text(clean.Err), QString());
}

TEST(WarningsProgram, VersionIsPrinted) {
  const RawProgramRun run = RunRenderProgram({QStringLiteral("--version")}, {});
  EXPECT_EQ(run.Exit, 0);
  EXPECT_TRUE(Text(run.Out).startsWith(QStringLiteral("orbisk-render "))) << Text(run.Out).toStdString();
}

}  // namespace
}  // namespace orbisk
