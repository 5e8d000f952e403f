// The measured-arches CSV reader: the forms makers' spreadsheets write, and every bad line
// refused with its line number.
#include "document/measured_points.h"

#include <gtest/gtest.h>

#include "document/file_error.h"

namespace quorvel {
namespace {

// Feeds CSV text to parseMeasuredCsv, which returns either the arches or an error message, and
// checks the points or the exact wording. formatMeasuredCsv goes the other way and throws a
// FileError for a station its comma-separated lines cannot carry. The last test covers
// readMeasuredCsv, which takes a path and reports failure through the same result without
// throwing.
TEST(MeasuredCsv, ReadsCommaAndSemicolonFiles) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The separator decides what a comma means. In a semicolon file "-10,5" is one field and reads
    // as -10.5, and a decimal point works there as well; in a comma file every comma splits.
    const Case cases[] = {
        {"commas with decimal points", "station,y_mm,height_mm\nLB,-10.5,15.25\nUB,0,14\n"},
        {"semicolons with decimal commas", "station;y_mm;height_mm\r\nLB;-10,5;15,25\r\nUB;0;14"},
        {"semicolons with decimal points", "station;y_mm;height_mm\nLB;-10.5;15.25\nUB;0;14\n"},
        {"blanks, empty lines and a byte-order mark",
         "\xEF\xBB\xBF station , y_mm , height_mm \n\n  LB ,\t-10.5, 15.25 \n\nUB,0,14\n\n"},
    };
    for (const auto& c : cases) {
        const auto read = parseMeasuredCsv(c.text);
        // ASSERT stops here on failure, since the lines below look inside arches. The message
        // shows why the text was refused.
        ASSERT_TRUE(read.arches) << c.name << ": " << read.error;
        ASSERT_EQ(read.arches->points.size(), 2u) << c.name;
        EXPECT_EQ(read.arches->points[0].station, "LB") << c.name;
        EXPECT_EQ(read.arches->points[0].y, -10.5) << c.name;
        EXPECT_EQ(read.arches->points[0].height, 15.25) << c.name;
        EXPECT_EQ(read.arches->points[1].station, "UB") << c.name;
        EXPECT_EQ(read.arches->stations(), (std::vector<std::string>{"LB", "UB"})) << c.name;
    }
}

TEST(MeasuredCsv, RefusesBadLinesNamingThem) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"no header", "LB,0,14\n",
         "Line 1 of the measured arches: the header must be "
         "\"station,y_mm,height_mm\""},
        {"empty file", "", "The measured arches file is empty"},
        {"too few fields", "station,y_mm,height_mm\nLB,0,14\nLB,5\n",
         "Line 3 of the measured arches: expected 3 fields (station, y_mm, height_mm), found 2"},
        {"too many fields", "station,y_mm,height_mm\nLB,0,14,2\n",
         "Line 2 of the measured arches: expected 3 fields (station, y_mm, height_mm), found 4"},
        {"a decimal comma in a comma file", "station,y_mm,height_mm\nLB,0,14,5\n",
         "Line 2 of the measured arches: expected 3 fields (station, y_mm, height_mm), found 4"},
        {"not a number", "station,y_mm,height_mm\nLB,abc,14\n",
         "Line 2 of the measured arches: \"abc\" is not a number in millimetres"},
        {"a unit after the number", "station;y_mm;height_mm\nLB;0;14mm\n",
         "Line 2 of the measured arches: \"14mm\" is not a number in millimetres"},
        {"an empty height", "station,y_mm,height_mm\nLB,0,\n",
         "Line 2 of the measured arches: \"\" is not a number in millimetres"},
        {"an empty station", "station,y_mm,height_mm\n,0,14\n",
         "Line 2 of the measured arches: the station is empty"},
        {"not finite", "station,y_mm,height_mm\nLB,0,1e999\n",
         "Line 2 of the measured arches: \"1e999\" is not a number in millimetres"},
    };
    for (const auto& c : cases) {
        const auto read = parseMeasuredCsv(c.text);
        EXPECT_FALSE(read.arches) << c.name;
        EXPECT_EQ(read.error, c.message) << c.name;
    }
}

TEST(MeasuredCsv, WrittenPointsReadBackExactly) {
    MeasuredArches arches;
    // Values such as 0.1 and 5.123456789 must return as the identical double, so the text needs
    // enough digits. The fourth member has no column in the three-field format, and the loop below
    // does not compare it.
    arches.points = {{"LB", -102.5, 5.123456789, 0}, {"C-Bout", 0.1, 13.5, 0}};
    const auto read = parseMeasuredCsv(formatMeasuredCsv(arches));
    ASSERT_TRUE(read.arches) << read.error;
    // The size is settled first because the loop indexes both lists up to 2.
    ASSERT_EQ(read.arches->points.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.arches->points[i].station, arches.points[i].station);
        EXPECT_EQ(read.arches->points[i].y, arches.points[i].y);
        EXPECT_EQ(read.arches->points[i].height, arches.points[i].height);
    }
}

TEST(MeasuredCsv, AStationTheFormatCannotHoldIsRefusedWhenWritten) {
    // A semicolon file's station holding a comma was written raw and read back as four fields.
    const auto read = parseMeasuredCsv("station;y_mm;height_mm\nC-Bo,ut;-10,5;15,25\n");
    ASSERT_TRUE(read.arches) << read.error;
    try {
        formatMeasuredCsv(*read.arches);
        FAIL() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.description(),
                  "Station \"C-Bo,ut\" holds a comma, which a measured arches file cannot store");
    }
    MeasuredArches typed;
    // A line break inside a station would split its record, leaving "U" on one line and "B,0,14"
    // on the next. The valid first point does not save the list: one bad station refuses the
    // whole.
    typed.points = {{"LB", 0, 14, 0}, {"U\nB", 0, 14, 0}};
    EXPECT_THROW(formatMeasuredCsv(typed), FileError);
}

TEST(MeasuredCsv, OnlyRegularFilesAreRead) {
    // /dev/zero has no end and "/" is a folder, so neither may be read as text. A missing file
    // gives the same empty result, and an exception from any of the three calls would fail the
    // test.
    EXPECT_FALSE(readMeasuredCsv("/dev/zero").arches);
    EXPECT_FALSE(readMeasuredCsv("/").arches);
    EXPECT_FALSE(readMeasuredCsv("/no/such/file.csv").arches);
}

}  // namespace
}  // namespace quorvel
