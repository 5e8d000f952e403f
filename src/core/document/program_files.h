// The program folder's files: the settings file, Dirfile.ini and the arching-files folder,
// read at start-up and written by the Exit command.
#pragma once

#include <string>

#include "document/arching_document.h"
#include "ports/dialogs.h"

namespace quorvel {

// Paths in the program folder `home` (UTF-8, the platform's separator).
std::string settingsPath(const std::string& home);
std::string dirFilePath(const std::string& home);
std::string archingFilesFolder(const std::string& home);

// Start-up's file steps in order: make sure arching-files exists (a failure is shown and
// start-up goes on), read quorvel.par, take archingFilesDir from Dirfile.ini (the program
// folder when the file is missing or its first item empty), take the machine settings from
// quorvel.ini, then check the stations.
void loadProgramFolder(ArchingDocument& doc, const std::string& home, Dialogs& dialogs);

// The Exit command's writes: quorvel.par with the current title, Dirfile.ini, quorvel.ini. On a
// failure shows "error is ..." and returns false, so the program does not end and the design is
// kept.
bool writeExitFiles(const ArchingDocument& doc, const std::string& home, Dialogs& dialogs);

}  // namespace quorvel
