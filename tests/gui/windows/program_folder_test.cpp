// The program folder as the running program finds it, and the first start's settings file.
#include "places/program_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gui/windows/gui_test_support.h"

namespace quorvel {
namespace {

TEST(ProgramFolderChoice, NamedFolderWinsAndIsMadeWhenMissing) {
    test::guiApp();
    QTemporaryDir root;
    // Neither "new" nor "home" exists in the fresh temporary folder, so the parent has to be made
    // too.
    const QString named = root.filePath(QStringLiteral("new/home"));
    // The variable is set while the named folder is resolved, which proves the order: a given name
    // wins, and the variable counts only when the name is empty.
    qputenv("QUORVEL_HOME", root.filePath(QStringLiteral("variable")).toLocal8Bit());
    EXPECT_EQ(resolveProgramFolder(named), named);
    EXPECT_TRUE(QDir(named).exists());
    EXPECT_EQ(resolveProgramFolder({}), root.filePath(QStringLiteral("variable")));
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    qunsetenv("QUORVEL_HOME");
}

TEST(ProgramFolderChoice, HelpAndSampleAreSearchedInTheProgramFolderFirst) {
    test::guiApp();
    const QStringList folders = dataSearchFolders(QStringLiteral("/some/home"));
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], "/some/home");
    EXPECT_TRUE(folders.contains(QCoreApplication::applicationDirPath()));
    // When the program folder is also the application's folder, the path must be listed once, not
    // twice.
    EXPECT_EQ(dataSearchFolders(QCoreApplication::applicationDirPath())
                  .count(QCoreApplication::applicationDirPath()),
              1);
}

TEST(ProgramFolderChoice, FirstStartGetsTheShippedSettingsFileOnceAndWritable) {
    test::guiApp();
    QTemporaryDir home, shipped;
    const QString sample = shipped.filePath(QStringLiteral("quorvel.par"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_FIXTURES "/worked_example.arh"), sample));
    // An installed copy is read-only to its users.
    ASSERT_TRUE(QFile::setPermissions(sample, QFile::ReadOwner | QFile::ReadOther));

    const QString settings = QDir(home.path()).filePath(QStringLiteral("quorvel.par"));
    // The home folder is searched first but holds no settings file yet, so the search goes on to
    // the shipped folder.
    seedSettingsFile(home.path(), {home.path(), shipped.path()});
    QFile copied(settings);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    QFile original(sample);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), original.readAll());
    // QFile::copy() carries the permissions over, so a plain copy of the read-only sample could
    // not be written to; the owner's write permission has to be added.
    EXPECT_TRUE(QFile::permissions(settings) & QFileDevice::WriteOwner);
    copied.close();

    // The design of the last Exit is never replaced by the sample.
    QFile last(settings);
    ASSERT_TRUE(last.open(QIODevice::WriteOnly | QIODevice::Truncate));
    last.write("last design");
    // Closing flushes the text to disk, so the second seeding meets a complete file.
    last.close();
    // The sample can be found here, so only the settings file already in place keeps it from being
    // copied.
    seedSettingsFile(home.path(), {shipped.path()});
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), "last design");
}

TEST(ProgramFolderChoice, NoShippedFileLeavesTheFolderAsItWas) {
    test::guiApp();
    QTemporaryDir home, empty;
    // Neither folder holds a sample, and no empty settings file may be left behind in its stead.
    seedSettingsFile(home.path(), {home.path(), empty.path()});
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

}  // namespace
}  // namespace quorvel
