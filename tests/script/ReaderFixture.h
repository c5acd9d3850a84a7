#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Session.h"
#include "script/ParseGraph.h"

namespace orbisk {

class RecordedMessages final : public UserMessages {
 public:
  void ShowError(std::string_view text, std::string_view caption) override {
    Shown.emplace_back(text, caption);
  }
  std::vector<std::pair<std::string, std::string>> Shown;
};

// A fresh session whose readings are logged and whose messages are kept.
class ReaderTest : public ::testing::Test {
 protected:
  ReaderTest() {
    S.Log = &Log;
    S.Messages = &Messages;
  }

  // Reads the lines after a header line.
  bool Read(const std::string& body) { return ParseGraph(S, "QX-Orbisk_v1.00a\n" + body); }

  tBands& Band(int b) { return S.Graph.Bands.at(b); }
  tSegment& Seg(int b, int s) { return S.Graph.Bands.at(b).Segments.at(s); }

  Session S;
  StringLog Log;
  RecordedMessages Messages;
};

}  // namespace orbisk
