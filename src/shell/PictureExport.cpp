#include "shell/PictureExport.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include <QIODevice>
#include <QPageSize>
#include <QPdfWriter>

#include "model/Limits.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/PdfCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SvgCanvas.h"
#include "raster/Antialiasing.h"
#include "raster/ExactPalette.h"
#include "raster/PngEncode.h"
#include "shell/Picture.h"
#include "shell/SafeFile.h"

namespace orbisk {
namespace {

// The pass writes back into the model (data ranges, copied segments) and
// draws random numbers; the export leaves the session as it was.
bool DrawCopy(const Session& session, Canvas& canvas, QString& error) {
  Session copy = session;
  try {
    OrbiskToBM(copy, canvas);
  } catch (const std::exception& fault) {
    error = QString::fromStdString(fault.what());
    return false;
  }
  return true;
}

bool DrawCopy(const Session& session, QPaintDevice& device, std::int32_t scale, bool smooth,
              QString& error) {
  QtCanvas canvas(device, scale, smooth);
  return DrawCopy(session, static_cast<Canvas&>(canvas), error);
}

bool WriteSvg(const Session& session, QIODevice& file, QString& error) {
  SvgCanvas canvas(file, session.Picture.Width, session.Picture.Height);
  if (!DrawCopy(session, canvas, error)) return false;
  if (canvas.Finish()) return true;
  error = file.errorString();
  return false;
}

// Qt's PDF writer is the fallback for faces without TrueType outlines.
bool WritePdfByQt(const Session& session, QIODevice& file, QString& error) {
  QPdfWriter writer(&file);
  writer.setCreator(QStringLiteral("Orbisk"));
  writer.setResolution(72);  // one picture pixel per point
  writer.setPageSize(QPageSize(QSizeF(session.Picture.Width, session.Picture.Height),
                               QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  return DrawCopy(session, writer, 1, false, error);
}

bool WritePdf(const Session& session, QIODevice& file, QString& error) {
  PdfCanvas canvas(session.Picture.Width, session.Picture.Height);
  if (!DrawCopy(session, canvas, error)) return false;
  if (!canvas.FontsEmbeddable()) return WritePdfByQt(session, file, error);
  if (canvas.Finish(file)) return true;
  error = file.errorString();
  return false;
}

// The model drawn anew at a scale, before the file is opened, so that a
// render fault leaves no file behind.
bool DrawRaster(const Session& session, const ExportSettings& settings, QImage& image,
                QString& error) {
  const std::int32_t w = session.Picture.Width, h = session.Picture.Height;
  const std::int32_t scale = FitExportScale(w, h, settings.Scale);
  if (scale != settings.Scale) {
    session.AddLog("Limit: export scale " + std::to_string(settings.Scale) + " set to " +
                   std::to_string(scale));
  }
  image = QImage(w * scale, h * scale, QImage::Format_RGB32);
  if (image.isNull()) {
    error = QStringLiteral("no memory for a picture of %1 x %2").arg(w * scale).arg(h * scale);
    return false;
  }
  image.fill(Qt::white);
  return DrawCopy(session, image, scale, settings.Smooth, error);
}

bool ExportRaster(const Session& session, const Picture& shown, const QString& path,
                  const ExportSettings& settings, QString& error) {
  Picture out = shown;  // the shown picture itself stays unsmoothed
  if (settings.Scale <= 1 && !settings.Smooth) {
    if (!settings.Raw) Antialiasing(out.Pixels());
  } else if (!DrawRaster(session, settings, out.Image(), error)) {
    return false;
  }
  if (settings.Format == ExportFormat::Bmp) return out.SaveBmp(path, error);
  std::string png;
  if (out.Image().format() == QImage::Format_RGB32) {
    const std::optional<PalettePicture> palette = ExactPalette(out.Pixels());
    png = palette ? EncodePng(*palette) : EncodePng(out.Pixels());
  }
  if (png.empty()) return out.SavePng(path, error);
  return WriteBytesSafely(path, png, error);
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(const QString& path) {
  const QString lower = path.toLower();
  if (lower.endsWith(QLatin1String(".bmp"))) return ExportFormat::Bmp;
  if (lower.endsWith(QLatin1String(".png"))) return ExportFormat::Png;
  if (lower.endsWith(QLatin1String(".svg"))) return ExportFormat::Svg;
  if (lower.endsWith(QLatin1String(".pdf"))) return ExportFormat::Pdf;
  return std::nullopt;
}

std::int32_t FitExportScale(std::int32_t width, std::int32_t height, std::int32_t requested) {
  std::int64_t scale = std::clamp(requested, 1, MaxExportScale);
  const std::int64_t side = std::max(std::max(width, height), 1);
  const std::int64_t pixels = std::int64_t{std::max(width, 1)} * std::max(height, 1);
  while (scale > 1 &&
         (side * scale > MaxScaledPictureSide || pixels * scale * scale > MaxScaledPicturePixels))
    --scale;
  return static_cast<std::int32_t>(scale);
}

bool ExportPicture(const Session& session, const Picture& shown, const QString& path,
                   const ExportSettings& settings, QString& error) {
  switch (settings.Format) {
    case ExportFormat::Svg:
      return WriteFileSafely(
          path, [&](QIODevice& file, QString& why) { return WriteSvg(session, file, why); }, error);
    case ExportFormat::Pdf:
      return WriteFileSafely(
          path, [&](QIODevice& file, QString& why) { return WritePdf(session, file, why); }, error);
    default:
      return ExportRaster(session, shown, path, settings, error);
  }
}

}  // namespace orbisk
