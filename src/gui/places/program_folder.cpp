// Gathers the facts the program folder depends on; the rules themselves are the platform's.
#include "places/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "document/platform.h"
#include "document/program_files.h"

namespace quorvel {

namespace {

// Gathers the option, the environment variable and the folders Qt knows, hands them as UTF-8 to
// the platform's rules and turns the answer into clean Qt paths. Finding the folder only computes
// a path; resolving finds it first and then creates it if missing. Seeding works on folders
// already chosen and copies a settings file only where none exists.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// A relative folder is taken from the current directory, and "." and ".." parts are removed, so
// "/a/../b" becomes "/b".
QString madeAbsolute(const std::string& folder) {
    const QDir dir(QString::fromStdString(folder));
    // A missing folder named on purpose is created rather than refused, so the first Exit can
    // write its files there.
    if (!dir.exists()) {
        QDir().mkpath(dir.absolutePath());
    }
    return QDir::cleanPath(dir.absolutePath());
}

// Empty text, a missing path or a plain file gives false.
bool writableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

QString configuredDataFolder() {
#ifdef QUORVEL_DATA_DIR
    return QStringLiteral(QUORVEL_DATA_DIR);
#else
    return {};
#endif
}

}  // namespace

QString findProgramFolder(const QString& homeOption) {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    // This is where an install would keep its data relative to the executable; whether that folder
    // exists is what marks an installed tree below.
    const QString shipped =
        QString::fromStdString(installedDataFolder(utf8(executableFolder), nativePlatform()));
    ProgramFolderFacts facts;
    facts.homeOption = utf8(homeOption);
    facts.homeVariable = utf8(qEnvironmentVariable("QUORVEL_HOME"));
    facts.executableFolder = utf8(executableFolder);
    facts.executableFolderWritable = writableFolder(executableFolder);
    facts.installedTree = QFileInfo(shipped).isDir();
    facts.userDataFolder = utf8(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return QDir::cleanPath(
        QDir(QString::fromStdString(chooseProgramFolder(facts, nativePlatform()))).absolutePath());
}

QString resolveProgramFolder(const QString& homeOption) {
    return madeAbsolute(findProgramFolder(homeOption).toStdString());
}

QStringList dataSearchFolders(const QString& programFolder) {
    QStringList folders;
    for (const std::string& folder :
         dataSearchFolders(utf8(programFolder), utf8(QCoreApplication::applicationDirPath()),
                           utf8(configuredDataFolder()), nativePlatform())) {
        // Paths are cleaned before duplicates are removed, so "/a/b/" and "/a/b" count as one. The
        // first occurrence stays, which keeps the search order.
        folders << QDir::cleanPath(QString::fromStdString(folder));
    }
    folders.removeDuplicates();
    return folders;
}

void seedSettingsFile(const QString& programFolder, const QStringList& dataFolders) {
    const QString target = QString::fromStdString(settingsPath(utf8(programFolder)));
    if (QFileInfo::exists(target)) {
        return;
    }
    for (const QString& folder : dataFolders) {
        const QString shipped = QString::fromStdString(settingsPath(utf8(folder)));
        // The program folder may be in the list too and is passed over as a source, since its own
        // file is the one missing. The first other folder holding a settings file ends the search,
        // even when the copy fails.
        if (QDir::cleanPath(folder) != QDir::cleanPath(programFolder) &&
            QFileInfo(shipped).isFile()) {
            if (QFile::copy(shipped, target)) {
                // A file copied from a read-only install is read-only too; Exit must replace it.
                QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
            }
            return;
        }
    }
}

}  // namespace quorvel
