/*
 * Sends every event delivery through DeliverGuarded, so out of memory ends only that one event.
 */
#include "app/GuardedApplication.h"

namespace orbisk {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, OnOutOfMemory);
}

}  // namespace orbisk
