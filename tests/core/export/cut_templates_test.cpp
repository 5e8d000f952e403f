// The cut templates of the worked example: closed cards of the right size, the printer's
// samples with both rims reached, the labels inside, the checks of Print.
#include "export/cut_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "crossarch/cross_arch_labels.h"
#include "crossarch/cross_arch_profile.h"
#include "export/cut_card.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// The limits start inside out, so the first point sets all four of them. The helpers below fill
// the box by position, both x limits before both y limits, so the order of the fields matters.
struct Box {
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

Box boxOf(const std::vector<CutPoint>& points) {
    Box b;
    for (const CutPoint& p : points) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

class CutTemplatesTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture for each test, so changes to the document do not
    // carry over. Tests that loop over several cases have to reload the example themselves.
    void SetUp() override { test::loadWorkedExample(doc); }

    // Records a failure with the drawing's own message and then hands back an empty drawing, so a
    // missing result does not throw here.
    CutDrawing cross(CutOptions options = {}) {
        CutResult result = crossArchCutDrawing(doc, options);
        EXPECT_TRUE(result.drawing.has_value()) << result.message;
        return result.drawing.value_or(CutDrawing{});
    }

    ArchingDocument doc;
};

TEST_F(CutTemplatesTest, LowerBoutGaugeIsRimToRimAndDepthAboveTheCrown) {
    const CutDrawing d = cross();
    ASSERT_EQ(d.templates.size(), 5u);
    const Box lb = boxOf(d.templates[0].outline);
    // The arch width plus an edge zone of 8 mm on both sides: 221 mm.
    EXPECT_NEAR(lb.width(), 205.0 + 2 * 8.0, 1e-9);
    // The crown height plus the default depth of the card: 37.5 mm. The tolerance is wider than
    // for the width to leave room for the single-precision arch samples.
    EXPECT_NEAR(lb.height(), 12.5 + 25.0, 1e-5);
    // The first point is the left rim, 1.5 mm above the feet; the profile ends on the right rim.
    const std::vector<CutPoint>& o = d.templates[0].outline;
    EXPECT_DOUBLE_EQ(o.front().x, lb.minX);
    EXPECT_NEAR(o.front().y - lb.minY, 1.5, 1e-6);
    // The outline ends with the right rim, the top right corner and the top left corner, so the
    // rim is third from the end.
    const CutPoint rightRim = o[o.size() - 3];
    EXPECT_DOUBLE_EQ(rightRim.x, lb.maxX);
    EXPECT_NEAR(rightRim.y - lb.minY, 1.5, 1e-6);
    // Then straight up, across at the top, and the outline closes down onto the left rim.
    EXPECT_DOUBLE_EQ(o[o.size() - 2].x, lb.maxX);
    EXPECT_DOUBLE_EQ(o[o.size() - 2].y, lb.maxY);
    EXPECT_DOUBLE_EQ(o.back().x, lb.minX);
    EXPECT_DOUBLE_EQ(o.back().y, lb.maxY);
}

TEST_F(CutTemplatesTest, ProfileRunsThroughThePrintersSamples) {
    const CutDrawing d = cross();
    const std::vector<CutPoint>& o = d.templates[0].outline;
    const CrossArchProfile a(doc.row(0));
    const Box lb = boxOf(o);
    // The left foot lies one edge length, 8 mm, in from the left rim. The arch samples count x
    // from that foot.
    const double footX = lb.minX + 8.0;
    for (const ArchSample& s : archSamples(ArchSweep::Whole)) {
        const ArchPoint p = a.archPoint(s);
        const bool found = std::any_of(o.begin(), o.end(), [&](const CutPoint& q) {
            // Compared without a tolerance: the samples must go into the drawing as they are,
            // shifted but not rounded or resampled.
            return q.x == footX + static_cast<double>(p.x) && q.y == lb.minY + p.y;
        });
        ASSERT_TRUE(found) << "arch sample at theta " << s.theta << " missing";
    }
    // The edge zones at the printer's 0.01 mm, each with its rim where the single-precision
    // loop stops short of it, 629 arch samples (the left foot shared) and the two top corners.
    const std::vector<float> left = stepSequence(0.0f, -8.0f, -0.01f);
    const std::vector<float> right = stepSequence(205.0f, 213.0f, 0.01f);
    const std::size_t leftRim = -left.back() < 8.0f ? 1 : 0;
    const std::size_t rightRim = right.back() - 205.0f < 8.0f ? 1 : 0;
    // Both loops are expected to stop short with these values, so the case does exercise the added
    // rim points on both sides.
    EXPECT_EQ(leftRim + rightRim, 2u);
    // The 628 is the 629 arch samples less the left foot, which the left sequence already counts.
    EXPECT_EQ(o.size(), left.size() + leftRim + 628 + right.size() + rightRim + 2);
}

TEST_F(CutTemplatesTest, TemplatesStandTenMillimetresApart) {
    const CutDrawing d = cross();
    double top = 0.0;
    for (std::size_t i = 0; i < d.templates.size(); ++i) {
        const Box b = boxOf(d.templates[i].outline);
        EXPECT_NEAR(b.minX, 0.0, 1e-9);
        // The cards are stacked upward, and the gap is measured from the top of one outline to the
        // bottom of the next. The first card starts at zero.
        EXPECT_NEAR(b.minY, i == 0 ? 0.0 : top + kTemplateGap, 1e-9) << "template " << i;
        top = b.maxY;
    }
    // No gap follows the last card, so the drawing ends at its top edge. The width is that of the
    // lower bout card, 221 mm.
    EXPECT_NEAR(d.height, top, 1e-9);
    EXPECT_NEAR(d.width, 221.0, 1e-9);
}

TEST_F(CutTemplatesTest, SectionFormHasItsBaseTheDepthBelowTheFeet) {
    // In this form the depth is measured down from the feet and not up from the crown, so the card
    // is 12.5 + 30 = 42.5 mm high and its straight edge is at the bottom.
    const CutDrawing d = cross({TemplateForm::Section, 30.0});
    const std::vector<CutPoint>& o = d.templates[0].outline;
    const Box lb = boxOf(o);
    EXPECT_NEAR(lb.height(), 12.5 + 30.0, 1e-5);
    // The feet lie 30 mm above the base; the closing corners lie on the base.
    EXPECT_NEAR(o[o.size() - 1].y, lb.minY, 1e-9);
    EXPECT_NEAR(o[o.size() - 2].y, lb.minY, 1e-9);
    const CutPoint leftFoot = d.templates[0].marks.front().from;
    EXPECT_NEAR(leftFoot.y - lb.minY, 30.0, 1e-9);
    // Ticks point down into the card.
    EXPECT_LT(d.templates[0].marks.front().to.y, leftFoot.y);
}

TEST_F(CutTemplatesTest, HalfTemplateRunsFromTheRimToTheCentreLine) {
    doc.setCrossArchMode(CrossArchMode::Half);
    const CutDrawing d = cross();
    const std::vector<CutPoint>& o = d.templates[0].outline;
    const Box lb = boxOf(o);
    // One edge zone and half the arch width: 8 + 102.5 = 110.5 mm. The height is the same as for
    // the full card.
    EXPECT_NEAR(lb.width(), 8.0 + 205.0 / 2.0, 1e-9);
    EXPECT_NEAR(lb.height(), 12.5 + 25.0, 1e-5);
    // The profile ends on the centre line at the crown, then goes straight up.
    const CutPoint centre = o[o.size() - 3];
    EXPECT_DOUBLE_EQ(centre.x, lb.maxX);
    EXPECT_NEAR(centre.y - lb.minY, 12.5, 1e-5);
    // A half card has one foot, so it gets one tick where the full card has one at both feet.
    EXPECT_EQ(d.templates[0].marks.size(), 1u);
}

// Each label's box: the baseline to the capital height, the measured width about its centre.
Box labelBox(const CutLabel& l) {
    return {l.at.x - l.width / 2.0, l.at.x + l.width / 2.0, l.at.y, l.at.y + l.height};
}

bool inside(const Box& inner, const Box& outer) {
    // The slack absorbs rounding, so a label that just touches the border counts as inside.
    const double e = 1e-9;
    return inner.minX >= outer.minX - e && inner.maxX <= outer.maxX + e &&
           inner.minY >= outer.minY - e && inner.maxY <= outer.maxY + e;
}

TEST_F(CutTemplatesTest, LabelsAreThePrintedLinesInsideTheCardsDepthBand) {
    const CutResult result = crossArchCutDrawing(doc, {});
    ASSERT_TRUE(result.drawing);
    EXPECT_TRUE(result.warnings.empty());
    for (int i = 0; i < doc.rowCount(); ++i) {
        // The cards come in the order of the table rows, which lets a row and its card share one
        // index.
        const CutTemplate& t = result.drawing->templates[static_cast<std::size_t>(i)];
        // The printed lines, the first naming the design and the station's position.
        std::vector<std::string> lines = crossArchLabelLines(doc, doc.row(i), CrossArchMode::Full);
        // The first line gets the design's title in front and the position of the arch behind it;
        // the other lines stay as they are printed.
        lines.front() =
            "Sample: " + lines.front() + " at " + doc.row(i).text(Column::ArchPosition) + " mm";
        ASSERT_EQ(t.labels.size(), lines.size());
        const Box b = boxOf(t.outline);
        // The top 25 mm of the card is the strip between the crown and the straight edge. A label
        // below it could run into the arch.
        const Box band{b.minX, b.maxX, b.maxY - 25.0, b.maxY};
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(t.labels[k].text, lines[k]);
            EXPECT_DOUBLE_EQ(t.labels[k].height, kDefaultLabelHeight);
            EXPECT_TRUE(inside(labelBox(t.labels[k]), band)) << t.labels[k].text;
        }
    }
}

// A 5 mm wide arch set its labels 2.4 mm past the card, and a 0.5 mm depth 0.05 mm letters.
TEST_F(CutTemplatesTest, LabelsShrinkToTheirCardOrAreLeftOutWithAWarning) {
    // Letters shrink first, and lines are dropped only when the smallest height still does not
    // fit. Six lines of 6 mm letters would need 36 mm in a band of 25 mm, so they shrink and all
    // six stay. A 10 mm band keeps two lines, and an arch 5 mm wide has no room for any.
    struct Case {
        const char* what;
        double depth;
        double labelHeight;
        const char* width;
        bool half;
        std::size_t lines;  // the lines kept of six
    };
    const Case cases[] = {
        {"default", 25.0, 2.0, "205", false, 6},
        {"asked larger, shrunk to the band", 25.0, 6.0, "205", false, 6},
        {"shallow card keeps the lines that fit", 10.0, 2.0, "205", false, 2},
        {"thinnest card keeps one line", kMinTemplateDepth, 2.0, "205", false, 1},
        {"narrow arch", 25.0, 2.0, "5", false, 0},
        {"narrow half arch", 25.0, 2.0, "5", true, 0},
    };
    for (const Case& c : cases) {
        // The case before may have changed the arch width, so the example is loaded afresh.
        test::loadWorkedExample(doc);
        doc.setRowText(0, Column::ArchWidth, c.width);
        doc.setCrossArchMode(c.half ? CrossArchMode::Half : CrossArchMode::Full);
        CutOptions options;
        options.depth = c.depth;
        options.labelHeight = c.labelHeight;
        const CutResult result = crossArchCutDrawing(doc, options);
        ASSERT_TRUE(result.drawing) << c.what;
        const CutTemplate& t = result.drawing->templates[0];
        const Box b = boxOf(t.outline);
        const Box band{b.minX, b.maxX, b.maxY - c.depth, b.maxY};
        EXPECT_EQ(t.labels.size(), c.lines) << c.what;
        for (const CutLabel& l : t.labels) {
            EXPECT_GE(l.height, kMinLabelHeight) << c.what;
            // The height asked for is an upper limit: letters may become smaller but not larger.
            EXPECT_LE(l.height, c.labelHeight) << c.what;
            EXPECT_TRUE(inside(labelBox(l), band)) << c.what << ": " << l.text;
        }
        const bool warned =
            std::any_of(result.warnings.begin(), result.warnings.end(), [](const std::string& w) {
                return w.find("label lines of the Lower bout card do not fit") != std::string::npos;
            });
        // The warning belongs to dropped lines alone. Shrinking without loss, as in the second
        // case, must not raise it.
        EXPECT_EQ(warned, c.lines < 6) << c.what;
    }
}

TEST_F(CutTemplatesTest, NoLabelsLeavesThemOutWithoutAWarning) {
    CutOptions options;
    options.labels = false;
    // At this depth the labels would not all fit, as the case above shows, so the empty warning
    // list proves that the fitting is skipped when labels are switched off.
    options.depth = kMinTemplateDepth;
    const CutResult result = crossArchCutDrawing(doc, options);
    ASSERT_TRUE(result.drawing);
    for (const CutTemplate& t : result.drawing->templates) {
        EXPECT_TRUE(t.labels.empty());
    }
    EXPECT_TRUE(result.warnings.empty());
}

TEST_F(CutTemplatesTest, NotchAndHoleStandInTheStraightEdgeClearOfTheLabels) {
    for (const TemplateForm form : {TemplateForm::Gauge, TemplateForm::Section}) {
        CutOptions options;
        options.form = form;
        options.notch = true;
        options.holeDiameter = 6.0;
        const CutResult result = crossArchCutDrawing(doc, options);
        ASSERT_TRUE(result.drawing);
        EXPECT_TRUE(result.warnings.empty());
        const CutTemplate& t = result.drawing->templates[0];
        const Box b = boxOf(t.outline);
        const bool gauge = form == TemplateForm::Gauge;
        // The straight edge is the top of a gauge and the bottom of a section. The sign below
        // turns a distance from that edge into a step toward the inside of the card.
        const double edge = gauge ? b.maxY : b.minY;
        const double inward = gauge ? -1.0 : 1.0;
        const auto at = [&](double x, double y) {
            return std::any_of(t.outline.begin(), t.outline.end(), [&](const CutPoint& p) {
                return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9;
            });
        };
        // The notch is a V on the centre line: half of the 221 mm card is 110.5. It is as deep as
        // it is wide to one side, so its mouth starts the same distance to the left of the tip.
        EXPECT_TRUE(at(b.minX + 110.5, edge + inward * kNotchDepth));
        EXPECT_TRUE(at(b.minX + 110.5 - kNotchDepth, edge));
        ASSERT_EQ(t.holes.size(), 1u);
        const CutCircle& hole = t.holes[0];
        EXPECT_DOUBLE_EQ(hole.radius, 3.0);
        // The hole sits in the left corner at the straight edge, with the same wall between its
        // rim and both edges. Its centre is therefore the wall plus the 3 mm radius away from
        // each.
        EXPECT_NEAR(hole.centre.x, b.minX + kHoleWall + 3.0, 1e-9);
        EXPECT_NEAR(hole.centre.y, edge + inward * (kHoleWall + 3.0), 1e-9);
        const Box holeBox{hole.centre.x - 3.0, hole.centre.x + 3.0, hole.centre.y - 3.0,
                          hole.centre.y + 3.0};
        for (const CutLabel& l : t.labels) {
            const Box lb = labelBox(l);
            // A label has to lie to the right of the hole, below it or above it. The hole stands
            // at the left end of the card, so there is no test for a label on its left.
            const bool apart =
                lb.minX > holeBox.maxX || lb.maxY < holeBox.minY || lb.minY > holeBox.maxY;
            EXPECT_TRUE(apart) << l.text;
            // For the gauge the top of a label must stay more than the notch's depth away from the
            // straight edge, or the V could cut into the letters.
            EXPECT_TRUE(std::fabs(lb.maxY - edge) > kNotchDepth || gauge == false) << l.text;
        }
    }
    // A half card has no centre line inside it to notch; a card too shallow has no hole.
    doc.setCrossArchMode(CrossArchMode::Half);
    CutOptions options;
    options.notch = true;
    // With 3 mm of wall on both sides the hole needs 26 mm, more than the card's depth of 20.
    options.holeDiameter = 20.0;
    options.depth = 20.0;
    const CutResult half = crossArchCutDrawing(doc, options);
    ASSERT_TRUE(half.drawing);
    // A notch would add points to the outline. The same count as on a plain card shows that it was
    // left out; the different depth moves the two corners but adds no points.
    EXPECT_EQ(half.drawing->templates[0].outline.size(),
              crossArchCutDrawing(doc, {}).drawing->templates[0].outline.size());
    EXPECT_TRUE(half.drawing->templates[0].holes.empty());
    EXPECT_NE(std::find(half.warnings.begin(), half.warnings.end(),
                        "The Lower bout card is too small for a 20 mm hole with 3 mm around it; "
                        "it has none"),
              half.warnings.end());
}

// A looped arch was written without a word: its outline crosses itself four times.
TEST_F(CutTemplatesTest, LoopedArchIsWarnedOf) {
    // A shape factor this large makes the curve turn back on itself. The drawing is still
    // produced, so the warning is the user's only sign of it.
    doc.setRowText(0, Column::ShapeFactor, "8");
    const CutResult result = crossArchCutDrawing(doc, {});
    ASSERT_TRUE(result.drawing);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("The Lower bout arch loops back over itself"),
              std::string::npos);
}

TEST_F(CutTemplatesTest, PrinterScaleFactorDoesNotApply) {
    const CutDrawing plain = cross();
    // The factor corrects for a printer that does not draw to size, while a cut file is in true
    // millimetres.
    doc.setText(Field::PrinterScaleFactor, "1.02");
    const CutDrawing scaled = cross();
    ASSERT_EQ(plain.templates[0].outline.size(), scaled.templates[0].outline.size());
    EXPECT_DOUBLE_EQ(plain.height, scaled.height);
    // A point in the left edge zone, about 7 mm in from the rim. Scaling by 1.02 from the rim
    // would move it by some 0.14 mm, far beyond what this comparison allows.
    EXPECT_DOUBLE_EQ(plain.templates[0].outline[700].x, scaled.templates[0].outline[700].x);
}

TEST_F(CutTemplatesTest, EmptyHeightStopsWithThePrintMessage) {
    // One empty height stops the whole drawing, although the other four rows are complete. The
    // number in the message is the row's index, counted from zero.
    doc.setRowText(2, Column::ArchHeight, "");
    const CutResult result = crossArchCutDrawing(doc, {});
    EXPECT_FALSE(result.drawing);
    EXPECT_EQ(result.message, "You must enter a value for the Height of Curve 2");
}

// A mistyped edge length of 20 m made a 134 MB file; every row of them, gigabytes.
TEST_F(CutTemplatesTest, ValuesBeyondAnyCardStopBeforeSampling) {
    // The edge zones are sampled every 0.01 mm, so an edge of 20000 mm would give two million
    // points on one side of one card. The limit also has to catch negative widths and text that
    // does not fit a float, whose largest value is about 3.4e38.
    const std::pair<Column, const char*> crossCases[] = {
        {Column::EdgeLength, "20000"},
        {Column::ArchWidth, "-4000"},
        {Column::EdgeHeight, "1e6"},
        {Column::ArchWidth, "1e39"},  // beyond single precision: no number at all
    };
    for (const auto& [column, text] : crossCases) {
        test::loadWorkedExample(doc);
        doc.setRowText(3, column, text);
        const CutResult result = crossArchCutDrawing(doc, {});
        EXPECT_FALSE(result.drawing) << text;
        EXPECT_EQ(result.message, kTooLargeMessage);
    }
    test::loadWorkedExample(doc);
    // The example's plate length of 356 with two zeros too many.
    doc.setText(Field::PlateLength, "35600");
    EXPECT_EQ(longArchCutDrawing(doc, {}).message, kTooLargeMessage);
    test::loadWorkedExample(doc);
    // The long arch has edge zones at its ends too, so a row's edge length has to be checked for
    // this card as well.
    doc.setRowText(4, Column::EdgeLength, "8000");
    EXPECT_EQ(longArchCutDrawing(doc, {}).message, kTooLargeMessage);
}

TEST_F(CutTemplatesTest, EdgeLengthOfZeroStillMakesAClosedCard) {
    doc.setRowText(0, Column::EdgeLength, "0");
    const CutDrawing d = cross();
    const Box lb = boxOf(d.templates[0].outline);
    // An edge length of zero is drawn as 0.001 mm on both sides, giving 205.002 mm. That keeps the
    // rim and the foot apart as two separate points.
    EXPECT_NEAR(lb.width(), 205.0 + 2 * 0.001, 1e-6);
}

TEST_F(CutTemplatesTest, LongArchIsOneCardFromRimToRim) {
    const CutResult result = longArchCutDrawing(doc, {});
    ASSERT_TRUE(result.drawing) << result.message;
    ASSERT_EQ(result.drawing->templates.size(), 1u);
    const CutTemplate& t = result.drawing->templates[0];
    const Box b = boxOf(t.outline);
    // The plate length of 356 mm plus an edge zone of 8 mm at both ends: 372 mm.
    EXPECT_NEAR(b.width(), 8.0 + 356.0 + 8.0, 1e-9);
    // Both rims lie the edge rise (1.5) above the plate ends, at the edge thickness (4).
    EXPECT_NEAR(t.outline.front().y - b.minY, 1.5, 1e-6);
    EXPECT_NEAR(t.outline[t.outline.size() - 3].y - b.minY, 1.5, 1e-6);
    EXPECT_DOUBLE_EQ(t.outline[t.outline.size() - 3].x, b.maxX);
    // Ticks at both plate ends and at the five stations.
    ASSERT_EQ(t.marks.size(), 7u);
    // The ticks run from one plate end to the other with the stations between them. The first
    // station lies 62 mm from the first end, and the last tick is the far end at 356 mm.
    EXPECT_NEAR(t.marks[1].from.x - t.marks[0].from.x, 62.0, 1e-9);
    EXPECT_NEAR(t.marks[6].from.x - t.marks[0].from.x, 356.0, 1e-9);
    EXPECT_EQ(t.labels.front().text, "Sample (Long Arch - LB Shape = 2 UB Shape = 2)");
    EXPECT_TRUE(result.warnings.empty());
}

// The long section's base stood the depth plus the edge thickness below the plate's ends.
TEST_F(CutTemplatesTest, LongSectionStandsItsFeetTheDepthAboveTheBase) {
    // Two depths show that the distance follows the option exactly, with no fixed amount added to
    // it.
    for (const double depth : {25.0, 10.0}) {
        const CutResult result = longArchCutDrawing(doc, {TemplateForm::Section, depth});
        ASSERT_TRUE(result.drawing);
        const CutTemplate& t = result.drawing->templates[0];
        const Box b = boxOf(t.outline);
        EXPECT_NEAR(t.marks.front().from.y - b.minY, depth, 1e-9);
        EXPECT_NEAR(t.marks.back().from.y - b.minY, depth, 1e-9);
    }
}

TEST_F(CutTemplatesTest, LongArchFailedEndSearchSaysSoAndCutsTheEndFlat) {
    // A slope this steep makes the search for the end curve fail. That is reported as a warning
    // and not as a stop, so the caller gets a drawing and has to show the warning along with it.
    doc.setText(Field::SlopeLowerBout, "40");
    const CutResult result = longArchCutDrawing(doc, {});
    ASSERT_TRUE(result.drawing);
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"Use a smaller Slope or Shape factor for the End sections"});
}

}  // namespace
}  // namespace quorvel
