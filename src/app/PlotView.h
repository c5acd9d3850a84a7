#pragma once
// The view panel: the render picture shown at the zoom step, with a
// horizontal and a vertical scroll bar whose positions are offsets in view
// pixels. Painting follows Qt's paint events: every paint fills what the
// zoomed picture does not reach with white, so nothing stale is left.
#include <QWidget>

class QImage;
class QScrollBar;

namespace orbisk {

class PlotArea;

class TPlotView final : public QWidget {
  Q_OBJECT

 public:
  explicit TPlotView(QWidget* parent = nullptr);

  // The picture shown; it must outlive the view or be replaced first.
  void SetImage(const QImage* image);
  void SetZoom(int zoom);
  int Zoom() const { return Zoom_; }

  // Scroll ranges 0 .. picture width and 0 .. picture height (whatever the
  // zoom), then a repaint.
  void Refresh();

  int ScrollH() const;
  int ScrollV() const;
  QScrollBar* HorizontalBar() const { return Horizontal_; }
  QScrollBar* VerticalBar() const { return Vertical_; }
  QWidget* Area() const;

 signals:
  // Positions in pixels of the picture area.
  void PointerMoved(QPoint position);
  void RightPressed(QPoint position, QPoint globalPosition);
  void LeftPressed(QPoint position);

 private:
  friend class PlotArea;

  PlotArea* Area_ = nullptr;
  QScrollBar* Horizontal_ = nullptr;
  QScrollBar* Vertical_ = nullptr;
  const QImage* Image_ = nullptr;
  int Zoom_ = 0;
};

}  // namespace orbisk
