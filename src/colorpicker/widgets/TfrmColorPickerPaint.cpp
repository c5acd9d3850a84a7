// Repainting the picker's images and edits from its state, and the mouse on
// the box, the variations and the favourites.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>

#include "colorpicker/widgets/PickerControls.h"
#include "colorpicker/widgets/TfrmColorPicker.h"
#include "platform/qt/QtColour.h"

namespace orbisk {

// Copies the current colour into NewColor before anything is drawn, so a right click on a
// favourite afterwards stores exactly what this pass shows. The four images are redrawn every
// time. The edits are refilled only while State.TextEnter is false, so text the user is typing is
// not overwritten by the value it produces.
void TfrmColorPicker::PaintColorPnl() {
  State.NewColor = State.GetColor();
  PaintHueBar();
  PaintAlphaBar();
  PaintBox();
  PaintSwatch();
  if (!State.TextEnter) FillEdits();
}

void TfrmColorPicker::PaintHueBar() {
  QImage picture = ToImage(HueRow).scaled(HueBarWidth, HueBarHeight);
  QPainter painter(&picture);
  DrawMarker(painter, State.BarX - 7, 1);
  painter.end();
  imgZBar->SetPicture(picture);
}

void TfrmColorPicker::PaintAlphaBar() {
  // The alpha bar is built from the current colour, so it has to be rebuilt on each repaint rather
  // than cached like the hue row.
  QImage picture = ToImage(orbisk::PaintAlphaBar(State.GetColor()));
  QPainter painter(&picture);
  DrawMarker(painter, 3, State.BarA - 7);
  painter.end();
  imgAlpha->SetPicture(picture);
}

void TfrmColorPicker::PaintBox() {
  State.PaintBoxBitmap();
  QImage picture(BoxSide, BoxSide, QImage::Format_RGB32);
  QPainter painter(&picture);
  // In variation mode no position marker is drawn. The black fill shows wherever the grid does not
  // cover the picture, and FlashTick relies on that frame staying in place.
  if (State.DoVar) {
    // The grid sits one pixel in, on black.
    picture.fill(Qt::black);
    painter.drawImage(1, 1, ToImage(State.HBoxBmp));
  } else {
    painter.drawImage(0, 0, ToImage(State.HBoxBmp));
    DrawMarker(painter, State.BoxX - 7, State.BoxY - 7);
  }
  painter.end();
  imgColorBox->SetPicture(picture);
}

// Shows the colour and alpha held in State.OldColor and State.OldAlpha beside the current colour
// and State.RGBAlpha.
void TfrmColorPicker::PaintSwatch() {
  imgColor->SetPicture(ToImage(orbisk::PaintSwatch(State.OldColor, State.OldAlpha,
                                                   State.GetColor(), State.RGBAlpha)));
}

// Only the three colour channels get hex edits. Alpha is written to the decimal edit at AlphaTag
// alone.
void TfrmColorPicker::FillEdits() {
  const int channels[] = {State.RGBColor.Red, State.RGBColor.Green, State.RGBColor.Blue};
  for (int i = 0; i < 3; ++i) {
    Decimal[i]->setText(QString::number(channels[i]));
    Hex[i]->setText(QString::fromStdString(HexByte(channels[i])));
  }
  Decimal[AlphaTag]->setText(QString::number(State.RGBAlpha));
}

void TfrmColorPicker::BoxDown(QPoint at) {
  if (!State.DoVar) {
    State.DoColor = true;
    State.BoxTo(at.x(), at.y());
    PaintColorPnl();
    return;
  }
  State.ChooseVariation(at.x(), at.y());
  PaintColorPnl();
  timeAni.start();
}

// Only the grid is redrawn, onto the picture already shown and at the same one-pixel offset, so
// the black frame from PaintBox survives. The timer is stopped once FlashStep returns false,
// whether or not DoVar is still set.
void TfrmColorPicker::FlashTick() {
  bool more = State.FlashStep();
  if (State.DoVar) {
    QImage picture = imgColorBox->Picture();
    QPainter painter(&picture);
    painter.drawImage(1, 1, ToImage(State.HBoxBmp));
    painter.end();
    imgColorBox->SetPicture(picture);
  }
  if (!more) timeAni.stop();
}

void TfrmColorPicker::ShowFavourite(int slot) {
  Panel_CC[slot]->SetFaceColour(ToQColor(Resolved(State.CustomColors[slot])));
}

// A right click stores State.NewColor, which was set on the last PaintColorPnl, into the slot. Any
// other button applies the slot's resolved colour fully opaque (alpha 255) and puts
// FavouriteCopyText of that colour on the clipboard.
void TfrmColorPicker::FavouriteClicked(int slot, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    State.CustomColors[slot] = State.NewColor;
    ShowFavourite(slot);
    return;
  }
  Colour chosen = Resolved(State.CustomColors[slot]);
  SetColor(chosen, 255, true);
  QGuiApplication::clipboard()->setText(QString::fromStdString(FavouriteCopyText(chosen)));
}

}  // namespace orbisk
