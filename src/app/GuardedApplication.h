#pragma once
// The desktop program's application object. Every command of every window
// runs inside the delivery of some event, so out of memory is caught here
// once: the command is given up, the program goes on with the editor's text
// as it was.
#include <functional>
#include <new>

#include <QApplication>

namespace orbisk {

// Runs `deliver`; a std::bad_alloc ends it, calls `onOutOfMemory` and gives
// false.
template <typename Deliver>
bool DeliverGuarded(Deliver deliver, const std::function<void()>& onOutOfMemory) {
  try {
    return deliver();
  } catch (const std::bad_alloc&) {
    if (onOutOfMemory) onOutOfMemory();
    return false;
  }
}

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  // Called after a command ran out of memory (the main window says so).
  std::function<void()> OnOutOfMemory;

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orbisk
