/*
 * Opens the per-user INI settings and reads single values from them, with a fallback for a missing
 * or unusable value.
 */
#include "shell/SettingsStore.h"

namespace orbisk {

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("QX_Orbisk"), QStringLiteral("Orbisk"));
}

bool SettingsGroupExists(QSettings& settings, const QString& group) {
  return settings.childGroups().contains(group);
}

int ReadSettingInt(const QSettings& settings, const QString& key, int fallback) {
  const QVariant value = settings.value(key);
  // A missing key gives an invalid QVariant.
  if (!value.isValid()) return fallback;
  bool ok = false;
  // The text is trimmed before it is parsed, so " 12 " gives 12, while "12a" gives the fallback.
  const int number = value.toString().trimmed().toInt(&ok);
  return ok ? number : fallback;
}

QString ReadSettingString(const QSettings& settings, const QString& key,
                          const QString& fallback) {
  const QVariant value = settings.value(key);
  // Any value Qt can turn into text is returned as that text.
  if (!value.isValid() || !value.canConvert<QString>()) return fallback;
  return value.toString();
}

}  // namespace orbisk
