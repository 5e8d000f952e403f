// Start-up and Exit file handling in the program folder.
#include "document/program_files.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "document/arching_file.h"
#include "document/atomic_file.h"
#include "document/file_error.h"
#include "document/file_path.h"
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

// Dirfile.ini's first item; nothing when the file cannot be read or holds no item. Something
// other than a file in its place is named in a message; a missing file is a first start.
std::optional<std::string> firstItemOf(const std::string& path, Dialogs& dialogs) {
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
    ItemReader reader(buffer, size);
    std::optional<std::string> item = reader.next();
    if (reader.overlong()) {
        return std::nullopt;  // no folder path is that long: read as a damaged file
    }
    return item;
}

void readDirFile(ArchingDocument& doc, const std::string& home, Dialogs& dialogs) {
    const std::optional<std::string> item = firstItemOf(dirFilePath(home), dialogs);
    doc.setText(Field::ArchingFilesDir, item && !item->empty() ? windows1252ToUtf8(*item) : home);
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
        writeFileAtomically(dirFilePath(home),
                            utf8ToWindows1252(doc.text(Field::ArchingFilesDir)) + "\r\n");
        writeMachineSettings(machineSettingsPath(home), doc.machineSettings());
    } catch (const FileError& error) {
        dialogs.message(errorMessage(error));
        return false;
    }
    return true;
}

}  // namespace quorvel
