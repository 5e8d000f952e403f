// Printing on the chosen paper from the command line: sheet sizes, every sheet in one PDF,
// one SVG per sheet, and the paper option's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "cli/program_run.h"

namespace quorvel {
namespace {

// Runs the built program with different `--paper` values and checks the files it leaves behind.
// The fixture gives each test its own scratch folder and runs every command there, so the folder's
// listing shows what a command wrote. PDF sheets are counted and measured through pdfinfo, SVG
// sheets are searched as text, and rejected options are judged by exit status, usage text and a
// folder left empty.
const std::string kViolin = QUORVEL_FIXTURES "/worked_example.arh";
const std::string kCello = QUORVEL_FIXTURES "/cello.arh";

struct PageSize {
    double width;
    double height;
};

// Every page's size in points, as pdfinfo reads the file.
std::vector<PageSize> pdfPages(const std::string& pdf, const test::ScratchFolder& scratch) {
    const std::string listing = scratch.file("pdfinfo.txt");
    // A page range makes pdfinfo print one numbered size line per page instead of a single line
    // for the document; it stops at the last page, so 1000 is just a generous upper bound.
    const std::string command = "pdfinfo -f 1 -l 1000 " + test::shellQuoted(pdf) + " > " +
                                test::shellQuoted(listing) + " 2>/dev/null";
    std::vector<PageSize> pages;
    // A failed pdfinfo gives an empty list, which the caller's page count check turns into a test
    // failure.
    if (std::system(command.c_str()) != 0) {
        return pages;
    }
    const std::string text = test::fileText(listing);
    static const std::regex line(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line);
         it != std::sregex_iterator(); ++it) {
        pages.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    std::filesystem::remove(listing);
    return pages;
}

class PaperOption : public ::testing::Test {
  protected:
    test::ProgramRun run(const std::vector<std::string>& words) {
        return test::runQuorvel(words, scratch.path);
    }
    test::ScratchFolder scratch;
};

TEST_F(PaperOption, EverySheetOfTheChosenPaperGoesIntoOnePdf) {
    const struct {
        std::vector<std::string> words;
        std::size_t sheets;
        // Whole points: A4's 297 mm is 297 / 25.4 * 72 = 841.89, expected here as 842. The 0.01
        // tolerance below would reject the unrounded size.
        double width;  // points, landscape, as the PDF writes them
        double height;
    } cases[] = {
        {{"print", "cross", kCello, "--paper", "a4"}, 4, 842, 595},
        {{"print", "cross", kCello}, 4, 792, 612},
        {{"print", "cross", kCello, "--paper", "A3"}, 4, 1191, 842},
        {{"print", "cross", kViolin, "--paper", "legal"}, 1, 1008, 612},
        {{"print", "long", kCello, "--paper", "tabloid"}, 1, 1224, 792},
        {{"print", "long", kViolin, "--paper", "a4"}, 1, 842, 595},
    };
    // Taken by copy, since the output option is appended to the words and the table is const.
    for (auto c : cases) {
        const std::string out = scratch.file("out.pdf");
        c.words.insert(c.words.end(), {"-o", out});
        SCOPED_TRACE(c.words[1] + " " + c.words[2] + " " + c.words.back());
        const auto result = run(c.words);
        ASSERT_EQ(result.status, 0) << result.err;
        const auto pages = pdfPages(out, scratch);
        ASSERT_EQ(pages.size(), c.sheets);
        for (const PageSize& page : pages) {
            EXPECT_NEAR(page.width, c.width, 0.01);
            EXPECT_NEAR(page.height, c.height, 0.01);
        }
        // Every case reuses this name, so removing the file keeps a later case from measuring an
        // earlier case's PDF.
        std::filesystem::remove(out);
    }
}

TEST_F(PaperOption, SeveralSheetsMakeNumberedSvgFilesAndOneSheetThePlainName) {
    ASSERT_EQ(
        run({"print", "cross", kCello, "--paper", "a4", "-o", scratch.file("cello.svg")}).status,
        0);
    ASSERT_EQ(
        run({"print", "cross", kViolin, "--paper", "a4", "-o", scratch.file("violin.svg")}).status,
        0);
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::vector<std::string> names = scratch.names();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (int i = 1; i <= 4; ++i) {
        expected.push_back("cello-" + std::to_string(i) + ".svg");
    }
    expected.push_back("violin.svg");
    std::sort(expected.begin(), expected.end());
    // Comparing the whole listing also catches an extra file, such as an unnumbered cello.svg
    // beside the numbered sheets.
    EXPECT_EQ(names, expected);
    for (const std::string& name : expected) {
        const std::string svg = test::fileText(scratch.file(name));
        // One user unit is a millimetre of the A4 sheet.
        EXPECT_NE(svg.find("viewBox=\"0 0 297 210\""), std::string::npos) << name;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << name;
    }
    // Only the last sheet is the assembly map.
    EXPECT_NE(test::fileText(scratch.file("cello-4.svg")).find("Assembly"), std::string::npos);
    EXPECT_EQ(test::fileText(scratch.file("cello-3.svg")).find("Assembly"), std::string::npos);
}

TEST_F(PaperOption, AnUnknownPaperOrAPaperForADrawingIsAUsageError) {
    // An unknown name, an empty name, and a known paper given to two commands that don't print.
    const std::vector<std::vector<std::string>> cases = {
        {"print", "cross", kViolin, "-o", scratch.file("out.pdf"), "--paper", "a5"},
        {"print", "long", kViolin, "-o", scratch.file("out.pdf"), "--paper", ""},
        {"draw", "cross", kViolin, "-o", scratch.file("out.png"), "--paper", "a4"},
        {"show", kViolin, "--paper", "letter"},
    };
    for (const auto& words : cases) {
        SCOPED_TRACE(words.back());
        const auto result = run(words);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage:"), std::string::npos);
        // `runQuorvel` deletes its own stderr file before returning, so any name found here was
        // left by the command.
        EXPECT_EQ(scratch.names(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace quorvel
