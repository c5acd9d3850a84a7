/*
 * Reads the start arguments in one pass: /nosplash may sit inside any argument, --demo takes the
 * argument after it, and the first other argument becomes File. Parsing goes on after an error,
 * and a later error replaces an earlier one.
 */
#include "app/StartArguments.h"

namespace orbisk {

StartArguments ParseStartArguments(const QStringList& arguments) {
  StartArguments start;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument.contains(QLatin1String("/nosplash"))) {
      start.NoSplash = true;
    } else if (argument == QLatin1String("--demo")) {
      if (i + 1 == arguments.size()) {
        start.Error = QStringLiteral("--demo needs the name of a demo");
      } else {
        // The pre-increment consumes the demo name, so it is never taken as File.
        start.Demo = arguments[++i];
      }
    } else if (start.File.isEmpty()) {
      start.File = argument;
    } else {
      start.Error = QStringLiteral("only one script file can be opened: ") + argument;
    }
  }
  return start;
}

}  // namespace orbisk
