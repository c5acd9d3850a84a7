/*
 * Finds a help page file for an outside browser: the installed copy when present, otherwise the
 * resource copy written to the cache folder.
 */
#include "app/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orbisk {

namespace {

const char* const PageName = "orbisk-help.html";

QString WriteBuiltInPage() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  const QString path = QDir(folder).filePath(QString::fromLatin1(PageName));
  QFile::remove(path);  // the built-in page of this version replaces an older one
  if (!QFile::copy(QStringLiteral(":/orbisk/help/") + QString::fromLatin1(PageName), path)) {
    return {};
  }
  // The owner keeps read and write rights, so the next run can remove this copy and write it
  // again.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return path;
}

}  // namespace

QString HelpPagePath() {
  const QString installed = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../share/doc/orbisk/") +
                                          QString::fromLatin1(PageName));
  // The canonical path resolves the "../", so the URL names the file itself.
  if (QFileInfo::exists(installed)) return QFileInfo(installed).canonicalFilePath();
  return WriteBuiltInPage();
}

}  // namespace orbisk
