// The folder the program keeps its settings, arching files and help texts in.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// Where the folder may come from, in order of precedence; empty texts are absent.
struct ProgramFolderSources {
    QString homeOption;     // --home DIR
    QString homeVariable;   // QUORVEL_HOME
    QString executableDir;  // used when writable (a portable install)
};

// The chosen folder as an absolute path; it is created when missing. Falls back to the per-user
// data folder when the executable's folder is not writable.
QString resolveProgramFolder(const ProgramFolderSources& sources);

// The sources of this run: the option given, the environment and the running executable.
ProgramFolderSources currentProgramFolderSources(const QString& homeOption);

// Folders searched for the help files: the program folder, the installed data folder, the
// executable's folder and the source tree's resources, without repeats.
QStringList helpSearchFolders(const QString& programFolder);

}  // namespace quorvel
