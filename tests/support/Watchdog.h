#pragma once
// Ends the test program (SIGALRM) when what runs in its scope blocks, so a
// read that hangs fails the run instead of stopping it for ever.
#include <unistd.h>

namespace orbisk {

class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) { alarm(seconds); }
  ~Watchdog() { alarm(0); }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace orbisk
