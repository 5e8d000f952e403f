// Write-to-temporary-then-rename, so a failed write never leaves a half-written file.
#include "document/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "document/file_error.h"
#include "document/file_path.h"
#include "document/regular_file.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

struct TempFile {
    fs::path path;
    std::FILE* file = nullptr;
};

int lastErrno(int fallback) noexcept {
    return errno != 0 ? errno : fallback;
}

// A new file of a name nobody else uses, beside the target, created exclusively.
TempFile createTempBeside(const fs::path& folder, const fs::path& name) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        TempFile temp;
        temp.path = folder / pathFromUtf8("." + pathToUtf8(name) + suffix);
        errno = 0;
        temp.file = createNewFile(temp.path);
        if (temp.file != nullptr) {
            return temp;
        }
        if (errno != EEXIST) {
            throw fileErrorFromErrno(lastErrno(EACCES), FileAccess::Write);
        }
    }
    throw FileError(ErrorNumber::PathFileAccessError);
}

void removeQuietly(const fs::path& path) noexcept {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A symbolic link keeps pointing at the design: the file it names is the one replaced.
fs::path resolvedTarget(const fs::path& target) {
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) {
            return resolved;
        }
    }
    return target;
}

bool writeContent(TempFile& temp, const FileContentWriter& write) {
    try {
        return write(temp.file) && std::fflush(temp.file) == 0;
    } catch (...) {
        std::fclose(temp.file);
        temp.file = nullptr;
        removeQuietly(temp.path);
        throw;
    }
}

void writeAndClose(TempFile& temp, const FileContentWriter& write) {
    errno = 0;
    const bool written = writeContent(temp, write);
    const int writeErrno = lastErrno(EIO);
    const bool closed = std::fclose(temp.file) == 0;
    temp.file = nullptr;
    if (!written || !closed) {
        removeQuietly(temp.path);
        throw fileErrorFromErrno(written ? lastErrno(EIO) : writeErrno, FileAccess::Write);
    }
}

}  // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    writeFileAtomically(path, [bytes](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

void writeFileAtomically(const std::string& path, const FileContentWriter& write) {
    const fs::path target = resolvedTarget(pathFromUtf8(path));
    if (!target.has_filename()) {
        throw FileError(ErrorNumber::BadFileName);
    }
    // Renaming over a pipe or a device (/dev/null, as root) would replace the node itself.
    if (const auto kind = irregularFileKind(target)) {
        throw FileError(ErrorNumber::BadFileName, notAFileDescription(pathFromUtf8(path), *kind));
    }
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    const bool replacing = !ec && fs::is_regular_file(old);
    // Renaming would replace a file its owner marked read-only; refuse as writing in place would.
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (replacing && (old.permissions() & kAnyWrite) == fs::perms::none) {
        throw FileError(ErrorNumber::PermissionDenied);
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    TempFile temp = createTempBeside(folder, target.filename());
    writeAndClose(temp, write);
    if (replacing) {
        fs::permissions(temp.path, old.permissions(), ec);  // best effort: keep the old mode
    }
    fs::rename(temp.path, target, ec);
    if (ec) {
        removeQuietly(temp.path);
        throw fileErrorFromCode(ec, FileAccess::Write);
    }
}

}  // namespace quorvel
