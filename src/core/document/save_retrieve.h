// The File menu's save and retrieve commands: a file dialog, then the arching file writer or
// reader.
#pragma once

#include <optional>
#include <string>

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "ports/dialogs.h"

namespace quorvel {

// The dialog both commands show, with the proposed name in home's arching-files folder.
FileDialogRequest saveRequest(const ArchingDocument& doc, const std::string& home);
FileDialogRequest retrieveRequest(const ArchingDocument& doc, const std::string& home);

// Saves under the chosen name; the title becomes that name less its last four characters.
// A text the file cannot store is refused with its message before anything is written. Cancel,
// a name of fewer than four characters and a failed write end it silently (the writer leaves
// any old file whole); the title changes only after a successful write. The path written, or
// nothing.
std::optional<std::string> saveDesign(ArchingDocument& doc, Dialogs& dialogs,
                                      const std::string& home);

// Drops the measured arches and the remembered measured file: they belong to another plate.
void forgetMeasuredArches(ArchingDocument& doc);

// What a retrieve did: the chosen path (empty after Cancel or a failure of the dialog) and what
// its read reported.
struct RetrieveOutcome {
    std::string path;
    ReadReport report;
};

// Reads the chosen file and shows what the read reports; the measured arches of the old
// design are forgotten first.
RetrieveOutcome retrieveDesign(ArchingDocument& doc, Dialogs& dialogs, const std::string& home);

// The same read of a file already named (a recent file), without the dialog.
ReadReport retrieveFile(ArchingDocument& doc, Dialogs& dialogs, const std::string& path);

}  // namespace quorvel
