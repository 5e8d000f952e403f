// Measured thicknesses: the CSV forms makers write, every bad line refused naming its line and
// field, and each point's deviation from the plate's thickness there, drawn on the chart.
#include "graduation/measured_thickness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/recording_surface.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Follows measured thicknesses from CSV text to the marked chart: parsing first, then comparison
// with a graduated design, then drawing. The parser tests need no plate, while each fixture test
// gets a freshly built design that it may alter without affecting the others. Failure is reported
// as an empty result with a message. Each point carries the line it came from, so a refusal made
// during comparison, long after parsing, can still name the place in the file.
TEST(MeasuredThicknessCsv, ReadsTheFormsSpreadsheetsWrite) {
    // The second text separates fields with semicolons, which frees the comma for decimals:
    // 120,5;-30;2,75 must give the same point as the first text. The third adds a byte order mark,
    // padding and blank lines, none of which may reach the values.
    const std::string cases[] = {
        "x_mm,y_mm,thickness_mm\n120.5,-30,2.75\n200,0,3\n",
        "x_mm;y_mm;thickness_mm\r\n120,5;-30;2,75\r\n200;0;3",
        "\xEF\xBB\xBF x_mm , y_mm , thickness_mm \n\n 120.5 ,\t-30, 2.75\n\n200,0,3\n",
    };
    for (const std::string& text : cases) {
        const MeasuredThicknessRead read = parseMeasuredThicknessCsv(text);
        ASSERT_TRUE(read.points) << text << ": " << read.error;
        ASSERT_EQ(read.points->size(), 2u) << text;
        const MeasuredThickness& p = read.points->front();
        EXPECT_EQ(p.x, 120.5);
        EXPECT_EQ(p.y, -30.0);
        EXPECT_EQ(p.thickness, 2.75);
        EXPECT_EQ((*read.points)[1].line, text.find("\n\n") == std::string::npos ? 3 : 5);
    }
}

TEST(MeasuredThicknessCsv, RefusesABadLineNamingItAndItsField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // A decimal comma in a comma-separated file shows up as an extra field: 100,0,2,5 is refused
    // as four fields, not read as 2.5. Number parsers commonly accept nan and turn 1e999 into
    // infinity, so both need refusing explicitly. Text with only blank lines counts as empty,
    // whereas a header alone counts as holding no points.
    const Case cases[] = {
        {"", "The measured thicknesses file is empty"},
        {"\n \n", "The measured thicknesses file is empty"},
        {"x_mm,y_mm,thickness_mm\n\n", "The measured thicknesses file holds no points"},
        {"x,y,t\n1,2,3\n",
         "Line 1 of the measured thicknesses: the header must be \"x_mm,y_mm,thickness_mm\""},
        {"station,y_mm,height_mm\nLB,1,2\n",
         "Line 1 of the measured thicknesses: the header must be \"x_mm,y_mm,thickness_mm\""},
        {"x_mm,y_mm,thickness_mm\n100,0,3\n100,2.5\n",
         "Line 3 of the measured thicknesses: expected 3 fields (x_mm, y_mm, thickness_mm), "
         "found 2"},
        {"x_mm,y_mm,thickness_mm\n100,0,2,5\n",
         "Line 2 of the measured thicknesses: expected 3 fields (x_mm, y_mm, thickness_mm), "
         "found 4"},
        {"x_mm,y_mm,thickness_mm\n\nabc,0,3\n",
         "Line 3 of the measured thicknesses: x_mm \"abc\" is not a number in millimetres"},
        {"x_mm,y_mm,thickness_mm\n100,,3\n",
         "Line 2 of the measured thicknesses: y_mm \"\" is not a number in millimetres"},
        {"x_mm,y_mm,thickness_mm\n100,0,3mm\n",
         "Line 2 of the measured thicknesses: thickness_mm \"3mm\" is not a number in "
         "millimetres"},
        {"x_mm,y_mm,thickness_mm\n100,0,nan\n",
         "Line 2 of the measured thicknesses: thickness_mm \"nan\" is not a number in "
         "millimetres"},
        {"x_mm,y_mm,thickness_mm\n100,0,1e999\n",
         "Line 2 of the measured thicknesses: thickness_mm \"1e999\" is not a number in "
         "millimetres"},
        {"x_mm,y_mm,thickness_mm\n100,0,0\n",
         "Line 2 of the measured thicknesses: thickness_mm must be more than 0 mm"},
        {"x_mm,y_mm,thickness_mm\n100,0,-2.5\n",
         "Line 2 of the measured thicknesses: thickness_mm must be more than 0 mm"},
    };
    for (const Case& c : cases) {
        const MeasuredThicknessRead read = parseMeasuredThicknessCsv(c.text);
        EXPECT_FALSE(read.points) << c.text;
        EXPECT_EQ(read.error, c.message) << c.text;
    }
    EXPECT_EQ(readMeasuredThicknessCsv("/no/such/file.csv").error,
              "/no/such/file.csv is not a measured thicknesses file");
    // On Unix-like systems this device never reaches an end of file, so the reader has to give up
    // by itself; reading to the end would never return.
    EXPECT_FALSE(readMeasuredThicknessCsv("/dev/zero").points);
}

class MeasuredAgainstDesign : public ::testing::Test {
  protected:
    void SetUp() override {
        test::loadWorkedExample(doc_);
        GraduationBuild built = buildGraduatedDesign(doc_, defaultGraduation(PlateKind::Top));
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference design_ without checking it.
        ASSERT_TRUE(built.design) << built.message;
        design_ = std::move(built.design);
    }

    ArchingDocument doc_;
    std::optional<GraduatedDesign> design_;
};

TEST_F(MeasuredAgainstDesign, DeviationsAreFromThePlannedThickness) {
    // On a flat outside the normal is straight down, so the plan is the field itself.
    GraduatedDesign& d = *design_;
    const auto field = [](double x, double y) { return 2.0 + 0.01 * x + 0.005 * y; };
    d.shape.outside = [](double, double) { return 10.0; };
    d.shape.thickness = field;
    // With a rib band left in place, a point falling on it would be planned at the whole height
    // instead of the field's value.
    d.shape.ribBand = 0.0;
    const double offsets[] = {0.3, -0.4, 0.0, 0.1};
    const std::pair<double, double> at[] = {
        {100.0, 0.0}, {200.0, -40.0}, {300.0, 50.0}, {150.0, 20.0}};
    std::vector<MeasuredThickness> points;
    for (int i = 0; i < 4; ++i) {
        const auto [x, y] = at[i];
        points.push_back({x, y, field(x, y) + offsets[i], i + 2});
    }
    const ThicknessComparisonBuild built = compareMeasuredThickness(d, points);
    ASSERT_TRUE(built.comparison) << built.message;
    const ThicknessComparison& c = *built.comparison;
    ASSERT_EQ(c.points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c.points[i].planned, field(at[i].first, at[i].second), 1e-6) << i;
        EXPECT_NEAR(c.points[i].deviation, offsets[i], 1e-6) << i;
    }
    // The largest deviation is chosen by magnitude and reported without its sign: here it comes
    // from the point that is 0.4 too thin.
    EXPECT_NEAR(c.largest, 0.4, 1e-6);
    // The squares sum to 0.26; a quarter of that is 0.065, whose root is about 0.255 and prints as
    // 0.25 below.
    EXPECT_NEAR(c.rms, std::sqrt((0.09 + 0.16 + 0.0 + 0.01) / 4.0), 1e-6);
    EXPECT_EQ(measuredThicknessLine(c),
              "Measured thickness: largest 0.40 mm, rms 0.25 mm (4 points)");
}

TEST_F(MeasuredAgainstDesign, OnTheRibBandThePlanIsTheWholeHeight) {
    const GraduatedDesign& d = *design_;
    const double x = d.plate->stations().front().x;
    const double y = d.plate->outline().halfWidth(x) - 2.0;  // inside the 6 mm band
    const ThicknessComparisonBuild built = compareMeasuredThickness(d, {{x, y, 5.0, 2}});
    ASSERT_TRUE(built.comparison) << built.message;
    EXPECT_NEAR(built.comparison->points[0].planned, d.plate->height(x, y), 1e-9);
    // The deviation is measured minus planned, so wood left too thick comes out positive.
    EXPECT_NEAR(built.comparison->points[0].deviation, 5.0 - d.plate->height(x, y), 1e-9);
}

TEST_F(MeasuredAgainstDesign, APointOutsideThePlateRefusesTheFileNamingItsLine) {
    const GraduatedDesign& d = *design_;
    // One point off the plate refuses the whole set, even after a good one. The 7 must come from
    // the point's own line field, as its place in the list is second.
    const ThicknessComparisonBuild beside =
        compareMeasuredThickness(d, {{100.0, 0.0, 3.0, 2}, {100.0, -200.0, 3.0, 7}});
    EXPECT_FALSE(beside.comparison);
    EXPECT_EQ(beside.message,
              "Line 7 of the measured thicknesses: x = 100.0 mm, y = -200.0 mm lies outside the "
              "plate");
    const ThicknessComparisonBuild beyond =
        compareMeasuredThickness(d, {{d.plate->xMax() + 3.0, 0.0, 3.0, 4}});
    EXPECT_FALSE(beyond.comparison);
    EXPECT_NE(beyond.message.find("Line 4 "), std::string::npos) << beyond.message;
}

TEST_F(MeasuredAgainstDesign, TheChartMarksEachPointWithItsDeviation) {
    const GraduatedDesign& d = *design_;
    const double x = d.plate->stations()[2].x;
    // The plan is read from the shape itself, so the two offsets below become the deviations
    // whatever the plate's thickness is here.
    const double planned = insideAt(d.shape, x, 20.0).thickness;
    const ThicknessComparisonBuild built =
        compareMeasuredThickness(d, {{x, 20.0, planned + 0.25, 2}, {x, -20.0, planned - 0.004, 3}});
    ASSERT_TRUE(built.comparison) << built.message;
    PlateMap chart = thicknessChart(d, "Sample", kDefaultChartInterval);
    markMeasuredThickness(chart, *built.comparison);

    test::RecordingSurface surface(400.0, 500.0);
    const MapPlacement at{0.0, 0.0, 1.0};
    drawPlateMap(surface, chart, at);
    const test::Recording& r = surface.recording();
    const auto [sx, sy] = at.point(chart, x, 20.0);
    const test::RecordedCall* label = r.findText("+0.25");
    ASSERT_NE(label, nullptr);
    // The label is set off from the point by a fixed step, so its text does not start on the
    // cross.
    EXPECT_NEAR(label->x1, sx + 1.4, 1e-9);
    EXPECT_NEAR(label->y1, sy - 1.0, 1e-9);
    EXPECT_NE(r.findText("0.00"), nullptr);  // never "-0.00" nor "+0.00"
    int crossing = 0;                        // the two strokes of the point's cross, centred on it
    for (const test::RecordedCall& line : r.lines()) {
        if (std::abs((line.x1 + line.x2) / 2.0 - sx) < 1e-9 &&
            std::abs((line.y1 + line.y2) / 2.0 - sy) < 1e-9) {
            ++crossing;
        }
    }
    EXPECT_EQ(crossing, 2);
    // The mean square is (0.0625 + 0.000016) / 2, about 0.0313, and its root 0.177 prints as 0.18.
    EXPECT_NE(r.findText("Measured thickness: largest 0.25 mm, rms 0.18 mm (2 points)"), nullptr);
}

}  // namespace
}  // namespace quorvel
