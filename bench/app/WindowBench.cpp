// The desktop window end to end, offscreen: a script file opened into the
// editor, then Update (read, render, log, repaint) of 10^5 filled blocks,
// 10^5 markers and 10^5 two-point lines; 10 MB scripts of long and of short
// lines only opened. Prints wall and CPU seconds per step (for an open: when
// the first lines show, when the whole text does, and the window's thread's
// own time); each step runs a few times and the best run counts. Script
// files named on the command line are opened and updated as well.
//   orbisk_bench_window [runs [script-file...]]
//   orbisk_bench_window --open     only the opens of the 10 MB scripts
//   orbisk_bench_window --memory   resident memory after 1 and after 100
//                                  Updates of 10^5 markers
//   orbisk_bench_window --live SCRIPT   with SCRIPT drawn (bench/genome/genome.py
//                                  large): the hit test at every 10th pixel,
//                                  then keys typed while live update renders
//                                  it, each key's time and the longest time
//                                  the window's thread was busy otherwise
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <time.h>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>

#include "FakeDialogs.h"
#include "app/LivePreview.h"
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

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the calling thread: what the window's thread itself
// spent, without the time other threads and programs held the processor.
double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Median, 99th percentile and worst of `ms`, with how many there were.
void ReportSpread(const char* what, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("%-44s none\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double part) { return ms[static_cast<std::size_t>(part * (ms.size() - 1))]; };
  std::printf("%-44s %5zu: median %8.3f ms, 99th %8.3f ms, worst %8.3f ms\n", what, ms.size(),
              at(0.5), at(0.99), ms.back());
  std::fflush(stdout);
}

// One key into the editor, and all the window's thread does before it is
// free again (the highlighting and the repaint included).
double TypeKey(QWidget* editor, Qt::Key key, const QString& text, double* cpu = nullptr) {
  const auto start = Clock::now();
  const double cpuStart = ThreadMilliseconds();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(editor, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(editor, &release);
  QApplication::processEvents();
  if (cpu != nullptr) *cpu = ThreadMilliseconds() - cpuStart;
  return MillisecondsSince(start);
}

// The longest turn of the window's event loop: how long a key pressed then
// would have waited, and the processor time the thread itself spent.
struct Turn {
  double Wall = 0, Cpu = 0;
  void Keep(const Turn& t) { Wall = std::max(Wall, t.Wall), Cpu = std::max(Cpu, t.Cpu); }
};

// The window left alone for `ms`.
Turn Idle(int ms) {
  Turn longest;
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) {
    const auto start = Clock::now();
    const double cpu = ThreadMilliseconds();
    QApplication::processEvents();
    longest.Keep({MillisecondsSince(start), ThreadMilliseconds() - cpu});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return longest;
}

// Opening a script: when the window's thread is free again with the first
// lines shown, when the whole text is in the editor and shown, the
// processor time the window's thread spent on it, and its longest turn
// meanwhile (how long a key would have waited).
struct OpenTimes {
  double FirstShown = 1e9, Whole = 1e9, ThreadCpu = 1e9, LongestTurn = 1e9;
};

OpenTimes TimeOpen(orbisk::TForm_Orbisk& window, orbisk::FakeDialogs& dialogs, const QString& path,
                   int runs) {
  OpenTimes best;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    const double cpu = ThreadMilliseconds();
    dialogs.OpenNames.push_back(path);
    window.OpenScript();
    QApplication::processEvents();
    const double first = MillisecondsSince(start);
    Turn longest{first, ThreadMilliseconds() - cpu};
    while (window.LoadingScript()) {
      const auto turn = Clock::now();
      const double turnCpu = ThreadMilliseconds();
      QApplication::processEvents();
      longest.Keep({MillisecondsSince(turn), ThreadMilliseconds() - turnCpu});
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QApplication::processEvents();
    best.FirstShown = std::min(best.FirstShown, first);
    best.Whole = std::min(best.Whole, MillisecondsSince(start));
    best.ThreadCpu = std::min(best.ThreadCpu, ThreadMilliseconds() - cpu);
    best.LongestTurn = std::min(best.LongestTurn, longest.Wall);
  }
  return best;
}

void ReportOpen(const std::string& what, const OpenTimes& t) {
  std::printf("%-44s first lines %7.1f ms, whole text %7.1f ms wall; window's thread %7.1f ms "
              "cpu, longest turn %7.1f ms\n",
              what.c_str(), t.FirstShown, t.Whole, t.ThreadCpu, t.LongestTurn);
  std::fflush(stdout);
}

// The hit test of a click or a hover at every 10th pixel of the picture.
void HitRun(orbisk::TForm_Orbisk& window) {
  const int width = window.BM().Width(), height = window.BM().Height();
  std::vector<double> ms;
  int found = 0;
  for (int y = 0; y < height; y += 10) {
    for (int x = 0; x < width; x += 10) {
      const auto start = Clock::now();
      found += window.Hits().At(x, y).has_value() ? 1 : 0;
      ms.push_back(MillisecondsSince(start));
    }
  }
  std::printf("hit index: %zu shapes; %d of %zu points hit a feature\n", window.Hits().Size(),
              found, ms.size());
  ReportSpread("hit test at a pixel", ms);
}

// Keys typed in a comment at the end of the script while live update
// renders it: bursts of 20 keys 60 ms apart, each after a pause that lets a
// render start.
void LiveTyping(orbisk::TForm_Orbisk& window) {
  int rendered = 0;
  std::int64_t renderMs = 0;
  QObject::connect(window.Live(), &orbisk::LivePreview::Rendered,
                   [&](const std::shared_ptr<orbisk::LiveResult>& result) {
                     ++rendered;
                     renderMs = result->Milliseconds;
                   });
  window.SetLiveUpdate(true);
  QPlainTextEdit* editor = window.ScriptEditor();
  editor->setFocus();
  editor->moveCursor(QTextCursor::End);
  TypeKey(editor, Qt::Key_Return, QStringLiteral("\r"));
  TypeKey(editor, Qt::Key_NumberSign, QStringLiteral("#"));
  std::vector<double> whileRendering, otherwise, cpu;
  Turn busiest;
  for (int burst = 0; burst < 6; ++burst) {
    busiest.Keep(Idle(400));
    for (int key = 0; key < 20; ++key) {
      const bool running = window.Live()->Running();
      double keyCpu = 0;
      (running ? whileRendering : otherwise)
          .push_back(TypeKey(editor, Qt::Key_A, QStringLiteral("a"), &keyCpu));
      if (running) cpu.push_back(keyCpu);
      busiest.Keep(Idle(60));
    }
  }
  busiest.Keep(Idle(8000));  // the last render ends and is shown
  window.SetLiveUpdate(false);
  ReportSpread("key while a live render runs", whileRendering);
  ReportSpread("  the same, processor time of the thread", cpu);
  ReportSpread("key while no render runs", otherwise);
  std::printf("longest turn of the window's thread between keys %.1f ms (processor time %.1f "
              "ms); renders shown %d, the last took %lld ms\n",
              busiest.Wall, busiest.Cpu, rendered, static_cast<long long>(renderMs));
}

int LiveRun(orbisk::TForm_Orbisk& window, orbisk::FakeDialogs& dialogs, const QString& path) {
  dialogs.OpenNames.push_back(path);
  if (!window.OpenScript()) return 1;
  const auto start = Clock::now();
  window.Update();
  QApplication::processEvents();
  std::printf("Update %s: %.0f ms\n", path.toLocal8Bit().constData(), MillisecondsSince(start));
  HitRun(window);
  LiveTyping(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  QApplication application(argc, argv);
  const bool memory = argc > 1 && std::string(argv[1]) == "--memory";
  const bool live = argc > 1 && std::string(argv[1]) == "--live";
  const bool openOnly = argc > 1 && std::string(argv[1]) == "--open";
  const int runs = argc > 1 && !memory && !live && !openOnly ? std::max(1, std::atoi(argv[1])) : 3;

  orbisk::FakeDialogs dialogs;
  dialogs.Unsaved = orbisk::UnsavedAnswer::Discard;
  orbisk::TForm_Orbisk window(&dialogs);
  window.show();
  QApplication::processEvents();
  if (memory) return MemoryRun(window, dialogs, dir.filePath(QStringLiteral("markers.txt")));
  if (argc > 2 && std::string(argv[1]) == "--live")
    return LiveRun(window, dialogs, QString::fromLocal8Bit(argv[2]));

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
    if (openOnly && script.Update) continue;
    const QString path = dir.filePath(QStringLiteral("script.txt"));
    if (!WriteFile(path, script.Text)) return 1;
    const std::string name(script.Name);
    ReportOpen("open " + name + " (" + std::to_string(script.Text.size() >> 10) + " KiB)",
               TimeOpen(window, dialogs, path, runs));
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
  // Typed as a person types, 60 ms apart, long enough for the recovery copy
  // to be written meanwhile.
  std::vector<double> keys, cpu;
  Turn busiest;
  for (int key = 0; key < 150; ++key) {
    const bool enter = key % 5 == 4;
    double keyCpu = 0;
    keys.push_back(TypeKey(editor, enter ? Qt::Key_Return : Qt::Key_A,
                           enter ? QStringLiteral("\r") : QStringLiteral("a"), &keyCpu));
    cpu.push_back(keyCpu);
    busiest.Keep(Idle(60));
  }
  ReportSpread("one key in the 10 MB script", keys);
  ReportSpread("  the same, processor time of the thread", cpu);
  std::printf("longest turn of the window's thread between keys %.1f ms (processor time %.1f ms)\n",
              busiest.Wall, busiest.Cpu);
  auto* splitter = window.findChild<QSplitter*>(QStringLiteral("Splitter"));
  Report("widen the editor by the splitter (10 MB script)", Time(runs, [&] {
           const QList<int> sizes = splitter->sizes();
           splitter->setSizes({sizes[0] - 10, sizes[1] + 10});
         }));
  {  // the 10 MB text replaced by a short one
    const QString path = dir.filePath(QStringLiteral("short.txt"));
    if (!WriteFile(path, MarkerScript(100))) return 1;
    ReportOpen("open a short script after the 10 MB one", TimeOpen(window, dialogs, path, 1));
  }
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    ReportOpen("open " + path.toStdString(), TimeOpen(window, dialogs, path, runs));
    Report(("Update " + path.toStdString()).c_str(), Time(runs, [&] { window.Update(); }));
  }
  std::printf("log lines %zu, errors %zu\n", window.LogMemo()->LineCount(), dialogs.Errors.size());
  return 0;
}
