/*
 * Shows the product picture in a frameless fixed-size dialog that closes itself after five seconds
 * or on a mouse press. The constructor builds the panel and a hidden picture label and connects a
 * single-shot timer to accept. showEvent reveals the picture only when SoftWare is ProductPicture,
 * and it starts the timer, so the five seconds count from showing. SplashScreen sets that selector
 * and runs the dialog modally.
 */
#include "app/dAbout.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace orbisk {

TdInfoBox::TdInfoBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("dInfoBox"));
  setFixedSize(514, 396);
  auto* panel = new QFrame(this);
  panel->setGeometry(0, 0, 516, 397);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto* picture = new QLabel(panel);
  picture->setObjectName(QStringLiteral("Image_Product"));
  picture->setGeometry(8, 8, 498, 379);
  picture->setScaledContents(true);
  picture->setPixmap(QPixmap(QStringLiteral(":/orbisk/splash.png")));
  picture->setAccessibleName(QStringLiteral("Orbisk"));
  picture->hide();
  // Clicks on the panel or the picture reach the window, which closes.
  panel->setAttribute(Qt::WA_TransparentForMouseEvents);
  Picture_ = picture;
  Timer_ = new QTimer(this);
  Timer_->setSingleShot(true);
  Timer_->setInterval(5000);
  connect(Timer_, &QTimer::timeout, this, &QDialog::accept);
}

void TdInfoBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (SoftWare == ProductPicture) Picture_->show();
  Timer_->start();
}

void TdInfoBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  accept();
}

void SplashScreen(QWidget* owner) {
  TdInfoBox box(owner);
  box.SoftWare = TdInfoBox::ProductPicture;
  box.exec();
}

}  // namespace orbisk
