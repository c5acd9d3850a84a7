/*
 * Holds the two demo scripts as compile-time string constants and offers three ways to reach them:
 * the whole table, a lookup by command-line name, and a lookup by menu tag. Every view and pointer
 * handed out refers to static constexpr data, so it stays valid for the whole run and the caller
 * owns nothing. Each text starts with the QX-Orbisk_v1.00a header line. The rest is key=value
 * settings, "#" comment lines and multi-line feature blocks closed by a line beginning with "//".
 */
#include "demos/DemoScripts.h"

#include <array>

namespace orbisk {
namespace {

// Kept exactly as shipped, quirks included: keys the reader ignores, a
// misspelt font key, a doubled "=", blanks at line ends.
constexpr std::string_view FeatureCollection = R"demo(QX-Orbisk_v1.00a
Graph.Type=Circular
Graph.Width=1000
Graph.Height=1000
#
# Full range of graph in degrees. E.g. arc=360 => full circle
Graph.Arc=270
Graph.Offset=90
# Set range for display of data. E.g. 1..3GBP for human genome, here 0-1000
Graph.Datarange=0,1000
# Define non used part of the circle, parameter as % or radius.
Graph.Inborder=40
Graph.Outborder=15
# spacer between bands. In % of the useable radius zone
Graph.BandSpacer=10
#
# Define default color for all bands, segments
Brush.Color=silver
#
Font=Face:Arial;Color:Blue;Size:32;Bold:true;Italic:true;Underline:true;
#
# Number of circular bands to be displayed.
# Correspondng number of bands is created, with default range, color, ...
Graph.BandNum=3
#
# Customize individual bands
band=band:1;
band.color=rgb(210,255,255)
band.arc=250,750;
band.radius=0,20;
band.spacer=10,10;
#
band=band:2
band.color=rgb(255,210,255)
band.name=xxxx
band.arc=500,1000
#
band=band:3
band.color=rgb(255,255,210)
band.name=xxxx
band.radius=65,110
#
# Number of segments to be displayed within a band
# Corresponding number of segments is created, withdefault range, color, ....
Brush.Color=rgb(223,223,223);
Pen.Color==rgb(223,223,223);
band=band:all
band.segmentnumber=5
#
# Customize individual segments, color placement in containing band
band=Band:3
Segment=Segment:2
Segment.Arc=200,300
Segment.Radius=30,50
Segment.Color=Olive
Segment.RightSpacer=0
# Segment placed outside its containing band, different color
Band=Band:1
Segment=Segment:2
Segment.Arc=350,450
Segment.Radius=50,150
Segment.Color=Yellow
Segment.RightSpacer:5
# Segment placed inside its containing band, different color
band=Band:1
Segment=Segment:4
Segment.Arc=550,655
Segment.Radius=-50,50
Segment.Color=Yellow
Segment.RightSpacer=5
# Segment containing line
band=band:2
Segment=Segment:2
Segment.Arc=605,695
Segment.Radius=0,100
Segment.Color=Black
Segment.RightSpacer=5
# Segment with custom radius scaling, zoomed in
Band=2
Segment=Segment:3
segment.radiusdatarange=-5,5
Segment.Color=Black
Segment.RightSpacer=5
#
# now some basic features on the bands
brush.color=Red
feature=Type:Segment;Band:1;Segment:1;Data:260,280,  0,100;325,345, 25, 75
feature=Type:Segment;Band:1;Segment:3;Data:460,480,-25,125;500,520,-25, 25
brush.color=Blue
feature=Type:Segment;Band:1;Segment:2;Data:360,380,  0, 50;400,420, 50,100
brush.color=Green
feature=Type:Segment;Band:1;Segment:4;Data:555,580, 10, 90;620,645, 40, 60
brush.color=Navy
pen.color=red
feature=Type:Marker; Band:1;Segment:5;Color:Navy; Data:655, 20,  2;675, -20,  3;695, 80,  1;715,120,  5;735, 50,  2;
feature.MarkerSize=15
feature=Type:Marker;Band:2;Segment:1;Color:Lime; Data:520,20;490,-20;530,80;510,90;540,50;550,10;560,-10;570,80;580,50
Pen.Color=Aqua
feature=Type:Line;Band:2;Segment:2;Data:605,10;610,30;620,10;630,80;640,10;650,0;660,100;670,80;680,20;695,80
Pen.Color=Red
feature=Type:Line;Band:2;Segment:3;Data:705,-4;710,3;720,4;730,4.5;740,2;750,0;760,-2;770,-3;780,-1;795,0
Pen.Color=White
feature=Type:Arc;Band:2;Segment:3;PenWidth:3;700,800,0
feature=Type:Radius;Band:2;Segment:3;PenWidth:3;755,-5,5
# set "angular" data rane for a few segments
band=band:2
Segment=Segment:4
segment.angledatarange=0,100
Segment=Segment:5
segment.angledatarange=0,100
band=band:3
Segment=Segment:5
segment.angledatarange=0,100
Font=Orientation:tangential
feature=Type:Text;Band:2;Segment:4;15,-40,Segment4
Font=Orientation:radial
band=Band:3
feature=Type:Text;Band:3;Segment:2;210,115,Seg2a
feature=Type:Text;Band:3;Segment:2;230,115,Seg2b
feature=Type:Text;Band:3;Segment:2;250,115,Seg2c
feature=Type:Text;Band:3;Segment:2;270,115,Seg2d
feature=Type:Text;Band:3;Segment:2;290,115,Seg2e
#
# now a view complex features:
# heatmap:
band=Band:3
segment=segment:1
Font=Orientation:tangential
feature=Type:Text;,-15,Segment1
feature=Type:Heatmap;Band:3;Segment:4;
Palette=Green,Black,Red
Scale=-3,3
Dimension=10,4
ColumnNames=c1;c2;c3;c4;c5;c6;c7;c8;c9;10
RowNames=r1,r2,r3,r4
RowData1= 2; 1; 0;-1;-2;-3;-1; 1; 3; 2
RowData2= 0;-1;-2;-3;-1; 1; 3; 2;-1;-3
RowData3=-1; 1; 1; 0;-1;-2;-3;-1; 1; 3
RowData4=-3;-1; 2; 1; 0;-1;-2;-3;-1; 1
// end of heatmap
#
Font=Orientation:tangential
feature=Type:Text;Band:3;Segment:2;250,40,Segment2
#
# heatmap:
band=Band:3
segment=segment:4
pen.color=gray
Font=Orientation:tangential
#feature=Type:Text;,-15,Segment1
feature=Type:Heatmap
Palette=Blue,White,Red
Scale=-3,3
Dimension=10,4
CellBorder=true
ColumnNames=c1;c2;c3;c4;c5;c6;c7;c8;c9;10
RowNames=r1,r2,r3,r4
RowData1= 2; 1; 0;-1;-2;-3;-2;-1; 0; 1
RowData2= 0;-1;-2;-3;-2;-1; 0; 1; 2; 3
RowData3=-1;-1; 0; 0; 1; 1; 2; 2; 3; 3
RowData4=-3;-2;-1; 0; 1; 2; 3; 2; 1; 0
// end of heatmap
#
# bar series
Segment=segment:3
pen.color=red
brush.color=red
feature=type:barseries
ydata=21;62;83;10;44;21;62;83;10;44;
ydata2=-11;-21;-31;-41;-51;-11;-21;-31;-41;-51;
yerror=17;14;112;14;18;17;14;112;14;18;
yerror2=17;14;22;84;18;17;14;22;84;18;
colors=red;green;blue;
//
#
# bar+error series with custom colors series
Segment=segment:5
pen.color=red
brush.color=red
feature=type:barseries
type=y,error
21,7,Bar1;62,4,Bar2;83,12,Bar3;10,4,Bar4;44,8,Bar5
//
#
# bar+error series
brush.color=blue
band=band:2
Segment=segment:5
feature=type:barseries
error.color=black
error.width=2
type=y,error,color
21,6,red,red;62,9,blue,red;83,12,green,blue;10,4;44,8,green,green
//
#
# line x,y+error series
brush.color=blue
band=band:2
Segment=segment:4
segment.angledatarange=0,26
feature=type:xyseries
error.color=black
error.width=2
ydata=21;62;83;10;44;
xdata=1;12;13;14;25;
yerror=6;9;12;4;8;
xerror=1.6;1.9;2;1.4;1.8;
//)demo";

// Builds one 360-degree band holding a single segment that spans 0..100. On it the script draws
// ten radii every 10 units, ten rings from 10 to 100, ten sector names, a column of scale labels
// at angle 0, and three xy series whose ydata asks for simulated random values. $1 is defined as
// 110 before the radii and redefined as 120 before the sector names, so the two groups of lines
// use different values for the same name.
constexpr std::string_view RadarGraph = R"demo(QX-Orbisk_v1.00a
Graph.Type=Circular
Graph.Width=1000
Graph.Height=1000
#
# full circle graph with 0-100 resolution
Graph.Arc=360
Graph.Datarange=100
Graph.AngleOffset=0
Graph.Inborder=00
Graph.Outborder=20
Graph.BandSpacer=10
Graph.brush.Color=Silver
Graph.segmentspacer=0
pen.color=black
pen.width=1
#
# one band covering the graph
Graph.BandNum=1
Band=Band:1
band.arc=0,100
band.brush.Color=Silver
#
# one segment covering the full band (i.e. graph)
band.segmentnumber=1
Segment=segment:1
segment.brush.Color=rgb(223,223,223)
segment.arc=0,100
#
# sector radii
pen.color=black
define=$1:110
feature=type:radius;0,0,$1
feature=type:radius;10,0,$1
feature=type:radius;20,0,$1
feature=type:radius;30,0,$1
feature=type:radius;40,0,$1
feature=type:radius;50,0,$1
feature=type:radius;60,0,$1
feature=type:radius;70,0,$1
feature=type:radius;80,0,$1
feature=type:radius;90,0,$1
#
#+concentric scale rings
feature=type:arc;0,100,10
feature=type:arc;0,100,20
feature=type:arc;0,100,30
feature=type:arc;0,100,40
feature=type:arc;0,100,50
feature=type:arc;0,100,60
feature=type:arc;0,100,70
feature=type:arc;0,100,80
feature=type:arc;0,100,90
feature=type:arc;0,100,100
#
# any names for the sectors
Font=Orientation:horizontal
Font=Face:Arial;Color:Blue;Size:24;Bold:true;Italic:false;Underline:false;Strkeout:true;
define=$1:120
feature=Type:Text;Band:1;Segment:1;0,$1,Par1
feature=Type:Text;Band:1;Segment:1;10,$1,Par2
feature=Type:Text;Band:1;Segment:1;20,$1,Par3
feature=Type:Text;Band:1;Segment:1;30,$1,Par4
feature=Type:Text;Band:1;Segment:1;40,$1,Par5
feature=Type:Text;Band:1;Segment:1;50,$1,Par6
feature=Type:Text;Band:1;Segment:1;60,$1,Par7
feature=Type:Text;Band:1;Segment:1;70,$1,Par8
feature=Type:Text;Band:1;Segment:1;80,$1,Par9
feature=Type:Text;Band:1;Segment:1;90,$1,Par10
#
# scale for radius at 12h position
Font=Face:Arial;Color:navy;Size:14;Bold:true;Italic:false;Underline:false;Strkeout:true;
feature=Type:Text;Band:1;Segment:1;0,13,           10 
feature=Type:Text;Band:1;Segment:1;0,23,           20 
feature=Type:Text;Band:1;Segment:1;0,33,           30
feature=Type:Text;Band:1;Segment:1;0,43,           40
feature=Type:Text;Band:1;Segment:1;0,53,           50
feature=Type:Text;Band:1;Segment:1;0,63,           60
feature=Type:Text;Band:1;Segment:1;0,73,           70
feature=Type:Text;Band:1;Segment:1;0,83,           80
feature=Type:Text;Band:1;Segment:1;0,93,           90
feature=Type:Text;Band:1;Segment:1;0,103,           100
pen.width=2
#
# three random xy-data sets
pen.color=blue
feature=type:xyseries
marker.size=2
ydata=simulate;random;3;100;15
//
pen.color=red
feature=type:xyseries
marker.size=2
ydata=simulate;random;3;100;15
//
pen.color=green
feature=type:xyseries
marker.size=2
ydata=simulate;random;3;100;15
//)demo";

// Name is what FindDemo compares against. Tag is what DemoTextForTag maps back to a text. The
// radar's 2 is tested explicitly there, while the feature collection's 0 is reached only through
// the fallback. Changing a Tag here therefore also needs DemoTextForTag changed, or the menu would
// load the wrong text.
constexpr std::array<DemoScript, 2> Demos{{
    {"features", "Feature collection ", 0, FeatureCollection},
    {"radar", "Radar graph", 2, RadarGraph},
}};

}  // namespace

// Returns a view over the static array (two entries, the feature collection first) without copying
// it.
std::span<const DemoScript> DemoScripts() { return Demos; }

// A linear scan over the two entries with an exact, case-sensitive comparison of string views. For
// example, "Radar" or "radar " matches nothing and gives null. On a match the pointer refers into
// the static array.
const DemoScript* FindDemo(std::string_view name) {
  for (const DemoScript& demo : Demos)
    if (demo.Name == name) return &demo;
  return nullptr;
}

std::string_view DemoTextForTag(std::int32_t tag) {
  // Any tag other than 2 gives the feature collection, including 0 and values no menu item uses.
  // The lookup never fails, and it does not consult Demos.
  return tag == 2 ? RadarGraph : FeatureCollection;
}

}  // namespace orbisk
