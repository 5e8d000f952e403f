// Start-up and Exit file handling in the program folder.
#include "document/program_files.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "document/arching_file.h"
#include "document/atomic_file.h"
#include "document/file_error.h"
#include "document/file_path.h"
#include "document/graduation_file.h"
#include "document/item_reader.h"
#include "document/machine_settings.h"
#include "document/open_arching_file.h"
#include "document/regular_file.h"
#include "text/windows1252.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

std::string inHome(const std::string& home, const char* name) {
    return pathToUtf8(pathFromUtf8(home) / name);
}

void ensureArchingFilesFolder(const std::string& home, Dialogs& dialogs) {
    const fs::path folder = pathFromUtf8(archingFilesFolder(home));
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return;
    }
    // One level only: the program folder itself is there.
    if (!fs::create_directory(folder, ec) && ec) {
        dialogs.message(errorMessage(fileErrorFromCode(ec, FileAccess::Write)));
    } else if (!fs::is_directory(folder, ec)) {
        // Something else of that name (a file) stands in the way.
        dialogs.message(errorMessage(FileError(ErrorNumber::PathFileAccessError)));
    }
}

// Dirfile.ini as this program writes it: a UTF-8 byte-order mark, then the folder as the whole
// first line, so any path reads back as it was, commas and blanks included.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The marked file's first line; nothing when it is longer than any folder path.
std::optional<std::string> markedLine(std::filebuf& buffer, std::uintmax_t size) {
    std::string line;
    for (std::uintmax_t i = kUtf8Mark.size(); i < size; ++i) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof() || c == '\r' || c == '\n') {
            break;
        }
        if (line.size() == ItemReader::kMaxItemBytes) {
            return std::nullopt;
        }
        line.push_back(static_cast<char>(c));
    }
    return line;
}

// An unmarked file (an older program's): its first item, in Windows-1252.
std::optional<std::string> firstItem(std::streambuf& buffer, std::uintmax_t size) {
    ItemReader reader(buffer, size);
    std::optional<std::string> item = reader.next();
    if (reader.overlong()) {
        return std::nullopt;  // no folder path is that long: read as a damaged file
    }
    if (!item) {
        return std::nullopt;
    }
    // A quote left open runs the item past its line: no folder path holds a line break.
    item->erase(std::min(item->find_first_of("\r\n"), item->size()));
    return windows1252ToUtf8(*item);
}

// The folder Dirfile.ini names; nothing when the file cannot be read or names none. Something
// other than a file in its place is named in a message; a missing file is a first start.
std::optional<std::string> dirFileFolder(const std::string& path, Dialogs& dialogs) {
    std::filebuf buffer;
    std::uintmax_t size = 0;
    try {
        size = openRegularFile(buffer, pathFromUtf8(path));
    } catch (const FileError& error) {
        if (error.number() == ErrorNumber::BadFileName) {
            dialogs.message(errorMessage(error));
        }
        return std::nullopt;
    }
    char mark[3] = {};
    if (buffer.sgetn(mark, 3) == 3 && std::string_view(mark, 3) == kUtf8Mark) {
        return markedLine(buffer, size);
    }
    buffer.pubseekpos(0, std::ios::in);
    return firstItem(buffer, size);
}

// Dirfile.ini's bytes for a folder: the plain line older programs write and read, unless that
// would not read back as the same folder (a comma, leading blanks, a quote, a character outside
// Windows-1252); then the marked line.
std::string dirFileContent(const std::string& folder) {
    if (!firstCharacterOutsideWindows1252(folder)) {
        const std::string plain = utf8ToWindows1252(folder) + "\r\n";
        std::istringstream in(plain);
        // Plain bytes that begin as the mark does ("ï»¿" in Windows-1252) would read as marked.
        if (!plain.starts_with(kUtf8Mark) &&
            firstItem(*in.rdbuf(), plain.size()).value_or("") == folder) {
            return plain;
        }
    }
    return std::string(kUtf8Mark) + folder + "\r\n";
}

void readDirFile(ArchingDocument& doc, const std::string& home, Dialogs& dialogs) {
    const std::optional<std::string> folder = dirFileFolder(dirFilePath(home), dialogs);
    doc.setText(Field::ArchingFilesDir, folder && !folder->empty() ? *folder : home);
}

}  // namespace

std::string settingsPath(const std::string& home) {
    return inHome(home, "quorvel.par");
}

std::string dirFilePath(const std::string& home) {
    return inHome(home, "Dirfile.ini");
}

std::string archingFilesFolder(const std::string& home) {
    return inHome(home, "arching-files");
}

void loadProgramFolder(ArchingDocument& doc, const std::string& home, Dialogs& dialogs) {
    ensureArchingFilesFolder(home, dialogs);
    openArchingFile(doc, settingsPath(home), dialogs);
    readDirFile(doc, home, dialogs);
    doc.setMachineSettings(readMachineSettings(machineSettingsPath(home)));
    checkStations(doc, dialogs);
}

bool writeExitFiles(const ArchingDocument& doc, const std::string& home, Dialogs& dialogs) {
    try {
        writeArchingFile(doc, settingsPath(home), doc.text(Field::DesignTitle));
        writeGraduationBeside(settingsPath(home), doc.graduation());
        writeFileAtomically(dirFilePath(home), dirFileContent(doc.text(Field::ArchingFilesDir)));
        writeMachineSettings(machineSettingsPath(home), doc.machineSettings());
    } catch (const FileError& error) {
        dialogs.message(errorMessage(error));
        return false;
    }
    return true;
}

}  // namespace quorvel
