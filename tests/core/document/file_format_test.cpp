// The one table of file endings, with either folder separator.
#include "document/file_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace quorvel {
namespace {

// Checks that fileFormatOf looks only at the text after the last dot of the last path part, with
// slash and backslash both ending a folder. "C:\\x.y\\a.Bmp" gives Bmp, but "/x.png/a" gives
// std::nullopt because its dot belongs to the folder.
TEST(FileFormat, TheLastEndingOfTheFileNameNamesTheFormatInAnyCase) {
    const std::pair<const char*, std::optional<FileFormat>> cases[] = {
        {"a.pdf", FileFormat::Pdf},
        {"a.SVG", FileFormat::Svg},
        {"C:\\x.y\\a.Bmp", FileFormat::Bmp},
        {"a.png", FileFormat::Png},
        {"m.DXF", FileFormat::Dxf},
        {"m.csv", FileFormat::Csv},
        {"m.stl", FileFormat::Stl},
        {"a.jpg", std::nullopt},
        {"a", std::nullopt},
        {"a.svg.txt", std::nullopt},
        {"/x.png/a", std::nullopt},
        {"C:\\x.png\\a", std::nullopt},
        {"a.", std::nullopt},
    };
    for (const auto& [name, format] : cases) {
        EXPECT_EQ(fileFormatOf(name), format) << name;
    }
}

}  // namespace
}  // namespace quorvel
