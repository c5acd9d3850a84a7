// The genome-scale plot in its three phases, on the real picture: reading the
// script, drawing it, and writing the smoothed PNG. The script comes from
// ORBISK_GENOME (written by bench/genome/genome.py); without it these
// benchmarks are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QDir>
#include <QImage>
#include <QString>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "raster/Antialiasing.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"

namespace {

std::string GenomeScript() {
  const char* path = std::getenv("ORBISK_GENOME");
  if (path == nullptr) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string& Script() {
  static const std::string text = GenomeScript();
  return text;
}

bool Skipped(benchmark::State& state) {
  if (!Script().empty()) return false;
  state.SkipWithError("set ORBISK_GENOME to a script written by bench/genome/genome.py");
  return true;
}

void BM_GenomeRead(benchmark::State& state) {
  if (Skipped(state)) return;
  for (auto _ : state) {
    orbisk::Session session;
    benchmark::DoNotOptimize(orbisk::ParseGraph(session, Script()));
  }
}

void BM_GenomeDraw(benchmark::State& state) {
  if (Skipped(state)) return;
  orbisk::Session session;
  orbisk::ParseGraph(session, Script());
  orbisk::Picture picture(session.Picture.Width, session.Picture.Height);
  // A canvas per run: it ends by waiting for its raster thread.
  for (auto _ : state) orbisk::OrbiskToBM(session, *picture.MakeCanvas());
}

void BM_GenomeWrite(benchmark::State& state) {
  if (Skipped(state)) return;
  orbisk::Session session;
  orbisk::ParseGraph(session, Script());
  orbisk::Picture picture(session.Picture.Width, session.Picture.Height);
  orbisk::OrbiskToBM(session, *picture.MakeCanvas());
  const QString path = QDir::temp().filePath(QStringLiteral("orbisk-genome-bench.png"));
  QString error;
  for (auto _ : state) {
    orbisk::Antialiasing(picture.Pixels());
    picture.SavePng(path, error);
  }
  QFile::remove(path);
}

// Publication output of the drawn genome: SVG, PDF and a PNG at scale 4,
// each drawn anew from a copy of the session.
void Export(benchmark::State& state, orbisk::ExportSettings settings, const char* name) {
  if (Skipped(state)) return;
  orbisk::Session session;
  orbisk::ParseGraph(session, Script());
  orbisk::Picture picture(session.Picture.Width, session.Picture.Height);
  orbisk::OrbiskToBM(session, *picture.MakeCanvas());
  const QString path = QDir::temp().filePath(QString::fromLatin1(name));
  QString error;
  for (auto _ : state) {
    if (!orbisk::ExportPicture(session, picture, path, settings, error))
      state.SkipWithError(error.toStdString().c_str());
  }
  QFile::remove(path);
}

void BM_GenomeExportSvg(benchmark::State& state) {
  Export(state, {orbisk::ExportFormat::Svg}, "orbisk-genome-bench.svg");
}
void BM_GenomeExportPdf(benchmark::State& state) {
  Export(state, {orbisk::ExportFormat::Pdf}, "orbisk-genome-bench.pdf");
}
void BM_GenomeExportPngScale4(benchmark::State& state) {
  Export(state, {orbisk::ExportFormat::Png, 4}, "orbisk-genome-bench-x4.png");
}

// The drawing share of the scale-4 export: the pass on a picture four times
// larger, without encoding.
void BM_GenomeDrawScale4(benchmark::State& state) {
  if (Skipped(state)) return;
  orbisk::Session session;
  orbisk::ParseGraph(session, Script());
  QImage image(session.Picture.Width * 4, session.Picture.Height * 4, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    orbisk::Session copy = session;
    orbisk::QtCanvas canvas(image, 4, false);
    orbisk::OrbiskToBM(copy, canvas);
  }
}

}  // namespace

BENCHMARK(BM_GenomeExportSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenomeExportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenomeExportPngScale4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenomeDrawScale4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenomeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenomeDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenomeWrite)->Unit(benchmark::kMillisecond);
