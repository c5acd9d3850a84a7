#pragma once
// The window sees every key before its controls: a few keys are commands.
#include <Qt>

namespace orbisk {

enum class KeyCommand { None, NewScript, OpenScript, SaveScript, Update, SelectAll };

struct KeyDecision {
  KeyCommand Command = KeyCommand::None;
  bool Consumed = false;  // the control with the focus does not see the key
};

// Ctrl counts when it is among the modifiers (Shift or Alt may be down too);
// F5 is Update only without Ctrl; Ctrl+A selects the whole script only in
// the script editor. Other keys pass on.
KeyDecision ClassifyKey(int key, Qt::KeyboardModifiers modifiers, bool inScriptEditor);

}  // namespace orbisk
