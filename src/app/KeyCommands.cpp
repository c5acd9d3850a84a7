/*
 * Maps a key and its modifiers to a window command and says whether the focused control still gets
 * the key.
 */
#include "app/KeyCommands.h"

namespace orbisk {

KeyDecision ClassifyKey(int key, Qt::KeyboardModifiers modifiers, bool inScriptEditor) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  // Ctrl+F5 gives no command and is not consumed.
  if (key == Qt::Key_F5) return ctrl ? KeyDecision{} : KeyDecision{KeyCommand::Update, true};
  if (!ctrl) return {};
  switch (key) {
    // New and Open are not consumed, so the focused control still gets Ctrl+N and Ctrl+O.
    case Qt::Key_N: return {KeyCommand::NewScript, false};
    case Qt::Key_O: return {KeyCommand::OpenScript, false};
    case Qt::Key_S: return {KeyCommand::SaveScript, true};
    case Qt::Key_A:
      return inScriptEditor ? KeyDecision{KeyCommand::SelectAll, true} : KeyDecision{};
    default: return {};
  }
}

}  // namespace orbisk
