// Scaling a design: which value follows which factor, the texts written, the way back, and the
// factors refused.
#include "presets/design_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/parse_number.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Scales the worked example and compares the resulting field texts with a freshly loaded copy. A
// scaling takes three factors in the order length, width, height; lengthFactorFor derives the
// first from a wanted plate length. scaleDesign changes the document at once, while scaledValues
// only lists the old and new texts, which applyScaledValues then writes. The refusal functions are
// tested apart from the scaling itself.
ArchingDocument workedExample() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    return doc;
}

// Reads back the written text, so the result carries the rounding to the text's decimals;
// comparisons with exact products need a tolerance.
double rowValue(const ArchingDocument& doc, int slot, Column c) {
    return parseNumber(doc.row(slot).text(c));
}

TEST(DesignScaling, ToALengthMovesEveryStationByTheLengthFactorAlone) {
    ArchingDocument doc = workedExample();
    const LengthFactor f = lengthFactorFor(doc, 410.0);
    ASSERT_TRUE(f.factor) << f.message;
    scaleDesign(doc, {*f.factor, 1.0, 1.0});

    EXPECT_EQ(doc.text(Field::PlateLength), "410");
    const ArchingDocument before = workedExample();
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        const double wanted = rowValue(before, slot, Column::ArchPosition) * 410.0 / 356.0;
        // Half a step of the one decimal written: 71.404 is stored as 71.4.
        EXPECT_NEAR(rowValue(doc, slot, Column::ArchPosition), wanted, 0.05) << "slot " << slot;
        // With width and height factors of 1 these texts must come back character for character,
        // not merely equal in value.
        for (const Column c : {Column::ArchHeight, Column::ArchWidth, Column::EdgeLength,
                               Column::EdgeHeight, Column::EdgeThickness, Column::ShapeFactor}) {
            EXPECT_EQ(doc.row(slot).text(c), before.row(slot).text(c)) << "slot " << slot;
        }
    }
    EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "71.4");  // 62 x 410 / 356 = 71.404
    EXPECT_EQ(doc.extraDraft().text(Column::ArchPosition), "172.8");
}

TEST(DesignScaling, EachColumnFollowsItsOwnFactorAndTheProportionsStay) {
    ArchingDocument doc = workedExample();
    doc.insertExtraArch(150.0);
    // Length doubles the position (178 to 356), width triples the arch width and edge length (110
    // to 330, 7 to 21), height halves the heights and the thickness (4 to 2). The shape factor
    // follows none of them.
    scaleDesign(doc, {2.0, 3.0, 0.5});

    // The C-bout moved up a slot for the extra row: 178, 13.5, 110, 7, 1.2, 4, 1.2.
    const CrossArchRow& c = doc.row(3);
    EXPECT_EQ(c.text(Column::ArchPosition), "356");
    EXPECT_EQ(c.text(Column::ArchHeight), "6.8");  // 6.75: a half rounds away from zero
    EXPECT_EQ(c.text(Column::ArchWidth), "330");
    EXPECT_EQ(c.text(Column::EdgeLength), "21");
    EXPECT_EQ(c.text(Column::EdgeHeight), "0.6");
    EXPECT_EQ(c.text(Column::EdgeThickness), "2");
    EXPECT_EQ(c.text(Column::ShapeFactor), "1.2");
    EXPECT_EQ(doc.row(2).text(Column::ArchPosition), "300");  // the extra row itself
    EXPECT_EQ(doc.extraDraft().text(Column::ArchWidth), "420");
    EXPECT_EQ(doc.extraDraft().text(Column::ShapeFactor), "1");
    EXPECT_EQ(doc.text(Field::PlateLength), "712");
    // These fields are no lengths of the plate, so their texts must match an unscaled design.
    for (const Field f : {Field::PrinterScaleFactor, Field::LowerBoutShape, Field::UpperBoutShape,
                          Field::SlopeLowerBout, Field::SlopeCBout, Field::SlopeUpperBout}) {
        EXPECT_EQ(doc.text(f), workedExample().text(f));
    }
    // Positions must still rise strictly from row to row, the inserted one included.
    for (int slot = 1; slot < doc.rowCount(); ++slot) {
        EXPECT_GT(rowValue(doc, slot, Column::ArchPosition),
                  rowValue(doc, slot - 1, Column::ArchPosition));
    }
}

TEST(DesignScaling, ByTwoAndBackByAHalfGivesTheDesignBack) {
    ArchingDocument doc = workedExample();
    // Each pass rounds its texts, so the way back is checked to 0.1 and not for equal texts.
    scaleDesign(doc, {2.0, 2.0, 2.0});
    scaleDesign(doc, {0.5, 0.5, 0.5});
    const ArchingDocument before = workedExample();
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            const auto column = static_cast<Column>(c);
            EXPECT_NEAR(rowValue(doc, slot, column), rowValue(before, slot, column), 0.1)
                << "slot " << slot << " column " << c;
        }
    }
    EXPECT_NEAR(parseNumber(doc.text(Field::PlateLength)), 356.0, 0.1);
}

TEST(DesignScaling, TheWindowSeesEveryValueBeforeAndAfterAndEmptyFieldsStayEmpty) {
    ArchingDocument doc = workedExample();
    doc.setRowText(1, Column::EdgeHeight, "");
    const std::vector<ScaledValue> values = scaledValues(doc, {1.0, 1.1, 1.0});
    // Six scaled columns of five rows, the plate length and the extra arch's six.
    ASSERT_EQ(values.size(), 5u * 6u + 1u + 6u);
    // Values run row by row, six to a row, so an index is slot x 6 + column: 2 is the third column
    // of the first row and 10 = 1 x 6 + 4 the fifth of the second. The 30 row values are followed
    // by the plate length at 30 and the extra arch from 31.
    EXPECT_EQ(values[2].caption, "Lower bout Arch Width");
    EXPECT_EQ(values[2].before, "205");
    EXPECT_EQ(values[2].after, "225.5");
    EXPECT_EQ(values[10].caption, "Lower Corner Edge Height");
    EXPECT_EQ(values[10].after, "");
    EXPECT_EQ(values[30].caption, "Total Plate Length");
    EXPECT_EQ(values[31].caption, "Extra arch Arch Position");
    // Nothing changes until the values are applied.
    EXPECT_EQ(doc.row(0).text(Column::ArchWidth), "205");
    applyScaledValues(doc, values);
    EXPECT_EQ(doc.row(0).text(Column::ArchWidth), "225.5");
}

TEST(DesignScaling, FactorsOutsideAQuarterToFourAreRefused) {
    struct Case {
        double factor;
        bool refused;
    };
    // Both limits are themselves allowed. NaN needs its own case because it compares false with
    // either limit, so a test for "below or above" alone would let it pass.
    const Case cases[] = {{0.25, false},
                          {4.0, false},
                          {1.0, false},
                          {0.2499, true},
                          {4.001, true},
                          {0.0, true},
                          {-2.0, true},
                          {std::numeric_limits<double>::quiet_NaN(), true},
                          {std::numeric_limits<double>::infinity(), true}};
    for (const Case& c : cases) {
        // Only the width factor varies; one bad factor is enough to refuse the set.
        EXPECT_EQ(scaleFactorsRefusal({1.0, c.factor, 1.0}).has_value(), c.refused) << c.factor;
    }
    EXPECT_EQ(scaleFactorRefusal("height", 5.0).value_or(""),
              "The height factor 5 lies outside 0.25 to 4");

    ArchingDocument doc = workedExample();
    // 2000 / 356 = 5.618, above the limit of 4.
    const LengthFactor tooLong = lengthFactorFor(doc, 2000.0);
    EXPECT_FALSE(tooLong.factor);
    EXPECT_EQ(tooLong.message,
              "The length factor 5.618 lies outside 0.25 to 4 (a plate length of 2000 from 356)");
    // With no present length there is nothing to divide the wanted length by.
    doc.setText(Field::PlateLength, "");
    EXPECT_EQ(lengthFactorFor(doc, 410.0).message,
              "The design has no Total Plate Length to scale from");
}

}  // namespace
}  // namespace quorvel
