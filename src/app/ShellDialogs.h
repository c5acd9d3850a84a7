#pragma once
// Every question and message the main window puts to the user. The window
// talks to this interface only, so that tests answer in place of a person
// (no modal dialog ever blocks a test).
#include <optional>
#include <string_view>

#include <QString>

#include "model/LogSink.h"

class QWidget;

namespace orbisk {

enum class UnsavedAnswer { Save, Discard, Cancel };

struct SegmentEditAnswer {
  QString Value;
  QString Target;
};

class ShellDialogs : public UserMessages {
 public:
  // Error message box with the error icon (UserMessages::ShowError).
  virtual void ShowInfo(const QString& caption, const QString& text) = 0;
  virtual UnsavedAnswer AskUnsaved() = 0;
  // File dialogs; `filter` in Qt's form ("ASCII text (*.txt);;Any file (*)").
  // An empty result means cancelled.
  virtual QString OpenFileName(const QString& title, const QString& filter) = 0;
  virtual QString SaveFileName(const QString& title, const QString& filter) = 0;
  // The two-field input of the segment pop-up; nullopt when cancelled.
  virtual std::optional<SegmentEditAnswer> AskSegmentEdit(const QString& valuePrompt,
                                                          const QString& targetPrompt,
                                                          const SegmentEditAnswer& start) = 0;
  // A yes-or-no question; true for yes.
  virtual bool AskYesNo(const QString& caption, const QString& question) = 0;
};

// The real dialogs, owned by (and centred on) the window.
class QtShellDialogs final : public ShellDialogs {
 public:
  explicit QtShellDialogs(QWidget* owner) : Owner_(owner) {}

  void ShowError(std::string_view text, std::string_view caption) override;
  void ShowInfo(const QString& caption, const QString& text) override;
  UnsavedAnswer AskUnsaved() override;
  QString OpenFileName(const QString& title, const QString& filter) override;
  QString SaveFileName(const QString& title, const QString& filter) override;
  std::optional<SegmentEditAnswer> AskSegmentEdit(const QString& valuePrompt,
                                                  const QString& targetPrompt,
                                                  const SegmentEditAnswer& start) override;
  bool AskYesNo(const QString& caption, const QString& question) override;

 private:
  QWidget* Owner_;
  QString Folder_;  // the folder of the last file chosen, where the next dialog opens
};

}  // namespace orbisk
