#pragma once
// The render pass: draws the whole graph of a session onto a canvas of the
// session's picture size.

namespace orbisk {

class Canvas;
struct FeatureTable;
struct Session;

// Clears the canvas, draws bands, segments and features in order and leaves
// the render frame describing the last segment drawn. Throws ArithmeticFault
// on a zero divisor; what was drawn until then stays.
void OrbiskToBM(Session& session, Canvas& canvas);

// The same with another feature dispatch table (tests watch the dispatch
// through it); the one above uses StandardFeatureTable().
void OrbiskToBM(Session& session, Canvas& canvas, const FeatureTable& features);

}  // namespace orbisk
