#pragma once
// The splash window: the product picture on a borderless window, shown until
// it is clicked or for five seconds.
#include <QDialog>

class QTimer;

namespace orbisk {

class TdInfoBox final : public QDialog {
  Q_OBJECT

 public:
  // Picture selector; this program always shows the product picture.
  static constexpr int ProductPicture = 4;

  explicit TdInfoBox(QWidget* owner = nullptr);

  int SoftWare = -1;
  QTimer* Timer() const { return Timer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QWidget* Picture_ = nullptr;
  QTimer* Timer_ = nullptr;
};

// Shows the splash window modally, centred on the owner.
void SplashScreen(QWidget* owner);

}  // namespace orbisk
