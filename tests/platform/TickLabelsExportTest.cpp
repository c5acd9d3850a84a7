// Tick labels and texts that keep their typed case, as real text in the SVG
// and PDF exports (searchable, not drawn as outlines).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"
#include "support/RunTool.h"

namespace orbisk {
namespace {

constexpr const char* Ticked =
    "qx-orbisk\ngraph.arc=359.99\ngraph.textcase=keep\ngraph.bandnum=1\nband=band:1\n"
    "band.segmentnumber=1\nsegment=segment:1\nsegment.angledatarange=0,60000000\n"
    "segment.ticks=5000000,25000000\nfont=face:DejaVu Sans;size:14\n"
    "segment.ticklabels=1000000, Mb\nfeature=type:text;10000000,50,BRCA1 Region\n";

TEST(TickLabelsExport, LabelsAndTypedCaseAreTextInSvgAndPdf) {
  Session session;
  ASSERT_TRUE(ParseGraph(session, Ticked));
  Picture shown(session.Picture.Width, session.Picture.Height);
  OrbiskToBM(session, *shown.MakeCanvas());
  QTemporaryDir dir;
  QString error;
  const QString svg = dir.filePath(QStringLiteral("t.svg"));
  ASSERT_TRUE(ExportPicture(session, shown, svg, {ExportFormat::Svg}, error)) << error.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  for (const char* t : {">0 Mb</text>", ">25 Mb</text>", ">50 Mb</text>", ">BRCA1 Region</text>"})
    EXPECT_TRUE(text.contains(t)) << t;

  const QString toText = test::FindTool("pdftotext");
  if (toText.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
  ASSERT_TRUE(ExportPicture(session, shown, pdf, {ExportFormat::Pdf}, error)) << error.toStdString();
  const test::ToolRun run = test::RunTool(toText, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(run.Ran);
  // pdftotext breaks rotated words apart, a glyph to a line: compare without
  // the white space.
  QString glyphs = run.Out;
  glyphs.remove(QRegularExpression(QStringLiteral("\\s")));
  for (const char* t : {"25Mb", "50Mb", "BRCA1Region"})
    EXPECT_TRUE(glyphs.contains(QLatin1String(t))) << t << " in " << run.Out.toStdString();
}

}  // namespace
}  // namespace orbisk
