#pragma once
// One reading-and-drawing context: the graph, the reader's current state, the
// render frame, the picture size, the log and the random generator. The main
// window owns one; every test and headless run makes its own. Nothing in the
// core is global.
#include <cstdint>
#include <random>
#include <string>

#include "model/IncludeSource.h"
#include "model/LogSink.h"
#include "model/Orbisk.h"
#include "model/ReaderState.h"
#include "model/RenderFrame.h"

namespace orbisk {

struct PictureSize {
  std::int32_t Width = 1000;
  std::int32_t Height = 1000;
};

struct Session {
  tOrbisk Graph;
  ReaderState Reader;
  RenderFrame Frame;
  PictureSize Picture;          // the size of the render picture BM
  LogSink* Log = nullptr;       // TheMemo; null discards the lines
  UserMessages* Messages = nullptr;
  // Folder of the script about to be read: relative "inc" names resolve
  // against it (nested includes against the including file's folder); empty
  // means the working directory.
  std::string ScriptFolder;
  IncludeSource* Includes = nullptr;  // null: include files come from the file system
  std::mt19937 Random{std::random_device{}()};

  void AddLog(std::string_view line) const {
    if (Log != nullptr) Log->Add(line);
  }
};

}  // namespace orbisk
