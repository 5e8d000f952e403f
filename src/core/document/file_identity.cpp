// File identity by the file system's own record (device and file number), not by the spelling.
#include "document/file_identity.h"

#include <filesystem>

#include "document/file_path.h"

namespace quorvel {

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(pathFromUtf8(a), pathFromUtf8(b), ec);
    return !ec && same;
}

}  // namespace quorvel
