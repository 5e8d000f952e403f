// Chooses the program folder and the help files' search folders.
#include "app/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {

namespace {

QString madeAbsolute(const QString& folder) {
    QDir dir(folder);
    // A missing folder named on purpose is created rather than refused, so the first Exit can
    // write its files there.
    if (!dir.exists()) {
        QDir().mkpath(dir.absolutePath());
    }
    return QDir::cleanPath(dir.absolutePath());
}

bool writableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

}  // namespace

QString resolveProgramFolder(const ProgramFolderSources& sources) {
    if (!sources.homeOption.isEmpty()) {
        return madeAbsolute(sources.homeOption);
    }
    if (!sources.homeVariable.isEmpty()) {
        return madeAbsolute(sources.homeVariable);
    }
    if (writableFolder(sources.executableDir)) {
        return QDir::cleanPath(QDir(sources.executableDir).absolutePath());
    }
    return madeAbsolute(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

ProgramFolderSources currentProgramFolderSources(const QString& homeOption) {
    return {homeOption, qEnvironmentVariable("QUORVEL_HOME"),
            QCoreApplication::applicationDirPath()};
}

QStringList helpSearchFolders(const QString& programFolder) {
    QStringList folders{programFolder, QStringLiteral(QUORVEL_DATA_DIR),
                        QCoreApplication::applicationDirPath(),
                        QStringLiteral(QUORVEL_SOURCE_RESOURCES)};
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

}  // namespace quorvel
