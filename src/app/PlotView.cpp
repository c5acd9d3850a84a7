/*
 * TPlotView places a PlotArea in a grid with a vertical scroll bar to its right and a horizontal
 * one below it. The area paints the picture that SetImage points at, scaled by the zoom step, and
 * turns mouse moves and left or right presses into the view's signals. A new image, a new zoom or
 * a scroll move each end in an update of the area, which repaints at its next paint event. The
 * view keeps only a pointer to the image, and the area reads the view's image, zoom and scroll
 * offsets through friendship.
 */
#include "app/PlotView.h"

#include <QGridLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/ViewMath.h"

namespace orbisk {

// The picture control: paints the visible part of the zoomed picture and
// reports the pointer.
class PlotArea final : public QWidget {
 public:
  explicit PlotArea(TPlotView& view) : QWidget(&view), View_(view) {
    setObjectName(QStringLiteral("Image_Graph"));
    // This attribute is correct only because paintEvent fills every exposed rectangle white before
    // it draws, so no background needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, moves are reported without a button held, so the pointer read-out follows
    // the mouse.
    setMouseTracking(true);
    setMinimumSize(50, 50);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override {
    emit View_.PointerMoved(event->position().toPoint());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      emit View_.RightPressed(event->position().toPoint(), event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
      emit View_.LeftPressed(event->position().toPoint());
    }
  }

 private:
  TPlotView& View_;
};

// Nearest-pixel scaling (the view is never smoothed), only of what is exposed.
void PlotArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  const QImage* image = View_.Image_;
  if (image == nullptr || image->isNull()) return;
  const int w = ZoomedSide(image->width(), View_.Zoom_);
  const int h = ZoomedSide(image->height(), View_.Zoom_);
  // If a side scales to zero or less, the exposed part stays white and no picture is drawn.
  if (w <= 0 || h <= 0) return;
  // The zoomed picture is shifted by minus the scroll offsets, so a horizontal bar at 300 puts
  // picture column 300 (in view pixels) at the area's left edge.
  const QRect target(-View_.ScrollH(), -View_.ScrollV(), w, h);
  const QRect visible = target & event->rect();
  if (visible.isEmpty()) return;
  // These are picture pixels per view pixel. For a picture 1000 wide at w = 2000, sx = 0.5. A
  // visible strip starting 400 view pixels into the target then starts at picture x 200.
  const double sx = static_cast<double>(image->width()) / w;
  const double sy = static_cast<double>(image->height()) / h;
  const QRectF source((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy,
                      visible.width() * sx, visible.height() * sy);
  // The painter has no smoothing hint set, so the picture is scaled to the nearest pixel. Only the
  // exposed part of the picture is mapped.
  painter.drawImage(QRectF(visible), *image, source);
}

TPlotView::TPlotView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel_View"));
  Area_ = new PlotArea(*this);
  Horizontal_ = new QScrollBar(Qt::Horizontal, this);
  Vertical_ = new QScrollBar(Qt::Vertical, this);
  Horizontal_->setObjectName(QStringLiteral("SB_Horizontal"));
  Vertical_->setObjectName(QStringLiteral("SB_Vertical"));
  Horizontal_->setAccessibleName(QStringLiteral("Scroll the graph sideways"));
  Vertical_->setAccessibleName(QStringLiteral("Scroll the graph up and down"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(Area_, 0, 0);
  grid->addWidget(Vertical_, 0, 1);
  grid->addWidget(Horizontal_, 1, 0);
  for (QScrollBar* bar : {Horizontal_, Vertical_}) {
    bar->setSingleStep(20);
    bar->setPageStep(200);
    // Every scroll move repaints only the area, at its new offsets.
    connect(bar, &QScrollBar::valueChanged, Area_, qOverload<>(&QWidget::update));
  }
}

void TPlotView::SetImage(const QImage* image) {
  Image_ = image;
  Refresh();
}

void TPlotView::SetZoom(int zoom) {
  Zoom_ = zoom;
  Refresh();
}

void TPlotView::Refresh() {
  if (Image_ != nullptr) {
    // The ranges use the unzoomed picture size, so at higher zoom steps the bars cannot reach the
    // far edge of the zoomed picture.
    Horizontal_->setRange(0, Image_->width());
    Vertical_->setRange(0, Image_->height());
  }
  Area_->update();
}

int TPlotView::ScrollH() const { return Horizontal_->value(); }
int TPlotView::ScrollV() const { return Vertical_->value(); }
QWidget* TPlotView::Area() const { return Area_; }

}  // namespace orbisk
