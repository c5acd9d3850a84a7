// orbisk: the desktop program.
//   orbisk [/nosplash] [FILE]
// FILE is loaded into the editor and rendered; "/nosplash" anywhere inside
// an argument skips the splash picture.
#include <cstdio>

#include <QApplication>
#include <QStringList>

#include "app/OV_Main.h"
#include "app/dAbout.h"

namespace {

// Qt warns on every start where no session runtime folder is set; that is
// no news to a person starting the program.
void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QtMessage);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbisk"));
  QApplication::setOrganizationName(QStringLiteral("QX_Orbisk"));
  bool noSplash = false;
  QString file;
  const QStringList arguments = QApplication::arguments().mid(1);
  for (const QString& argument : arguments) {
    if (argument.contains(QLatin1String("/nosplash"))) {
      noSplash = true;
    } else if (file.isEmpty()) {
      file = argument;
    }
  }
  orbisk::TForm_Orbisk window;
  window.show();
  if (!noSplash) orbisk::SplashScreen(&window);
  if (!file.isEmpty()) window.LoadAndRender(file);
  return QApplication::exec();
}
