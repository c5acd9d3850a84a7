// The help page is the language reference: every key, font item, feature type
// and colour word the reader knows has its entry there, and every example
// script on it reads without a problem. A key added to the reader's tables
// fails here until the page documents it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Problems.h"
#include "script/ReadProblems.h"
#include "script/ReaderFixture.h"

namespace orbisk {
namespace {

std::string HelpPage() {
  std::ifstream in(ORBISK_SOURCE_DIR "/src/app/help/orbisk-help.html", std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Whether the page writes `name` as code: "<code>NAME" followed by the end
// of the code, "=" or ":" (so "graph.arc" is not found inside "graph.arcs").
bool Documents(const std::string& page, std::string_view name) {
  const std::string start = "<code>" + std::string(name);
  for (std::size_t at = page.find(start); at != std::string::npos; at = page.find(start, at + 1)) {
    const char next = page[at + start.size()];
    if (next == '<' || next == '=' || next == ':') return true;
  }
  return false;
}

std::string Unescaped(std::string text) {
  const std::pair<std::string_view, std::string_view> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
      text.replace(at, entity.size(), character);
  return text;
}

// The <pre> blocks that are whole scripts (their first line is the header).
std::vector<std::string> ExampleScripts(const std::string& page) {
  std::vector<std::string> scripts;
  // "<pre class=...>" blocks (a slip shown on purpose) are left out.
  for (std::size_t at = page.find("<pre>"); at != std::string::npos; at = page.find("<pre>", at)) {
    at += 5;
    const std::size_t end = page.find("</pre>", at);
    const std::string text = Unescaped(page.substr(at, end - at));
    if (text.starts_with("qx-orbisk")) scripts.push_back(text);
  }
  return scripts;
}

TEST(HelpPageTest, DocumentsEveryKeyFontItemTypeAndColour) {
  const std::string page = HelpPage();
  ASSERT_FALSE(page.empty());
  std::vector<std::string_view> names = KnownKeyNames();
  for (const auto* more : {&FontKeyNames(), &FeatureTypeWords()})
    names.insert(names.end(), more->begin(), more->end());
  for (const std::string_view colour : {"black", "maroon", "green", "olive", "navy", "purple",
                                        "teal", "gray", "silver", "red", "lime", "yellow", "blue",
                                        "fuchsia", "aqua", "white", "none"})
    names.push_back(colour);
  std::string missing;
  for (const std::string_view name : names)
    if (!Documents(page, name)) missing += " " + std::string(name);
  EXPECT_EQ(missing, "") << "add these to the help page src/app/help/orbisk-help.html, "
                            "as <code>NAME</code> in the table of their section";
}

TEST(HelpPageTest, EveryExampleScriptReadsWithoutProblems) {
  const std::vector<std::string> scripts = ExampleScripts(HelpPage());
  ASSERT_GE(scripts.size(), 5u);
  for (const std::string& script : scripts) {
    Session s;  // each example starts from a fresh program
    StringLog log;
    RecordedMessages messages;
    ProblemList problems;
    s.Log = &log;
    s.Messages = &messages;
    s.Problems = &problems;
    ASSERT_TRUE(ParseGraph(s, script)) << script;
    std::string found;
    for (const Problem& p : problems.Items()) found += FormatProblem(problems, p, "example") + "\n";
    EXPECT_EQ(found, "") << script;
    EXPECT_GT(s.Graph.BandNum, 0) << script;
  }
}

}  // namespace
}  // namespace orbisk
