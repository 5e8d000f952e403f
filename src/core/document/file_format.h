// The one table of the file endings the program writes, and the format each names.
#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

enum class FileFormat { Pdf, Svg, Bmp, Png, Dxf, Csv, Stl };

// The format a file's ending names, in any case; nothing for any other ending, nor for a name
// whose last dot is in a folder's name.
std::optional<FileFormat> fileFormatOf(std::string_view path);

}  // namespace quorvel
