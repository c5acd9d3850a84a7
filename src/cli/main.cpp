// orbisk-render: renders scripts to a picture file without a display.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/CliOptions.h"
#include "cli/ConvertRun.h"
#include "cli/RenderRun.h"
#include "model/Version.h"

namespace {

// Qt complains on every start where no session runtime folder is set, the
// usual case for a program run from scripts and CI; other messages pass.
void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::cerr << qFormatLogMessage(type, context, message).toLocal8Bit().constData() << '\n';
}

// Whatever ran out of memory is given up whole: no picture or graph file is
// written, so nothing is left half done.
int OutOfMemory(const char* what) {
  std::cerr << "orbisk-render: Not enough memory to " << what << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const orbisk::CliParse parse = orbisk::ParseCliArguments(args);
  if (!parse.Ok()) {
    std::cerr << "orbisk-render: " << parse.Error << '\n';
    if (parse.Options.Scripts.empty()) {
      std::cerr << '\n' << orbisk::CliUsage();
    } else {
      std::cerr << "Try 'orbisk-render --help'.\n";
    }
    return 2;
  }
  if (parse.Options.Help) {
    std::cout << orbisk::CliUsage();
    return 0;
  }
  if (parse.Options.Version) {
    std::cout << "orbisk-render " << orbisk::OrbiskVersion << '\n';
    return 0;
  }
  if (parse.Options.Convert) {
    try {
      return orbisk::RunConvert(parse.Options, {stdin, std::cout, std::cerr});
    } catch (const std::bad_alloc&) {
      return OutOfMemory("convert the table");
    }
  }
  // The program never opens a window: without a platform of the caller's
  // choice it uses offscreen, so that pictures do not depend on a display
  // being there (or reachable).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QtMessage);
  QGuiApplication application(argc, argv);
  try {
    return orbisk::RunRender(parse.Options, {stdin, std::cout, std::cerr});
  } catch (const std::bad_alloc&) {
    return OutOfMemory("finish the run");
  }
}
