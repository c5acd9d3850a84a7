/*
 * Tests ApplyToolAction, which changes a tOrbisk graph by a fixed step for each negative tool
 * code. It also tests the caption tree ToolTreeItems lays those codes out in, and ClassifyKey,
 * which maps a key press to a KeyCommand and says whether the press is consumed. Each graph case
 * builds a fresh tOrbisk and compares a value before and after one action, so every case starts
 * from the defaults.
 */
#include "app/ToolActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/KeyCommands.h"
#include "model/Orbisk.h"

namespace orbisk {
namespace {

TEST(ToolActions, EachCodeChangesItsValueByOneStep) {
  struct Case {
    std::int32_t Code;
    std::function<float(const tOrbisk&)> Value;
    float Change;
  };
  const auto rot = [](const tOrbisk& g) { return g.Rot; };
  const auto in = [](const tOrbisk& g) { return g.InBorder; };
  const auto out = [](const tOrbisk& g) { return g.OutBorder; };
  const auto spacer = [](const tOrbisk& g) { return g.BandSpacer; };
  // Codes come in pairs, the odd one raising and the even one lowering. -1/-2 turn by 5; -3/-4
  // change the inner border, -5/-6 the outer border and -7/-8 the band spacer, each by 1.
  const Case cases[] = {{-1, rot, 5},    {-2, rot, -5},    {-3, in, 1},      {-4, in, -1},
                        {-5, out, 1},    {-6, out, -1},    {-7, spacer, 1},  {-8, spacer, -1}};
  for (const Case& c : cases) {
    tOrbisk graph;
    const float before = c.Value(graph);
    ApplyToolAction(graph, c.Code);
    EXPECT_FLOAT_EQ(c.Value(graph) - before, c.Change) << c.Code;
  }
}

TEST(ToolActions, SpacerReachesEveryBandAndValuesAreNotBounded) {
  tOrbisk graph;
  graph.ResetBands(3);
  graph.BandSpacer = 0;
  ApplyToolAction(graph, ToolBandSpacerSmaller);
  // Bands are numbered from 1. Lowering the spacer from 0 gives every band's OutSpacer the new
  // graph value -1.
  for (int b = 1; b <= 3; ++b) EXPECT_FLOAT_EQ(graph.Bands[b].OutSpacer, -1) << b;
  // 31 steps of -1 end at -1, so the inner border started at 30, and nothing holds it at 0.
  for (int i = 0; i < 31; ++i) ApplyToolAction(graph, ToolInnerBorderLess);
  EXPECT_FLOAT_EQ(graph.InBorder, -1);
}

TEST(ToolActions, ItemsWithoutActionAndUnknownCodesChangeNothing) {
  tOrbisk graph;
  graph.ResetBands(1);
  for (const std::int32_t code : {0, 1, -9, 12345}) ApplyToolAction(graph, code);
  const tOrbisk fresh;
  EXPECT_EQ(graph.Rot, fresh.Rot);
  EXPECT_EQ(graph.InBorder, fresh.InBorder);
  EXPECT_EQ(graph.OutBorder, fresh.OutBorder);
  EXPECT_EQ(graph.BandSpacer, fresh.BandSpacer);
}

TEST(ToolActions, TreeNamesEachActionOnceUnderItsBranch) {
  std::string path[4];
  int actions = 0;
  for (const ToolTreeItem& item : ToolTreeItems()) {
    path[item.Depth] = item.Caption;
    // A caption at some depth clears every deeper level, so path names the branch chain of the
    // current item. Depths must stay below 4.
    for (int d = item.Depth + 1; d < 4; ++d) path[d].clear();
    if (item.Action == ToolNone) continue;
    ++actions;
    const std::string where = path[1] + "/" + path[2] + "/" + path[3];
    if (item.Action == ToolRotateClockwise) {
      EXPECT_EQ(where, "Rotate/Clockwise/");
    } else if (item.Action == ToolOuterBorderLess) {
      EXPECT_EQ(where, "Border/Outer/Less");
    } else if (item.Action == ToolBandSpacerLarger) {
      EXPECT_EQ(where, "Band spacer/Larger/");
    }
  }
  // Branch captions carry ToolNone. Exactly eight items carry an action.
  EXPECT_EQ(actions, 8);
}

TEST(KeyCommands, CtrlCountsWithOtherModifiersF5OnlyWithout) {
  using M = Qt::KeyboardModifier;
  struct Case {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool InEditor;
    KeyCommand Command;
    bool Consumed;
  };
  // F5 gives Update with or without Shift, but not with Ctrl. Ctrl+N, Ctrl+O and Ctrl+S still
  // match with Shift or Alt added, though of these only Save is consumed. Ctrl+A selects all only
  // inside the editor.
  const Case cases[] = {
      {Qt::Key_N, M::ControlModifier, false, KeyCommand::NewScript, false},
      {Qt::Key_O, M::ControlModifier | M::ShiftModifier, true, KeyCommand::OpenScript, false},
      {Qt::Key_S, M::ControlModifier | M::AltModifier, false, KeyCommand::SaveScript, true},
      {Qt::Key_S, M::NoModifier, true, KeyCommand::None, false},
      {Qt::Key_F5, M::NoModifier, false, KeyCommand::Update, true},
      {Qt::Key_F5, M::ShiftModifier, true, KeyCommand::Update, true},
      {Qt::Key_F5, M::ControlModifier, true, KeyCommand::None, false},
      {Qt::Key_A, M::ControlModifier, true, KeyCommand::SelectAll, true},
      {Qt::Key_A, M::ControlModifier, false, KeyCommand::None, false},
      {Qt::Key_X, M::ControlModifier, true, KeyCommand::None, false},
  };
  for (const Case& c : cases) {
    const KeyDecision d = ClassifyKey(c.Key, c.Modifiers, c.InEditor);
    EXPECT_EQ(d.Command, c.Command) << c.Key;
    EXPECT_EQ(d.Consumed, c.Consumed) << c.Key;
  }
}

}  // namespace
}  // namespace orbisk
