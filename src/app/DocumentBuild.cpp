#include "app/DocumentBuild.h"

#include <new>

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>

namespace orbisk {

namespace {

QTextDocument* BuildDocument(const QString& text, const QFont& font, const QTextOption& option) {
  std::unique_ptr<QTextDocument> document = PlainDocument(font, option);
  document->setPlainText(text);  // starts a fresh, empty undo history
  // The editor that takes the document visits every line's layout object
  // (it sets the text width); made here, that visit is short.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) block.layout();
  document->setModified(false);
  return document.release();
}

}  // namespace

std::unique_ptr<QTextDocument> PlainDocument(const QFont& font, const QTextOption& option) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
  document->setDefaultFont(font);
  document->setDefaultTextOption(option);
  return document;
}

DocumentBuild::DocumentBuild(QObject* parent) : QObject(parent) {}

DocumentBuild::~DocumentBuild() { Take(); }

void DocumentBuild::Start(QString text, const QTextDocument& like) {
  Take();
  Text_ = std::move(text);
  Started_ = true;
  Ended_ = false;
  Worker_ = std::thread([this, font = like.defaultFont(), option = like.defaultTextOption(),
                         home = thread()] {
    try {
      Built_ = BuildDocument(Text_, font, option);
      Built_->moveToThread(home);
    } catch (const std::bad_alloc&) {
      Built_ = nullptr;  // the window fills its editor itself
    }
    Ended_ = true;
    QMetaObject::invokeMethod(this, &DocumentBuild::Finished, Qt::QueuedConnection);
  });
}

void DocumentBuild::Join() {
  if (Worker_.joinable()) Worker_.join();
}

std::unique_ptr<QTextDocument> DocumentBuild::Take() {
  Join();
  std::unique_ptr<QTextDocument> document(Built_);
  Built_ = nullptr;
  Started_ = false;
  Text_.clear();
  return document;
}

}  // namespace orbisk
