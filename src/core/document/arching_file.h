// The arching file format: the 54-line writer and the reader of the 54-, 49- and 42-item layouts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/arching_document.h"

namespace quorvel {

// The current layout's item count; shorter files are read as if they held that many.
inline constexpr int kArchingFileItems = 54;
// More items than a signed 16-bit count holds overflow the count.
inline constexpr int kMaxArchingFileItems = 32767;

inline constexpr const char* kIncompatibleFileMessage = "File is incompatible with program";
inline constexpr const char* kStationsOutOfOrderMessage =
    "Data contains errors, The file may not be compatible";

// Why the design cannot be stored with `title` as line 37: the first text holding a double quote
// or a character Windows-1252 has no byte for, named by its field; nothing when all can be.
std::optional<std::string> unstorableText(const ArchingDocument& doc, const std::string& title);

// Writes the design as 54 lines (CR LF, Windows-1252), `title` as line 37, replacing the file at
// `path` as a whole. Throws FileError; a text unstorableText names is refused before anything is
// written.
void writeArchingFile(const ArchingDocument& doc, const std::string& path,
                      const std::string& title);
// The bytes writeArchingFile writes; throws FileError for a text unstorableText names.
std::string archingFileBytes(const ArchingDocument& doc, const std::string& title);

// How a read ended: the reader's four classes of failure, or a document filled from the file.
enum class ReadOutcome {
    Filled,        // every item of the file's layout is in its field
    NotFound,      // no such file: the document is unchanged
    Incompatible,  // the file holds no item: the caller clears the document after the message
    Inaccessible,  // the path or the file cannot be accessed: the window ends the read silently
    Failed,        // any other failure: the values read before it stay
};

struct ReadReport {
    ReadOutcome outcome = ReadOutcome::Filled;
    // The failure in the program's words: the path followed by " not found", "File is
    // incompatible with program" or "error is ..."; empty after a filled read. An inaccessible
    // file has its "error is ..." text too, for a caller that may not stay silent.
    std::string message;
    // After a filled read: whether the positions of the five stations rise.
    bool stationsRise = true;

    bool filled() const noexcept { return outcome == ReadOutcome::Filled; }
};

// What becomes of a file of an older, shorter layout: the window extends it on disk to the
// current count (with empty lines); the command line never changes its input. Either way it
// reads as if extended.
enum class ShortFile { ExtendOnDisk, LeaveAsIs };

// Reads an arching file into the document and returns what happened; it shows nothing itself.
// A short file is extended only once its first item has read as the flag.
ReadReport readArchingFile(ArchingDocument& doc, const std::string& path, ShortFile shortFile);
// Reads bytes as a file holding them reads (a short layout as if extended); a failure's message
// names no file.
ReadReport readArchingBytes(ArchingDocument& doc, std::string_view bytes);

// True when the parsed positions of slots 0 to 4 rise strictly.
bool stationsIncrease(const ArchingDocument& doc);

}  // namespace quorvel
