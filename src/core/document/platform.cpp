// The platform differences: separators, names, the program folder and the shipped data.
#include "document/platform.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvel {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Device names Windows reserves, with or without an extension.
bool isReservedWindowsName(std::string_view name) {
    static constexpr std::array<std::string_view, 22> kReserved = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
    };
    // The cut is at the first dot, not the last, so "con.tar.gz" is tested as "CON" and refused,
    // while "console.txt" is tested as "CONSOLE" and passes. Without a dot, find gives npos and
    // substr keeps the whole name.
    const std::string stem = upper(name.substr(0, name.find('.')));
    return std::find(kReserved.begin(), kReserved.end(), stem) != kReserved.end();
}

std::string_view withoutTrailingSeparators(std::string_view path, Platform platform) {
    // The last remaining character is never removed, so the root "/" survives while "/usr/bin//"
    // becomes "/usr/bin".
    while (path.size() > 1 && isPathSeparator(path.back(), platform)) {
        path.remove_suffix(1);
    }
    return path;
}

}  // namespace

// Fixed when the program is built; macOS and Linux both count as Posix.
Platform nativePlatform() noexcept {
#ifdef _WIN32
    return Platform::Windows;
#else
    return Platform::Posix;
#endif
}

std::string_view systemName() noexcept {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(__linux__)
    return "Linux";
#else
    return {};
#endif
}

char preferredSeparator(Platform platform) noexcept {
    return platform == Platform::Windows ? '\\' : '/';
}

bool isPathSeparator(char c, Platform platform) noexcept {
    return c == '/' || (platform == Platform::Windows && c == '\\');
}

std::size_t lastSeparator(std::string_view path, Platform platform) noexcept {
    // The index runs one ahead of the character it tests, so the unsigned counter can stop at 0
    // and a separator at position 0 is still found.
    for (std::size_t i = path.size(); i > 0; --i) {
        if (isPathSeparator(path[i - 1], platform)) {
            return i - 1;
        }
    }
    return std::string_view::npos;
}

std::string joinPath(std::string_view folder, std::string_view name, Platform platform) {
    std::string path(folder);
    // An empty folder also gets a separator, so joining "" and "share" gives "/share".
    // proposedBitmapPath and installedDataFolder rely on this for paths directly under the root.
    if (path.empty() || !isPathSeparator(path.back(), platform)) {
        path.push_back(preferredSeparator(platform));
    }
    return path.append(name);
}

bool isValidFileName(std::string_view name, Platform platform) {
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos) {
        return false;
    }
    if (platform == Platform::Posix) {
        return true;
    }
    // Without the unsigned cast, the bytes of non-ASCII UTF-8 letters would be negative where char
    // is signed, and would count as control characters.
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    });
    // Calling back() needs a name that is not empty, which the first test has made sure of.
    return !badCharacter && name.back() != ' ' && name.back() != '.' &&
           !isReservedWindowsName(name);
}

std::string proposedBitmapPath(const std::string& title, Platform platform,
                               const std::string& homeFolder) {
    if (platform == Platform::Windows) {
        return "C:\\QuorvelBitmaps\\" + title + ".bmp";
    }
    const std::string_view home = withoutTrailingSeparators(homeFolder, platform);
    // The root home is passed as an empty folder because joinPath then adds the single slash: "/"
    // gives "/QuorvelBitmaps", and "/home/user/" gives "/home/user/QuorvelBitmaps".
    return joinPath(home == "/" ? std::string_view() : home, "QuorvelBitmaps", platform) + "/" +
           title + ".bmp";
}

std::vector<FileFilter> archingFileFilters(Platform platform) {
    FileFilter allFiles = platform == Platform::Windows ? FileFilter{"All Files (*.*)", "*.*"}
                                                        : FileFilter{"All Files (*)", "*"};
    return {
        std::move(allFiles), {"Arching files(*.arh)", "*.arh"}, {"Batch Files (*.bat)", "*.bat"}};
}

std::string chooseProgramFolder(const ProgramFolderFacts& facts, Platform platform) {
    // A folder named by the option or the variable is returned as it stands; whether it can be
    // written is asked only of the executable's folder below.
    if (!facts.homeOption.empty()) {
        return facts.homeOption;
    }
    if (!facts.homeVariable.empty()) {
        return facts.homeVariable;
    }
    const bool portable = platform == Platform::Windows || !facts.installedTree;
    if (!facts.executableFolder.empty() && facts.executableFolderWritable && portable) {
        return facts.executableFolder;
    }
    return facts.userDataFolder;
}

std::string installedDataFolder(std::string_view executableFolder, Platform platform) {
    if (platform == Platform::Windows) {
        return std::string(executableFolder);
    }
    // Trailing separators go first, or the cut in "/opt/app/bin/" would fall after "bin" instead
    // of before it. The prefix is then "/opt/app"; for "/bin" it is empty and the result is
    // "/share/quorvel"; a bare "bin" has no separator and takes "." as its prefix.
    const std::string_view bin = withoutTrailingSeparators(executableFolder, platform);
    const std::size_t cut = lastSeparator(bin, platform);
    const std::string_view prefix = cut == std::string_view::npos ? "." : bin.substr(0, cut);
    return joinPath(joinPath(prefix, "share", platform), "quorvel", platform);
}

std::vector<std::string> dataSearchFolders(const std::string& programFolder,
                                           const std::string& executableFolder,
                                           const std::string& configuredDataFolder,
                                           Platform platform) {
    std::vector<std::string> folders;
    for (const std::string& folder :
         {programFolder, installedDataFolder(executableFolder, platform), executableFolder,
          configuredDataFolder}) {
        // The first occurrence keeps its place, so an earlier folder's precedence is not lost to a
        // later repeat. On Windows the installed data folder equals the executable's folder, and
        // the second is dropped here. Folders are compared as text, so "/opt/app" and "/opt/app/"
        // would both stay.
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

}  // namespace quorvel
