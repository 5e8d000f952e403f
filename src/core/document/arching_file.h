// The arching file format: the 54-line writer and the reader of the 54-, 49- and 42-item layouts.
#pragma once

#include <string>

#include "document/arching_document.h"
#include "ports/dialogs.h"

namespace quorvel {

// The current layout's item count; shorter files are extended on disk to it before reading.
inline constexpr int kArchingFileItems = 54;
// More items than a signed 16-bit count holds overflow the count.
inline constexpr int kMaxArchingFileItems = 32767;

inline constexpr const char* kIncompatibleFileMessage = "File is incompatible with program";
inline constexpr const char* kStationsOutOfOrderMessage =
    "Data contains errors, The file may not be compatible";

// Writes the design as 54 lines (CR LF, Windows-1252), `title` as line 37, replacing the file at
// `path` as a whole. Throws FileError; a text holding a double quote, which the format cannot
// store, is refused before anything is written.
void writeArchingFile(const ArchingDocument& doc, const std::string& path,
                      const std::string& title);

// Reads an arching file into the document, extending a short file on disk first, and reports
// every failure itself through `dialogs`.
void readArchingFile(ArchingDocument& doc, const std::string& path, Dialogs& dialogs);

// True when the parsed positions of slots 0 to 4 rise strictly.
bool stationsIncrease(const ArchingDocument& doc);

// Shows the main window and the out-of-order message unless the stations rise.
void checkStations(const ArchingDocument& doc, Dialogs& dialogs);

}  // namespace quorvel
