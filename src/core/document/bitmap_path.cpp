// The folder and the name of the bitmap export's answer.
#include "document/bitmap_path.h"

namespace quorvel {

namespace {

// The folder before the name, less trailing separators; a bare root or drive keeps its separator.
std::string folderPart(std::string_view answer, std::size_t lastSeparator, Platform platform) {
    std::size_t end = lastSeparator;
    while (end > 0 && isPathSeparator(answer[end - 1], platform)) {
        --end;
    }
    std::string folder(answer.substr(0, end));
    const bool drive = platform == Platform::Windows && folder.size() == 2 && folder[1] == ':';
    if (folder.empty() || drive) {
        folder.push_back(answer[lastSeparator]);
    }
    return folder;
}

}  // namespace

BitmapTarget splitBitmapPath(const std::string& answer, Platform platform) {
    BitmapTarget target;
    const std::size_t last = lastSeparator(answer, platform);
    if (last == std::string::npos) {
        target.problem = BitmapPathProblem::NoFolder;
        return target;
    }
    target.folder = folderPart(answer, last, platform);
    target.fileName = answer.substr(last + 1);
    if (!isValidFileName(target.fileName, platform)) {
        target.problem = BitmapPathProblem::InvalidName;
    }
    return target;
}

}  // namespace quorvel
