#pragma once
// One Update as every shell runs it (the window, orbisk-render): read a script
// into the session, give the picture the size the script asks for, render.
// Direct edits of the model only re-render.
#include <string>
#include <string_view>

namespace orbisk {

class HitIndex;
class Picture;
struct Session;

enum class UpdateOutcome {
  Done,
  Refused,   // the reader refused the text and has told the user why
  Fault,     // the render stopped (ArithmeticFault or another error); see Message
  NoMemory,  // the picture could not be given the size asked for
};

struct UpdateResult {
  UpdateOutcome Outcome = UpdateOutcome::Done;
  std::string Message;  // for Fault and NoMemory: what to tell the user
  bool Ok() const { return Outcome == UpdateOutcome::Done; }
};

// Whether anyone looks at the rendered picture. A caller that writes only a
// picture drawn anew (a vector file, a scaled or smoothed one) renders for
// the session, the Info/Log and the problems alone: the pass then measures
// its texts on the picture's canvas as always but draws nothing into it.
enum class PictureUse { Shown, Unused };

// ParseGraph, then RenderGraph. What was drawn before a fault stays.
UpdateResult UpdateGraph(Session& session, Picture& picture, std::string_view script,
                         HitIndex* hits = nullptr, Session* drawn = nullptr,
                         PictureUse use = PictureUse::Shown);

// Resizes the picture to the session's picture size (logging when it had to
// be limited) and runs the render pass. With `hits`, the shapes drawn for
// each feature are noted there anew (what a click in the picture finds).
// The pass changes the session (data ranges, the frame, copied segments, the
// random generator), so an export that draws the picture anew needs the
// session as the pass found it: when `drawn` is given, it receives that copy.
UpdateResult RenderGraph(Session& session, Picture& picture, HitIndex* hits = nullptr,
                         Session* drawn = nullptr, PictureUse use = PictureUse::Shown);

}  // namespace orbisk
