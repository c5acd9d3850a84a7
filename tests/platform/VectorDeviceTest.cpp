// The render pass runs unchanged on vector devices: the same QtCanvas over a
// PDF writer and an SVG generator gives real shapes, so vector export is only
// a device set-up around it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "model/Session.h"
#include "platform/qt/QtCanvas.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

class VectorDeviceTest : public ::testing::Test {
 protected:
  VectorDeviceTest() {
    ParseGraph(S, "qx-orbisk\ngraph.width=400\ngraph.height=400\ngraph.bandnum=2\n"
                  "band=band:all\nband.segmentnumber=3\nband=band:1\nsegment=segment:2\n"
                  "segment.color=rgb(18,52,86)");
  }
  Session S;
};

TEST_F(VectorDeviceTest, SvgHoldsTheSegmentColourAsAPath) {
  QBuffer svg;
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(QSize(400, 400));
  generator.setViewBox(QRect(0, 0, 400, 400));
  generator.setResolution(96);
  {
    QtCanvas canvas(generator);
    EXPECT_EQ(canvas.Width(), 400);
    OrbiskToBM(S, canvas);
  }
  const QByteArray text = svg.data();
  EXPECT_TRUE(text.contains("<svg"));
  EXPECT_TRUE(text.contains("#123456")) << "segment colour missing";
  EXPECT_TRUE(text.contains("<path") || text.contains("<polygon") || text.contains("<polyline"));
}

TEST_F(VectorDeviceTest, PdfIsWritten) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(400, 400), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QtCanvas canvas(writer);
    OrbiskToBM(S, canvas);
  }
  EXPECT_TRUE(pdf.data().startsWith("%PDF"));
  EXPECT_GT(pdf.data().size(), 500);
}

}  // namespace
}  // namespace orbisk
