// The libraries a command's process loads, read from its own map of loaded files as it ends: no
// command loads QtWidgets or QtPrintSupport, which only the window uses, and only a command that
// writes DXF loads dxflib.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/program_run.h"
#include "support/file_test_support.h"

namespace quorvel {
namespace {

const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

struct Command {
    std::string name;
    std::vector<std::string> words;  // OUT stands for a file in the scratch folder
    bool writesDxf;
};

class LoadedLibraries : public ::testing::TestWithParam<Command> {};

// The command's map of loaded files, one line per mapping.
std::string loadedFilesOf(const Command& command, const test::ScratchFolder& scratch) {
    std::vector<std::string> words;
    for (const std::string& word : command.words) {
        words.push_back(word.starts_with("OUT") ? scratch.file(word) : word);
    }
    const std::string maps = scratch.file("maps.txt");
    const test::ProgramRun run = test::runQuorvel(
        words, scratch.path, {"LD_PRELOAD=" QUORVEL_MAPS_PROBE, "QUORVEL_TEST_MAPS=" + maps});
    EXPECT_EQ(run.status, 0) << run.err;
    return test::fileText(maps);
}

TEST_P(LoadedLibraries, OnlyWhatTheCommandUses) {
    test::ScratchFolder scratch;
    test::writeBytes(scratch.file("OUT.csv"),
                     "station,y_mm,height_mm\nLB,-80,6.1\nLB,-40,13.2\nLB,0,15.9\n"
                     "LB,40,13.2\nLB,80,6.1\n");
    const std::string loaded = loadedFilesOf(GetParam(), scratch);
    // The map was read: the program's own toolkit is in it.
    ASSERT_NE(loaded.find("libQt6Core.so"), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("libQt6Widgets.so"), std::string::npos);
    EXPECT_EQ(loaded.find("libQt6PrintSupport.so"), std::string::npos);
    EXPECT_EQ(loaded.find("libdxflib.so") != std::string::npos, GetParam().writesDxf);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfCommand, LoadedLibraries,
    ::testing::Values(Command{"Version", {"--version"}, false},
                      Command{"Show", {"show", kDesign}, false},
                      Command{"Fit", {"fit", kDesign, "OUT.csv"}, false},
                      Command{"PrintCrossPdf", {"print", "cross", kDesign, "-o", "OUT.pdf"}, false},
                      Command{"PrintLongSvg", {"print", "long", kDesign, "-o", "OUT.svg"}, false},
                      Command{"DrawPng", {"draw", "cross", kDesign, "-o", "OUT.png"}, false},
                      Command{"ExportSvg", {"export", "cross", kDesign, "-o", "OUT.svg"}, false},
                      Command{"ExportDxf", {"export", "long", kDesign, "-o", "OUT.dxf"}, true},
                      Command{"MapPdf", {"map", kDesign, "-o", "OUT.pdf"}, false},
                      Command{"MapDxf", {"map", kDesign, "-o", "OUT.dxf"}, true}),
    [](const ::testing::TestParamInfo<Command>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
