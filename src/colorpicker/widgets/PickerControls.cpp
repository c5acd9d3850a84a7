/*
 * Converts the picker's pixel grids to Qt images and provides two thin widgets. TPickerImage
 * paints its stored image at its origin and forwards presses, moves and releases as signals in its
 * own pixel coordinates. TClickPanel is a raised label whose face colour lives in the Window role
 * of its palette, and it signals each press with the button used. The window connects these
 * signals, and neither widget keeps any colour state of its own.
 */
#include "colorpicker/widgets/PickerControls.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbisk {

QImage ToImage(const PixelGrid& grid) {
  QImage image(grid.Width, grid.Height, QImage::Format_RGB32);
  for (int y = 0; y < grid.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < grid.Width; ++x) {
      Colour c = grid.At(x, y);
      // PixelGrid keeps red in the low byte, so the channels are unpacked and passed to qRgb in
      // Qt's order; the top byte is dropped.
      line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
  }
  return image;
}

void DrawMarker(QPainter& painter, int x, int y) {
  // Black ring inside a white one: visible on light and dark colours alike.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1));
  // The three rings (12, 10 and 8 pixels at offsets 1, 2 and 3) share one centre.
  painter.drawEllipse(QRect(x + 1, y + 1, 12, 12));
  painter.drawEllipse(QRect(x + 3, y + 3, 8, 8));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawEllipse(QRect(x + 2, y + 2, 10, 10));
  // Restores the caller's pen, brush and antialiasing.
  painter.restore();
}

TPickerImage::TPickerImage(const QString& name, const QRect& place, QWidget* parent)
    : QWidget(parent), PictureImage(place.size(), QImage::Format_RGB32) {
  setObjectName(name);
  setGeometry(place);
  // The control shows white until its first SetPicture.
  PictureImage.fill(Qt::white);
}

void TPickerImage::SetPicture(const QImage& picture) {
  PictureImage = picture;
  update();
}

void TPickerImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, PictureImage);
}

void TPickerImage::mousePressEvent(QMouseEvent* event) {
  // The position is in widget coordinates, which match the pixels of the picture drawn at (0, 0).
  emit MouseDown(event->button(), event->position().toPoint());
}

// With Qt's default of mouse tracking off, moves arrive only while a button is held.
void TPickerImage::mouseMoveEvent(QMouseEvent* event) { emit MouseMove(event->position().toPoint()); }

void TPickerImage::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(event->position().toPoint());
}

TClickPanel::TClickPanel(const QString& name, const QRect& place, QWidget* parent)
    : QLabel(parent) {
  setObjectName(name);
  setGeometry(place);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAlignment(Qt::AlignCenter);
  // Needed for the Window colour set by SetFaceColour to be painted as the face.
  setAutoFillBackground(true);
}

void TClickPanel::SetFaceColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
}

QColor TClickPanel::FaceColour() const { return palette().color(QPalette::Window); }

void TClickPanel::mousePressEvent(QMouseEvent* event) { emit Clicked(event->button()); }

}  // namespace orbisk
