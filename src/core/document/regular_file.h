// Opening files for reading only when they are regular files: a pipe would block a reader for
// ever and a device such as /dev/zero would feed it without end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace quorvel {

// What stands at `file` (links followed) when it is not a regular file ("a folder", "a device",
// "a pipe", "a socket", "a special file"); nothing for a regular file or when nothing is there.
std::optional<std::string> irregularFileKind(const std::filesystem::path& file);

// "PATH is a pipe, not a file": the description of the failure for such a path.
std::string notAFileDescription(const std::filesystem::path& file, const std::string& kind);

// Opens a regular file for binary reading and returns its size when opened, which bounds every
// read of it (a file that grows meanwhile is read to that size). Throws FileError: File not
// found when nothing is there, Bad file name with notAFileDescription for anything but a
// regular file, or the error of the open.
std::uintmax_t openRegularFile(std::filebuf& buffer, const std::filesystem::path& file);

}  // namespace quorvel
