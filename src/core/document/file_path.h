// File-system paths from and to the UTF-8 texts the program holds, and C streams opened by path.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string pathToUtf8(const std::filesystem::path& path);

// std::fopen by path, with the path's own characters on every platform: on Windows the narrow
// fopen would read the name in the ANSI code page, which holds few of the world's names.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// A new file opened for binary writing, or nullptr with errno EEXIST when the name is taken.
std::FILE* createNewFile(const std::filesystem::path& path);

}  // namespace quorvel
