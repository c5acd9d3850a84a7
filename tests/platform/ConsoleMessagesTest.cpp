/*
 * Checks that ConsoleMessages writes each error as one line, and that a context set by SetContext
 * is then written in front with a colon.
 */
#include "shell/ConsoleMessages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orbisk {
namespace {

TEST(ConsoleMessages, WritesOneLineWithTheContextInFront) {
  std::ostringstream out;
  ConsoleMessages messages(out);
  messages.ShowError("Unknown data format.", "Orb-Isk");
  messages.SetContext("rings.txt");
  messages.ShowError("Unknown data format.", "Orb-Isk");
  // The second argument of ShowError does not appear in this output.
  EXPECT_EQ(out.str(), "Unknown data format.\nrings.txt: Unknown data format.\n");
}

}  // namespace
}  // namespace orbisk
