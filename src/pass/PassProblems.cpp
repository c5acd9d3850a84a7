/*
 * Turns a feature's range-rule result into a drawing note on the session. The entry's RangeRule
 * picks the wording: an in-range feature that failed, a clipped span that failed or was cut, or a
 * copy whose target does not exist; RangeRule None says nothing. Angle ranges are written with
 * NumberText as "from..to".
 */
#include "pass/PassProblems.h"

#include <string>

#include "model/NumberText.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "pass/FeatureDispatch.h"
#include "render/SegmentAccess.h"

namespace orbisk {
namespace {

std::string Range(float from, float to) { return NumberText(from) + ".." + NumberText(to); }

}  // namespace

void NoteRangeRule(const FeatureEntry& entry, const FeatureCall& call, float a1, float a2,
                   bool passed) {
  Session& s = call.TheSession;
  // Nothing is noted without a problem sink or once the segment has gone.
  if (s.Problems == nullptr) return;
  const tSegment* segment = FindSegment(s.Graph, call.Band, call.Segment);
  if (segment == nullptr) return;
  const std::string name(entry.Name);
  const std::string range = Range(segment->ADR1, segment->ADR2);
  switch (entry.Range) {
    case RangeRule::InRange:
      if (!passed)
        s.NoteDrawing(name + " at angle " + NumberText(a1) +
                      " lies outside the segment's angle range " + range + ": not drawn");
      return;
    case RangeRule::Clip:
      if (!passed)
        s.NoteDrawing(name + " " + Range(a1, a2) + " lies outside the segment's angle range " +
                      range + ": not drawn");
      else if (a1 < segment->ADR1 || a2 > segment->ADR2)
        s.NoteDrawing(name + " " + Range(a1, a2) + " cut to the segment's angle range " + range);
      return;
    case RangeRule::CopyTarget:
      if (!passed)
        s.NoteDrawing("copy target band " + std::to_string(RoundToInt(a1)) + ", segment " +
                      std::to_string(RoundToInt(a2)) + " does not exist: nothing copied");
      return;
    case RangeRule::None:
      return;
  }
}

}  // namespace orbisk
