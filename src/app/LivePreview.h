#pragma once
// Live update: the picture is drawn again a moment after typing stops. The
// render runs on a thread of its own, on a copy of the session, so typing
// never waits for it; a newer edit makes an older render's result stale,
// and it is dropped. One render runs at a time: edits made meanwhile start
// the next one when it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QObject>
#include <QString>

#include "model/LogSink.h"
#include "model/Session.h"
#include "pass/HitIndex.h"
#include "shell/GraphUpdate.h"
#include "shell/Picture.h"

class QTimer;

namespace orbisk {

// What one render starts from, made on the window's thread.
struct LiveJob {
  Session Copy;
  Picture BM;
  // The editor's raw text (QTextDocument::toRawText), made plain text and
  // UTF-8 on the render's thread: for a large script that is longer than a
  // key may wait.
  QString RawText;
  std::string Folder;
};

// Messages a render off the window's thread cannot show in a box.
class KeptMessages final : public UserMessages {
 public:
  void ShowError(std::string_view text, std::string_view) override { Texts.emplace_back(text); }
  std::vector<std::string> Texts;
};

struct LiveResult {
  std::uint64_t Generation = 0;
  Session S;
  Picture BM;
  ProblemList Problems;
  HitIndex Hits;
  StringLog Log;
  KeptMessages Messages;
  UpdateResult Outcome;
  std::int64_t Milliseconds = 0;
};

class LivePreview final : public QObject {
  Q_OBJECT

 public:
  // `makeJob` copies the window's session and text when a render starts.
  LivePreview(std::function<LiveJob()> makeJob, QObject* parent = nullptr);
  ~LivePreview() override;  // waits for a running render

  void SetEnabled(bool on);
  bool Enabled() const { return Enabled_; }
  // An edit: the wait starts again; a render already running becomes stale.
  void Edited();
  // A command drew the picture itself: whatever runs is stale.
  void Supersede() { ++Generation_; }
  bool Running() const { return Worker_.joinable(); }
  int DelayMilliseconds() const;

 signals:
  // Only results of the newest edit arrive. A receiver that swaps the
  // result's parts with its own leaves the old ones to be freed off its
  // thread.
  void Rendered(std::shared_ptr<LiveResult> result);

 private:
  void Start();
  void Finished(std::shared_ptr<LiveResult> result);
  void Dispose(std::shared_ptr<LiveResult> spent);

  std::function<LiveJob()> MakeJob_;
  QTimer* Wait_ = nullptr;
  std::thread Worker_;
  std::thread Disposer_;
  std::uint64_t Generation_ = 0;
  bool Enabled_ = false;
  bool Pending_ = false;  // the wait ended while a render ran
};

}  // namespace orbisk
