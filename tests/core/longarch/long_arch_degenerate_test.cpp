// Designs the geometry cannot draw as typed: the commands end normally, with finite drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_profile.h"
#include "support/long_arch_designs.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordingSurface;
using test::ScriptedDialogs;

// Runs the screen and print commands on the worked example after one change that leaves a length,
// a slope or a distance at zero, or makes it huge. Each case pairs its change with the outcome and
// messages expected on screen, the outcome on paper, and whether the print sequence stays finite.
// The two later tests ask LongArchProfile itself what a zero edge length and two coincident
// stations turn into.
struct DegenerateCase {
    const char* name;
    std::function<void(ArchingDocument&)> change;
    CommandOutcome drawn;
    std::optional<std::vector<std::string>> drawMessages;  // nothing: not pinned
    CommandOutcome printed;
    bool finiteSequence;
};

// The index last is itself part of the sequence, hence the inclusive bound; entries after it are
// not looked at.
bool allFinite(const LongArchPrintSequence& seq) {
    for (int i = 0; i <= seq.last; ++i) {
        if (!std::isfinite(seq.x[i]) || !std::isfinite(seq.y[i])) {
            return false;
        }
    }
    return true;
}

TEST(LongArchDegenerateDesigns, EndWithoutStoppingTheProgram) {
    const std::vector<std::string> noLength = {
        "The Long Arch cannot be drawn with a Total Plate Length of 0"};
    const std::vector<std::string> none;
    const std::vector<std::string> endFails = {kEndSectionMessage};
    // Screen and paper need not agree. A plate length of 0 stops the drawing but lets the printing
    // complete, while the huge plate is drawn and stops the printing.
    const DegenerateCase cases[] = {
        {"first arch point at the lower plate end",
         [](ArchingDocument& d) { d.setRowText(0, Column::ArchPosition, "0"); },
         CommandOutcome::Completed, endFails, CommandOutcome::Completed, true},
        {"last arch point at the upper plate end",
         [](ArchingDocument& d) { d.setRowText(4, Column::ArchPosition, "356"); },
         CommandOutcome::Completed, endFails, CommandOutcome::Completed, true},
        {"neighbouring arch points at one position",
         [](ArchingDocument& d) { d.setRowText(2, Column::ArchPosition, "120"); },
         CommandOutcome::Completed, none, CommandOutcome::Completed, true},
        {"target slope 0 at the lower end",
         [](ArchingDocument& d) { d.setText(Field::SlopeLowerBout, "0"); },
         CommandOutcome::Completed, none, CommandOutcome::Completed, true},
        {"edge length 0 at both end rows",
         [](ArchingDocument& d) {
             // One end gets a typed 0 and the other an empty text; both must count as no edge
             // length.
             d.setRowText(0, Column::EdgeLength, "0");
             d.setRowText(4, Column::EdgeLength, "");
         },
         CommandOutcome::Completed, none, CommandOutcome::Completed, true},
        {"plate length 0",
         [](ArchingDocument& d) { d.setText(Field::PlateLength, "0"); },
         CommandOutcome::Stopped,
         {noLength},
         CommandOutcome::Completed,
         true},
        {"huge plate and station",
         [](ArchingDocument& d) {
             // 1e308 still fits a double but lies far beyond the largest single-precision value,
             // about 3.4e38. This is the one case whose print sequence is expected not to be
             // finite.
             d.setText(Field::PlateLength, "1e308");
             d.setRowText(4, Column::ArchPosition, "1e300");
         },
         CommandOutcome::Completed, std::nullopt, CommandOutcome::Stopped, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly loaded document, so no change carries over into the next.
        ArchingDocument doc;
        test::loadWorkedExample(doc);
        c.change(doc);

        ScriptedDialogs screen;
        RecordingSurface picture(300, 120);
        EXPECT_EQ(drawLongArchCommand(doc, picture, screen, {}), c.drawn);
        if (c.drawMessages) {
            EXPECT_EQ(screen.messageTexts(), *c.drawMessages);
        }
        if (c.drawn == CommandOutcome::Stopped) {
            // A refused drawing must leave no line behind on the picture.
            EXPECT_TRUE(picture.recording().lines().empty());
        }

        // Separate dialogs keep the printing's messages out of the list checked for the screen.
        ScriptedDialogs paper;
        EXPECT_EQ(printLongArchCommand(doc, paper), c.printed);
        // Built straight from the profile at scale 1, so the sequence can be examined even where
        // the print command stopped.
        const LongArchPrintSequence seq =
            LongArchProfile(doc, Precision::Paper).longArchPrintPoints(1);
        EXPECT_EQ(allFinite(seq), c.finiteSequence);
        // Holds for the huge plate too: whatever follows, the sequence starts at 0.
        EXPECT_EQ(seq.x.front(), 0.0f);
    }
}

TEST(LongArchDegenerateDesigns, ZeroEdgeLengthLeavesTheZoneAtTheEdgeThickness) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.setRowText(0, Column::EdgeLength, "0");
    const LongArchProfile profile(doc, Precision::Paper);
    // With no length to spread the edge curve over, the coefficient is exactly 0 and the zone
    // shrinks to its one sample at 0, where the rise is the edge thickness of 4 mm.
    EXPECT_EQ(profile.edgeCoefficient(ArchEnd::Lower), 0.0f);
    EXPECT_EQ(profile.edgeSamples(ArchEnd::Lower), std::vector<double>{0.0});
    EXPECT_EQ(profile.longArchEdgeRise(ArchEnd::Lower, 0), 4.0);

    ScriptedDialogs dialogs;
    RecordingSurface picture(300, 120);
    drawLongArchCommand(doc, picture, dialogs, {});
    // The lower edge zone is drawn first, and with a single sample its segment starts and ends at
    // the same point.
    const auto first = picture.recording().lines().front();
    EXPECT_EQ(first.x1, first.x2);
    EXPECT_EQ(first.y1, first.y2);
}

TEST(LongArchDegenerateDesigns, CoincidentStationsGiveASteepFiniteSectionOnBothDevices) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    // Rows count from 0 and the profile's points from 1: row 2 is point 3, now moved onto point 2
    // at 120 mm, which makes section 2 the one of length 0.
    doc.setRowText(2, Column::ArchPosition, "120");
    for (Precision precision : {Precision::Screen, Precision::Paper}) {
        const LongArchProfile profile(doc, precision);
        // The section of length 0 is its start point alone.
        EXPECT_EQ(profile.interiorSamples(2), std::vector<double>{0.0});
        // 15 mm is the arch height at point 2, where the section starts.
        EXPECT_EQ(profile.interiorSectionPoint(2, 0).y, 15.0);
        // Points 2 and 3 share a position, so a slope taken over the distance between them would
        // divide by zero; both must still come out finite.
        EXPECT_TRUE(std::isfinite(profile.slope(2)));
        EXPECT_TRUE(std::isfinite(profile.slope(3)));
    }
}

}  // namespace
}  // namespace quorvel
