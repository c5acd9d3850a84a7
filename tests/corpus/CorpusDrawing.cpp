/*
 * Draws a corpus script's session in several ways for the picture tests. ReadCorpusScript parses
 * the text into a fresh session seeded with 1, so one parse can serve every drawing. Drawn copies
 * that session and runs the pass onto a white QImage of the clamped picture size, either through
 * QtCanvas directly or through VertexRuleCanvas built over it, and turns a thrown exception into
 * the Faulted flag. VectorPicture exports the session as SVG or PDF into a temporary folder and
 * runs an outside converter to turn it back into pixels. When the converter is not found, it
 * reports a skip instead.
 */
#include "corpus/CorpusDrawing.h"

#include <algorithm>
#include <exception>

#include <QTemporaryDir>

#include "model/Limits.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"
#include "support/RunTool.h"
#include "support/VertexRuleCanvas.h"

namespace orbisk::test {

ReadScript ReadCorpusScript(const CorpusScript& script) {
  ReadScript read;
  // A fixed seed gives every drawing made from this session the same random sequence.
  read.S.Random.seed(1);
  read.S.ScriptFolder = script.Folder;
  // Read records whether ParseGraph accepted the text; the session is returned either way, and
  // callers check the flag.
  read.Read = ParseGraph(read.S, script.Text);
  return read;
}

namespace {

Drawing Drawn(const Session& read, QImage::Format format, bool vertexRule) {
  // The pass runs on a copy, so nothing it changes reaches the caller's session or the next
  // drawing made from it.
  Session session = read;
  // Limited as the program limits its picture.
  const int width = std::clamp(session.Picture.Width, MinPictureSide, MaxPictureSide);
  // A picture side below MinPictureSide, say 0, is drawn MinPictureSide wide; one above
  // MaxPictureSide is cut to it.
  const int height = std::clamp(session.Picture.Height, MinPictureSide, MaxPictureSide);
  Drawing drawing;
  // OwnPicture passes Format_RGB32 and QtPicture passes Format_RGB888, and the format is the only
  // other difference between the two drawings.
  QImage image(width, height, format);
  image.fill(Qt::white);
  {
    QtCanvas qt(image);
    VertexRuleCanvas withRule(qt);
    try {
      // withRule is built over qt in both cases; the cast gives both branches of the conditional
      // the type Canvas&.
      OrbiskToBM(session, vertexRule ? static_cast<Canvas&>(withRule) : qt);
    } catch (const std::exception&) {
      // Only std::exception is caught; whatever was drawn before the throw stays in the image and
      // is still returned.
      drawing.Faulted = true;
    }
  }
  // Converting to RGB32 puts both drawings in one format, so they can be compared pixel by pixel.
  drawing.Image = image.convertToFormat(QImage::Format_RGB32);
  return drawing;
}

}  // namespace

Drawing OwnPicture(const Session& read) { return Drawn(read, QImage::Format_RGB32, false); }

Drawing QtPicture(const Session& read) { return Drawn(read, QImage::Format_RGB888, true); }

namespace {

struct Converter {
  const char* Tool;
  QStringList Arguments;
};

// "svg" goes to rsvg-convert, which writes converted.png itself; any other kind is taken as PDF
// for pdftoppm at 72 dpi, so one point becomes one pixel, and -singlefile appends ".png" to the
// "converted" prefix, so both converters produce the same file.
Converter ConverterOf(const std::string& kind, const QString& vector, const QTemporaryDir& dir) {
  if (kind == "svg") {
    return {"rsvg-convert",
            {QStringLiteral("-b"), QStringLiteral("white"), vector, QStringLiteral("-o"),
             dir.filePath(QStringLiteral("converted.png"))}};
  }
  return {"pdftoppm",
          {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), vector, dir.filePath(QStringLiteral("converted"))}};
}

}  // namespace

Converted VectorPicture(const Session& read, const std::string& kind, const QTemporaryDir& dir) {
  const QString path = dir.filePath(QString::fromStdString("export." + kind));
  const Converter converter = ConverterOf(kind, path, dir);
  const QString tool = FindTool(converter.Tool);
  Converted converted;
  // An empty path from FindTool means the converter is not on the system; the result then carries
  // only Skip.
  if (tool.isEmpty()) {
    converted.Skip = std::string(converter.Tool) + " is not installed";
    return converted;
  }
  const ExportSettings settings{kind == "svg" ? ExportFormat::Svg : ExportFormat::Pdf};
  const Picture unused(1, 1);  // vector exports draw the model anew
  QString error;
  converted.Exported = ExportPicture(read, unused, path, settings, error);
  // The converted file is read only when the export succeeded and the tool reports Ran; otherwise
  // Image stays null.
  if (converted.Exported && RunTool(tool, converter.Arguments).Ran) {
    converted.Image = QImage(dir.filePath(QStringLiteral("converted.png")))
                          .convertToFormat(QImage::Format_RGB32);
  }
  return converted;
}

}  // namespace orbisk::test
