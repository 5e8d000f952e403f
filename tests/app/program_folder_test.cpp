// The program folder's precedence and the help files' search order.
#include "app/program_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/gui_test_support.h"

namespace quorvel {
namespace {

// Each row drops the strongest source left in the row before, so the next one must win: all three
// give the option, the last two the variable, and the executable's folder alone gives itself.
TEST(ProgramFolderChoice, OptionThenVariableThenWritableExecutableFolder) {
    test::ensureApplication();
    QTemporaryDir option, variable, executable;
    const QString o = option.path(), v = variable.path(), e = executable.path();
    struct Case {
        ProgramFolderSources sources;
        QString expected;
    };
    const Case cases[] = {
        {{o, v, e}, o},
        {{{}, v, e}, v},
        {{{}, {}, e}, e},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveProgramFolder(c.sources), QDir::cleanPath(c.expected));
    }
}

TEST(ProgramFolderChoice, MissingFolderIsCreatedAndNoWritableExecutableFallsBackToUserData) {
    test::ensureApplication();
    QTemporaryDir root;
    // Neither "new" nor "home" exists yet, so the parent has to be created as well.
    const QString named = root.filePath(QStringLiteral("new/home"));
    EXPECT_EQ(resolveProgramFolder({named, {}, {}}), named);
    EXPECT_TRUE(QDir(named).exists());

    // User data is pointed into the scratch folder, so the fallback folder is created there and
    // not among the real user's files.
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    // The executable's folder given here does not exist, so it cannot be chosen as a writable one.
    const QString fallback = resolveProgramFolder({{}, {}, root.filePath("missing")});
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(fallback.startsWith(root.filePath(QStringLiteral("data"))))
        << fallback.toStdString();
    EXPECT_TRUE(QDir(fallback).exists());
}

TEST(ProgramFolderChoice, HelpIsSearchedInTheProgramFolderFirst) {
    test::ensureApplication();
    const QStringList folders = helpSearchFolders(QStringLiteral("/some/home"));
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders[0], "/some/home");
    EXPECT_EQ(folders[1], QStringLiteral(QUORVEL_DATA_DIR));
    EXPECT_EQ(folders.back(), QStringLiteral(QUORVEL_SOURCE_RESOURCES));
    EXPECT_TRUE(folders.contains(QCoreApplication::applicationDirPath()));
    // With the program folder equal to the application's own folder, two entries of the search
    // list coincide, and the folder must still be listed once.
    EXPECT_EQ(helpSearchFolders(QCoreApplication::applicationDirPath())
                  .count(QCoreApplication::applicationDirPath()),
              1);
}

}  // namespace
}  // namespace quorvel
