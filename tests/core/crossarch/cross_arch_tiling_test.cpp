// Cross arches wider than the page: tiled sheets, their marks, the assembly sheet, and pages
// that fit left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/crossarch/worked_example.h"
#include "crossarch/cross_arch_commands.h"
#include "paper/paper.h"
#include "support/cello_design.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::RecordingSurface;
using Sheet = std::vector<RecordedCall>;

constexpr double kTolerance = 1e-4;  // single-precision coordinates

struct Printed {
    CommandOutcome outcome;
    std::vector<Sheet> sheets;
};

Printed print(const ArchingDocument& doc, PaperSize paper) {
    test::ScriptedDialogs dialogs;
    const RectMm area = printableArea(paper);
    dialogs.printerWidthMm = area.width;
    dialogs.printerHeightMm = area.height;
    const CommandOutcome outcome = printCrossArches(doc, dialogs);
    return {outcome, dialogs.lastPrinter ? dialogs.lastPrinter->sheets() : std::vector<Sheet>{}};
}

std::string joinedTexts(const Sheet& sheet) {
    std::string all;
    for (const RecordedCall& c : sheet) {
        if (c.op == RecordedCall::Op::Text) {
            all += c.text + "\n";
        }
    }
    return all;
}

bool hasText(const Sheet& sheet, const std::string& text) {
    return std::any_of(sheet.begin(), sheet.end(), [&](const RecordedCall& c) {
        return c.op == RecordedCall::Op::Text && c.text == text;
    });
}

// The tile's label, which may be broken over lines where the sheet is crowded: the sheet's
// small texts, read back as one text.
std::string markTexts(const Sheet& sheet) {
    std::string all;
    for (const RecordedCall& c : sheet) {
        if (c.op == RecordedCall::Op::Text && c.points == 6.0 && c.text.rfind("Sheet ", 0) != 0) {
            all += (all.empty() ? "" : " ") + c.text;
        }
    }
    return all;
}

void expectInside(const std::vector<Sheet>& sheets, PaperSize paper) {
    const RectMm area = printableArea(paper);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        for (const RecordedCall& c : sheets[s]) {
            if (c.op == RecordedCall::Op::Line) {
                for (double x : {c.x1, c.x2}) {
                    EXPECT_GE(x, -kTolerance) << "sheet " << s + 1;
                    EXPECT_LE(x, area.width + kTolerance) << "sheet " << s + 1;
                }
                for (double y : {c.y1, c.y2}) {
                    EXPECT_GE(y, -kTolerance) << "sheet " << s + 1;
                    EXPECT_LE(y, area.height + kTolerance) << "sheet " << s + 1;
                }
            } else if (c.op == RecordedCall::Op::Text) {
                const double right = c.x1 + RecordingSurface::charWidth(c.points) *
                                                static_cast<double>(c.text.size());
                const double bottom = c.y1 + RecordingSurface::lineHeightFor(c.points);
                EXPECT_GE(c.x1, -kTolerance) << c.text;
                EXPECT_LE(right, area.width + kTolerance) << c.text << " sheet " << s + 1;
                EXPECT_GE(c.y1, -kTolerance) << c.text;
                EXPECT_LE(bottom, area.height + kTolerance) << c.text;
            }
        }
    }
}

// Regression: each tiled row took two sheets of its own, a 40 mm band on each, so the cello took
// 10 A4 sheets and 11 letter sheets. The tiled rows now share their sheets, stacked.
TEST(CrossArchTiling, ACelloIsTiledOntoSheetsThatHoldEverything) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    const std::string wide = "Lower bout, Lower Corner, Upper Corner, Upper bout";
    const struct {
        PaperSize paper;
        CrossArchMode mode;
        std::string tiled;  // the row names on the shared sheets; empty: one page
        bool firstPage;
    } cases[] = {
        // Regression: on letter the C-bout (260 mm of 266.7) was split over two sheets by its
        // labels beside it; they go over its apex and it stays whole on the first page.
        {PaperSize::Letter, CrossArchMode::Full, wide, true},
        {PaperSize::A4, CrossArchMode::Full, wide, true},
        {PaperSize::A3, CrossArchMode::Full, "Lower bout", true},
        {PaperSize::Letter, CrossArchMode::Half, "", true},
        {PaperSize::A4, CrossArchMode::Half, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(paperName(c.paper)) +
                     (c.mode == CrossArchMode::Full ? " full" : " half"));
        doc.setCrossArchMode(c.mode);
        const Printed printed = print(doc, c.paper);
        ASSERT_EQ(printed.outcome, CommandOutcome::Completed);
        const std::size_t expected = c.tiled.empty() ? 1 : (c.firstPage ? 1 : 0) + 2 + 1;
        ASSERT_EQ(printed.sheets.size(), expected);
        EXPECT_LE(expected, 6u);
        expectInside(printed.sheets, c.paper);
        if (c.tiled.empty()) {
            EXPECT_FALSE(hasText(printed.sheets[0], "Sheet 1 of 1"));
            continue;
        }
        if (c.tiled == wide) {
            EXPECT_TRUE(hasText(printed.sheets[0], "C-bout"));
        }
        std::size_t s = c.firstPage ? 1 : 0;
        for (int column = 0; column < 2; ++column, ++s) {
            const Sheet& sheet = printed.sheets[s];
            // One numbering, the document's: each tile says once which sheet it is and which
            // sheet joins it on which side.
            const std::string of = " of " + std::to_string(expected) + "; sheet ";
            EXPECT_EQ(markTexts(sheet), column == 0
                                            ? c.tiled + ": sheet " + std::to_string(s + 1) + of +
                                                  std::to_string(s + 2) + " joins on the right"
                                            : c.tiled + ": sheet " + std::to_string(s + 1) + of +
                                                  std::to_string(s) + " joins on the left");
        }
        // Each row's own labels come out once, on the sheet that holds them whole.
        std::size_t from = 0;
        while (from < c.tiled.size()) {
            const std::size_t comma = std::min(c.tiled.find(", ", from), c.tiled.size());
            const std::string name = c.tiled.substr(from, comma - from);
            from = comma + 2;
            const int onFirst = hasText(printed.sheets[s - 2], name) ? 1 : 0;
            EXPECT_EQ(onFirst + (hasText(printed.sheets[s - 1], name) ? 1 : 0), 1) << name;
        }
        EXPECT_TRUE(hasText(printed.sheets.back(), "Assembly"));
        EXPECT_TRUE(hasText(printed.sheets.back(), c.tiled));
    }
}

TEST(CrossArchTiling, TheRowsThatFitStayOnTheFirstPageInTheirBands) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    const Printed printed = print(doc, PaperSize::A4);
    ASSERT_GE(printed.sheets.size(), 2u);
    const std::string first = joinedTexts(printed.sheets[0]);
    EXPECT_NE(first.find("C-bout\n"), std::string::npos);
    EXPECT_EQ(first.find("Lower bout\n"), std::string::npos);
    // The C-bout, row 2, keeps its designed baseline on the first page: SH - 2 - 2 SH / 5.
    const double sh = printableArea(PaperSize::A4).height;
    const auto* label = [&]() -> const RecordedCall* {
        for (const RecordedCall& c : printed.sheets[0]) {
            if (c.op == RecordedCall::Op::Text && c.text == "C-bout") {
                return &c;
            }
        }
        return nullptr;
    }();
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->y1, static_cast<float>(sh - 2 - 2 * static_cast<float>(sh / 5)) - 23, 1e-3);
}

// The joining marks of consecutive sheets fall on each other when the sheets are laid together.
TEST(CrossArchTiling, RegistrationCrossesOfNeighbouringSheetsCoincide) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    const Printed printed = print(doc, PaperSize::Letter);
    ASSERT_GE(printed.sheets.size(), 3u);
    const double step = printableArea(PaperSize::Letter).width - 15.0;
    const auto crossCentres = [](const Sheet& sheet) {
        std::vector<std::pair<double, double>> out;
        for (const RecordedCall& c : sheet) {
            // A cross's horizontal stroke: 8 mm, level.
            if (c.op == RecordedCall::Op::Line && c.y1 == c.y2 &&
                std::abs(c.x2 - c.x1 - 8.0) < 1e-9) {
                out.emplace_back((c.x1 + c.x2) / 2, c.y1);
            }
        }
        return out;
    };
    // The two tiles stand before the assembly sheet.
    const std::size_t tile = printed.sheets.size() - 3;
    const auto left = crossCentres(printed.sheets[tile]);
    const auto right = crossCentres(printed.sheets[tile + 1]);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    const double sh = printableArea(PaperSize::Letter).height;
    const double sw = printableArea(PaperSize::Letter).width;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(left[i].first - step, right[i].first, 1e-9);
        EXPECT_NEAR(left[i].second, right[i].second, 1e-9);
        // Whole on both sheets, in the 15 mm overlap, near a quarter and three quarters down.
        EXPECT_GE(left[i].first, sw - 15.0 + 4.0);
        EXPECT_LE(left[i].first, sw - 4.0);
        EXPECT_NEAR(left[i].second, (i == 0 ? 0.25 : 0.75) * sh, 0.2 * sh);
        // Clear of the drawing: no line but its own strokes comes within its arms.
        const RectMm arms{left[i].first - 4.0, left[i].second - 4.0, 8.0, 8.0};
        for (const RecordedCall& c : printed.sheets[tile]) {
            if (c.op != RecordedCall::Op::Line) {
                continue;
            }
            const bool ownStroke = (c.x1 + c.x2) / 2 == left[i].first || c.y1 == left[i].second;
            const RectMm box{std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::abs(c.x2 - c.x1),
                             std::abs(c.y2 - c.y1)};
            EXPECT_TRUE(ownStroke || !arms.intersects(box));
        }
    }
}

// Regression: an arch height of 60 mm ran the top arch off the top of the page, and a height below
// the edge thickness drew the lowest arch down past the bottom. Such rows go onto sheets of
// their own, whole, tiled down where one sheet is not tall enough; the count says so beforehand.
TEST(CrossArchTiling, TallAndDownwardArchesStayOnTheirSheets) {
    for (const char* height : {"60", "3", "250"}) {
        ArchingDocument doc;
        test::loadWorkedExample(doc);
        for (int slot = 0; slot < doc.rowCount(); ++slot) {
            doc.setRowText(slot, Column::ArchHeight, height);
        }
        for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
            doc.setCrossArchMode(mode);
            for (PaperSize paper : {PaperSize::Letter, PaperSize::A4, PaperSize::A3}) {
                SCOPED_TRACE(std::string(height) + " " + std::string(paperName(paper)));
                const Printed printed = print(doc, paper);
                ASSERT_EQ(printed.outcome, CommandOutcome::Completed);
                ASSERT_GT(printed.sheets.size(), 1u);
                expectInside(printed.sheets, paper);
                // No text runs into another (each text's body an em high, as the label lines
                // of a row stand 3 mm apart): a tall row leaves its band for sheets of its own.
                for (const Sheet& sheet : printed.sheets) {
                    std::vector<RectMm> boxes;
                    for (const RecordedCall& c : sheet) {
                        if (c.op == RecordedCall::Op::Text) {
                            const RectMm box{c.x1, c.y1,
                                             RecordingSurface::charWidth(c.points) *
                                                 static_cast<double>(c.text.size()),
                                             c.points * kMmPerInch / 72.0};
                            for (const RectMm& other : boxes) {
                                EXPECT_FALSE(box.intersects(other)) << c.text;
                            }
                            boxes.push_back({box.left + 1e-6, box.top + 1e-6, box.width - 2e-6,
                                             box.height - 2e-6});
                        }
                    }
                }
                const RectMm area = printableArea(paper);
                RecordingSurface metrics(area.width, area.height);
                EXPECT_EQ(static_cast<std::size_t>(
                              crossArchSheetCount(doc, metrics, {area.width, area.height})),
                          printed.sheets.size());
            }
        }
    }
}

// Regression: the page used to be the same whatever the size, and a violin on letter must still
// print exactly what it printed on one page.
TEST(CrossArchTiling, AViolinOnLetterIsOnePageAsBefore) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    for (CrossArchMode mode : {CrossArchMode::Full, CrossArchMode::Half}) {
        doc.setCrossArchMode(mode);
        const Printed printed = print(doc, PaperSize::Letter);
        ASSERT_EQ(printed.sheets.size(), 1u);
        expectInside(printed.sheets, PaperSize::Letter);
        EXPECT_EQ(joinedTexts(printed.sheets[0]).find("Sheet"), std::string::npos);
    }
}

TEST(CrossArchTiling, TheSheetCountIsTheNumberOfSheetsPrinted) {
    ArchingDocument violin;
    test::loadWorkedExample(violin);
    ArchingDocument cello;
    test::loadCelloPlate(cello);
    for (const ArchingDocument* doc : {&violin, &cello}) {
        for (PaperSize paper : allPapers()) {
            const RectMm area = printableArea(paper);
            RecordingSurface metrics(area.width, area.height);
            const int count = crossArchSheetCount(*doc, metrics, {area.width, area.height});
            EXPECT_EQ(static_cast<std::size_t>(count), print(*doc, paper).sheets.size())
                << paperName(paper);
        }
    }
}

}  // namespace
}  // namespace quorvel
