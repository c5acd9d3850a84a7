// The window's settings: written at close, read at start (the store lives in
// the temporary folder main() gives XDG_CONFIG_HOME).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>

#include "FakeDialogs.h"
#include "app/AppSettings.h"
#include "app/OV_Main.h"
#include "shell/SettingsStore.h"

namespace orbisk {
namespace {

// The store is cleared before and after each test, so no test sees values left by another.
class Settings : public testing::Test {
 protected:
  Settings() { OpenSettings()->clear(); }
  ~Settings() override { OpenSettings()->clear(); }

  // Every window value lives under the "System/" group.
  static QVariant Stored(const char* key) {
    const auto store = OpenSettings();
    return store->value(QStringLiteral("System/") + QString::fromLatin1(key));
  }

  FakeDialogs Dialogs;
};

// A fresh store loads nothing. A successful close writes all seven keys, with the size given to
// resize.
TEST_F(Settings, FirstStartReadsNothingAndCloseWritesAllSeven) {
  EXPECT_FALSE(LoadSystemSettings().has_value());
  TForm_Orbisk window(&Dialogs);
  window.HeatMapParameter() = QStringLiteral("1;2;3");
  window.show();
  window.move(40, 30);
  window.resize(900, 600);
  ASSERT_TRUE(window.close());
  for (const char* key : {"Left", "Top", "Width", "Height", "Tool Panel width",
                          "Tool Tree height", "Parameter-Heatmap"}) {
    EXPECT_TRUE(Stored(key).isValid()) << key;
  }
  EXPECT_EQ(Stored("Width").toInt(), 900);
  EXPECT_EQ(Stored("Height").toInt(), 600);
  EXPECT_EQ(Stored("Parameter-Heatmap").toString(), QStringLiteral("1;2;3"));
  EXPECT_EQ(Stored("Tool Tree height").toInt(),
            window.ToolTree()->height());
}

// A stored Left beyond the desktop is replaced by 10. Top, size and the heat map text are applied
// as stored.
TEST_F(Settings, StartAppliesStoredValuesWithinTheDesktop) {
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  SystemSettings stored;
  stored.Left = desktop.width() + 4000;
  stored.Top = 20;
  stored.Width = 700;
  stored.Height = 500;
  stored.ParameterHeatmap = QStringLiteral("kept");
  ASSERT_TRUE(SaveSystemSettings(stored));
  TForm_Orbisk window(&Dialogs);
  EXPECT_EQ(window.x(), 10);
  EXPECT_EQ(window.y(), 20);
  EXPECT_EQ(window.size(), QSize(700, 500));
  EXPECT_EQ(window.HeatMapParameter(), QStringLiteral("kept"));
}

// Each unreadable or absent value takes its own default: width 620, height 460, tool panel 150, an
// empty heat map. The readable Top of 33 is kept.
TEST_F(Settings, UnreadableValuesFallBackEachOnItsOwn) {
  {
    const auto store = OpenSettings();
    store->setValue(QStringLiteral("System/Width"), QStringLiteral("wide"));
    store->setValue(QStringLiteral("System/Top"), 33);
  }
  const auto loaded = LoadSystemSettings();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->Width, 620);
  EXPECT_EQ(loaded->Height, 460);
  EXPECT_EQ(loaded->Top, 33);
  EXPECT_EQ(loaded->ToolPanelWidth, 150);
  EXPECT_TRUE(loaded->ParameterHeatmap.isEmpty());
}

// Cancel at the unsaved-changes question stops the close, and no settings are written.
TEST_F(Settings, ClosingIsStoppedByCancelAndWritesNothing) {
  TForm_Orbisk window(&Dialogs);
  window.show();
  window.ScriptEditor()->document()->setModified(true);
  Dialogs.Unsaved = UnsavedAnswer::Cancel;
  EXPECT_FALSE(window.close());
  EXPECT_FALSE(LoadSystemSettings().has_value());
}

}  // namespace
}  // namespace orbisk
