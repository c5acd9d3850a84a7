#pragma once
// A corpus script drawn on the devices the program draws on: the picture
// with the canvas's own rasteriser, a picture only Qt's painter draws, and
// the SVG and PDF exports turned back into pixels by the usual viewers'
// libraries (rsvg-convert, pdftoppm).
#include <string>

#include <QImage>

#include "corpus/CorpusScripts.h"
#include "model/Session.h"

class QTemporaryDir;

namespace orbisk::test {

// The script read into a fresh session with a fixed seed. Every drawing
// starts from a copy of it, so all show the same model and the same
// simulated data.
struct ReadScript {
  Session S;
  bool Read = false;
};
ReadScript ReadCorpusScript(const CorpusScript& script);

struct Drawing {
  QImage Image;  // 32-bit RGB
  bool Faulted = false;  // the pass stopped; what it drew before stays
};

// The program's own picture: 32-bit pixels, which the canvas rasterises
// itself where it can.
Drawing OwnPicture(const Session& read);

// The reference: the same pass on 24-bit pixels, which the canvas leaves
// wholly to Qt's painter, with the canvas's vertex rule added
// (VertexRuleCanvas: every vertex pixel of a one-pixel outline is set).
Drawing QtPicture(const Session& read);

struct Converted {
  std::string Skip;       // the converter is not installed
  bool Exported = false;  // the export wrote its file (a render fault writes none)
  QImage Image;           // 32-bit RGB; null when the converter failed
};

// The export of `read` as "svg" or "pdf", in `dir`, rasterised again at one
// pixel per picture pixel.
Converted VectorPicture(const Session& read, const std::string& kind, const QTemporaryDir& dir);

}  // namespace orbisk::test
