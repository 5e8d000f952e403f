// Replacing a file as a whole: the old content stays until the new one is complete.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Writes `bytes` to a new file in the target's folder and renames it over `path` (UTF-8).
// On failure the temporary file is removed, the old file is untouched, and FileError is thrown.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quorvel
