// Everything that differs between Windows and the other desktops, in one place and without any
// toolkit: path separators, file names, the program folder, the bitmap folder and the file
// dialog's patterns. The rest of the program asks here instead of testing the platform itself,
// and tests ask for either platform's spellings on any machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/dialogs.h"

namespace quorvel {

// Windows reads both "\" and "/" as separators and has drive roots; elsewhere only "/" counts.
enum class Platform { Windows, Posix };

Platform nativePlatform() noexcept;

// The name of the system the program was built for, as a maker knows it ("Linux", "Windows",
// "macOS"); empty for any other.
std::string_view systemName() noexcept;

char preferredSeparator(Platform platform) noexcept;
bool isPathSeparator(char c, Platform platform) noexcept;

// The position of the last separator in path, or npos.
std::size_t lastSeparator(std::string_view path, Platform platform) noexcept;

// folder and name joined by one preferred separator, as text: a name never replaces the folder.
std::string joinPath(std::string_view folder, std::string_view name, Platform platform);

// Whether name can be the last part of a path: not empty, "." or "..", and on Windows free of
// <>:"|?*, control characters, a trailing blank or dot and the reserved device names.
bool isValidFileName(std::string_view name, Platform platform);

// "C:\QuorvelBitmaps\<title>.bmp" on Windows, "<home>/QuorvelBitmaps/<title>.bmp" elsewhere.
std::string proposedBitmapPath(const std::string& title, Platform platform,
                               const std::string& homeFolder);

// The arching-file dialogs' filters, the second one (the arching files) meant to be selected.
// Elsewhere than on Windows "*.*" would hide every name without a dot, so "All Files" is "*".
std::vector<FileFilter> archingFileFilters(Platform platform);

// What decides the program folder, gathered by the caller; empty texts are absent.
struct ProgramFolderFacts {
    std::string homeOption;    // --home DIR
    std::string homeVariable;  // QUORVEL_HOME
    std::string executableFolder;
    bool executableFolderWritable = false;
    // The executable sits in an installed tree (bin/ beside share/quorvel/), not a portable one.
    bool installedTree = false;
    std::string userDataFolder;  // the per-user data folder
};

// --home, then QUORVEL_HOME, then the executable's own folder when it is a writable portable
// install, else the per-user data folder. Windows always treats its own folder as portable;
// elsewhere an installed tree never keeps user data beside the program, even when writable.
std::string chooseProgramFolder(const ProgramFolderFacts& facts, Platform platform);

// Where an install keeps the help texts and the sample settings file: the executable's own
// folder on Windows, "<prefix>/share/quorvel" beside "<prefix>/bin" elsewhere.
std::string installedDataFolder(std::string_view executableFolder, Platform platform);

// Folders searched for a help text or the shipped settings file, in order and without repeats:
// the program folder, the installed data folder, the executable's own folder (a build tree or a
// portable copy) and last the data folder the build was configured for (may be empty).
std::vector<std::string> dataSearchFolders(const std::string& programFolder,
                                           const std::string& executableFolder,
                                           const std::string& configuredDataFolder,
                                           Platform platform);

}  // namespace quorvel
