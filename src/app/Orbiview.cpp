// orbisk: the desktop program.
//   orbisk [/nosplash] [FILE | --demo NAME]
#include <cstdio>
#include <string_view>

#include <QApplication>

#include "app/GuardedApplication.h"
#include "app/OV_Main.h"
#include "app/StartArguments.h"
#include "app/dAbout.h"
#include "demos/DemoScripts.h"
#include "model/Version.h"

namespace {

// Qt warns on every start where no session runtime folder is set; that is
// no news to a person starting the program.
void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The script of the command line, or the demo it names.
void LoadStartScript(orbisk::TForm_Orbisk& window, const orbisk::StartArguments& start) {
  if (!start.Demo.isEmpty()) {
    const orbisk::DemoScript* demo = orbisk::FindDemo(start.Demo.toStdString());
    if (demo != nullptr) {
      window.LoadDemo(demo->Tag);
    } else {
      std::fprintf(stderr, "orbisk: no demo named %s\n", start.Demo.toLocal8Bit().constData());
    }
  }
  if (!start.File.isEmpty()) window.LoadAndRender(start.File);
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QtMessage);
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      std::printf("orbisk %s\n", orbisk::OrbiskVersion);
      return 0;
    }
  }
  orbisk::GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbisk"));
  QApplication::setOrganizationName(QStringLiteral("QX_Orbisk"));
  const orbisk::StartArguments start = orbisk::ParseStartArguments(QApplication::arguments().mid(1));
  if (!start.Error.isEmpty()) {
    std::fprintf(stderr, "orbisk: %s\nusage: orbisk [/nosplash] [FILE | --demo features|radar]\n",
                 start.Error.toLocal8Bit().constData());
    return 2;
  }
  orbisk::TForm_Orbisk window;
  application.OnOutOfMemory = [&window] { window.ShowOutOfMemory(); };
  window.show();
  if (!start.NoSplash) orbisk::SplashScreen(&window);
  window.OfferRecovery();
  LoadStartScript(window, start);
  return QApplication::exec();
}
