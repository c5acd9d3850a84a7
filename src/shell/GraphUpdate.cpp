/*
 * Runs an Update in two stages: UpdateGraph clears the problem list, reads the script into the
 * session through ParseGraph, and hands over to RenderGraph only when the reader accepts the text.
 * RenderGraph first fits the picture to the size the session asks for and optionally copies the
 * session before the pass changes it. It then runs OrbiskToBM on one of three canvases, chosen by
 * `use` and by whether `hits` is given. Each stage catches its exceptions and turns them into an
 * UpdateResult, so callers see an outcome rather than a throw.
 */
#include "shell/GraphUpdate.h"

#include <exception>
#include <memory>
#include <new>

#include "canvas/DrawlessCanvas.h"
#include "model/ArithmeticFault.h"
#include "model/Session.h"
#include "pass/HitIndex.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"

namespace orbisk {

namespace {

// The reader limits the size it asks for; the picture limits it again, and
// the session is told the size the render really gets.
bool FitPicture(Session& session, Picture& picture, UpdateResult& result) {
  // An unchanged size skips Resize, which would otherwise allocate a new image and whiten it.
  const PictureSize wanted = session.Picture;
  if (wanted.Width == picture.Width() && wanted.Height == picture.Height()) return true;
  if (!picture.Resize(wanted.Width, wanted.Height)) {
    result = {UpdateOutcome::NoMemory, "no memory for a picture of " +
                                           std::to_string(wanted.Width) + " x " +
                                           std::to_string(wanted.Height)};
    return false;
  }
  // Resize clamps each side, so a wanted width above MaxPictureSide comes back smaller; the
  // session then takes the real size, so later renders and exports use it.
  if (picture.Width() != wanted.Width || picture.Height() != wanted.Height) {
    session.AddLog("Picture size limited to " + std::to_string(picture.Width()) + " x " +
                   std::to_string(picture.Height()));
    session.Picture = {picture.Width(), picture.Height()};
  }
  return true;
}

// The canvas's size and text measures, without its drawing: the pass reads
// nothing else from a canvas, so it runs as on the canvas itself.
class MeasuringCanvas final : public DrawlessCanvas {
 public:
  explicit MeasuringCanvas(Canvas& target) : Target_(target) {}
  std::int32_t Width() const override { return Target_.Width(); }
  std::int32_t Height() const override { return Target_.Height(); }
  void SetFont(const CanvasFont& font) override { Target_.SetFont(font); }
  const CanvasFont& Font() const override { return Target_.Font(); }
  TextSize TextExtent(std::string_view text) override { return Target_.TextExtent(text); }

 private:
  Canvas& Target_;
};

}  // namespace

UpdateResult RenderGraph(Session& session, Picture& picture, HitIndex* hits, Session* drawn,
                         PictureUse use) {
  UpdateResult result;
  try {
    if (!FitPicture(session, picture, result)) return result;
    // The copy is taken after fitting, so it carries the real picture size, and before the pass
    // changes the session.
    if (drawn != nullptr) *drawn = session;
    const std::unique_ptr<QtCanvas> canvas = picture.MakeCanvas();
    // UpdateGraph clears all problems before reading; a render run on its own clears only through
    // ClearPass.
    if (session.Problems != nullptr) session.Problems->ClearPass();
    // Unused: the pass measures texts through the real canvas, but nothing is drawn into the
    // picture.
    if (use == PictureUse::Unused) {
      MeasuringCanvas measuring(*canvas);
      OrbiskToBM(session, measuring);
    } else if (hits == nullptr) {
      OrbiskToBM(session, *canvas);
    } else {
      // Cleared first, so the index holds only the shapes of this pass.
      hits->Clear();
      HitCanvas noting(*canvas, session, *hits);
      OrbiskToBM(session, noting);
    }
  } catch (const ArithmeticFault& fault) {
    result = {UpdateOutcome::Fault, fault.what()};
  } catch (const std::bad_alloc&) {
    result = {UpdateOutcome::NoMemory, "Not enough memory to draw the graph"};
  } catch (const std::exception& failure) {
    result = {UpdateOutcome::Fault, failure.what()};
  }
  return result;
}

UpdateResult UpdateGraph(Session& session, Picture& picture, std::string_view script,
                         HitIndex* hits, Session* drawn, PictureUse use) {
  if (session.Problems != nullptr) session.Problems->Clear();
  try {
    // A refusal carries an empty message, and the render is not run, so the picture keeps its last
    // drawing.
    if (!ParseGraph(session, script)) return {UpdateOutcome::Refused, {}};
  } catch (const std::bad_alloc&) {
    return {UpdateOutcome::NoMemory, "Not enough memory to read the script"};
  } catch (const std::exception& failure) {
    return {UpdateOutcome::Fault, failure.what()};
  }
  return RenderGraph(session, picture, hits, drawn, use);
}

}  // namespace orbisk
