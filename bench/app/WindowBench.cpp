// The desktop window end to end, offscreen: a script file opened into the
// editor, then Update (read, render, log, repaint) of 10^5 filled blocks,
// 10^5 markers and 10^5 two-point lines; 10 MB scripts of long and of short
// lines only opened. Prints wall and CPU seconds per step;
// each step runs a few times and the best run counts. Script files named on
// the command line are opened and updated as well.
//   orbisk_bench_window [runs [script-file...]]
//   orbisk_bench_window --memory   resident memory after 1 and after 100
//                                  Updates of 10^5 markers
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>

#include "FakeDialogs.h"
#include "app/LogMemo.h"
#include "app/OV_Main.h"

namespace {

const char* const Layout =
    "QX-Orbisk_v1.00a\ngraph.width=1000\ngraph.height=1000\ngraph.bandnum=1\nband=band:1\n"
    "band.segmentnumber=1\nsegment=segment:1\nbrush.color=red\n";

std::string Fixed1(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Large overlapping sectors: the filled blocks that cover most of the ring.
std::string BlockScript(int count) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::string s = Layout;
  for (int i = 0; i < count; ++i) {
    const double a = unit(random) * 50, r = unit(random) * 30;
    const double a2 = a + 20 + unit(random) * 30, r2 = r + 30 + unit(random) * 40;
    s += "feature=type:segment;band:1;segment:1;data:" + Fixed1(a) + "," + Fixed1(a2) + "," +
         Fixed1(r) + "," + Fixed1(r2) + "\n";
  }
  return s;
}

std::string MarkerScript(int count) {
  std::string s = Layout;
  s += "feature=type:marker;symbol:tri\n";
  for (int i = 0; i < count; ++i) {
    s += "feature=" + std::to_string(i % 100) + "," + std::to_string(i % 97) + ".5,3\n";
  }
  return s;
}

std::string LineScript(int count) {
  std::string s = Layout;
  for (int i = 0; i < count; ++i) {
    const double a = i % 1000 / 10.0;
    s += "feature=type:line;" + Fixed1(a) + "," + std::to_string(i % 89) + ";" + Fixed1(a + 5) +
         "," + std::to_string(i % 89 + 10) + "\n";
  }
  return s;
}

// About `bytes` of script: the body of `script` repeated.
std::string BigScript(const std::string& script, std::size_t bytes) {
  std::string s = Layout;
  const std::string body = script.substr(s.size());
  while (s.size() < bytes) s += body;
  return s;
}

struct Seconds {
  double Wall = 1e9, Cpu = 1e9;
};

// The best of `runs` runs of `step`, the posted events (paints) included.
Seconds Time(int runs, const std::function<void()>& step) {
  Seconds best;
  for (int run = 0; run < runs; ++run) {
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    step();
    QApplication::processEvents();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - wall;
    best.Wall = std::min(best.Wall, took.count());
    best.Cpu = std::min(best.Cpu, static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC);
  }
  return best;
}

void Report(const char* what, const Seconds& s) {
  std::printf("%-44s %7.3f s wall %7.3f s cpu\n", what, s.Wall, s.Cpu);
  std::fflush(stdout);
}

bool WriteFile(const QString& path, const std::string& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(text.data(), static_cast<qint64>(text.size())) ==
             static_cast<qint64>(text.size());
}

// Resident set size in MiB, from /proc.
double ResidentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
  }
  return -1;
}

// A long session: the memory after the first Update and after a hundred.
int MemoryRun(orbisk::TForm_Orbisk& window, orbisk::FakeDialogs& dialogs, const QString& path) {
  if (!WriteFile(path, MarkerScript(100000))) return 1;
  dialogs.OpenNames.push_back(path);
  window.OpenScript();
  window.Update();
  QApplication::processEvents();
  const double first = ResidentMiB();
  for (int i = 1; i < 100; ++i) {
    window.Update();
    QApplication::processEvents();
  }
  const double hundred = ResidentMiB();
  std::printf("resident after 1 Update %.1f MiB, after 100 Updates %.1f MiB (growth %.1f MiB); "
              "script lines %d, log lines %zu, errors %zu\n",
              first, hundred, hundred - first, window.ScriptEditor()->blockCount(),
              window.LogMemo()->LineCount(), dialogs.Errors.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  QApplication application(argc, argv);
  const bool memory = argc > 1 && std::string(argv[1]) == "--memory";
  const int runs = argc > 1 && !memory ? std::max(1, std::atoi(argv[1])) : 3;

  orbisk::FakeDialogs dialogs;
  dialogs.Unsaved = orbisk::UnsavedAnswer::Discard;
  orbisk::TForm_Orbisk window(&dialogs);
  window.show();
  QApplication::processEvents();
  if (memory) return MemoryRun(window, dialogs, dir.filePath(QStringLiteral("markers.txt")));

  const struct {
    const char* Name;
    std::string Text;
    bool Update;
  } scripts[] = {{"10^5 blocks", BlockScript(100000), true},
                 {"10^5 markers", MarkerScript(100000), true},
                 {"10^5 lines", LineScript(100000), true},
                 {"10 MB of blocks", BigScript(BlockScript(20000), 10u << 20), false},
                 {"10 MB of markers", BigScript(MarkerScript(20000), 10u << 20), false}};
  for (const auto& script : scripts) {
    const QString path = dir.filePath(QStringLiteral("script.txt"));
    if (!WriteFile(path, script.Text)) return 1;
    const std::string name(script.Name);
    Report(("open " + name + " (" + std::to_string(script.Text.size() >> 10) + " KiB)").c_str(),
           Time(runs, [&] {
             dialogs.OpenNames.push_back(path);
             window.OpenScript();
           }));
    if (script.Update) Report(("Update " + name).c_str(), Time(runs, [&] { window.Update(); }));
  }
  // The last script (10 MB of short lines) stays in the editor: typing in its
  // middle, one key at a time, and making the editor wider.
  QPlainTextEdit* editor = window.ScriptEditor();
  editor->setFocus();
  QTextCursor middle(editor->document()->findBlockByNumber(editor->blockCount() / 2));
  editor->setTextCursor(middle);
  Report("type 10 keys in the 10 MB script", Time(runs, [&] {
           for (int key = 0; key < 10; ++key) {
             const bool enter = key % 5 == 4;  // new lines too
             QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_A, Qt::NoModifier,
                             enter ? QStringLiteral("\r") : QStringLiteral("a"));
             QApplication::sendEvent(editor, &press);
             QApplication::processEvents();
           }
         }));
  if (!editor->document()->isModified()) std::printf("the keys did not reach the editor\n");
  auto* splitter = window.findChild<QSplitter*>(QStringLiteral("Splitter"));
  Report("widen the editor by the splitter (10 MB script)", Time(runs, [&] {
           const QList<int> sizes = splitter->sizes();
           splitter->setSizes({sizes[0] - 10, sizes[1] + 10});
         }));
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    Report(("open " + path.toStdString()).c_str(), Time(runs, [&] {
             dialogs.OpenNames.push_back(path);
             window.OpenScript();
           }));
    Report(("Update " + path.toStdString()).c_str(), Time(runs, [&] { window.Update(); }));
  }
  std::printf("log lines %zu, errors %zu\n", window.LogMemo()->LineCount(), dialogs.Errors.size());
  return 0;
}
