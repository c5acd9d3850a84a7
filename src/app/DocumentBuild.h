#pragma once
// The script editor's document for a long text, built on a thread of its
// own. Filling a QTextDocument with hundreds of thousands of lines and making
// each line's layout object takes seconds; on the window's thread the window
// would stand still meanwhile. The finished document moves to the thread
// that started the build, and Finished is emitted there.
#include <atomic>
#include <memory>
#include <thread>

#include <QObject>
#include <QString>

class QFont;
class QTextDocument;
class QTextOption;

namespace orbisk {

// An empty document as the script editor shows it: laid out as plain text,
// in `font`, with `option`.
std::unique_ptr<QTextDocument> PlainDocument(const QFont& font, const QTextOption& option);

class DocumentBuild final : public QObject {
  Q_OBJECT

 public:
  explicit DocumentBuild(QObject* parent = nullptr);
  ~DocumentBuild() override;  // waits for a build under way; frees a document not taken

  // Starts a document holding `text` as setPlainText would, with the default
  // font and text option of `like`. A document built before and not taken is
  // dropped.
  void Start(QString text, const QTextDocument& like);
  // A build was started and its document not taken yet.
  bool Pending() const { return Started_; }
  // The build of a pending document has ended (Take will not wait).
  bool Ended() const { return Ended_; }
  // Waits for the build and hands over its document, unmodified, nothing to
  // undo; null when none is pending or the memory ran out.
  std::unique_ptr<QTextDocument> Take();
  // The text of the pending build.
  const QString& Text() const { return Text_; }

 signals:
  void Finished();

 private:
  void Join();

  std::thread Worker_;
  QString Text_;
  QTextDocument* Built_ = nullptr;  // written by the worker, read after Join
  bool Started_ = false;
  std::atomic<bool> Ended_{false};
};

}  // namespace orbisk
