#pragma once
// The conversion's modal questions: a one-line input box and a dialog with
// one edit per prompt. Both return nothing when cancelled.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace orbisk {

std::optional<std::string> AskLine(QWidget* parent, std::string_view caption,
                                   std::string_view prompt, const std::string& value);

std::optional<std::vector<std::string>> AskFields(QWidget* parent, std::string_view caption,
                                                  std::span<const std::string_view> prompts,
                                                  std::span<const std::string> values);

}  // namespace orbisk
