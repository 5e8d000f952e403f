// The commands that write a design: a preset from the shipped catalogue, a design scaled to
// another size; what they refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/program_run.h"
#include "document/arching_file.h"
#include "document/parse_number.h"
#include "support/file_test_support.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Runs the scale, presets and new commands through runQuorvel and judges them by exit status,
// printed text and the files left on disk. Each test gets its own scratch folder with a fresh copy
// of the worked example, so the fixture file is read and never named as an output. Written designs
// come back through readBack and are compared with the sample that loadWorkedExample fills in
// memory. The refusal tests also compare bytes from before and after the run, because a correct
// message alone would not show that the files were left alone.
const std::string kDesign = QUORVEL_FIXTURES "/worked_example.arh";

// Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void. After
// a failed read the caller therefore goes on with whatever the document holds, and the report's
// message explains the failures that follow.
ArchingDocument readBack(const std::string& path) {
    ArchingDocument doc;
    const ReadReport report = readArchingFile(doc, path, ShortFile::LeaveAsIs);
    EXPECT_TRUE(report.filled()) << report.message;
    return doc;
}

class DesignCommands : public ::testing::Test {
  protected:
    DesignCommands() { test::writeBytes(design, test::readBytes(kDesign)); }
    // Must stay declared before design: members are initialised in declaration order, and design's
    // initialiser calls scratch.file. The constructor body runs after both and can then write the
    // copy.
    test::ScratchFolder scratch;
    std::string design = scratch.file("sample.arh");
};

TEST_F(DesignCommands, ScaleToAViolaLengthMovesTheStationsAndLeavesTheInput) {
    const std::string before = test::readBytes(design);
    const std::string viola = scratch.file("viola.arh");
    const auto run =
        test::runQuorvel({"scale", design, "--to-length", "410", "-o", viola}, scratch.path);
    ASSERT_EQ(run.status, 0) << run.err;
    // The factor is derived from the target length: 410 / 356 = 1.15169, printed as 1.1517. Width
    // and height were not asked for and stay at 1.
    EXPECT_EQ(run.out, "length factor 1.1517, width factor 1, height factor 1\n");
    EXPECT_EQ(test::readBytes(design), before);

    const ArchingDocument scaled = readBack(viola);
    ArchingDocument sample;
    test::loadWorkedExample(sample);
    EXPECT_EQ(scaled.text(Field::PlateLength), "410");
    // Only positions along the plate may move: a station at 100 mm would land at 100 * 410 / 356 =
    // 115.17 mm. Positions are compared as numbers with a tolerance, but widths as text, since a
    // width factor of 1 must leave even the wording unchanged.
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        EXPECT_NEAR(parseNumber(scaled.row(slot).text(Column::ArchPosition)),
                    parseNumber(sample.row(slot).text(Column::ArchPosition)) * 410.0 / 356.0, 0.05)
            << "slot " << slot;
        EXPECT_EQ(scaled.row(slot).text(Column::ArchWidth),
                  sample.row(slot).text(Column::ArchWidth));
    }
    EXPECT_EQ(scaled.text(Field::DesignTitle), "Sample");
}

TEST_F(DesignCommands, ScaleByTwoThenByAHalfGivesTheWorkedExampleBack) {
    const std::string twice = scratch.file("twice.arh");
    const std::string back = scratch.file("back.arh");
    const std::vector<std::string> factors = {"--length", "2", "--width", "2", "--height", "2"};
    std::vector<std::string> up = {"scale", design, "-o", twice};
    // The factors land after -o here, while the second run puts them before it, so both orders are
    // exercised.
    up.insert(up.end(), factors.begin(), factors.end());
    ASSERT_EQ(test::runQuorvel(up, scratch.path).status, 0);
    // The first factor is written .5 and the others 0.5, so a number without its leading zero has
    // to be accepted too.
    ASSERT_EQ(test::runQuorvel({"scale", twice, "--length", ".5", "--width", "0.5", "--height",
                                "0.5", "-o", back},
                               scratch.path)
                  .status,
              0);
    const ArchingDocument result = readBack(back);
    ArchingDocument sample;
    test::loadWorkedExample(sample);
    // Goes through every column of every standard row, so a column scaled by the wrong factor on
    // one of the two runs shows up. The values have been through two written files, hence a
    // tolerance instead of equal text.
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            const auto column = static_cast<Column>(c);
            EXPECT_NEAR(parseNumber(result.row(slot).text(column)),
                        parseNumber(sample.row(slot).text(column)), 0.1)
                << "slot " << slot << " column " << c;
        }
    }
    EXPECT_NEAR(parseNumber(result.text(Field::PlateLength)), 356.0, 0.1);
}

TEST_F(DesignCommands, ScaleRefusesBadFactorsAndItsOwnInputAsOutput) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        // In this table 2 goes with faults in the words themselves, whose message starts with the
        // program's name. 1 goes with refusals that depend on the design: its plate length, where
        // 1500 / 356 = 4.2135 exceeds 4, or its being the output as well.
        int status;
        std::string message;  // the first line of standard error
    };
    const std::string out = scratch.file("out.arh");
    const Case cases[] = {
        {"a factor above four",
         {"scale", design, "--width", "4.5", "-o", out},
         2,
         "quorvel: The width factor 4.5 lies outside 0.25 to 4"},
        {"a factor below a quarter",
         {"scale", design, "--height", "0.2", "-o", out},
         2,
         "quorvel: The height factor 0.2 lies outside 0.25 to 4"},
        {"a factor that is no number",
         {"scale", design, "--length", "big", "-o", out},
         2,
         "quorvel: --length needs a number"},
        {"a length beyond four times",
         {"scale", design, "--to-length", "1500", "-o", out},
         1,
         "The length factor 4.2135 lies outside 0.25 to 4 (a plate length of 1500 from 356)"},
        {"no factor",
         {"scale", design, "-o", out},
         2,
         "quorvel: scale needs --length, --width, --height or --to-length"},
        {"two lengths",
         {"scale", design, "--length", "2", "--to-length", "400", "-o", out},
         2,
         "quorvel: --length and --to-length both set the length; give one"},
        {"no output",
         {"scale", design, "--length", "2"},
         2,
         "quorvel: an output file is needed (-o FILE.arh)"},
        {"the output is the input",
         {"scale", design, "--length", "2", "-o", design},
         1,
         "The output file is the design file itself; choose another output file"},
        {"an option of another command",
         {"scale", design, "--half", "--length", "2", "-o", out},
         2,
         "quorvel: --half is not for scale"},
    };
    const std::string before = test::readBytes(design);
    // The cases share one output name, so a file wrongly written by one case also fails the
    // existence check of those after it; the first name reported is the one to look at.
    for (const Case& c : cases) {
        const auto run = test::runQuorvel(c.words, scratch.path);
        EXPECT_EQ(run.status, c.status) << c.name;
        // Only the first line is compared, so text after the message does not matter. With no
        // newline, find returns npos and substr takes the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message) << c.name;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.name;
        EXPECT_EQ(test::readBytes(design), before) << c.name;
    }
}

TEST_F(DesignCommands, PresetsListsTheCatalogueAndNewWritesOneAsShipped) {
    const auto listed =
        test::runQuorvel({"--home", scratch.path.string(), "presets"}, scratch.path);
    ASSERT_EQ(listed.status, 0) << listed.err;
    int presets = 0;
    std::istringstream lines(listed.out);
    // Counts the table rows up to the first empty line. A line starting with "id " is the heading
    // and adds 0, so a heading, eleven presets and an empty line give 11.
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        presets += line.rfind("id ", 0) == 0 ? 0 : 1;
    }
    // A lower bound, so adding a preset to the catalogue does not break the test.
    EXPECT_GE(presets, 11);
    // The spaces between id and title are part of the match, so a change to the column width fails
    // here as well.
    EXPECT_NE(listed.out.find("cello-4-4-back            Cello full size, back"), std::string::npos)
        << listed.out;
    EXPECT_NE(listed.out.find("No double bass"), std::string::npos);

    const std::string cello = scratch.file("cello.arh");
    const auto made = test::runQuorvel(
        {"--home", scratch.path.string(), "new", "--preset", "cello-4-4-back", "-o", cello},
        scratch.path);
    ASSERT_EQ(made.status, 0) << made.err;
    // Compared byte for byte with the source resource: new has to reproduce the file exactly, and
    // a rewrite that merely means the same would fail.
    EXPECT_EQ(test::readBytes(cello),
              test::readBytes(QUORVEL_SOURCE_RESOURCES "/presets/cello-4-4-back.arh"));
    EXPECT_EQ(readBack(cello).text(Field::DesignTitle), "Cello full size, back");
}

TEST_F(DesignCommands, NewRefusesAnUnknownPresetAndAMissingOutput) {
    const std::string out = scratch.file("out.arh");
    const auto unknown =
        test::runQuorvel({"new", "--preset", "double-bass", "-o", out}, scratch.path);
    EXPECT_EQ(unknown.status, 1);
    // The whole of standard error is compared, so nothing may follow this message. The status 2
    // cases below look at the first line only.
    EXPECT_EQ(unknown.err, "No preset is called double-bass (quorvel presets lists them)\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    const auto noOutput = test::runQuorvel({"new", "--preset", "violin-4-4-top"}, scratch.path);
    EXPECT_EQ(noOutput.status, 2);
    EXPECT_EQ(noOutput.err.substr(0, noOutput.err.find('\n')),
              "quorvel: an output file is needed (-o FILE.arh)");
    // The build tree holds the presets beside the program, as an install does.
    const std::string shipped =
        (std::filesystem::path(QUORVEL_PROGRAM).parent_path() / "presets" / "violin-4-4-top.arh")
            .string();
    // This file lies beside the program, outside the scratch folder, and the run below names it as
    // the output. Its bytes are kept to show that the refusal came before any writing.
    const std::string before = test::readBytes(shipped);
    const auto overPreset =
        test::runQuorvel({"new", "--preset", "violin-4-4-top", "-o", shipped}, scratch.path);
    EXPECT_EQ(overPreset.status, 1);
    EXPECT_EQ(overPreset.err,
              "The output file is the preset file itself; choose another output file\n");
    EXPECT_EQ(test::readBytes(shipped), before);
    const auto noPreset = test::runQuorvel({"new", "-o", out}, scratch.path);
    EXPECT_EQ(noPreset.status, 2);
    EXPECT_EQ(noPreset.err.substr(0, noPreset.err.find('\n')),
              "quorvel: new needs --preset ID (quorvel presets lists them)");
}

}  // namespace
}  // namespace quorvel
