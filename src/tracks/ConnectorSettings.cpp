/*
 * Parses the key=value lines of a connector block into ConnectorSettings by looking each key up in
 * a fixed table of reader routines. The routines share one Reading bundle that holds the end
 * checker, the output and the message. Source and target ends are checked against a ConnectorEnds;
 * the graph overload supplies one by wrapping the tOrbisk in GraphEnds. A routine that returns
 * false stops the read with its message set, and keys not in the table are passed over.
 */
#include "tracks/ConnectorSettings.h"

#include <array>

#include "model/Orbisk.h"
#include "model/ScriptText.h"
#include "render/SegmentAccess.h"
#include "tracks/BlockText.h"

namespace orbisk {
namespace {

// Starts every invalid-end message, for example "Feature.Polygone": Invalid target segment.
constexpr std::string_view Prefix = "\"Feature.Polygone\": ";

struct Reading {
  const ConnectorEnds& Ends;
  ConnectorSettings& Out;
  std::string& Message;
};

// Each routine returns false when the line abandons the connector.
using KeyRoutine = bool (*)(Reading& r, std::string_view value);

// Any value other than the five exact names abandons the connector, and the earlier Mode stays as
// it was.
bool ReadType(Reading& r, std::string_view value) {
  if (value == "polygon.parabolic") {
    r.Out.Mode = ConnectorParabolic;
  } else if (value == "polygon.trapez") {
    r.Out.Mode = ConnectorTrapez;
  } else if (value == "line") {
    r.Out.Mode = ConnectorLine;
  } else if (value == "bezier") {
    r.Out.Mode = ConnectorBezier;
  } else if (value == "polygon.bezier") {
    r.Out.Mode = ConnectorPolygonBezier;
  } else {
    r.Message = "Non supported polygon type \"+";
    r.Message += value;
    r.Message += '"';
    return false;
  }
  return true;
}

// "band,segment,from,to"; the band is checked before the segment.
bool ReadEnd(Reading& r, std::string_view value, ConnectorEnd& end, std::string_view side) {
  ListItems fields(value, ",");
  std::string_view band, segment, from, to;
  fields.Next(band);
  fields.Next(segment);
  fields.Next(from);
  fields.Next(to);
  // The four numbers are stored before the checks, so on failure the end keeps them while Given
  // stays false.
  end.Band = ReadInt(band);
  end.Segment = ReadInt(segment);
  end.From = ReadItemNumber(from);
  end.To = ReadItemNumber(to);
  const char* fault = nullptr;
  // A missing band reports " band." even when the segment would be missing too.
  if (!r.Ends.HasBand(end.Band)) {
    fault = " band.";
  } else if (!r.Ends.HasSegment(end.Band, end.Segment)) {
    fault = " segment.";
  }
  if (fault != nullptr) {
    r.Message.assign(Prefix);
    r.Message.append("Invalid ").append(side).append(fault);
    return false;
  }
  end.Given = true;
  return true;
}

bool ReadSource(Reading& r, std::string_view value) {
  return ReadEnd(r, value, r.Out.Source, "source");
}

bool ReadTarget(Reading& r, std::string_view value) {
  return ReadEnd(r, value, r.Out.Target, "target");
}

// A field containing "out" selects the outer edge; any other field leaves
// the anchor as it was.
void ReadAnchorField(std::string_view field, std::int32_t& anchor) {
  // Any other text, "in" included, keeps the current value (1 by default), so an anchor set to 2
  // by an earlier line stays 2.
  if (field.find("out") != std::string_view::npos) anchor = 2;
}

bool ReadAnchor(Reading& r, std::string_view value) {
  // GetArgument takes the first comma field off value, so the second call reads the next field.
  std::string_view first = GetArgument(value, ",");
  ReadAnchorField(first, r.Out.Anchor1);
  ReadAnchorField(GetArgument(value, ","), r.Out.Anchor2);
  return true;
}

// A missing (or empty) second distance copies the first.
bool ReadAnchorDistance(Reading& r, std::string_view value) {
  const std::string_view first = GetArgument(value, ",");
  const std::string_view second = GetArgument(value, ",");
  r.Out.Anchordistance1 = ReadInt(first);
  // For example, "8" gives 8 and 8, while "8,3" gives 8 and 3.
  r.Out.Anchordistance2 = second.empty() ? r.Out.Anchordistance1 : ReadInt(second);
  return true;
}

bool ReadTaille(Reading& r, std::string_view value) {
  r.Out.Taille = ReadItemNumber(value);
  return true;
}

bool ReadSupportPosition(Reading& r, std::string_view value) {
  r.Out.SupportPosition = ReadItemNumber(value);
  return true;
}

bool ReadPull(Reading& r, std::string_view value) {
  r.Out.Pull = ReadItemNumber(value);
  return true;
}

struct ConnectorKey {
  std::string_view Name;
  KeyRoutine Read;
};

// Keys are matched exactly and in this order; a repeated key is read again, and its later line
// overwrites the earlier values.
constexpr std::array<ConnectorKey, 8> Keys{{
    {"type", ReadType},
    {"source", ReadSource},
    {"target", ReadTarget},
    {"anchor", ReadAnchor},
    {"anchordistance", ReadAnchorDistance},
    {"taille", ReadTaille},
    {"supportposition", ReadSupportPosition},
    {"pull", ReadPull},
}};

// Adapts the graph to ConnectorEnds by holding only a reference, so it must not outlive the graph.
class GraphEnds final : public ConnectorEnds {
 public:
  explicit GraphEnds(const tOrbisk& graph) : Graph_(graph) {}
  bool HasBand(std::int32_t b) const override { return Graph_.HasBand(b); }
  bool HasSegment(std::int32_t b, std::int32_t s) const override {
    return SegmentExists(Graph_, b, s);
  }

 private:
  const tOrbisk& Graph_;
};

}  // namespace

bool ReadConnectorSettings(const tOrbisk& graph, std::string_view text, ConnectorSettings& out,
                           std::string& message) {
  // The temporary GraphEnds lives until the end of this full expression, which covers the whole
  // read.
  return ReadConnectorSettings(GraphEnds(graph), text, out, message);
}

bool ReadConnectorSettings(const ConnectorEnds& ends, std::string_view text,
                           ConnectorSettings& out, std::string& message) {
  Reading r{ends, out, message};
  return ForEachBlockKey(text, [&r](std::string_view key, std::string_view value) {
    for (const ConnectorKey& entry : Keys)
      if (entry.Name == key) return entry.Read(r, value);
    // Unknown keys are skipped without touching out.
    return true;
  });
}

}  // namespace orbisk
