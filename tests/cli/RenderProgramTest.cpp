// Runs the built orbisk-render and reads the pictures it writes. Pixels are
// read where the layout fixes them: one band with the default borders (30
// and 10 percent) on a 1000 x 1000 picture is a ring from radius 150 to 420
// about (500, 500), and the default data range puts it at angles 0..270.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "cli/ProgramRun.h"
#include "model/Colour.h"

namespace orbisk {
namespace {

constexpr Colour White = 0xFFFFFF;
// 0xC06020 holds blue 192 (0xC0) in the high byte, green 96 (0x60) in the middle and red 32 (0x20)
// in the low byte.
constexpr Colour BandBlue = 0xC06020;  // rgb(32,96,192)

// A minimal accepted script: the header line, brush and pen in the band colour, and a single band.
// The default borders and data range that the ring checks rely on are left in place.
const char* const OneBand =
    "QX-Orbisk_v1.00a\n"
    "brush.color=rgb(32,96,192)\n"
    "pen.color=rgb(32,96,192)\n"
    "graph.bandnum=1\n";

// Both streams are decoded from the local 8-bit encoding so messages can be searched as text.
struct ProgramRun {
  int Exit = -1;
  QString Out, Err;
};

// Each test gets a fresh temporary folder in Dir for its scripts and pictures. The folder is
// removed again when the fixture is destroyed.
class RenderProgram : public testing::Test {
 protected:
  QString Path(const QString& name) const { return Dir.filePath(name); }

  // Writes text into a file of that name in Dir, replacing any earlier one, and returns its path
  // for the command line.
  QString Script(const QString& name, const QByteArray& text) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }

  // Uses no fixture state. The environment defaults to the test's own, and NeedsNoDisplay passes
  // one without display settings.
  static ProgramRun Start(const QStringList& args, const QByteArray& input = {},
                          const QProcessEnvironment& environment =
                              QProcessEnvironment::systemEnvironment()) {
    const RawProgramRun run = RunRenderProgram(args, input, environment);
    return {run.Exit, QString::fromLocal8Bit(run.Out), QString::fromLocal8Bit(run.Err)};
  }

  QTemporaryDir Dir;
};

// Angles run clockwise from straight up about the centre (500, 500). At 90 degrees, radius 300 is
// pixel (800, 500); at 0 degrees it is (500, 200). The point is rounded to the nearest pixel and
// read back as a Colour.
Colour At(const QImage& image, double degrees, double radius) {
  const double a = degrees * std::numbers::pi / 180;
  const QRgb rgb = image.pixel(static_cast<int>(std::lround(500 + std::sin(a) * radius)),
                               static_cast<int>(std::lround(500 - std::cos(a) * radius)));
  return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Radii 160, 300 and 410 lie inside the ring from 150 to 420 and must be band blue. Radii 140 and
// 430 lie just outside it and must be white. Angles 290 to 350 lie beyond the 0..270 range and
// stay white. offset turns every sample to follow a rotated graph.
void ExpectOneRing(const QImage& image, double offset = 0) {
  ASSERT_EQ(image.size(), QSize(1000, 1000));
  for (const double a : {20.0, 95.0, 160.0, 200.0, 250.0}) {
    EXPECT_EQ(At(image, a + offset, 300), BandBlue) << a;
    EXPECT_EQ(At(image, a + offset, 160), BandBlue) << a;
    EXPECT_EQ(At(image, a + offset, 410), BandBlue) << a;
    EXPECT_EQ(At(image, a + offset, 140), White) << a;
    EXPECT_EQ(At(image, a + offset, 430), White) << a;
  }
  for (const double a : {290.0, 330.0, 350.0}) EXPECT_EQ(At(image, a + offset, 300), White) << a;
}

TEST_F(RenderProgram, WritesTheRingAsBmpOf24BitsOrAsPng) {
  const QString script = Script("one.txt", OneBand);
  // The upper-case .PNG shows the format is chosen from the extension regardless of case. Standard
  // output must name each written file.
  for (const char* name : {"ring.bmp", "ring.PNG"}) {
    const ProgramRun run = Start({script, "-o", Path(name)});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(Path(name))) << run.Out.toStdString();
    ExpectOneRing(QImage(Path(name)));
  }
  QFile bmp(Path("ring.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  const QByteArray header = bmp.read(30);
  EXPECT_EQ(header.left(2), "BM");
  // Bytes 28 and 29 hold the little-endian bits-per-pixel field of the BMP info header: 24 and 0
  // for 24 bits.
  EXPECT_EQ(static_cast<unsigned char>(header[28]), 24);
  EXPECT_EQ(static_cast<unsigned char>(header[29]), 0);
}

// Along the row through the centre the ring's outer edge is at x = 920; the
// raw picture has only the two colours there, the smoothed one blends them
// and has a white frame.
TEST_F(RenderProgram, SmoothsUnlessRaw) {
  const QString script = Script("one.txt", OneBand);
  ASSERT_EQ(Start({script, "-o", Path("raw.png"), "--raw"}).Exit, 0);
  ASSERT_EQ(Start({script, "-o", Path("smooth.png")}).Exit, 0);
  const QImage raw(Path("raw.png"));
  const QImage smooth(Path("smooth.png"));
  // Counts pixels on row 500 from x = 900 to 939, across the edge at 920, that are neither white
  // nor band blue. The alpha byte is masked off first.
  int rawBlends = 0, smoothBlends = 0;
  for (int x = 900; x < 940; ++x) {
    for (const QImage* image : {&raw, &smooth}) {
      const QRgb p = image->pixel(x, 500) & 0xFFFFFF;
      const bool blend = p != 0xFFFFFF && p != (qRgb(32, 96, 192) & 0xFFFFFF);
      (image == &raw ? rawBlends : smoothBlends) += blend ? 1 : 0;
    }
  }
  EXPECT_EQ(rawBlends, 0);
  EXPECT_GT(smoothBlends, 0);
  // The ring checks still pass after smoothing, as every sampled radius lies 10 pixels or more
  // from an edge of the ring.
  ExpectOneRing(smooth);
}

TEST_F(RenderProgram, ExitStatusAndMessages) {
  struct Case {
    QStringList Args;
    int Exit;
    QString Says;  // on standard error
  };
  const QString good = Script("good.txt", OneBand);
  const QString refused = Script("refused.txt", "hello\ngraph.bandnum=1\n");
  // The data range 5 to 5 has zero width. The run must be refused with exit 1 and a message naming
  // zero.txt.
  const QString zeroRange =
      Script("zero.txt", QByteArray(OneBand) + "graph.datarange=5,5\ngraph.bandnum=1\n");
  const QString missingInclude =
      Script("inc.txt", QByteArray(OneBand) + "inc=Missing.TXT\n");
  const QString out = Path("out.png");
  // A FIFO nobody writes to and a device without end, as script and include.
  const QString fifo = Path("fifo");
  // mkfifo makes a named pipe that nothing writes to. Opening it for reading would wait for a
  // writer, so the program has to refuse it as a non-file.
  EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString fifoInclude = Script("fifo-inc.txt", QByteArray(OneBand) + "inc=fifo\n");
  const Case cases[] = {
      {{missingInclude, "-o", out}, 1, "\"Missing.TXT\""},
      {{fifo, "-o", out}, 2, "cannot read " + fifo + ": it is a FIFO (named pipe), not a file"},
      {{"/dev/zero", "-o", out}, 2, "cannot read /dev/zero: it is a device, not a file"},
      {{fifoInclude, "-o", out}, 1, "\"fifo\" (line 5): it is a FIFO (named pipe), not a file"},
      {{refused, "-o", out}, 1, "Unknown data format."},
      {{good, refused, "-o", out}, 1, "refused.txt: Unknown data format."},
      {{zeroRange, "-o", out}, 1, "zero.txt"},
      {{Path("missing.txt"), "-o", out}, 2, "cannot read"},
      {{Dir.path(), "-o", out}, 2, "cannot read"},
      {{good, "-o", Path("no/such/dir/x.png")}, 2, "cannot write"},
      {{good, "-o", Path("x.jpg")}, 2, "picture format"},
      {{good, "--bogus"}, 2, "unknown option"},
      {{good, "--seed", "x"}, 2, "--seed"},
      {{good, "--log", Path("no/such/dir/log.txt")}, 2, "cannot write the log"},
      {{}, 2, "Usage:"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Start(c.Args);
    EXPECT_EQ(run.Exit, c.Exit) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(c.Says)) << run.Err.toStdString();
    // No failing run may leave the output picture behind.
    EXPECT_FALSE(QFile::exists(out)) << c.Args.join(' ').toStdString();
  }
}

TEST_F(RenderProgram, HelpAndRunsWithoutOutputSaySo) {
  // Help goes to standard output with exit 0. A script without -o is only read, and the run
  // reports that no picture was written.
  const ProgramRun help = Start({"--help"});
  EXPECT_EQ(help.Exit, 0);
  EXPECT_TRUE(help.Out.contains("Usage:"));
  const ProgramRun check = Start({Script("one.txt", OneBand)});
  EXPECT_EQ(check.Exit, 0);
  EXPECT_TRUE(check.Out.contains("no picture written")) << check.Out.toStdString();
}

// Without a platform named, the program must not try a display, even one
// that is announced but not there.
TEST_F(RenderProgram, NeedsNoDisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
  // WAYLAND_DISPLAY goes too, so the unreachable DISPLAY is the only display setting left.
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  const ProgramRun run =
      Start({Script("one.txt", OneBand), "-o", Path("ring.png")}, {}, environment);
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  ExpectOneRing(QImage(Path("ring.png")));
}

TEST_F(RenderProgram, ReadsStandardInput) {
  // The script "-" is read from standard input, and errors name it "standard input".
  const ProgramRun run = Start({"-", "-o", Path("stdin.png")}, OneBand);
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  ExpectOneRing(QImage(Path("stdin.png")));
  const ProgramRun refused = Start({"-", "-o", Path("none.png")}, "not a script\n");
  EXPECT_EQ(refused.Exit, 1);
  EXPECT_TRUE(refused.Err.contains("standard input: Unknown data format."))
      << refused.Err.toStdString();
}

// The second script adds only a rotation: the band comes from the first.
TEST_F(RenderProgram, ScriptsAccumulateInOneSession) {
  const QString first = Script("first.txt", OneBand);
  const QString second = Script("second.txt", "QX-Orbisk_v1.00a\ngraph.angleoffset=90\n");
  const ProgramRun run = Start({first, second, "-o", Path("both.png")});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  ExpectOneRing(QImage(Path("both.png")), 90);
}

// A picture height below the limit is raised to it, and the reader says so
// in the log.
TEST_F(RenderProgram, SeedAndLog) {
  // graph.height=0 lies below the limit. The expected 1000 × 1 picture shows the height is raised
  // to 1.
  const QString script = Script("limit.txt", QByteArray(OneBand) + "graph.height=0\n");
  const ProgramRun first =
      Start({script, "--seed", "7", "--log", Path("log.txt"), "-o", Path("a.bmp")});
  ASSERT_EQ(first.Exit, 0) << first.Err.toStdString();
  // With --log naming a file, the message stays off standard error; "--log -" sends it to standard
  // error instead.
  const ProgramRun second = Start({script, "--seed", "7", "--log", "-", "-o", Path("b.bmp")});
  ASSERT_EQ(second.Exit, 0) << second.Err.toStdString();
  QFile log(Path("log.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray lines = log.readAll();
  EXPECT_TRUE(lines.contains("graph.height")) << lines.toStdString();
  EXPECT_TRUE(second.Err.contains("graph.height")) << second.Err.toStdString();
  EXPECT_FALSE(first.Err.contains("graph.height")) << first.Err.toStdString();
  EXPECT_EQ(QImage(Path("a.bmp")).size(), QSize(1000, 1));
  // Equal pictures under seed 7 show the run repeats exactly, whichever log target is chosen.
  EXPECT_EQ(QImage(Path("a.bmp")), QImage(Path("b.bmp")));
}

TEST_F(RenderProgram, HugeSizesAndCoordinatesRenderWithinLimits) {
  // Each script pushes a size, radius, arc, angle offset or border to extremes. The run must still
  // succeed and write a picture no wider or taller than 10000.
  const QByteArray scripts[] = {
      "QX-Orbisk_v1.00a\ngraph.width=2000000000\ngraph.bandnum=1\n",
      QByteArray(OneBand) + "band=band:1\nsegment=segment:1\nsegment.radius=0,1e30\n",
      QByteArray(OneBand) + "band=band:1\nband.radius=-1e30,1e30\n",
      QByteArray(OneBand) + "band=band:1\nband.radius=0,3e9\nband.arc=-1e30,1e30\n",
      QByteArray(OneBand) + "graph.angleoffset=1e30\ngraph.inborder=-1e9\n",
  };
  for (const QByteArray& text : scripts) {
    const ProgramRun run = Start({Script("huge.txt", text), "-o", Path("huge.png"), "--raw"});
    EXPECT_EQ(run.Exit, 0) << text.toStdString() << run.Err.toStdString();
    const QImage image(Path("huge.png"));
    EXPECT_FALSE(image.isNull()) << text.toStdString();
    EXPECT_LE(image.width(), 10000);
    EXPECT_LE(image.height(), 10000);
    // Removing the picture after each run keeps one script's file from passing the next script's
    // check.
    QFile::remove(Path("huge.png"));
  }
}

// Writes the matching byte order mark, then each UTF-16 code unit of the text, high byte or low
// byte first.
QByteArray Utf16(const QByteArray& utf8, bool bigEndian) {
  QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
  for (const QChar c : QString::fromUtf8(utf8)) {
    const char high = static_cast<char>(c.unicode() >> 8), low = static_cast<char>(c.unicode());
    bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
  }
  return bytes;
}

// Scripts as editors save them: behind a mark, in UTF-16, in a legacy code
// page, with any line ends; from a file or from standard input. The text
// feature's "é" must draw the same glyph from every one.
TEST_F(RenderProgram, ReadsScriptsInEveryEncodingAndLineEnd) {
  // The text feature's last word ends in é, the UTF-8 bytes C3 A9.
  const QByteArray cafe =
      QByteArray(OneBand) + "band=band:1\nsegment=segment:1\nfeature=type:text;60,50,caf\xC3\xA9\n";
  QByteArray crlf = cafe, cr = cafe, legacy = cafe;
  crlf.replace("\n", "\r\n");
  cr.replace("\n", "\r");
  // The legacy variant writes é as the single byte E9, as Latin-1 does.
  legacy.replace("\xC3\xA9", "\xE9");
  const QByteArray texts[] = {
      "\xEF\xBB\xBF" + crlf, Utf16(cafe, false), Utf16(crlf, true), cr, legacy,
  };
  // The plain UTF-8 script gives the reference picture. Every variant must match it, whether read
  // from a file or from standard input.
  ASSERT_EQ(Start({Script("utf8.txt", cafe), "-o", Path("utf8.png"), "--raw"}).Exit, 0);
  const QImage reference(Path("utf8.png"));
  ExpectOneRing(reference);
  for (const QByteArray& text : texts) {
    for (const bool fromInput : {false, true}) {
      const QStringList source = {fromInput ? QStringLiteral("-") : Script("enc.txt", text)};
      const ProgramRun run = Start(source + QStringList{"-o", Path("enc.png"), "--raw"},
                                   fromInput ? text : QByteArray());
      ASSERT_EQ(run.Exit, 0) << text.toHex().toStdString() << run.Err.toStdString();
      EXPECT_EQ(QImage(Path("enc.png")), reference) << text.toHex().toStdString();
      QFile::remove(Path("enc.png"));
    }
  }
  // The explicit length 20 keeps the embedded zero bytes. Binary content like this PNG start must
  // be refused as an unknown format, with exit 1 and no picture written.
  const QByteArray binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xFE\0", 20);
  const ProgramRun refused = Start({Script("bin.png", binary), "-o", Path("bin.bmp")});
  EXPECT_EQ(refused.Exit, 1);
  EXPECT_TRUE(refused.Err.contains("Unknown data format.")) << refused.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("bin.bmp")));
}

// The program runs elsewhere; the include is found beside the script.
TEST_F(RenderProgram, ReadsIncludesBesideTheScript) {
  QByteArray body = OneBand;
  // The include drops the header line and is stored as UTF-16 in a subfolder, under a mixed-case
  // name.
  body.replace("QX-Orbisk_v1.00a\n", "");
  ASSERT_TRUE(QDir(Dir.path()).mkpath("Parts"));
  Script("Parts/Ring.TXT", Utf16(body, false));
  // QProcess gets no working directory here, so the program runs in the test's own folder rather
  // than Dir. inc=Parts/Ring.TXT can only resolve against the script's folder.
  const ProgramRun run =
      Start({Script("main.txt", "QX-Orbisk_v1.00a\ninc=Parts/Ring.TXT\n"), "-o", Path("inc.png")});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  ExpectOneRing(QImage(Path("inc.png")));
}

TEST_F(RenderProgram, WritesSvgPdfAndScaledPng) {
  const QString script = Script("one.txt", OneBand);
  for (const char* name : {"ring.svg", "ring.pdf"}) {
    const ProgramRun run = Start({script, "-o", Path(name)});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(400);
    // Only the start of each file is checked: a PDF must begin with %PDF, and an SVG must show its
    // svg element within the first 400 bytes.
    EXPECT_TRUE(head.startsWith("%PDF") || head.contains("<svg")) << name;
  }
  const ProgramRun run = Start({script, "-o", Path("x2.png"), "--scale", "2", "--smooth"});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains("scale 2")) << run.Out.toStdString();
  const QImage image(Path("x2.png"));
  // Scale 2 doubles the 1000 × 1000 picture. About the new centre (1000, 1000), radius 300 becomes
  // 600 pixels up, inside the ring, and 140 becomes 280, inside its hole.
  ASSERT_EQ(image.size(), QSize(2000, 2000));
  EXPECT_EQ(image.pixel(1000, 1000 - 2 * 300) & 0xFFFFFF, qRgb(32, 96, 192) & 0xFFFFFF);
  EXPECT_EQ(image.pixel(1000, 1000 - 2 * 140) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(RenderProgram, RendersTheSampleScript) {
  const ProgramRun run = Start({QStringLiteral(ORBISK_SOURCE_DIR "/examples/rings.txt"), "-o",
                         Path("rings.png")});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  const QImage image(Path("rings.png"));
  ASSERT_FALSE(image.isNull());
  // Samples every fifth pixel of the middle row. More than width/20 coloured samples means over a
  // quarter of them are not white.
  int coloured = 0;
  for (int x = 0; x < image.width(); x += 5) {
    const QRgb p = image.pixel(x, image.height() / 2) & 0xFFFFFF;
    coloured += p != 0xFFFFFF ? 1 : 0;
  }
  EXPECT_GT(coloured, image.width() / 20);
}

// The genome example reads every row of its data files: no problem, no
// skipped row.
TEST_F(RenderProgram, RendersTheGenomeExampleWithEveryRow) {
  const ProgramRun run =
      Start({QStringLiteral(ORBISK_SOURCE_DIR "/examples/genome/genome.txt"), "-o",
             Path("genome.png"), "--warnings", "--log", Path("log.txt")});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  // --warnings is on, yet standard error must be empty: the example may raise no warning.
  EXPECT_EQ(run.Err, QString());
  QFile log(Path("log.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray lines = log.readAll();
  // Each of the eight tracks reports in the log, each with 0 skipped.
  EXPECT_EQ(lines.count("track "), 8) << lines.toStdString();
  EXPECT_EQ(lines.count(" 0 skipped"), 8) << lines.toStdString();
  EXPECT_FALSE(QImage(Path("genome.png")).isNull());
}

// Saved into another folder, the genome example's graph still finds every
// data file (the bands and labels of its karyotype included).
TEST_F(RenderProgram, TheGenomeGraphSavedElsewhereFindsItsDataFiles) {
  ASSERT_TRUE(QDir(Dir.path()).mkdir("saved"));
  const ProgramRun first =
      Start({QStringLiteral(ORBISK_SOURCE_DIR "/examples/genome/genome.txt"), "-o",
             Path("a.png"), "--save-graph", Path("saved/genome.txt")});
  ASSERT_EQ(first.Exit, 0) << first.Err.toStdString();
  const ProgramRun again =
      Start({Path("saved/genome.txt"), "-o", Path("b.png"), "--log", Path("log.txt")});
  ASSERT_EQ(again.Exit, 0) << again.Err.toStdString();
  QFile log(Path("log.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray lines = log.readAll();
  EXPECT_EQ(lines.count(" 0 skipped"), 8) << lines.toStdString();
  // Every track must again read all its rows, with no data file reported unreadable.
  EXPECT_EQ(lines.count("cannot be read"), 0) << lines.toStdString();
}

// The saved graph is a script that draws the same picture again.
TEST_F(RenderProgram, SavesTheGraphAsAScriptThatRendersTheSamePicture) {
  // "graph.arc" also starts the arc at 0, as the saved graph does.
  const QString script =
      Script("one.txt", QByteArray(OneBand) + "graph.arc=300\ngraph.width=700\ngraph.height=900\n");
  const ProgramRun run =
      Start({script, "-o", Path("a.png"), "--raw", "--save-graph", Path("graph.txt")});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains("graph.txt"));
  QFile saved(Path("graph.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  // The saved graph starts with the header line, an empty line and a comment rule, all with CRLF
  // ends.
  EXPECT_TRUE(text.startsWith("QX-Orbisk_v1.00a\r\n\r\n#---")) << text.left(40).toStdString();
  // The script asked for 700 × 900, but the saved graph records a square 700 × 700.
  EXPECT_TRUE(text.contains("\r\ngraph.width=700\r\ngraph.height=700\r\n"));

  // Read back, the picture is square: compare the common part (unsmoothed,
  // as smoothing whitens the picture's frame).
  ASSERT_EQ(Start({Path("graph.txt"), "-o", Path("b.png"), "--raw"}).Exit, 0);
  const QImage first(Path("a.png"));
  const QImage second(Path("b.png"));
  ASSERT_EQ(second.size(), QSize(700, 700));
  // The 900-tall first picture holds the square drawing (900 − 700)/2 = 100 rows down. So rows 100
  // to 799 must equal the whole second picture; the format conversion leaves only pixel values to
  // differ.
  EXPECT_EQ(first.copy(0, 100, 700, 700), second.copy(0, 0, 700, 700).convertToFormat(first.format()));

  // Written without a picture too; an unwritable file fails with exit 2.
  EXPECT_EQ(Start({script, "--save-graph", Path("only.txt")}).Exit, 0);
  EXPECT_TRUE(QFile::exists(Path("only.txt")));
  // A save into a missing folder fails with exit 2, and the message names that path.
  const ProgramRun failed = Start({script, "--save-graph", Path("missing/g.txt")});
  EXPECT_EQ(failed.Exit, 2);
  EXPECT_TRUE(failed.Err.contains("missing/g.txt")) << failed.Err.toStdString();
}

}  // namespace
}  // namespace orbisk
