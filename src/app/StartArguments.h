#pragma once
// The program's command line:
//   orbisk [/nosplash] [FILE | --demo NAME]
// "/nosplash" counts anywhere inside any argument (in small letters only);
// FILE is loaded into the editor and rendered; --demo loads a built-in demo
// as its menu item does ("features", "radar").
#include <QString>
#include <QStringList>

namespace orbisk {

struct StartArguments {
  bool NoSplash = false;
  QString File;
  QString Demo;
  QString Error;  // a usage error to show; empty when the line is fine
};

// `arguments` without the program name.
StartArguments ParseStartArguments(const QStringList& arguments);

}  // namespace orbisk
