// The file type is checked before the open, which for a pipe would wait for a writer.
#include "document/regular_file.h"

#include <cerrno>
#include <fstream>

#include "document/file_error.h"
#include "document/file_path.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

// Nothing comes back for a regular file, but also for not_found and none, so an empty result does
// not prove that a file is there; openRegularFile tests those cases itself before it asks.
std::optional<std::string> kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::regular:
        case fs::file_type::not_found:
        case fs::file_type::none:
            return std::nullopt;
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "a special file";
    }
}

}  // namespace

// The error code is dropped: a status that fails with type none reads as nothing irregular.
std::optional<std::string> irregularFileKind(const fs::path& file) {
    std::error_code ec;
    return kindOf(fs::status(file, ec).type());
}

std::string notAFileDescription(const fs::path& file, const std::string& kind) {
    return pathToUtf8(file) + " is " + kind + ", not a file";
}

std::uintmax_t openRegularFile(std::filebuf& buffer, const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, since a missing file may set ec as well and would then lose its own File
    // not found error.
    if (status.type() == fs::file_type::not_found) {
        throw FileError(ErrorNumber::FileNotFound);
    }
    if (ec) {
        throw fileErrorFromCode(ec, FileAccess::Read);
    }
    if (const auto kind = kindOf(status.type())) {
        throw FileError(ErrorNumber::BadFileName, notAFileDescription(file, *kind));
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    // On failure file_size returns the largest uintmax_t, which must not reach a caller as a read
    // limit.
    if (ec) {
        throw fileErrorFromCode(ec, FileAccess::Read);
    }
    // The open reports failure only by a null result, so errno is cleared first to keep an older
    // error from being blamed; EACCES stands in when errno stays 0.
    errno = 0;
    if (buffer.open(file, std::ios::in | std::ios::binary) == nullptr) {
        throw fileErrorFromErrno(errno != 0 ? errno : EACCES, FileAccess::Read);
    }
    return size;
}

}  // namespace quorvel
