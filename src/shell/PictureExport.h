#pragma once
// Publication output: the render pass drawn anew on an SVG, PDF or
// high-resolution raster device, or the shown picture smoothed as every
// export is. Used by orbisk-render and the window's picture export.
#include <cstdint>
#include <optional>

#include <QString>

namespace orbisk {

class Picture;
struct Session;

enum class ExportFormat { Bmp, Png, Svg, Pdf };

struct ExportSettings {
  ExportFormat Format = ExportFormat::Png;
  std::int32_t Scale = 1;  // BMP and PNG: device pixels per picture pixel, 1..MaxExportScale
  bool Smooth = false;     // BMP and PNG: drawn antialiased instead of the 3x3 box filter
  bool Raw = false;        // BMP and PNG at scale 1: the shown picture without the box filter
};

inline constexpr std::int32_t MaxExportScale = 8;

// The format a file name asks for by its extension, in any letter case.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// The scale a raster export really gets: `requested` kept within
// 1..MaxExportScale and lowered until the picture stays within
// MaxScaledPictureSide and MaxScaledPicturePixels.
std::int32_t FitExportScale(std::int32_t width, std::int32_t height, std::int32_t requested);

// Writes the picture of `session` to `path`, whole or not at all.
// - BMP or PNG at scale 1 without Smooth: `shown` (what the last render drew),
//   smoothed by the box filter unless Raw.
// - Otherwise the model is drawn anew on the file's own device (SVG: the
//   picture's size in pixels and as view box, texts as text; PDF: one page of
//   the picture's size in points; raster: Scale times larger, geometry scaled).
//   `session` must be the session as the shown render found it (the render
//   changes it: see RenderGraph); the pass runs on a copy of it, so
//   exporting never changes it.
// A scale that had to be lowered is said in one "Limit:" log line. Returns
// false with the reason in `error` (a write failure or a render fault).
bool ExportPicture(const Session& session, const Picture& shown, const QString& path,
                   const ExportSettings& settings, QString& error);

// ExportPicture for a caller that throws `session` away afterwards: the pass
// may run on `session` itself and leave it changed, which spares a copy of
// the model (a million features) for SVG and scaled or smoothed pictures.
bool ExportPictureOnce(Session& session, const Picture& shown, const QString& path,
                       const ExportSettings& settings, QString& error);

}  // namespace orbisk
