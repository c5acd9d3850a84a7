#pragma once
// The colour picker tool window: find a colour by hue, saturation and
// brightness, by palette, by variations of a hue or on the screen, and copy it
// in script notation. It never touches the script; each window keeps its own
// state and shares only the stored position and favourites.
#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <random>

#include "colorpicker/PickerState.h"

#include <memory>

class QLineEdit;
class QSettings;
class QPushButton;
class QToolButton;

namespace orbisk {

class TPickerImage;
class TClickPanel;

// The picker keeps its place and favourites in the program's settings store,
// in the group its creator names (PickerSettingsKey).
inline constexpr char PickerSettingsKey[] = "ColorPicker";
std::unique_ptr<QSettings> OpenPickerSettings(const QString& regKey);

class TfrmColorPicker : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmColorPicker(QWidget* parent = nullptr);

  // Settings group in the program's store; empty keeps nothing. The
  // creator sets it before showing the window.
  QString RegKey;

  void SetColor(Colour colour, bool update);
  void SetColor(Colour colour, std::uint8_t alpha, bool update);
  Colour GetColor() const { return State.GetColor(); }
  const PickerState& Picker() const { return State; }
  bool CanSampleScreen() const { return ScreenReadable; }
  bool Sampling() const { return SamplingOn; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateEdits();
  void CreateImages();
  void CreateFavourites();
  void ConnectImages();
  // Down starts a drag, moves follow it while it lasts, up ends it.
  void ConnectDrag(TPickerImage* image, bool& dragging, const std::function<void(QPoint)>& move);
  QLineEdit* AddEdit(const char* name, int tag, const QRect& place);
  QPushButton* AddButton(const char* name, const char* caption, const QRect& place,
                         const QString& hint);

  void PaintColorPnl();
  void PaintHueBar();
  void PaintAlphaBar();
  void PaintBox();
  void PaintSwatch();
  void FillEdits();

  void BoxDown(QPoint at);
  void FlashTick();
  void FavouriteClicked(int slot, Qt::MouseButton button);
  void ShowFavourite(int slot);
  Colour Resolved(Colour colour) const;

  bool WindowKey(int key);
  bool EditKey(QLineEdit* edit, QKeyEvent* event);
  void CopyRgb();
  void CopyHtml();
  void DtcClicked(Qt::MouseButton button);
  void StopSampling();
  void SampleTick();

  void FormShow();
  void FormClose();

  PickerState State;
  PixelGrid HueRow;
  std::mt19937 Random;
  bool ScreenReadable = false;
  bool SamplingOn = false;
  Colour SampledColour = 0;

  std::array<QLineEdit*, 4> Decimal{};  // red, green, blue, alpha
  std::array<QLineEdit*, 3> Hex{};
  TClickPanel* DTC_Button = nullptr;
  TPickerImage* imgAlpha = nullptr;
  TPickerImage* imgColorBox = nullptr;
  TPickerImage* imgColor = nullptr;
  TPickerImage* imgPal = nullptr;
  TPickerImage* imgZBar = nullptr;
  QToolButton* btnVar = nullptr;
  std::array<TClickPanel*, FavouriteCount> Panel_CC{};
  QTimer timeAni;
  QTimer UpdateTimer;
};

}  // namespace orbisk
