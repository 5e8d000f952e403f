// Replacing a file as a whole: the old content stays until the new one is complete.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel {

// Writes `bytes` to a new file in the target's folder and renames it over `path` (UTF-8).
// On failure the temporary file is removed, the old file is untouched, and FileError is thrown;
// a path that names a pipe, device, socket or folder is refused as the readers refuse it.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// The same, with the content written straight into the temporary file by `write`, so a large
// encoded picture never has to be held in memory as a whole. `write` returns false when it could
// not write everything; then nothing replaces the old file.
using FileContentWriter = std::function<bool(std::FILE* file)>;
void writeFileAtomically(const std::string& path, const FileContentWriter& write);

}  // namespace quorvel
