/*
 * Writes each error as one flushed line on the stream, with the context and a colon in front when
 * set.
 */
#include "shell/ConsoleMessages.h"

#include <ostream>

namespace orbisk {

ConsoleMessages::ConsoleMessages(std::ostream& out) : Out_(out) {}

void ConsoleMessages::ShowError(std::string_view text, std::string_view /*caption*/) {
  if (!Context_.empty()) Out_ << Context_ << ": ";
  Out_ << text << '\n';
  Out_.flush();
}

}  // namespace orbisk
