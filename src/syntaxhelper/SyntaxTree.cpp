/*
 * Holds the syntax helper's fixed tree and turns a chosen entry into the text to insert. Entries
 * lists each node with its depth (0 at the top, 1 and 2 below) in display order. InsertionFor maps
 * an entry's label: empty labels and headings insert nothing, the demo entry inserts a whole
 * script with the flag set, known feature names insert a block template, and any other label
 * inserts its own text.
 */
#include "syntaxhelper/SyntaxTree.h"

namespace orbisk {

namespace {

// Each row is a depth and a label. A label ending in ':' is a heading and an empty one is a
// spacer; InsertionFor gives nothing for either. Labels such as "xdata=x1;x2;x3" are inserted as
// they stand, placeholders included.
constexpr SyntaxEntry Entries[] = {
    {0, "graph:"},
    {0, "band"},
    {0, "segment"},
    {0, "feature:"},
    {1, "lines"},
    {2, "radius"},
    {2, "arc"},
    {2, "line"},
    {1, "xyseries"},
    {2, "xdata=x1;x2;x3"},
    {2, "ydata=y1;y2;y3;"},
    {2, "xerror=e1;e2;e3;"},
    {2, "yerror=e1;e2;e3;"},
    {2, "names=n1;n2;n3;"},
    {2, "xscale=min,max"},
    {2, "yscale=min,max"},
    {2, "line.show=TRUE/false"},
    {2, "line.steps=true/FALSE"},
    {2, "marker.show=TRUE/false"},
    {2, "marker.size=5"},
    {2, "marker.pen.width=2"},
    {2, "marker.pen.color=red"},
    {2, "marker.brush.color=red"},
    {2, "error.show=true/false"},
    {2, "error.size=5"},
    {2, "error.pen.width=1"},
    {2, "error.pen.color=black"},
    {2, "legend=TEXT"},
    {2, "-"},
    {2, "Demo: xyseries graph"},
    {2, ""},
    {2, ""},
    {1, "barseries"},
    {2, "ydata=y1;y2;y3;"},
    {2, "yerror=e1;e2;e3;"},
    {2, "colors=red;green;blue"},
    {2, "pencolors=red;green;blue;"},
    {2, "brushcolors=red;green;blue;"},
    {2, "names=n1;n2;n3;"},
    {2, "barspacer=0.1"},
    {2, "pencolors=red;green;blue;"},
    {2, "error.size=5"},
    {2, "error.color=black"},
    {2, "legend=TEXT"},
    {2, ""},
    {1, "legend"},
    {2, "title=TEXT"},
    {2, "entry=red,TEXT"},
    {2, "colorbar=blue,white,red;-3;3"},
    {2, "place=topright"},
    {2, "place=bottomleft"},
    {2, "place=X,Y"},
    {1, ""},
    {0, "colors:"},
    {1, "pen.color=rgba(255,0,0,128)"},
    {1, "brush.color=rgba(0,0,255,128)"},
    {0, "axes and texts:"},
    {1, "segment.ticks=1000000,5000000"},
    {1, "segment.relativeticks=5,25"},
    {1, "segment.ticklabels=1000000, Mb"},
    {1, "segment.grid=4"},
    {1, "graph.textcase=keep"},
    {0, ""},
};

// Pairs an entry label with the block it inserts; the lookup matches the label's exact text.
struct Template {
  std::string_view Entry;
  std::string_view Text;
};

// Each feature template leaves an empty line for the data and closes the block.
constexpr Template Templates[] = {
    {"radius", "feature=type:radius;x,y1,y2\n\n//\n"},
    {"arc", "feature=type:arc;x1,x2,y1\n\n//\n"},
    {"line", "feature=type:line;x1,x2,y1,y2\n\n//\n"},
    {"xyseries", "feature=type:xyseries\n\n//\n"},
    {"barseries", "feature=type:barseries\n\n//\n"},
    {"legend", "feature=type:legend\ntitle=\nplace=topright\n//\n"},
};

// Must equal the label in Entries exactly, or the demo falls through to the plain-text case.
constexpr std::string_view DemoEntry = "Demo: xyseries graph";

// Ends with "exit" so that the script below it is not read until removed.
constexpr std::string_view DemoScript =
    "QX-Orbisk_v1.00a\n"
    "Graph.Type=Circular\n"
    "Graph.Width=1000\n"
    "Graph.Height=1000\n"
    "Graph.Arc=360\n"
    "Graph.Datarange=100\n"
    "Graph.AngleOffset=0\n"
    "Graph.Inborder=30\n"
    "Graph.Outborder=10\n"
    "Graph.BandSpacer=10\n"
    "Graph.brush.Color=Silver\n"
    "pen.color=black\n"
    "pen.width=1\n"
    "Graph.BandNum=1\n"
    "Band=Band:1\n"
    "band.arc=0,100\n"
    "band.brush.Color=Silver\n"
    "band.segmentnumber=1\n"
    "Segment=segment:1\n"
    "segment.brush.Color=Silver\n"
    "segment.arc=0,100\n"
    "\n"
    "features=Type:xyseries;\n"
    "marker.pen.color=blue\n"
    "marker.pen.width=2\n"
    "Marker.brush.color=red\n"
    "ydata=simulate;random;3;30;50;\n"
    "error.size=6\n"
    "xerror=simulate;random;0.2;0.5;50;\n"
    "yerror=simulate;random;1;5;50;\n"
    "colors=red;green;blue;\n"
    "//\n"
    "exit\n"
    "\n";

}  // namespace

std::span<const SyntaxEntry> SyntaxTreeEntries() { return Entries; }

std::optional<SyntaxInsertion> InsertionFor(std::string_view entry) {
  // Empty spacer labels and headings ending in ':' insert nothing.
  if (entry.empty() || entry.back() == ':') return std::nullopt;
  // Only the demo sets the flag.
  if (entry == DemoEntry) return SyntaxInsertion{std::string(DemoScript), true};
  // Templates are checked in order, and the first exact match wins.
  for (const Template& t : Templates) {
    if (t.Entry == entry) return SyntaxInsertion{std::string(t.Text), false};
  }
  // Any other label, e.g. "marker.size=5" or "-", is inserted verbatim.
  return SyntaxInsertion{std::string(entry), false};
}

}  // namespace orbisk
