#pragma once
// The per-user settings store, kept where a Windows program kept its registry
// hive: organisation "QX_Orbisk", one group per window ("System" for the main
// window, "ColorPicker" for the colour picker). On Linux the file is
// $XDG_CONFIG_HOME/QX_Orbisk/Orbisk.conf.
#include <memory>

#include <QSettings>
#include <QString>

namespace orbisk {

inline constexpr const char* SystemGroup = "System";
inline constexpr const char* ColorPickerGroup = "ColorPicker";

std::unique_ptr<QSettings> OpenSettings();

// Whether anything is stored in the group (a first start stores nothing).
bool SettingsGroupExists(QSettings& settings, const QString& group);

// A value of the current group; a missing value, or one that is not a whole
// number, gives `fallback`.
int ReadSettingInt(const QSettings& settings, const QString& key, int fallback);
QString ReadSettingString(const QSettings& settings, const QString& key,
                          const QString& fallback = {});

}  // namespace orbisk
