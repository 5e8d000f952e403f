// The plate map's limits: a design beyond them is refused before any sampling, by the value.
#include "plate/plate_limits.h"

#include <gtest/gtest.h>

#include <functional>

#include "export/cut_card.h"
#include "plate/plate_map.h"
#include "plate/plate_surface.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// A height or slope of 1e9 traced contours for ever; a plate of 1e9 mm aborted on its grid.
TEST(PlateLimits, HostileValuesAreRefusedByName) {
    // message is the expected beginning of the refusal. Values such as 1e4 and 1e9 get the general
    // message, while 2000, only a little past 1500, is named with its field. The slope case ends
    // at "reaches" because the height after it is computed from the design.
    const struct {
        const char* value;
        std::function<void(ArchingDocument&)> set;
        std::string message;
    } cases[] = {
        {"length 1e9", [](auto& d) { d.setText(Field::PlateLength, "1e9"); }, kTooLargeMessage},
        {"length 2000", [](auto& d) { d.setText(Field::PlateLength, "2000"); },
         "The plate map takes plates up to 1500 mm: the Total Plate Length is 2000"},
        {"width 1e4", [](auto& d) { d.setRowText(2, Column::ArchWidth, "1e4"); }, kTooLargeMessage},
        {"width 2000", [](auto& d) { d.setRowText(2, Column::ArchWidth, "2000"); },
         "The plate map takes plates up to 1500 mm: the Arch Width of C-bout is 2000"},
        {"edge 1e9", [](auto& d) { d.setRowText(0, Column::EdgeLength, "1e9"); }, kTooLargeMessage},
        {"height 500", [](auto& d) { d.setRowText(2, Column::ArchHeight, "500"); },
         "The plate map takes arches up to 100 mm high: the Arch Height of C-bout is 500"},
        {"slope 1e9", [](auto& d) { d.setText(Field::SlopeCBout, "1e9"); },
         "The plate map takes arches up to 100 mm high: the long arch reaches"},
    };
    for (const auto& c : cases) {
        ArchingDocument doc;
        test::loadWorkedExample(doc);
        c.set(doc);
        const PlateMapBuild built = buildPlateMap(doc, 0.5);
        EXPECT_FALSE(built.map) << c.value;
        // rfind with position 0 tries only the start of the text, so the result is 0 exactly when
        // the message begins with the expected words.
        EXPECT_EQ(built.message.rfind(c.message, 0), 0u) << c.value << ": " << built.message;
    }
}

TEST(PlateLimits, AGridTooFineForThePlateIsRefused) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    const PlateBuild built = PlateSurface::build(doc, std::nullopt);
    ASSERT_TRUE(built.surface);
    // The finest step is accepted for the worked example, so the refusal below comes from the
    // plate's size and not from the step alone.
    EXPECT_FALSE(heightGridRefusal(*built.surface, kMinGridStep));
    doc.setText(Field::PlateLength, "1400");
    // All rows are widened, to 1400 mm, still under the 1500 mm limit, so the surface itself must
    // build. At 0.1 mm such a plate is about 14,000 steps each way; at 1 mm it is about 1,400, a
    // hundredth of the points, which the last check accepts.
    for (int r = 0; r < doc.rowCount(); ++r) {
        doc.setRowText(r, Column::ArchWidth, "1400");
    }
    const PlateBuild wide = PlateSurface::build(doc, std::nullopt);
    ASSERT_TRUE(wide.surface) << wide.message;
    const auto refusal = heightGridRefusal(*wide.surface, kMinGridStep);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->rfind("A height grid of 0.1 mm takes ", 0), 0u) << *refusal;
    EXPECT_FALSE(heightGridRefusal(*wide.surface, 1.0));
}

}  // namespace
}  // namespace quorvel
