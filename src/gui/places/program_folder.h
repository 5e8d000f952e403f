// The folder the program keeps its settings, arching files and help texts in.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The chosen folder as an absolute path, made when missing: --home, QUORVEL_HOME, the
// executable's folder when it is a writable portable install, else the per-user data folder.
QString resolveProgramFolder(const QString& homeOption);
// The same folder, absolute, without making it: for commands that only read its settings.
QString findProgramFolder(const QString& homeOption);

// Folders searched for the help texts and the shipped settings file: the program folder first,
// then where the program was installed.
QStringList dataSearchFolders(const QString& programFolder);

// A program folder without a settings file gets the one shipped with the program (the sample
// design), so a first start opens on a design instead of a "not found" message. Never replaces
// an existing file; a copy that fails leaves the start-up's own message to tell.
void seedSettingsFile(const QString& programFolder, const QStringList& dataFolders);

}  // namespace quorvel
