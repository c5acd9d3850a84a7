// Keys, copy buttons, screen sampling and the stored settings of the picker.
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>

#include "shell/SettingsStore.h"

#include "colorpicker/widgets/PickerControls.h"
#include "colorpicker/widgets/TfrmColorPicker.h"
#include "platform/qt/QtColour.h"

namespace orbisk {

namespace {

// Covers both the main Return key and the keypad Enter.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

bool TfrmColorPicker::WindowKey(int key) {
  // Enter while sampling makes the sampled colour current; passing true keeps the old colour.
  if (IsEnter(key) && SamplingOn) {
    SetColor(SampledColour, true);
    return true;
  }
  // Escape is always consumed, even when no sampling is running.
  if (key == Qt::Key_Escape) {
    StopSampling();
    return true;
  }
  return false;
}

void TfrmColorPicker::keyPressEvent(QKeyEvent* event) {
  // Keys WindowKey does not handle go on to the normal QWidget handling.
  if (!WindowKey(event->key())) QWidget::keyPressEvent(event);
}

bool TfrmColorPicker::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // Any key release in an edit clears TextEnter, and the release still reaches the edit.
  if (event->type() == QEvent::KeyRelease && edit != nullptr) {
    State.TextEnter = false;
    return false;
  }
  // Events other than key presses get the default filtering.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // The window sees its keys before the control that has the focus.
  bool windowKey = WindowKey(key->key());
  if (edit != nullptr) return EditKey(edit, key);
  return windowKey;
}

bool TfrmColorPicker::EditKey(QLineEdit* edit, QKeyEvent* event) {
  // Stays set until the next key release in an edit.
  State.TextEnter = true;
  if (event->key() == Qt::Key_Escape) return true;  // no character, no beep
  // All other keys reach the edit as typed characters.
  if (!IsEnter(event->key())) return false;
  int tag = edit->property("Tag").toInt();
  // Enter in a hex edit applies the decimal edit of the same channel.
  State.ApplyTypedValue(tag, Decimal[tag]->text().toStdString());
  PaintColorPnl();
  return true;
}

void TfrmColorPicker::CopyRgb() {
  // Copies the edit texts as they stand, not the state's colour.
  QGuiApplication::clipboard()->setText(QString::fromStdString(
      RgbCopyText(Decimal[0]->text().toStdString(), Decimal[1]->text().toStdString(),
                  Decimal[2]->text().toStdString())));
}

void TfrmColorPicker::CopyHtml() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(HtmlCopyText(
      Hex[0]->text().toStdString(), Hex[1]->text().toStdString(), Hex[2]->text().toStdString())));
}

void TfrmColorPicker::DtcClicked(Qt::MouseButton) {
  // Clicks do nothing when the platform gives out no screen pixels.
  if (!ScreenReadable) return;
  if (SamplingOn) {
    StopSampling();
    return;
  }
  SamplingOn = true;
  // A short pause so that the click itself is not what gets sampled.
  QTimer::singleShot(100, this, [this] {
    if (SamplingOn) UpdateTimer.start();
  });
}

void TfrmColorPicker::StopSampling() {
  SamplingOn = false;
  UpdateTimer.stop();
  // Puts the button colour back on the panel's face.
  DTC_Button->SetFaceColour(palette().color(QPalette::Button));
}

void TfrmColorPicker::SampleTick() {
  QPoint at = QCursor::pos();
  QScreen* screen = QGuiApplication::screenAt(at);
  // A cursor that is on no screen falls back to the primary screen.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Makes the cursor position relative to the top-left corner of the chosen screen.
  QPoint local = at - screen->geometry().topLeft();
  QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
  if (pixel.isNull()) return;
  QColor colour = pixel.pixelColor(0, 0);
  SampledColour = MakeColour(colour.red(), colour.green(), colour.blue());
  // The sample appears only in the decimal edits and on the panel; the current colour changes only
  // when Enter is pressed.
  Decimal[0]->setText(QString::number(colour.red()));
  Decimal[1]->setText(QString::number(colour.green()));
  Decimal[2]->setText(QString::number(colour.blue()));
  DTC_Button->SetFaceColour(ToQColor(SampledColour));
}

void TfrmColorPicker::showEvent(QShowEvent* event) {
  // Reading the store on Show, not when the window manager restores it.
  if (!event->spontaneous()) FormShow();
  QWidget::showEvent(event);
}

void TfrmColorPicker::closeEvent(QCloseEvent* event) {
  // The position and favourites are saved before sampling is stopped.
  FormClose();
  StopSampling();
  QWidget::closeEvent(event);
}

void TfrmColorPicker::FormShow() {
  if (RegKey.isEmpty()) return;
  const std::unique_ptr<QSettings> settings = OpenPickerSettings(RegKey);
  if (settings->allKeys().isEmpty()) return;  // never stored: the designed place
  bool leftOk = false, topOk = false;
  int left = settings->value("Left").toInt(&leftOk);
  int top = settings->value("Top").toInt(&topOk);
  // The window moves only when both values read as integers.
  if (leftOk && topOk) move(left, top);
  QVariant stored = settings->value("Custom colors");
  if (stored.canConvert<QString>()) {
    ReadCustomColors(stored.toString().toStdString(), State.CustomColors);
  }
  // Every panel is refreshed to show the favourites just loaded.
  for (int slot = 0; slot < FavouriteCount; ++slot) ShowFavourite(slot);
}

void TfrmColorPicker::FormClose() {
  if (RegKey.isEmpty()) return;
  const std::unique_ptr<QSettings> settings = OpenPickerSettings(RegKey);
  settings->setValue("Left", x());
  settings->setValue("Top", y());
  settings->setValue("Custom colors", QString::fromStdString(FormatCustomColors(State.CustomColors)));
}

std::unique_ptr<QSettings> OpenPickerSettings(const QString& regKey) {
  std::unique_ptr<QSettings> settings = OpenSettings();
  // The group stays open, so every key the caller reads or writes lies inside it.
  settings->beginGroup(regKey);
  return settings;
}

}  // namespace orbisk
