#include "app/ScriptFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace orbisk {
namespace {

TEST(ScriptFile, WrittenWithCrLfAndReadBackUnchanged) {
  struct Case {
    QString Text;
    QByteArray Bytes;
  };
  const Case cases[] = {
      {QStringLiteral("a\nb"), "a\r\nb\r\n"},
      {QStringLiteral("a\n"), "a\r\n\r\n"},  // an empty last line survives
      {QString(), ""},
      {QStringLiteral("caf\u00e9"), "caf\xc3\xa9\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScriptFileBytes(c.Text), c.Bytes) << c.Text.toStdString();
    EXPECT_EQ(EditorTextFromFile(c.Bytes), c.Text) << c.Text.toStdString();
  }
}

TEST(ScriptFile, ReadsWhatOtherEditorsWrite) {
  struct Case {
    QByteArray Bytes;
    QString Text;
  };
  const Case cases[] = {
      {"a\nb\n", QStringLiteral("a\nb")},
      {"a\rb", QStringLiteral("a\nb")},
      {"\xef\xbb\xbfqx\r\n", QStringLiteral("qx")},
      {QByteArray("\xff\xfeq\0x\0\r\0\n\0", 10), QStringLiteral("qx")},
      {"caf\xe9", QStringLiteral("caf\u00e9")},
  };
  for (const Case& c : cases) EXPECT_EQ(EditorTextFromFile(c.Bytes), c.Text);
}

// The live render and the recovery copy take the raw text and make it plain
// off the window's thread: it must be what the editor's own text is.
TEST(ScriptFile, PlainFromRawTextIsTheEditorsText) {
  QPlainTextEdit editor;
  editor.setPlainText(QStringLiteral("qx-orbisk\nfeature=type:text;0,50,a\u00a0b\n\nend"));
  editor.textCursor().insertText(QString(QChar::LineSeparator));
  const QString raw = editor.document()->toRawText();
  ASSERT_NE(raw, editor.toPlainText());  // separators and the no-break space differ
  EXPECT_EQ(PlainFromRawText(raw), editor.toPlainText());
}

TEST(ScriptFile, FailuresSayWhy) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("none/x.txt"));
  const ScriptFileResult load = LoadScriptFile(missing);
  EXPECT_FALSE(load.Ok);
  EXPECT_FALSE(load.Error.isEmpty());
  // A folder stands where the file should go (root may write anywhere else).
  const ScriptFileResult save = SaveScriptFile(dir.path(), QStringLiteral("x"));
  EXPECT_FALSE(save.Ok);
  EXPECT_FALSE(save.Error.isEmpty());
  EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

}  // namespace
}  // namespace orbisk
