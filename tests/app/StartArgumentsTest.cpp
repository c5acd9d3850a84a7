/*
 * Tests ParseStartArguments, which turns the program's start arguments into a StartArguments
 * value: a NoSplash flag, at most one File, an optional Demo name and an Error text for misuse.
 */
#include "app/StartArguments.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

TEST(StartArguments, NoSplashAnywhereInsideAnArgumentInSmallLettersOnly) {
  struct Case {
    QStringList Arguments;
    bool NoSplash;
    QString File;
  };
  // Any argument containing "/nosplash" in small letters sets NoSplash and is not taken as the
  // file, whatever its position or the text around it. "/NOSPLASH" is an ordinary file name.
  const Case cases[] = {
      {{}, false, {}},
      {{QStringLiteral("/nosplash")}, true, {}},
      {{QStringLiteral("x/nosplashy"), QStringLiteral("a.txt")}, true, QStringLiteral("a.txt")},
      {{QStringLiteral("/NOSPLASH")}, false, QStringLiteral("/NOSPLASH")},
      {{QStringLiteral("a.txt"), QStringLiteral("-/nosplash")}, true, QStringLiteral("a.txt")},
  };
  for (const Case& c : cases) {
    const StartArguments start = ParseStartArguments(c.Arguments);
    EXPECT_EQ(start.NoSplash, c.NoSplash) << c.Arguments.join(' ').toStdString();
    EXPECT_EQ(start.File, c.File) << c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(start.Error.isEmpty());
  }
}

TEST(StartArguments, DemoByNameAndUsageErrors) {
  EXPECT_EQ(ParseStartArguments({QStringLiteral("--demo"), QStringLiteral("radar")}).Demo,
            QStringLiteral("radar"));
  // A --demo without a name is a usage error, and so is a second file argument.
  EXPECT_FALSE(ParseStartArguments({QStringLiteral("--demo")}).Error.isEmpty());
  EXPECT_FALSE(ParseStartArguments({QStringLiteral("a"), QStringLiteral("b")}).Error.isEmpty());
}

}  // namespace
}  // namespace orbisk
