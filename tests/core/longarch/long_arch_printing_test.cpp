// The printed long arch: strips and cuts, header, ticks, labels and how a page ends.
#include <gtest/gtest.h>

#include <cmath>

#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_profile.h"
#include "paper/sheet_tally.h"
#include "support/long_arch_designs.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::Recording;
using test::RecordingSurface;
using test::ScriptedDialogs;

constexpr double kLetterWidth = 266.7;
constexpr double kLetterHeight = 203.2;

// The strip baselines: lines from the left margin to the page's right edge.
std::vector<double> baselines(const Recording& rec, double pageWidth) {
    std::vector<double> ys;
    for (const auto& l : rec.lines()) {
        if (l.x1 == 10 && l.x2 == static_cast<float>(pageWidth) && l.y1 == l.y2) {
            ys.push_back(l.y1);
        }
    }
    return ys;
}

bool hasLine(const Recording& rec, double x1, double y1, double x2, double y2) {
    for (const auto& l : rec.lines()) {
        if (std::abs(l.x1 - x1) < 1e-6 && std::abs(l.y1 - y1) < 1e-6 &&
            std::abs(l.x2 - x2) < 1e-6 && std::abs(l.y2 - y2) < 1e-6) {
            return true;
        }
    }
    return false;
}

LongArchPrintSequence sequenceOf(const ArchingDocument& doc) {
    const auto f = static_cast<float>(std::stod(doc.text(Field::PrinterScaleFactor)));
    return LongArchProfile(doc, Precision::Paper).longArchPrintPoints(f);
}

int firstReaching(const LongArchPrintSequence& seq, float x) {
    for (int i = 0; i <= seq.last; ++i) {
        if (seq.x[i] >= x) {
            return i;
        }
    }
    return 0;
}

TEST(LongArchStrips, CountFollowsThePlateLength) {
    // A page width that single precision holds exactly keeps the boundaries exact.
    const double sw = 250;
    // The designed count stands where its strips lie on the page, at the designed baselines;
    // just below a boundary the designed strips would run past the page's right edge with their
    // edge zone or overlap, so one more strip is taken.
    struct Case {
        double length;
        int strips;
        bool designed;
    };
    const Case cases[] = {{249.9, 2, false}, {250, 2, true},    {499.9, 3, false},
                          {500, 3, true},    {629, 3, true},    {630, 4, false},
                          {749, 4, false},   {749.99, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ArchingDocument doc;
        test::loadScaledPlate(doc, c.length);
        ScriptedDialogs dialogs;
        dialogs.printerWidthMm = sw;
        EXPECT_EQ(printLongArchCommand(doc, dialogs), CommandOutcome::Completed);
        const Recording& rec = *dialogs.lastPrinter;
        const auto ys = baselines(rec, sw);
        ASSERT_EQ(ys.size(), static_cast<std::size_t>(c.strips));
        for (int k = 1; k <= c.strips; ++k) {
            if (c.designed) {
                EXPECT_NEAR(ys[k - 1], kLetterHeight * k / (c.strips + 1) + 10, 1e-4);
            }
            EXPECT_LE(ys[k - 1], kLetterHeight);
        }
        EXPECT_TRUE(rec.ended());
    }
}

// The page holds as many strips as its height has room for: three page widths print on more
// strips; a plate that needs more than fit is refused before the printer dialog opens, with the
// paper that would hold it.
TEST(LongArchStrips, APlateTooLongForThePageIsRefusedBeforeThePrinterDialog) {
    const struct {
        double length;
        PaperSize paper;
        const char* message;  // empty: printed
    } cases[] = {
        {750, PaperSize::Letter, ""},
        {1000, PaperSize::Letter, "Body length too long on Letter; Legal holds it"},
        {1050, PaperSize::A4, "Body length too long on A4; A3 holds it"},
        {1300, PaperSize::Legal, "Body length too long on Legal; Tabloid holds it"},
        {2000, PaperSize::Letter, "Body length too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ArchingDocument doc;
        test::loadScaledPlate(doc, c.length);
        ScriptedDialogs dialogs;
        const PrinterSheet sheet = sheetWithMargins(c.paper);
        dialogs.printerPaper = sheet.paper;
        dialogs.printerPaperName = sheet.paperName;
        dialogs.printerWidthMm = sheet.widthMm;
        dialogs.printerHeightMm = sheet.heightMm;
        const CommandOutcome outcome = printLongArchCommand(doc, dialogs);
        if (std::string(c.message).empty()) {
            EXPECT_EQ(outcome, CommandOutcome::Completed);
            EXPECT_TRUE(dialogs.messages.empty());
            continue;
        }
        EXPECT_EQ(outcome, CommandOutcome::Stopped);
        EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(dialogs.printerDialogs, 0);
    }
}

// Paper changed in the printer dialog to one too short for the plate: the message comes after
// the dialog and the page is dropped with nothing drawn on it.
TEST(LongArchStrips, APaperTooShortChosenInTheDialogDropsThePage) {
    ArchingDocument doc;
    test::loadScaledPlate(doc, 1000);
    ScriptedDialogs dialogs;
    dialogs.openingPrinterSheet = sheetWithMargins(PaperSize::A3);
    const CommandOutcome outcome = printLongArchCommand(doc, dialogs);
    EXPECT_EQ(outcome, CommandOutcome::Stopped);
    EXPECT_EQ(dialogs.messageTexts(),
              std::vector<std::string>{"Body length too long on Letter; Legal holds it"});
    EXPECT_EQ(dialogs.printerDialogsBeforeMessage, 1);
    const Recording& rec = *dialogs.lastPrinter;
    EXPECT_FALSE(rec.ended());
    ASSERT_FALSE(rec.calls.empty());
    EXPECT_EQ(rec.calls.back().op, RecordedCall::Op::AbortDoc);
    EXPECT_TRUE(rec.lines().empty());
    EXPECT_TRUE(rec.texts().empty());
}

TEST(LongArchStrips, ViolinTakesTwoStripsAndCelloFourOnLetter) {
    struct Case {
        const char* name;
        void (*load)(ArchingDocument&);
        int strips;
    };
    for (const Case& c :
         {Case{"violin", test::loadWorkedExample, 2}, Case{"cello", test::loadCello, 4}}) {
        SCOPED_TRACE(c.name);
        ArchingDocument doc;
        c.load(doc);
        ScriptedDialogs dialogs;
        EXPECT_EQ(printLongArchCommand(doc, dialogs), CommandOutcome::Completed);
        int found = 0;
        for (const auto& l : dialogs.lastPrinter->lines()) {
            // Baselines run from the strip's left end to the page's right edge.
            found += l.y1 == l.y2 && l.x2 == static_cast<float>(kLetterWidth) && l.x1 >= 10 ? 1 : 0;
        }
        EXPECT_EQ(found, c.strips);
        EXPECT_TRUE(dialogs.lastPrinter->ended());
    }
}

TEST(LongArchStrips, TwoStripsCutAtHalfTheLengthWithOverlap) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    ScriptedDialogs dialogs;
    printLongArchCommand(doc, dialogs);
    const Recording& rec = *dialogs.lastPrinter;
    const LongArchPrintSequence seq = sequenceOf(doc);
    const int cut = firstReaching(seq, 178.0f);
    const auto sh = static_cast<float>(kLetterHeight);
    const double b1 = static_cast<float>(sh * 1 / 3 + 10.0);
    const double b2 = static_cast<float>(sh * 2 / 3 + 10.0);
    const double x0 = seq.x[0];
    // Strip 1 runs 40 samples past its cut; its cut tick is 8 mm across the baseline.
    const int runOn = cut + 40;
    EXPECT_TRUE(hasLine(rec, seq.x[runOn - 1] - x0 + 10, b1 - seq.y[runOn - 1],
                        seq.x[runOn] - x0 + 10, b1 - seq.y[runOn]));
    EXPECT_FALSE(hasLine(rec, seq.x[runOn] - x0 + 10, b1 - seq.y[runOn], seq.x[runOn + 1] - x0 + 10,
                         b1 - seq.y[runOn + 1]));
    const double cutX = seq.x[cut] - x0 + 10;
    EXPECT_TRUE(hasLine(rec, cutX, b1 + 4, cutX, b1 - 4));
    // Strip 2 starts again at the left margin with the cut sample.
    EXPECT_TRUE(hasLine(rec, 10, b2 - seq.y[cut], 10, b2 - seq.y[cut]));
    EXPECT_TRUE(hasLine(rec, 10, b2 + 4, 10, b2 - 4));
    // The upper plate end: a 4 mm tick centred on the curve, then the edge zone.
    const double xe = seq.x[seq.last] - seq.x[cut] + 10;
    const double ye = b2 - seq.y[seq.last];
    EXPECT_TRUE(hasLine(rec, xe, ye + 2, xe, ye - 2));
    EXPECT_TRUE(hasLine(rec, xe, ye, xe, ye));
    // The lower plate end tick, 4 mm across the curve at the margin.
    EXPECT_TRUE(hasLine(rec, 10, b1 - seq.y[0] + 2, 10, b1 - seq.y[0] - 2));
}

// A cut within the last 40 samples must not run the strip past the sequence's end.
TEST(LongArchStrips, OverlapStopsAtTheLastSample) {
    ArchingDocument doc;
    test::loadScaledPlate(doc, 300);
    doc.setText(Field::PrinterScaleFactor, "0.5");
    ScriptedDialogs dialogs;
    EXPECT_EQ(printLongArchCommand(doc, dialogs), CommandOutcome::Completed);
    const Recording& rec = *dialogs.lastPrinter;
    EXPECT_TRUE(rec.ended());
    EXPECT_EQ(baselines(rec, kLetterWidth).size(), 2u);
}

TEST(LongArchPrintHeader, TitleLengthAndOneLinePerRow) {
    ArchingDocument doc;
    test::loadWorkedExampleWithExtra(doc);
    test::withoutCheckBars(doc);
    doc.setText(Field::PlateLength, "355");
    doc.setRowText(5, Column::ArchHeight, "15.5");
    ScriptedDialogs dialogs;
    printLongArchCommand(doc, dialogs);
    const auto texts = dialogs.lastPrinter->texts();
    const double half = static_cast<float>(kLetterWidth) / 2.0f;
    const std::string title = "Sample (Long Arch - LB Shape = 2 UB Shape = 2)";
    const std::vector<std::string> lines = {"Body length between Minima = 355 (mm)",
                                            "Lower bout 16.5(mm)",
                                            "Lower Corner 15(mm)",
                                            "Extra Arch 14(mm)",
                                            "C-bout 13.5(mm)",
                                            "Upper Corner 14.5(mm)",
                                            "Upper bout 15.5(mm)"};
    ASSERT_GE(texts.size(), 1 + lines.size());
    EXPECT_EQ(texts[0].text, title);
    EXPECT_NEAR(texts[0].x1, half - title.size() * RecordingSurface::charWidth(10) / 2, 1e-9);
    EXPECT_EQ(texts[0].y1, 1.0);
    EXPECT_EQ(texts[0].points, 10);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordedCall& t = texts[i + 1];
        EXPECT_EQ(t.text, lines[i]);
        EXPECT_NEAR(t.x1, half - 20, 1e-9);
        EXPECT_EQ(t.points, 8);
        EXPECT_NEAR(
            t.y1, 1 + RecordingSurface::lineHeightFor(10) + i * RecordingSurface::lineHeightFor(8),
            1e-9);
    }
    const Recording& rec = *dialogs.lastPrinter;
    EXPECT_EQ(rec.settings<PaperSize>(), std::vector<PaperSize>{PaperSize::Letter});
    EXPECT_EQ(rec.settings<ScaleMode>(), std::vector<ScaleMode>{ScaleMode::Millimetres});
    EXPECT_EQ(rec.settings<Orientation>(), std::vector<Orientation>{Orientation::Landscape});
    EXPECT_EQ(rec.settings<FontSize>(), (std::vector<FontSize>{{10}, {8}, {10}}));
    EXPECT_EQ(rec.settings<Colour>(), std::vector<Colour>{Colour::black()});
    EXPECT_EQ(rec.settings<Pen>(), std::vector<Pen>{Pen::dots(6)});
}

TEST(LongArchPrintLabels, EachRowMarkedAtTheFirstSampleReachingIt) {
    ArchingDocument doc;
    test::loadWorkedExampleWithExtra(doc);
    test::withoutCheckBars(doc);
    doc.setText(Field::PrinterScaleFactor, "2");
    ScriptedDialogs dialogs;
    printLongArchCommand(doc, dialogs);
    const Recording& rec = *dialogs.lastPrinter;
    std::vector<std::string> ids;
    const auto texts = rec.texts();
    // After the title, the plate-length line and one line per row come the labels.
    for (std::size_t i = 2 + 6; i < texts.size(); ++i) {
        const RecordedCall& t = texts[i];
        {
            ids.push_back(t.text);
            const double cx = t.x1 + t.text.size() * RecordingSurface::charWidth(10) / 2;
            // Regression: the tick ran through its id. A 4 mm tick standing on the curve, the
            // id's foot half a millimetre above the tick.
            const double foot = t.y1 + RecordingSurface::lineHeightFor(10);
            EXPECT_TRUE(hasLine(rec, cx, foot + 0.5, cx, foot + 4.5)) << t.text;
        }
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"LB", "LC", "ExArch", "C-Bout", "UC", "UB"}));
}

TEST(LongArchPrintCommand, CancelAfterTheSolverMessagesPrintsNothing) {
    const std::vector<std::string> oneEnd = {kEndSectionMessage};
    const std::vector<std::string> bothEnds = {kEndSectionMessage, kEndSectionMessage};
    const struct {
        std::vector<Field> steepSlopes;
        const std::vector<std::string>& messages;
    } cases[] = {
        {{Field::SlopeUpperBout}, oneEnd},
        {{Field::SlopeLowerBout}, oneEnd},
        {{Field::SlopeLowerBout, Field::SlopeUpperBout}, bothEnds},
    };
    for (const auto& c : cases) {
        ArchingDocument doc;
        test::loadWorkedExample(doc);
        for (Field f : c.steepSlopes) {
            doc.setText(f, "20");
        }
        ScriptedDialogs dialogs;
        dialogs.printerCancels = true;
        EXPECT_EQ(printLongArchCommand(doc, dialogs), CommandOutcome::Cancelled);
        // The sequence is built first, so its messages stand before the printer dialog.
        EXPECT_EQ(dialogs.messageTexts(), c.messages);
        EXPECT_EQ(dialogs.printerDialogs, 1);
        EXPECT_EQ(dialogs.lastPrinter, nullptr);
    }
}

}  // namespace
}  // namespace quorvel
