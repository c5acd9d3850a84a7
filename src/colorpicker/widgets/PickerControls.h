#pragma once
// Small controls of the colour picker: an image that reports the mouse in its
// own pixels, and a panel (a favourite, the sampling button) that reports clicks.
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "colorpicker/PickerPaint.h"

class QPainter;

namespace orbisk {

// The picker's pixels as a Qt image.
QImage ToImage(const PixelGrid& grid);

// The marker glyph: a ring about 15 pixels across, drawn with its top-left
// corner at (x, y), so its centre is 7 pixels right and down.
void DrawMarker(QPainter& painter, int x, int y);

class TPickerImage : public QWidget {
  Q_OBJECT
 public:
  TPickerImage(const QString& name, const QRect& place, QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return PictureImage; }

 signals:
  void MouseDown(Qt::MouseButton button, QPoint at);
  void MouseMove(QPoint at);
  void MouseUp(QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage PictureImage;
};

class TClickPanel : public QLabel {
  Q_OBJECT
 public:
  TClickPanel(const QString& name, const QRect& place, QWidget* parent);
  void SetFaceColour(const QColor& colour);
  QColor FaceColour() const;

 signals:
  void Clicked(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace orbisk
