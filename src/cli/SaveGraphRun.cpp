#include "cli/SaveGraphRun.h"

#include <ostream>

#include <QString>

#include "model/Session.h"
#include "script/SaveScript.h"
#include "shell/SafeFile.h"

namespace orbisk {

int SaveGraphFile(const Session& session, const std::string& path, std::ostream& out,
                  std::ostream& err) {
  QString error;
  if (!WriteBytesSafely(QString::fromLocal8Bit(path.c_str()), SaveScript(session), error)) {
    err << "orbisk-render: cannot write " << path << ": " << error.toStdString() << '\n';
    return 2;
  }
  out << "Wrote the graph to " << path << '\n';
  return 0;
}

}  // namespace orbisk
