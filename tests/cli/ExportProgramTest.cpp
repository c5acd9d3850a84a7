// Outputs drawn anew (SVG, PDF, scaled or antialiased PNG) show the graph of
// the picture the run rendered. The render changes the session as it draws
// (the radar demo's bars write their data range and the frame, its series
// are simulated from the random generator), so each such output must match
// the same output drawn from the session as read, never rendered.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/ProgramRun.h"
#include "demos/DemoScripts.h"
#include "model/Session.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"

namespace orbisk {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// The export of the radar demo read under seed 1 and not yet rendered.
QByteArray AsRead(const QString& path, const ExportSettings& settings) {
  Session session;
  session.Random.seed(1);
  EXPECT_TRUE(ParseGraph(session, FindDemo("radar")->Text));
  const Picture unused(session.Picture.Width, session.Picture.Height);
  QString error;
  EXPECT_TRUE(ExportPicture(session, unused, path, settings, error)) << error.toStdString();
  return Bytes(path);
}

TEST(ExportProgram, OutputsDrawnAnewShowTheRenderedGraph) {
  struct Case {
    const char* Name;
    QStringList Options;
    ExportSettings Settings;
  };
  const Case cases[] = {
      {"r.svg", {}, {ExportFormat::Svg}},
      {"r.pdf", {}, {ExportFormat::Pdf}},
      {"r.png", {"--scale", "2"}, {ExportFormat::Png, 2}},
      {"r.png", {"--smooth"}, {ExportFormat::Png, 1, true}},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.Name));
    const RawProgramRun run = RunRenderProgram(
        QStringList{"--demo", "radar", "--seed", "1", "-o", path} + c.Options, {});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const QByteArray written = Bytes(path);
    EXPECT_FALSE(written.isEmpty());
    EXPECT_TRUE(written == AsRead(dir.filePath(QStringLiteral("as-read")), c.Settings))
        << c.Name << ' ' << c.Options.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace orbisk
