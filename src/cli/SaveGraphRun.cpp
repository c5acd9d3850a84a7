#include "cli/SaveGraphRun.h"

#include <filesystem>
#include <ostream>

#include <QString>

#include "model/Session.h"
#include "script/SaveScript.h"
#include "shell/SafeFile.h"

namespace orbisk {

int SaveGraphFile(const Session& session, const std::string& path, std::ostream& out,
                  std::ostream& err) {
  QString error;
  // Data files are named from the folder the graph is written to.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!WriteBytesSafely(QString::fromLocal8Bit(path.c_str()), SaveScript(session, folder), error)) {
    err << "orbisk-render: cannot write " << path << ": " << error.toStdString() << '\n';
    return 2;
  }
  out << "Wrote the graph to " << path << '\n';
  return 0;
}

}  // namespace orbisk
