/*
 * Checks the file writers: a second write replaces the first byte for byte, while a writer
 * callback that gives up part way leaves the earlier contents and passes its reason out as the
 * error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/SafeFile.h"

namespace orbisk {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  // "(unreadable)" matches no expected contents, so a failed open fails the comparison instead of
  // passing as empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(SafeFile, BytesAreWrittenAsTheyAreAndReplaceAnOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  QString error;
  ASSERT_TRUE(WriteBytesSafely(path, "old", error));
  // The explicit length of 10 keeps the NUL and the bytes after it.
  const std::string_view bytes("line\r\n\0\xff\r\n", 10);
  ASSERT_TRUE(WriteBytesSafely(path, bytes, error)) << error.toStdString();
  EXPECT_EQ(Contents(path), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

TEST(SafeFile, AWriteGivenUpPartWayLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  QString error;
  ASSERT_TRUE(WriteBytesSafely(path, "old", error));
  // The callback writes part of the new contents and then reports failure with its own reason.
  const bool written = WriteFileSafely(
      path,
      [](QIODevice& device, QString& why) {
        device.write("half of the new");
        why = QStringLiteral("stopped");
        return false;
      },
      error);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "stopped");
  EXPECT_EQ(Contents(path), "old");
  // A path into a directory that does not exist must fail with a message.
  EXPECT_FALSE(WriteBytesSafely(dir.filePath("missing/a.txt"), "x", error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orbisk
