/*
 * Exports the graph to a file in one of four formats. Export dispatches by format: SVG and PDF are
 * drawn anew inside WriteFileSafely, while BMP and PNG either reuse the shown picture,
 * box-filtered unless Raw, or redraw the model at a fitted scale. Every redraw goes through
 * DrawCopy, which gives the pass either a fresh copy of the model or, once, the spare session the
 * caller gave up. PNG output first tries the program's own encoders and falls back to Qt's writer
 * when they return nothing.
 */
#include "shell/PictureExport.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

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

// The model an export draws. The pass writes back into the model (data
// ranges, copied segments) and draws random numbers, so it runs on a copy of
// `Model`, unless `Spare`, a session equal to it that the caller gives up,
// may be drawn on itself (once).
struct ExportModel {
  const Session& Model;
  Session* Spare = nullptr;
};

bool DrawCopy(ExportModel& m, Canvas& canvas, QString& error) {
  std::optional<Session> copy;
  // The exchange empties Spare, so a second DrawCopy on the same ExportModel copies the model
  // instead of reusing the spare, which the first draw has already changed.
  Session* drawn = std::exchange(m.Spare, nullptr);
  // The optional keeps the copy alive only for the length of this call.
  if (drawn == nullptr) drawn = &copy.emplace(m.Model);
  try {
    OrbiskToBM(*drawn, canvas);
  } catch (const std::exception& fault) {
    error = QString::fromStdString(fault.what());
    return false;
  }
  return true;
}

bool DrawCopy(ExportModel& m, QPaintDevice& device, std::int32_t scale, bool smooth,
              QString& error) {
  QtCanvas canvas(device, scale, smooth);
  return DrawCopy(m, static_cast<Canvas&>(canvas), error);
}

bool WriteSvg(ExportModel& m, QIODevice& file, QString& error) {
  SvgCanvas canvas(file, m.Model.Picture.Width, m.Model.Picture.Height);
  if (!DrawCopy(m, canvas, error)) return false;
  // Finish writes the end of the SVG; if it fails, the device's error text is returned.
  if (canvas.Finish()) return true;
  error = file.errorString();
  return false;
}

// Qt's PDF writer is the fallback for faces without TrueType outlines.
bool WritePdfByQt(ExportModel& m, QIODevice& file, QString& error) {
  const Session& session = m.Model;
  QPdfWriter writer(&file);
  writer.setCreator(QStringLiteral("Orbisk"));
  // At 72 dots per inch one device unit is one point, so a 1000 x 800 picture gives a 1000 x 800
  // point page.
  writer.setResolution(72);  // one picture pixel per point
  writer.setPageSize(QPageSize(QSizeF(session.Picture.Width, session.Picture.Height),
                               QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  return DrawCopy(m, writer, 1, false, error);
}

// The first drawing runs on a copy: the fallback needs the model as it was.
bool WritePdf(ExportModel& m, QIODevice& file, QString& error) {
  PdfCanvas canvas(m.Model.Picture.Width, m.Model.Picture.Height);
  // `first` has no spare, so this draw always runs on a copy, and m.Spare is left unused for the
  // fallback, which then gets the model unchanged.
  ExportModel first{m.Model};
  if (!DrawCopy(first, canvas, error)) return false;
  // Only when the fonts cannot be embedded is the drawing done again with Qt's writer; what
  // `canvas` drew is then dropped.
  if (!canvas.FontsEmbeddable()) return WritePdfByQt(m, file, error);
  if (canvas.Finish(file)) return true;
  error = file.errorString();
  return false;
}

// The model drawn anew at a scale, before the file is opened, so that a
// render fault leaves no file behind.
bool DrawRaster(ExportModel& m, const ExportSettings& settings, QImage& image,
                QString& error) {
  const Session& session = m.Model;
  const std::int32_t w = session.Picture.Width, h = session.Picture.Height;
  const std::int32_t scale = FitExportScale(w, h, settings.Scale);
  if (scale != settings.Scale) {
    // One log line names both the requested and the granted scale.
    session.AddLog("Limit: export scale " + std::to_string(settings.Scale) + " set to " +
                   std::to_string(scale));
  }
  // Allocated before any file is opened, so a lack of memory fails without touching the target
  // path.
  image = QImage(w * scale, h * scale, QImage::Format_RGB32);
  if (image.isNull()) {
    error = QStringLiteral("no memory for a picture of %1 x %2").arg(w * scale).arg(h * scale);
    return false;
  }
  image.fill(Qt::white);
  return DrawCopy(m, image, scale, settings.Smooth, error);
}

bool ExportRaster(ExportModel& m, const Picture& shown, const QString& path,
                  const ExportSettings& settings, QString& error) {
  // Pixels() calls the non-const bits(), which detaches this copy from `shown`, so smoothing never
  // reaches the shown picture.
  Picture out = shown;  // the shown picture itself stays unsmoothed
  // At scale 1 without Smooth the shown pixels are reused; otherwise the model is redrawn into
  // `out`, whose image then takes the scaled size.
  if (settings.Scale <= 1 && !settings.Smooth) {
    if (!settings.Raw) Antialiasing(out.Pixels());
  } else if (!DrawRaster(m, settings, out.Image(), error)) {
    return false;
  }
  if (settings.Format == ExportFormat::Bmp) return out.SaveBmp(path, error);
  std::string png;
  // Only RGB32 pixels go to the program's own encoders; any other format goes straight to Qt's PNG
  // writer.
  if (out.Image().format() == QImage::Format_RGB32) {
    const std::optional<PalettePicture> palette = ExactPalette(out.Pixels());
    // An exact palette, when the colours allow one, gives an indexed PNG; otherwise the
    // full-colour pixels are encoded.
    png = palette ? EncodePng(*palette) : EncodePng(out.Pixels());
  }
  // An empty encoder result falls back to Qt's writer through SavePng.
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
  // 64-bit, so pixels * scale * scale cannot overflow; a request of 0 becomes 1 and a request of
  // 20 becomes MaxExportScale.
  std::int64_t scale = std::clamp(requested, 1, MaxExportScale);
  // The max with 1 keeps a zero or negative side from letting every scale pass the checks.
  const std::int64_t side = std::max(std::max(width, height), 1);
  const std::int64_t pixels = std::int64_t{std::max(width, 1)} * std::max(height, 1);
  // Lowering by one gives the largest scale that fits both limits; scale 1 is returned even if the
  // picture breaks them.
  while (scale > 1 &&
         (side * scale > MaxScaledPictureSide || pixels * scale * scale > MaxScaledPicturePixels))
    --scale;
  return static_cast<std::int32_t>(scale);
}

namespace {

bool Export(ExportModel& m, const Picture& shown, const QString& path,
            const ExportSettings& settings, QString& error) {
  switch (settings.Format) {
    // SVG and PDF draw inside the file writer; a render fault makes the writer give up, so the
    // target file is not replaced.
    case ExportFormat::Svg:
      return WriteFileSafely(
          path, [&](QIODevice& file, QString& why) { return WriteSvg(m, file, why); }, error);
    case ExportFormat::Pdf:
      return WriteFileSafely(
          path, [&](QIODevice& file, QString& why) { return WritePdf(m, file, why); }, error);
    default:
      // BMP and PNG open their file only in the save step, after any redraw has succeeded.
      return ExportRaster(m, shown, path, settings, error);
  }
}

}  // namespace

bool ExportPicture(const Session& session, const Picture& shown, const QString& path,
                   const ExportSettings& settings, QString& error) {
  // No spare, so every redraw runs on a copy and `session` stays as it was.
  ExportModel m{session};
  return Export(m, shown, path, settings, error);
}

bool ExportPictureOnce(Session& session, const Picture& shown, const QString& path,
                       const ExportSettings& settings, QString& error) {
  // The session is its own spare, so the first redraw runs on it directly and leaves it changed.
  ExportModel m{session, &session};
  return Export(m, shown, path, settings, error);
}

}  // namespace orbisk
