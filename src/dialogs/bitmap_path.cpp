// Path rules of the bitmap export: where the file is proposed, its folder, a usable name.
#include "dialogs/bitmap_path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace quorvel {

namespace {

// In the Posix style a backslash is an ordinary character of a name.
bool isSeparator(char c, PathStyle style) noexcept {
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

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
    // Only the text before the first dot counts, so "con.tar.gz" is reserved as CON. Without a
    // dot, find returns npos and substr takes the whole name.
    const std::string stem = upper(name.substr(0, name.find('.')));
    return std::find(kReserved.begin(), kReserved.end(), stem) != kReserved.end();
}

bool isValidFileName(std::string_view name, PathStyle style) {
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos) {
        return false;
    }
    if (style == PathStyle::Posix) {
        return true;
    }
    // Separators are not in the list because splitBitmapPath cuts the name after the last one.
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    });
    // back() needs a name that is not empty, which the first test has made sure of.
    return !badCharacter && name.back() != ' ' && name.back() != '.' &&
           !isReservedWindowsName(name);
}

// The folder before the name, less trailing separators; a bare root or drive keeps its separator.
std::string folderPart(std::string_view answer, std::size_t lastSeparator, PathStyle style) {
    std::size_t end = lastSeparator;
    while (end > 0 && isSeparator(answer[end - 1], style)) {
        --end;
    }
    std::string folder(answer.substr(0, end));
    const bool drive = style == PathStyle::Windows && folder.size() == 2 && folder[1] == ':';
    // "/a.bmp" leaves an empty folder and "C:\a.bmp" leaves "C:", which on Windows means the
    // drive's current folder and not its root. Both get back the separator the user typed, giving
    // "/" and "C:\".
    if (folder.empty() || drive) {
        folder.push_back(answer[lastSeparator]);
    }
    return folder;
}

}  // namespace

PathStyle nativePathStyle() noexcept {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

std::string proposedBitmapPath(const std::string& title, PathStyle style,
                               const std::string& homeFolder) {
    if (style == PathStyle::Windows) {
        return "C:\\QuorvelBitmaps\\" + title + ".bmp";
    }
    std::string home = homeFolder;
    // Stops at one character, so a home of "/" stays as it is and is turned into an empty prefix
    // below; otherwise the path would begin with two slashes.
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    return (home == "/" ? std::string() : home) + "/QuorvelBitmaps/" + title + ".bmp";
}

BitmapTarget splitBitmapPath(const std::string& answer, PathStyle style) {
    BitmapTarget target;
    std::size_t last = std::string::npos;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (isSeparator(answer[i], style)) {
            last = i;
        }
    }
    if (last == std::string::npos) {
        // Without a separator both folder and fileName stay empty, even though the answer may hold
        // a name.
        target.problem = BitmapPathProblem::NoFolder;
        return target;
    }
    target.folder = folderPart(answer, last, style);
    target.fileName = answer.substr(last + 1);
    // An answer ending in a separator has an empty name and is refused here. The folder and name
    // are filled in even when the problem is InvalidName.
    if (!isValidFileName(target.fileName, style)) {
        target.problem = BitmapPathProblem::InvalidName;
    }
    return target;
}

}  // namespace quorvel
