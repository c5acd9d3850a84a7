/*
 * Maps SystemSettings to the store's system group under the key names below, and pulls a stored
 * window position back onto the desktop. Loading starts from the struct's defaults and reads each
 * key over them, and saving syncs before reporting the store's status.
 */
#include "app/AppSettings.h"

#include "shell/SettingsStore.h"

namespace orbisk {

namespace {

// Key names as stored; renaming one leaves values saved under the old name unread.
const QString Left = QStringLiteral("Left");
const QString Top = QStringLiteral("Top");
const QString Width = QStringLiteral("Width");
const QString Height = QStringLiteral("Height");
const QString ToolPanelWidth = QStringLiteral("Tool Panel width");
const QString ToolTreeHeight = QStringLiteral("Tool Tree height");
const QString ParameterHeatmap = QStringLiteral("Parameter-Heatmap");

}  // namespace

std::optional<SystemSettings> LoadSystemSettings() {
  const auto store = OpenSettings();
  if (!SettingsGroupExists(*store, QString::fromLatin1(SystemGroup))) return std::nullopt;
  store->beginGroup(QString::fromLatin1(SystemGroup));
  SystemSettings s;
  s.Left = ReadSettingInt(*store, Left, s.Left);
  s.Top = ReadSettingInt(*store, Top, s.Top);
  s.Width = ReadSettingInt(*store, Width, s.Width);
  s.Height = ReadSettingInt(*store, Height, s.Height);
  s.ToolPanelWidth = ReadSettingInt(*store, ToolPanelWidth, s.ToolPanelWidth);
  s.ToolTreeHeight = ReadSettingInt(*store, ToolTreeHeight, s.ToolTreeHeight);
  s.ParameterHeatmap = ReadSettingString(*store, ParameterHeatmap);
  return s;
}

bool SaveSystemSettings(const SystemSettings& s) {
  const auto store = OpenSettings();
  store->beginGroup(QString::fromLatin1(SystemGroup));
  store->setValue(Left, s.Left);
  store->setValue(Top, s.Top);
  store->setValue(Width, s.Width);
  store->setValue(Height, s.Height);
  store->setValue(ToolPanelWidth, s.ToolPanelWidth);
  store->setValue(ToolTreeHeight, s.ToolTreeHeight);
  store->setValue(ParameterHeatmap, s.ParameterHeatmap);
  store->endGroup();
  // sync writes the values out, so status reports a failed write rather than only the in-memory
  // change.
  store->sync();
  return store->status() == QSettings::NoError;
}

// On a 1920 x 1080 desktop, Left 2000 becomes 10 while Top 500 stays; Left exactly 1920 stays, and
// negative values are left alone.
SystemSettings KeepOnDesktop(SystemSettings settings, int desktopWidth, int desktopHeight) {
  if (settings.Left > desktopWidth) settings.Left = 10;
  if (settings.Top > desktopHeight) settings.Top = 10;
  return settings;
}

}  // namespace orbisk
