// Texts of PDF exports are real text: pdftotext finds them again, whatever
// their characters. (That the SVG and PDF exports draw the raster picture
// is the picture corpus's comparison, tests/corpus.) Skipped where poppler's
// tools are not installed.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "demos/DemoScripts.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/PdfCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"
#include "support/RunTool.h"

namespace orbisk {
namespace {

using test::FindTool;
using test::RunTool;
using test::ToolRun;

TEST(PdfText, FeatureDemoCaptionsCanBeFound) {
  const QString toText = FindTool("pdftotext");
  if (toText.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  Session session;
  ParseGraph(session, std::string(FindDemo("features")->Text));
  Picture shown(session.Picture.Width, session.Picture.Height);
  OrbiskToBM(session, *shown.MakeCanvas());
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("f.pdf"));
  QString error;
  ASSERT_TRUE(ExportPicture(session, shown, pdf, {ExportFormat::Pdf}, error)) << error.toStdString();
  const ToolRun text = RunTool(toText, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.Ran);
  for (const char* caption : {"seg2a", "seg2e", "bar3"}) {
    EXPECT_TRUE(text.Out.contains(caption)) << caption << " in " << text.Out.toStdString();
  }
}

// Texts are glyph numbers in embedded fonts; the ToUnicode map gives the
// characters back, whatever they are.
TEST(PdfCanvasText, CharactersCanBeFoundAgain) {
  const QString toText = FindTool("pdftotext");
  if (toText.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  const char* texts[] = {"Gr\xC3\xBC\xC3\x9F" "e", "\xCE\xB1\xCE\xB2\xCE\xB3 delta",
                         "a (b) \\ c", "x<y>&z", "bold"};
  PdfCanvas canvas(400, 300);
  for (int k = 0; k < 5; ++k) {
    canvas.RotatedText(10, 10 + 50 * k, texts[k], 0, 20, 0x000000, {k == 4, k == 3, k == 2});
  }
  canvas.RotatedText(300, 280, "up", 90, 20, 0x0000FF, {});
  canvas.RotatedText(200, 10, "\xE4\xB8\x80\xE4\xB8\x81", 0, 20, 0, {});  // U+4E00, U+4E01
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(canvas.Finish(file));
  file.close();
  const ToolRun text = RunTool(toText, {QStringLiteral("-raw"), path, QStringLiteral("-")});
  ASSERT_TRUE(text.Ran);
  const QString found = QString::fromUtf8(text.Out);
  for (const char* t : texts) EXPECT_TRUE(found.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(found.contains(QStringLiteral("up")));
  // Characters no face has are drawn as the missing-glyph box, which stands
  // for no text (it once took the first such character's).
  EXPECT_FALSE(found.contains(QChar(0x4E00)));
  QBuffer closed;  // never opened: the write fails
  EXPECT_FALSE(canvas.Finish(closed));
}

// A translucent text stays text; fills, strokes and texts set graphics
// states of their alpha, which only translucent pictures have.
TEST(PdfCanvasText, TranslucentColoursSetTheirAlpha) {
  PdfCanvas canvas(200, 100);
  canvas.SetPenColor(MakeColour(255, 0, 0, 64));
  canvas.SetBrushColor(MakeColour(0, 255, 0, 128));
  canvas.Rectangle(10, 10, 90, 90);
  canvas.RotatedText(100, 10, "faint words", 0, 20, MakeColour(0, 0, 255, 128), {});
  canvas.SetBrushColor(0x00FF00);
  canvas.Rectangle(20, 20, 30, 30);
  QBuffer translucent;
  translucent.open(QIODevice::WriteOnly);
  ASSERT_TRUE(canvas.Finish(translucent));
  EXPECT_TRUE(translucent.data().contains(
      "/ExtGState << /Fa128 << /ca 0.502 >> /Fa255 << /ca 1 >> /Sa64 << /CA 0.251 >> >>"))
      << translucent.data().toStdString();

  PdfCanvas opaque(200, 100);
  opaque.SetBrushColor(0x00FF00);
  opaque.Rectangle(20, 20, 30, 30);
  QBuffer plain;
  plain.open(QIODevice::WriteOnly);
  ASSERT_TRUE(opaque.Finish(plain));
  EXPECT_FALSE(plain.data().contains("ExtGState"));

  const QString toText = FindTool("pdftotext");
  if (toText.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("t.pdf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(translucent.data());
  file.close();
  const ToolRun text = RunTool(toText, {QStringLiteral("-raw"), file.fileName(), QStringLiteral("-")});
  ASSERT_TRUE(text.Ran);
  EXPECT_TRUE(text.Out.contains("faint words")) << text.Out.toStdString();
}

}  // namespace
}  // namespace orbisk
