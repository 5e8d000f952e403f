// The file endings the program writes.
#include "document/file_format.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace quorvel {

// Finds the format by comparing the lower-cased text after the last dot with a fixed table. Both
// kinds of slash count as separators on every platform.
std::optional<FileFormat> fileFormatOf(std::string_view path) {
    static const std::pair<const char*, FileFormat> kEndings[] = {
        {"pdf", FileFormat::Pdf}, {"svg", FileFormat::Svg}, {"bmp", FileFormat::Bmp},
        {"png", FileFormat::Png}, {"dxf", FileFormat::Dxf}, {"csv", FileFormat::Csv},
        {"stl", FileFormat::Stl},
    };
    const std::size_t dot = path.find_last_of('.');
    const std::size_t separator = path.find_last_of("/\\");
    // In "v1.2/plan" the dot at 2 lies before the slash at 4, so the name has no ending.
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
        return std::nullopt;
    }
    std::string suffix(path.substr(dot + 1));
    // std::tolower is undefined for negative values, hence the unsigned char for non-ASCII bytes.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [ending, format] : kEndings) {
        if (suffix == ending) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
