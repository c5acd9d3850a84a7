#pragma once
// One reading-and-drawing context: the graph, the reader's current state, the
// render frame, the picture size, the log and the random generator. The main
// window owns one; every test and headless run makes its own. Nothing in the
// core is global.
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "model/IncludeSource.h"
#include "model/LogSink.h"
#include "model/Orbisk.h"
#include "model/Problems.h"
#include "model/ReaderState.h"
#include "model/RenderFrame.h"

namespace orbisk {

struct PictureSize {
  std::int32_t Width = 1000;
  std::int32_t Height = 1000;
};

// The feature the render pass is drawing and, for the data tracks, the item
// of it (a heat-map cell, a bar, an XY point) being drawn. What is found
// while drawing is charged to it: problems, and the shapes a click finds.
struct DrawingFeature {
  std::int32_t Band = 0, Segment = 0, Feature = 0;  // Feature 0: none
  SourceRef Source;
  bool HasItem = false;
  std::int32_t Row = 0, Column = 0;
  double Value = 0;

  void SetItem(std::int32_t row, std::int32_t column, double value) {
    HasItem = true, Row = row, Column = column, Value = value;
  }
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
  ProblemList* Problems = nullptr;    // null: problems are not recorded
  DrawingFeature Drawing;
  // A script text its caller keeps, unchanged, while this session and its
  // copies live (orbisk-render's script file): XY series blocks inside it
  // are kept where they lie instead of copied.
  std::string_view LastingText;

  void AddLog(std::string_view line) const {
    if (Log != nullptr) Log->Add(line);
  }
  // Records a problem of the line being read.
  void Note(std::string message) const {
    if (Problems != nullptr) Problems->Add(Reader.Position, std::move(message));
  }
  // Records a problem of the feature being drawn.
  void NoteDrawing(std::string message) const {
    if (Problems != nullptr) Problems->Add(Drawing.Source, std::move(message), true);
  }
};

}  // namespace orbisk
