/*
 * Stands in for the shell's dialogs in window tests. Each question is answered from a public field
 * the test sets beforehand, and each message, file dialog title and segment prompt the window
 * shows is appended to a public field the test reads afterwards. File dialogs take names from the
 * front of a queue, one name per dialog, and an empty queue answers with an empty name. The fields
 * are the object's only state, so a test may set or clear them between commands.
 */
#pragma once
// Answers the window's questions in place of a person and records what the
// window showed.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/ShellDialogs.h"

namespace orbisk {

class FakeDialogs final : public ShellDialogs {
 public:
  struct Message {
    std::string Text, Caption;
  };

  void ShowError(std::string_view text, std::string_view caption) override {
    Errors.push_back({std::string(text), std::string(caption)});
  }
  void ShowInfo(const QString& caption, const QString& text) override {
    // ShowInfo receives the caption first, so the two are stored swapped to keep Text before
    // Caption as in ShowError.
    Infos.push_back({text.toStdString(), caption.toStdString()});
  }
  UnsavedAnswer AskUnsaved() override {
    // Counted whatever the answer is, so tests can tell whether the window asked at all.
    ++UnsavedQuestions;
    return Unsaved;
  }
  QString OpenFileName(const QString& title, const QString&) override {
    // The title is recorded before the queue is read, so a cancelled dialog still shows in Titles.
    Titles.push_back(title);
    return Next(OpenNames);
  }
  QString SaveFileName(const QString& title, const QString&) override {
    Titles.push_back(title);
    return Next(SaveNames);
  }
  std::optional<SegmentEditAnswer> AskSegmentEdit(const QString& valuePrompt,
                                                  const QString& targetPrompt,
                                                  const SegmentEditAnswer& start) override {
    // Each call overwrites the prompts and the start values, so only the last popup's are kept.
    Prompts = {valuePrompt, targetPrompt};
    Start = start;
    // An empty optional answers like a cancelled popup.
    return SegmentAnswer;
  }

  bool AskYesNo(const QString&, const QString& question) override {
    Questions.push_back(question);
    return YesNo;
  }

  // Answers; an empty name is a cancelled dialog.
  bool YesNo = false;
  std::vector<QString> Questions;
  // Cancel by default, so a command that asks about unsaved edits leaves the editor as it was.
  UnsavedAnswer Unsaved = UnsavedAnswer::Cancel;
  std::deque<QString> OpenNames, SaveNames;
  std::optional<SegmentEditAnswer> SegmentAnswer;

  // What the window did.
  std::vector<Message> Errors, Infos;
  std::vector<QString> Titles;
  int UnsavedQuestions = 0;
  std::vector<QString> Prompts;
  SegmentEditAnswer Start;

 private:
  static QString Next(std::deque<QString>& names) {
    if (names.empty()) return {};
    QString name = names.front();
    names.pop_front();
    return name;
  }
};

}  // namespace orbisk
