// Whether two paths name one file, so a command never writes over its own input.
#pragma once

#include <string>

namespace quorvel {

// True when both paths (UTF-8) exist and are the same file on disk, however they are spelt:
// a symbolic link, a "./" or ".." detour, or a hard link. False when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace quorvel
