// The window's way of reading an arching file: the reader's report shown in message boxes.
#pragma once

#include <string>

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "ports/dialogs.h"

namespace quorvel {

// Reads the file and shows what happened, in this order: the failure's message (none for a
// file that cannot be accessed), after which an incompatible file clears the document; or,
// after a filled read, the station check.
ReadReport openArchingFile(ArchingDocument& doc, const std::string& path, Dialogs& dialogs);

// Unless the stations rise: shows the main window (start-up may not have shown it yet), then
// the out-of-order message. Nothing is corrected.
void checkStations(const ArchingDocument& doc, Dialogs& dialogs);

}  // namespace quorvel
