// File-system paths from and to the UTF-8 texts the program holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string pathToUtf8(const std::filesystem::path& path);

}  // namespace quorvel
