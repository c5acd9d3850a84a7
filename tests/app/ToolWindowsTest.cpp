// The tool bar's colour picker and syntax helper buttons: a new window for
// every press, owned by the main window.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "FakeDialogs.h"
#include "app/OV_Main.h"
#include "colorpicker/widgets/TfrmColorPicker.h"
#include "syntaxhelper/widgets/TdSyntaxHelper.h"

namespace orbisk {
namespace {

// Two clicks on each button must leave two pickers and two helpers among the main window's
// children. The first picker must be shown and use PickerSettingsKey. A helper must insert into
// the script editor: the entry "band" with a line break lands ahead of the existing "a".
TEST(ToolWindows, EveryPressOpensAnotherWindow) {
  FakeDialogs dialogs;
  TForm_Orbisk window(&dialogs);
  window.show();
  for (const char* name : {"TB_ColorPicker", "TB_SyntaxHelper"}) {
    auto* button = window.findChild<QToolButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isEnabled()) << name;
    button->click();
    button->click();
  }
  QList<TfrmColorPicker*> pickers = window.findChildren<TfrmColorPicker*>();
  ASSERT_EQ(pickers.size(), 2);
  EXPECT_TRUE(pickers[0]->isVisible());
  EXPECT_EQ(pickers[0]->RegKey, PickerSettingsKey);
  QList<TdSyntaxHelper*> helpers = window.findChildren<TdSyntaxHelper*>();
  ASSERT_EQ(helpers.size(), 2);
  EXPECT_EQ(helpers[1]->Parentobject, window.ScriptEditor());
  window.ScriptEditor()->setPlainText("a");
  helpers[1]->InsertEntry("band");
  EXPECT_EQ(window.ScriptEditor()->toPlainText(), "band\na");
}

TEST(ToolWindows, ClosingTheMainWindowClosesAndStoresThePicker) {
  // Removing every stored picker setting first means the Left value read at the end can only come
  // from this window's close.
  OpenPickerSettings(PickerSettingsKey)->remove("");
  FakeDialogs dialogs;
  TForm_Orbisk window(&dialogs);
  window.show();
  window.findChild<QToolButton*>("TB_ColorPicker")->click();
  TfrmColorPicker* picker = window.findChild<TfrmColorPicker*>();
  ASSERT_NE(picker, nullptr);
  picker->move(123, 45);
  // With the script unmodified, close() goes through; the picker is then hidden and its moved
  // position stored.
  window.ScriptEditor()->document()->setModified(false);
  window.close();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(OpenPickerSettings(PickerSettingsKey)->value("Left").toInt(), 123);
}

}  // namespace
}  // namespace orbisk
