// What the cut-file writers put in the file: true size, layers, flipped y for SVG, texts that
// cannot break the file, and the choice of writer by suffix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "document/file_error.h"
#include "dxf/dxf_writer.h"
#include "export/cut_file.h"
#include "export/cut_svg.h"

namespace quorvel {
namespace {

// A 20 by 10 mm card with its origin at the lower left and y pointing up. The outline lists four
// corners without repeating the first, so closing it is left to the writers. The title holds an
// ampersand, which the SVG has to escape.
CutDrawing square(std::string text) {
    CutTemplate t;
    t.outline = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    t.marks = {{{5, 0}, {5, 4}}};
    t.labels = {{{10, 6}, 2.0, std::move(text)}};
    CutDrawing d;
    d.title = "A & B";
    d.templates.push_back(t);
    d.width = 20;
    d.height = 10;
    return d;
}

TEST(CutSvg, SizeInMillimetresWithAMatchingViewBoxAndYDownward) {
    const std::string svg = cutDrawingSvg(square("x"));
    // Size and view box carry the same numbers, which makes one drawing unit one millimetre.
    EXPECT_NE(svg.find("width=\"20mm\" height=\"10mm\" viewBox=\"0 0 20 10\""), std::string::npos);
    // The CAD point (0, 0) is the SVG's bottom-left corner.
    EXPECT_NE(svg.find("<path d=\"M0 10 L20 10 L20 0 L0 0 Z\"/>"), std::string::npos);
    // SVG counts y downward, so each y becomes the height less y: the tick from 0 to 4 runs from
    // 10 to 6.
    EXPECT_NE(svg.find("<line x1=\"5\" y1=\"10\" x2=\"5\" y2=\"6\"/>"), std::string::npos);
    EXPECT_NE(svg.find("id=\"labels\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"0.01\""), std::string::npos);
}

TEST(CutSvg, TextsAreEscapedAndControlCharactersDropped) {
    const std::string svg = cutDrawingSvg(square("<1\r\n&2>"));
    // The carriage return and the line feed each turn into a blank, hence the two blanks after the
    // 1.
    EXPECT_NE(svg.find(">&lt;1  &amp;2&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>A &amp; B</title>"), std::string::npos);
}

TEST(CutNumber, FourDecimalsAtMostAndAPointInEveryLocale) {
    EXPECT_EQ(cutNumber(221.0), "221");
    EXPECT_EQ(cutNumber(37.49999), "37.5");
    EXPECT_EQ(cutNumber(0.01), "0.01");
    // Rounds to zero at four decimals, and the minus sign must go with it, so the result is not
    // "-0".
    EXPECT_EQ(cutNumber(-0.00001), "0");
    EXPECT_EQ(cutNumber(-3.25), "-3.25");
}

TEST(CutDxf, TextInTheCodePageAndOnOneLine) {
    // A line break inside a text value would end the value and shift every group after it.
    const std::string dxf = cutDrawingDxf(square("Caf\xc3\xa9\r\nB"), DxfVersion::R2000);
    // The two UTF-8 bytes of the accented letter become the single byte E9, and the line break
    // becomes two blanks. The header has to name the matching code page for that byte to be read
    // as the same letter.
    EXPECT_NE(dxf.find("\r\nCaf\xe9  B\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("ANSI_1252"), std::string::npos);
}

TEST(CutDxf, VersionDecidesThePolylineEntity) {
    const std::string r2000 = cutDrawingDxf(square("x"), DxfVersion::R2000);
    const std::string r12 = cutDrawingDxf(square("x"), DxfVersion::R12);
    EXPECT_NE(r2000.find("AC1015"), std::string::npos);
    EXPECT_NE(r2000.find("LWPOLYLINE"), std::string::npos);
    EXPECT_NE(r12.find("AC1009"), std::string::npos);
    EXPECT_EQ(r12.find("LWPOLYLINE"), std::string::npos);
    // This search would also match inside "LWPOLYLINE", so it proves the older entity only
    // together with the check above that the newer name is absent.
    EXPECT_NE(r12.find("POLYLINE"), std::string::npos);
    EXPECT_EQ(r12.find("OBJECTS"), std::string::npos);
}

// The suffix is compared without regard to case and taken from the last part of the path, so a
// folder called "dir.svg" does not count. An unknown suffix gives no format, and writing to such a
// name throws.
TEST(CutFile, SuffixChoosesTheWriter) {
    EXPECT_EQ(cutFileFormat("a/b.DXF"), FileFormat::Dxf);
    EXPECT_EQ(cutFileFormat("b.svg"), FileFormat::Svg);
    EXPECT_FALSE(cutFileFormat("b.pdf"));
    EXPECT_FALSE(cutFileFormat("dir.svg/b"));
    EXPECT_THROW(writeCutFile("b.pdf", square("x"), DxfVersion::R2000, cutDrawingDxf), FileError);
}

TEST(CutFile, WritesTheWholeFileAndReplacesTheOldOne) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-cut-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "t.svg";
    // The unnamed stream is closed at the end of this statement, so the old contents are on disk
    // before the writer starts.
    std::ofstream(file) << "old";
    writeCutFile(file.string(), square("x"), DxfVersion::R2000, cutDrawingDxf);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), cutDrawingSvg(square("x")));
    // One entry in the folder means that no temporary file was left beside the finished one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorvel
