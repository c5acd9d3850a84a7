// The main window fills its script editor: short texts at once, long ones
// from a thread of their own while the window goes on.
#include <algorithm>
#include <utility>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "app/DocumentBuild.h"
#include "app/LivePreview.h"
#include "app/OV_Main.h"
#include "app/RecoveryCopy.h"
#include "app/ScriptEditor.h"
#include "app/ScriptHighlighter.h"

namespace orbisk {

namespace {

// Colouring walks every line once; very long scripts stay plain, so that
// opening them stays quick.
constexpr qsizetype MaxHighlightedChars = 2'000'000;

// What the editor shows of a long text while the whole is loaded: its first
// lines, more than a screen holds.
QString FirstLines(const QString& text) {
  constexpr int Lines = 300;
  constexpr qsizetype MaxChars = 64 << 10;
  qsizetype end = -1;
  for (int line = 0; line < Lines; ++line) {
    const qsizetype next = text.indexOf(QLatin1Char('\n'), end + 1);
    if (next < 0 || next > MaxChars) break;
    end = next;
  }
  if (end < 0) end = std::min(text.size(), MaxChars);
  if (end > 0 && text[end - 1].isHighSurrogate()) --end;
  return text.left(end);
}

}  // namespace

bool TForm_Orbisk::LoadingScript() const { return Load_->Pending(); }

void TForm_Orbisk::SetEditorText(const QString& text, bool modified) {
  WaitForScriptText();
  UpdateWhenLoaded_ = false;
  if (text.size() > BackgroundLoadChars) return ShowLoadingText(text, modified);
  FillEditor(text, modified);
}

// The document takes the text itself: the edit's own setPlainText walks the
// whole text a second time to give it the edit's insertion format (which is
// the plain default here), a tenth or more of the time for a script of many
// short lines. As there, the undo history starts afresh and the caret at the
// top.
void TForm_Orbisk::FillEditor(const QString& text, bool modified) {
  QTextDocument* document = MemoScript_->document();
  Highlighter_->setDocument(text.size() > MaxHighlightedChars ? nullptr : document);
  document->setPlainText(text);
  MemoScript_->moveCursor(QTextCursor::Start);
  document->setModified(modified);
}

// Nothing can change the shown lines meanwhile: the editor is read-only and
// every key or click waits for the whole text first.
void TForm_Orbisk::ShowLoadingText(const QString& text, bool modified) {
  const QTextDocument& shown = *MemoScript_->document();
  Load_->Start(text, shown);
  LoadedModified_ = modified;
  std::unique_ptr<QTextDocument> first = PlainDocument(shown.defaultFont(), shown.defaultTextOption());
  first->setPlainText(FirstLines(text));
  Highlighter_->setDocument(text.size() > MaxHighlightedChars ? nullptr : first.get());
  Recovery_->Watch(nullptr);
  Editor_->ReplaceDocument(first.release());
  Editor_->setReadOnly(true);
  LoadingNote_->show();
}

void TForm_Orbisk::WaitForScriptText() {
  if (Load_->Pending()) ShowLoadedText();
}

// Only while a build is pending (WaitForScriptText).
void TForm_Orbisk::ShowLoadedText() {
  const QString text = Load_->Text();
  std::unique_ptr<QTextDocument> document = Load_->Take();
  LoadingNote_->hide();
  Editor_->setReadOnly(false);
  if (document == nullptr) {  // the memory ran out on the other thread
    WatchDocument();
    FillEditor(text, LoadedModified_);
    return;
  }
  document->setModified(LoadedModified_);
  Highlighter_->setDocument(text.size() > MaxHighlightedChars ? nullptr : document.get());
  Editor_->ReplaceDocument(document.release());
  WatchDocument();
  Live_->Edited();  // as when the text is typed into the editor's own document
}

// The live update and the recovery copy follow the edits of the document
// shown.
void TForm_Orbisk::WatchDocument() {
  connect(MemoScript_->document(), &QTextDocument::contentsChange, this,
          &TForm_Orbisk::ScriptEdited, Qt::UniqueConnection);
  Recovery_->Watch(MemoScript_->document());
}

void TForm_Orbisk::ScriptEdited(int, int removed, int added) {
  if (removed != 0 || added != 0) Live_->Edited();
}

}  // namespace orbisk
