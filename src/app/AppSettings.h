#pragma once
// The main window's settings in the group "System" of the settings store:
// placement, the tool panel and tool tree sizes, and the heat-map
// conversion's last answers.
#include <optional>

#include <QString>

namespace orbisk {

struct SystemSettings {
  int Left = 10;
  int Top = 10;
  int Width = 620;
  int Height = 460;
  int ToolPanelWidth = 150;
  int ToolTreeHeight = 150;
  QString ParameterHeatmap;
};

// nullopt on a first start (nothing stored): the designed placement applies.
// A value that is missing or unreadable takes its default.
std::optional<SystemSettings> LoadSystemSettings();

// Writes all seven values; false when the store cannot be written.
bool SaveSystemSettings(const SystemSettings& settings);

// A left edge beyond the desktop's width, or a top edge beyond its height,
// becomes 10, so the window never opens out of reach.
SystemSettings KeepOnDesktop(SystemSettings settings, int desktopWidth, int desktopHeight);

}  // namespace orbisk
