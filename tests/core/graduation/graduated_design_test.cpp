// A design with its graduation: checked before any work, its chart, its table and its inside
// templates all from the one hollowed plate.
#include "graduation/graduated_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "graduation/graduation_table.h"
#include "graduation/inside_templates.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Ties the weight, thickness chart, table and inside templates to one design built from the worked
// example, and checks that an impossible thickness comes back as a message with no design. Tests
// that go on to use the design first assert that the build holds one. The table and templates are
// then compared with that same design's plate and shape, not with stored figures.
ArchingDocument workedExample() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    return doc;
}

TEST(GraduatedDesign, TheWorkedTopWeighsAndChartsItsThickness) {
    const ArchingDocument doc = workedExample();
    const GraduationBuild built = buildGraduatedDesign(doc, defaultGraduation(PlateKind::Top));
    ASSERT_TRUE(built.design.has_value()) << built.message;
    const GraduatedDesign& d = *built.design;
    EXPECT_GT(d.grams, 50.0);
    EXPECT_LT(d.grams, 80.0);
    // The weight is a literal, so this pins the wording and the rounding to whole grams (63.4
    // becomes 63) whatever the plate itself weighs.
    EXPECT_EQ(weightText(d.graduation(), 63.4), "Top: 63 g at 0.40 g/cm3");
    const PlateMap chart = thicknessChart(d, "Sample", kDefaultChartInterval);
    EXPECT_NE(chart.title.find("Top: "), std::string::npos);
    std::set<double> levels;
    for (const ContourLine& line : chart.contours) {
        levels.insert(line.level);
    }
    // Between the fluting's 2.4 mm and the edge's 4 mm, every quarter millimetre.
    for (double level : {2.5, 2.75, 3.0, 3.5, 3.75}) {
        // The set is searched by exact value. That works because quarters have exact binary forms,
        // so a level carrying rounding error would count as missing.
        EXPECT_EQ(levels.count(level), 1u) << level;
    }
}

TEST(GraduatedDesign, AThicknessThePlateCannotHoldStopsBeforeAnyWork) {
    Graduation g = defaultGraduation(PlateKind::Top);
    // Only the centre is made impossible, so the message has to name that zone; its remaining
    // wording is left free.
    g.target(Zone::Centre) = 40.0;
    const GraduationBuild built = buildGraduatedDesign(workedExample(), g);
    EXPECT_FALSE(built.design.has_value());
    EXPECT_NE(built.message.find("the centre (soundpost and bass bar)"), std::string::npos);
}

TEST(GraduatedDesign, TheTableAndTheInsideTemplatesStandOnTheInside) {
    const ArchingDocument doc = workedExample();
    const GraduationBuild built = buildGraduatedDesign(doc, defaultGraduation(PlateKind::Top));
    ASSERT_TRUE(built.design.has_value());
    const GraduatedDesign& d = *built.design;

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(writeGraduationTable(file, d, 2.0));
    // The writer leaves the stream at its end, so the position there is the length. The rewind is
    // also what allows reading after writing on one stream.
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    std::istringstream table(text);
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line, "x_mm,y_mm,outside_mm,inside_mm,thickness_mm");
    int rows = 0;
    while (std::getline(table, line)) {
        double x, y, out, in, t;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf", &x, &y, &out, &in, &t), 5);
        // The height is taken at the position read back from the text, so the tolerance has to
        // absorb the decimals lost in printing.
        EXPECT_NEAR(out, d.plate->height(x, y), 1e-3);
        EXPECT_GE(in, 0.0);
        EXPECT_LT(in, out);
        ++rows;
    }
    // Without this floor a table holding only its header would pass, since the loop would check
    // nothing.
    EXPECT_GT(rows, 5000);

    const CutResult cards = insideCutDrawing(doc, d, CutOptions{});
    ASSERT_TRUE(cards.drawing.has_value()) << cards.message;
    EXPECT_EQ(cards.drawing->templates.size(), 5u);
    const double lowerBout = d.plate->stations().front().x;
    const double rim = d.plate->outline().halfWidth(lowerBout);
    for (const CutPoint& p : insideSection(d, lowerBout)) {
        if (p.y > 0.0) {
            // Section points count across from one rim, while the shape counts from the centre
            // line. With a half width of 80, p.x = 0 becomes -80 and p.x = 80 becomes 0.
            EXPECT_NEAR(p.y, insideAt(d.shape, lowerBout, p.x - rim).inside, 1e-9);
        }
    }
}

}  // namespace
}  // namespace quorvel
