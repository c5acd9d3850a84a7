/*
 * Drives the whole picker window through its named child widgets with Qt Test's simulated mouse
 * and keys, checking the designed layout, the edits, the pictures shown, the clipboard and the
 * stored settings. The helpers look controls up by object name, so a renamed control shows up
 * here. Pixel checks compare only red, green and blue through PixelAt. Settings tests clear the
 * PickerSettingsKey group first, because the window reads its place and favourites from there on
 * show and writes them back on close when RegKey is set.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "colorpicker/ColorUtils.h"
#include "colorpicker/widgets/PickerControls.h"
#include "colorpicker/widgets/TfrmColorPicker.h"

namespace orbisk {
namespace {

QString Text(const TfrmColorPicker& picker, const char* name) {
  return picker.findChild<QLineEdit*>(name)->text();
}

// Picture returns the image a TPickerImage currently shows, which the tests read pixel by pixel.
QImage Picture(const TfrmColorPicker& picker, const char* name) {
  return picker.findChild<TPickerImage*>(name)->Picture();
}

Colour PixelAt(const QImage& image, int x, int y) {
  QColor c = image.pixelColor(x, y);
  return MakeColour(c.red(), c.green(), c.blue());
}

// The edit is cleared first so the typed text replaces the old value; Return is what makes the
// picker take it.
void TypeAndEnter(TfrmColorPicker& picker, const char* name, const char* text) {
  auto* edit = picker.findChild<QLineEdit*>(name);
  edit->clear();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST(TfrmColorPicker, ControlsAtTheirPlaces) {
  TfrmColorPicker picker;
  EXPECT_EQ(picker.windowTitle(), "Color picker v 1.3");
  EXPECT_EQ(picker.size(), QSize(212, 300));
  const struct {
    const char* Name;
    QRect Place;
  } controls[] = {
      {"editColor1", {15, 2, 27, 21}},   {"editColor2", {58, 2, 27, 21}},
      {"editColor3", {102, 2, 27, 21}},  {"editColor", {141, 2, 32, 21}},
      {"Button1", {181, 2, 25, 22}},     {"editHColor1", {15, 25, 27, 21}},
      {"editHColor2", {58, 25, 27, 21}}, {"editHColor3", {101, 25, 27, 21}},
      {"DTC_Button", {133, 25, 40, 21}}, {"Button2", {180, 25, 25, 22}},
      {"Panel1", {5, 51, 201, 176}},     {"imgAlpha", {5, 3, 22, 138}},
      {"imgColorBox", {33, 5, 138, 138}}, {"imgColor", {175, 3, 22, 40}},
      {"imgPal", {175, 46, 22, 72}},     {"btnVar", {175, 120, 22, 22}},
      {"imgZBar", {5, 149, 192, 18}},    {"Panel2", {5, 229, 201, 69}},
      {"Panel_CC1", {6, 3, 20, 20}},     {"Panel_CC9", {174, 3, 20, 20}},
      {"Panel_CC10", {6, 24, 20, 20}},   {"Panel_CC27", {174, 45, 20, 20}},
  };
  for (const auto& c : controls) {
    QWidget* w = picker.findChild<QWidget*>(c.Name);
    ASSERT_NE(w, nullptr) << c.Name;
    EXPECT_EQ(w->geometry(), c.Place) << c.Name;
  }
  EXPECT_EQ(picker.findChild<QLabel*>("labHex")->pos(), QPoint(133, 5));
  EXPECT_EQ(picker.findChild<QWidget*>("Button1")->toolTip(),
            "Copy selected color as \"rgb(r,g,b)\" to clipboard");
  EXPECT_EQ(picker.findChild<QWidget*>("Button2")->toolTip(),
            "Copy selected color as html color=\"#010101\" to clipboard");
  const char* hinted = "Left click to select, Right click to save \"Favorite\"";
  // Only these six slots carry the click hint; the other slots checked below have none.
  for (int slot : {1, 3, 10, 12, 19, 21}) {
    EXPECT_EQ(picker.findChild<QWidget*>(QString("Panel_CC%1").arg(slot))->toolTip(), hinted);
  }
  for (int slot : {4, 9, 13, 27}) {
    EXPECT_TRUE(picker.findChild<QWidget*>(QString("Panel_CC%1").arg(slot))->toolTip().isEmpty());
  }
}

TEST(TfrmColorPicker, SetColorMovesMarkersAndFillsEdits) {
  TfrmColorPicker picker;
  picker.SetColor(MakeColour(255, 0, 0), 255, false);
  EXPECT_EQ(picker.Picker().BoxX, 137);
  EXPECT_EQ(picker.Picker().BoxY, 0);
  EXPECT_EQ(picker.Picker().BarX, 0);
  const std::pair<const char*, const char*> edits[] = {
      {"editColor1", "255"}, {"editColor2", "0"},    {"editColor3", "0"},  {"editColor", "255"},
      {"editHColor1", "FF"}, {"editHColor2", "00"}, {"editHColor3", "00"}};
  for (const auto& [name, text] : edits) EXPECT_EQ(Text(picker, name), text) << name;

  // The marker's dark ring lies around (137, 0); the rest of the top row is
  // the white-to-red ramp.
  QImage box = Picture(picker, "imgColorBox");
  // Scans the top row for the leftmost black pixel, which must fall just left of the marker's
  // position at x = 137.
  int darkLeftmost = 138;
  for (int x = 0; x < 138; ++x) {
    if (PixelAt(box, x, 0) == 0) darkLeftmost = std::min(darkLeftmost, x);
  }
  EXPECT_GE(darkLeftmost, 130);
  EXPECT_LE(darkLeftmost, 133);
  EXPECT_EQ(PixelAt(box, 0, 0), MakeColour(255, 255, 255));

  // The hue row stretched down the bar; the alpha bar with the plain colour at the bottom.
  QImage bar = Picture(picker, "imgZBar");
  // The hue row is stretched to the bar's height, so row 17 at x = 100 shows hue MulDiv(360, 100,
  // 192) = 187.5, rounded to 188.
  EXPECT_EQ(PixelAt(bar, 100, 17), HSBColour(MulDiv(360, 100, 192), 255, 255));
  QImage alpha = Picture(picker, "imgAlpha");
  EXPECT_EQ(PixelAt(alpha, 20, 20), PaintAlphaBar(MakeColour(255, 0, 0)).At(20, 20));
  EXPECT_EQ(PixelAt(alpha, 21, 137), MakeColour(255, 0, 0));
}

TEST(TfrmColorPicker, TypedValuesAndEnter) {
  TfrmColorPicker picker;
  picker.SetColor(MakeColour(255, 0, 0), 255, false);
  // 300 is refused, so the colour stays red while the edit keeps the typed text.
  TypeAndEnter(picker, "editColor1", "300");
  EXPECT_EQ(picker.GetColor(), MakeColour(255, 0, 0));
  EXPECT_EQ(Text(picker, "editColor1"), "300");  // until the next repaint without a key held

  TypeAndEnter(picker, "editColor1", "200");
  EXPECT_EQ(picker.GetColor(), MakeColour(200, 0, 0));
  // Enter in a hex edit takes the decimal edit of its channel.
  picker.findChild<QLineEdit*>("editColor3")->setText("16");
  QTest::keyClick(picker.findChild<QLineEdit*>("editHColor3"), Qt::Key_Return);
  EXPECT_EQ(picker.GetColor(), MakeColour(200, 0, 16));
  EXPECT_EQ(picker.Picker().BoxX, 137) << "typed values leave the box markers";
  TypeAndEnter(picker, "editColor", "0");
  EXPECT_EQ(picker.Picker().RGBAlpha, 0);
  EXPECT_EQ(picker.Picker().BarA, 0);

  // A click in the box repaints without a key held: the edits catch up.
  QTest::mouseClick(picker.findChild<TPickerImage*>("imgColorBox"), Qt::LeftButton, {},
                    QPoint(137, 0));
  EXPECT_EQ(picker.GetColor(), MakeColour(255, 0, 0));
  EXPECT_EQ(Text(picker, "editColor1"), "255");
  EXPECT_EQ(Text(picker, "editHColor3"), "00");
}

TEST(TfrmColorPicker, CopyButtons) {
  TfrmColorPicker picker;
  picker.SetColor(MakeColour(10, 20, 30), false);
  QTest::mouseClick(picker.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "color=\"#0A141E\"");
  QTest::mouseClick(picker.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "rgb(10,20,30)");
}

TEST(TfrmColorPicker, MouseOnBarsPaletteAndSwatch) {
  TfrmColorPicker picker;
  picker.SetColor(MakeColour(255, 0, 0), 255, false);
  auto* hue = picker.findChild<TPickerImage*>("imgZBar");
  // Pressing, moving past the bar's end and releasing exercises the drag, which clamps BarX to
  // 191.
  QTest::mousePress(hue, Qt::LeftButton, {}, QPoint(100, 5));
  QTest::mouseMove(hue, QPoint(300, 5));  // dragged past the end
  QTest::mouseRelease(hue, Qt::LeftButton, {}, QPoint(300, 5));
  EXPECT_EQ(picker.Picker().BarX, 191);
  EXPECT_EQ(picker.GetColor(), HSBColour(358, 255, 255));

  // The alpha image maps y directly onto the 0..137 scale, so y = 68 gives 127 as in the state's
  // own drag.
  QTest::mouseClick(picker.findChild<TPickerImage*>("imgAlpha"), Qt::LeftButton, {},
                    QPoint(10, 68));
  EXPECT_EQ(picker.Picker().RGBAlpha, 127);
  EXPECT_EQ(Text(picker, "editColor"), "127");

  // x = 15 is the right column and y = 40 the fifth row; picking a palette colour resets the alpha
  // to 255 and keeps the previous colour as the old one.
  QTest::mouseClick(picker.findChild<TPickerImage*>("imgPal"), Qt::LeftButton, {}, QPoint(15, 40));
  EXPECT_EQ(picker.GetColor(), MakeColour(255, 255, 0));  // yellow
  EXPECT_EQ(picker.Picker().RGBAlpha, 255);
  EXPECT_EQ(picker.Picker().OldColor, MakeColour(255, 0, 0));
  QImage swatch = Picture(picker, "imgColor");
  EXPECT_EQ(PixelAt(swatch, 0, 39), MakeColour(255, 255, 0));  // opaque: the plain colour

  // The swatch's upper half is the old colour, so a click at y = 5 brings red back.
  QTest::mouseClick(picker.findChild<TPickerImage*>("imgColor"), Qt::LeftButton, {}, QPoint(5, 30));
  EXPECT_EQ(picker.GetColor(), MakeColour(255, 255, 0)) << "the lower half is the current colour";
  QTest::mouseClick(picker.findChild<TPickerImage*>("imgColor"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(picker.GetColor(), MakeColour(255, 0, 0));
}

TEST(TfrmColorPicker, VariationsGridAndFlash) {
  TfrmColorPicker picker;
  picker.SetColor(MakeColour(255, 0, 0), 255, false);
  // The button switches the box to the variation grid; clicking it again returns to the saturation
  // box.
  picker.findChild<QToolButton*>("btnVar")->click();
  QImage grid = Picture(picker, "imgColorBox");
  // Cells sit one pixel further in than on the bitmap.
  EXPECT_EQ(PixelAt(grid, 0, 0), 0u);
  EXPECT_EQ(PixelAt(grid, 10, 10), MakeColour(255, 255, 255));            // cell 0
  // Cell 7 is row 1, column 3, and cell 8 row 2, column 0; 34 is the cell pitch.
  EXPECT_EQ(PixelAt(grid, 3 * 34 + 10, 34 + 10), MakeColour(255, 0, 0));  // cell 7
  EXPECT_EQ(PixelAt(grid, 10, 2 * 34 + 10), MakeColour(255, 0, 0));       // cell 8
  EXPECT_EQ(PixelAt(grid, 3 * 34 + 10, 3 * 34 + 10), 0u);                 // cell 15

  auto* box = picker.findChild<TPickerImage*>("imgColorBox");
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(70, 10));
  EXPECT_EQ(picker.GetColor(), MakeColour(255, 183, 183));
  const Colour cell = MakeColour(255, 183, 183);
  // The cell flashes toward black and fades back (the steps themselves are
  // fixed by the state's tests; timer ticks here are not exact).
  auto shown = [&] { return PixelAt(Picture(picker, "imgColorBox"), 80, 20); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown() != cell; }, 2000));
  EXPECT_TRUE(shown() == Blend(0, cell, 75) || shown() == Blend(0, cell, 50) ||
              shown() == Blend(0, cell, 25));
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == cell; }, 2000));

  picker.findChild<QToolButton*>("btnVar")->click();  // back to the box
  EXPECT_EQ(PixelAt(Picture(picker, "imgColorBox"), 0, 137), 0u);
  EXPECT_EQ(PixelAt(Picture(picker, "imgColorBox"), 0, 0), MakeColour(255, 255, 255));
}

TEST(TfrmColorPicker, FavouritesPersistAcrossWindows) {
  // Removing the empty key clears the whole settings group, so earlier runs cannot decide where
  // the window opens.
  OpenPickerSettings(PickerSettingsKey)->remove("");
  {
    TfrmColorPicker picker;
    picker.RegKey = PickerSettingsKey;
    picker.show();
    picker.move(100, 120);
    picker.SetColor(MakeColour(1, 2, 3), 255, false);
    // A right click stores the current colour in slot 5, the fifth field of the stored line;
    // closing writes the slots and the window's place.
    QTest::mouseClick(picker.findChild<TClickPanel*>("Panel_CC5"), Qt::RightButton);
    picker.close();
  }
  const auto stored = OpenPickerSettings(PickerSettingsKey);
  // 197121 is MakeColour(1, 2, 3) written as a number.
  EXPECT_TRUE(stored->value("Custom colors").toString().startsWith(
      "-2147483633,-2147483633,-2147483633,-2147483633,197121,-2147483633,"));

  TfrmColorPicker again;
  again.RegKey = PickerSettingsKey;
  again.SetColor(MakeColour(200, 200, 200), 40, false);
  again.show();
  EXPECT_EQ(again.pos(), QPoint(100, 120));
  auto* slot = again.findChild<TClickPanel*>("Panel_CC5");
  EXPECT_EQ(slot->FaceColour(), QColor(1, 2, 3));
  // A left click on a slot takes its colour at full alpha, keeps the previous colour as old and
  // copies the RGB(...) text to the clipboard.
  QTest::mouseClick(slot, Qt::LeftButton);
  EXPECT_EQ(again.GetColor(), MakeColour(1, 2, 3));
  EXPECT_EQ(again.Picker().RGBAlpha, 255);
  EXPECT_EQ(again.Picker().OldColor, MakeColour(200, 200, 200));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "RGB(1,2,3)");
  again.close();
}

TEST(TfrmColorPicker, WithoutStoreKeepsDesignedPlace) {
  OpenPickerSettings(PickerSettingsKey)->remove("");
  TfrmColorPicker picker;
  picker.RegKey = PickerSettingsKey;
  picker.show();
  // With nothing stored, the window opens at its designed place, and closing a window with RegKey
  // set stores that place.
  EXPECT_EQ(picker.pos(), QPoint(660, 197));
  picker.close();
  // Moving and closing this picker would change Left if it wrote anything, so the stored 660 shows
  // it does not.
  TfrmColorPicker unkept;  // no key: nothing read or written
  unkept.move(10, 10);
  unkept.show();
  unkept.close();
  EXPECT_EQ(OpenPickerSettings(PickerSettingsKey)->value("Left").toInt(), 660);
}

TEST(TfrmColorPicker, ScreenSampling) {
  TfrmColorPicker picker;
  picker.SetColor(MakeColour(9, 9, 9), false);
  picker.show();
  auto* dtc = picker.findChild<TClickPanel*>("DTC_Button");
  // Where the platform cannot read the screen, the button says so and a click does not start
  // sampling.
  if (!picker.CanSampleScreen()) {
    EXPECT_TRUE(dtc->toolTip().contains("not available"));
    QTest::mouseClick(dtc, Qt::LeftButton);
    EXPECT_FALSE(picker.Sampling());
    return;
  }
  EXPECT_EQ(dtc->toolTip(), "Click to see desktop color at mouse tip");
  QTest::mouseClick(dtc, Qt::LeftButton);
  // After a short wait the button's face shows the colour under the mouse and the decimal edits
  // follow it, but the picker colour stays until Enter.
  QTest::qWait(250);
  QColor seen = dtc->FaceColour();
  EXPECT_EQ(Text(picker, "editColor1"), QString::number(seen.red()));
  EXPECT_EQ(Text(picker, "editColor3"), QString::number(seen.blue()));
  EXPECT_EQ(picker.GetColor(), MakeColour(9, 9, 9)) << "nothing taken before Enter";
  picker.activateWindow();
  // Enter takes the sampled colour and sampling continues; Escape ends it and gives the button its
  // plain face back.
  QTest::keyClick(&picker, Qt::Key_Return);
  EXPECT_EQ(picker.GetColor(), MakeColour(seen.red(), seen.green(), seen.blue()));
  EXPECT_TRUE(picker.Sampling());
  QTest::keyClick(&picker, Qt::Key_Escape);
  EXPECT_FALSE(picker.Sampling());
  EXPECT_EQ(dtc->FaceColour(), picker.palette().color(QPalette::Button));
}

}  // namespace
}  // namespace orbisk
