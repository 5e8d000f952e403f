// The check bars on printed pages: on every sheet, touching nothing else, over many designs and
// papers; and the page itself unchanged by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/longarch/long_arch_designs.h"
#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "scale/check_bars.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::Recording;
using test::RecordingSurface;

// Printable areas of the landscape papers with 6.35 mm margins.
struct Paper {
    const char* name;
    double width;
    double height;
};
constexpr Paper kPapers[] = {{"letter", 266.7, 203.2},
                             {"legal", 342.9, 203.2},
                             {"tabloid", 419.1, 266.7},
                             {"a4", 284.3, 197.3},
                             {"a3", 407.3, 284.3}};

// A cello back: 755 mm plate, lower bout 400 wide, upper bout 340, C-bout 240.
void loadCelloOfThePaperSizes(ArchingDocument& doc) {
    test::loadWorkedExample(doc);
    test::setRow(doc, 0, {"90", "28", "400", "14", "2.5", "5", "1"});
    test::setRow(doc, 1, {"250", "27", "360", "14", "2.5", "5", "1"});
    test::setRow(doc, 2, {"375", "24", "240", "12", "2", "5", "1"});
    test::setRow(doc, 3, {"500", "26", "300", "14", "2.5", "5", "1"});
    test::setRow(doc, 4, {"675", "25", "340", "14", "2.5", "5", "1"});
    doc.setText(Field::DesignTitle, "Cello");
    doc.setText(Field::PlateLength, "755");
}

void loadViola(ArchingDocument& doc) {
    test::loadScaledPlate(doc, 410);
    test::setRow(doc, 0, {"71", "18", "235", "9", "1.5", "4", "1"});
    doc.setText(Field::DesignTitle, "Viola with a long title for its page");
}

// Tall arches that fill most of their bands.
void loadHighArched(ArchingDocument& doc) {
    test::loadWorkedExample(doc);
    for (int slot = 0; slot < 5; ++slot) {
        doc.setRowText(slot, Column::ArchHeight, "24");
    }
}

struct Design {
    const char* name;
    std::function<void(ArchingDocument&)> load;
};

std::vector<Design> designs() {
    return {
        {"violin", test::loadWorkedExample},
        {"violin, six rows", test::loadWorkedExampleWithExtra},
        {"viola", loadViola},
        {"high arched", loadHighArched},
        {"cello", loadCelloOfThePaperSizes},
        {"cello, six rows",
         [](ArchingDocument& doc) {
             loadCelloOfThePaperSizes(doc);
             doc.insertExtraArch(160.0);
         }},
        {"long plate", [](ArchingDocument& doc) { test::loadScaledPlate(doc, 3 * 266.7 - 121); }},
    };
}

enum class Page { Full, Half, Long };

struct Printed {
    CommandOutcome outcome = CommandOutcome::Stopped;
    Recording rec;
};

Printed printPage(const Design& design, Page page, const Paper& paper, bool bars) {
    ArchingDocument doc;
    design.load(doc);
    MachineSettings machine;
    machine.printCheckBars = bars;
    doc.setMachineSettings(machine);
    doc.setCrossArchMode(page == Page::Half ? CrossArchMode::Half : CrossArchMode::Full);
    test::ScriptedDialogs dialogs;
    dialogs.printerWidthMm = paper.width;
    dialogs.printerHeightMm = paper.height;
    Printed printed;
    printed.outcome =
        page == Page::Long ? printLongArchCommand(doc, dialogs) : printCrossArches(doc, dialogs);
    if (dialogs.lastPrinter) {
        printed.rec = *dialogs.lastPrinter;
    }
    return printed;
}

// What one drawn item covers: a segment, or a text's box.
struct Item {
    bool text = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Item itemOf(const RecordedCall& c) {
    if (c.op == RecordedCall::Op::Text) {
        return {true, c.x1, c.y1, c.x1 + c.text.size() * RecordingSurface::charWidth(c.points),
                c.y1 + RecordingSurface::lineHeightFor(c.points)};
    }
    return {false, c.x1, c.y1, c.x2, c.y2};
}

double pointSegment(double px, double py, const Item& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

bool segmentsCross(const Item& a, const Item& b) {
    const auto side = [](const Item& s, double x, double y) {
        return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
    };
    return side(a, b.x1, b.y1) * side(a, b.x2, b.y2) < 0 &&
           side(b, a.x1, a.y1) * side(b, a.x2, a.y2) < 0;
}

// A text box as its four sides.
std::vector<Item> sidesOf(const Item& box) {
    return {{false, box.x1, box.y1, box.x2, box.y1},
            {false, box.x2, box.y1, box.x2, box.y2},
            {false, box.x2, box.y2, box.x1, box.y2},
            {false, box.x1, box.y2, box.x1, box.y1}};
}

bool inside(const Item& box, double x, double y) {
    return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

double distance(const Item& a, const Item& b) {
    if (a.text || b.text) {
        const Item& box = a.text ? a : b;
        const Item& other = a.text ? b : a;
        if (inside(box, other.x1, other.y1) || inside(box, other.x2, other.y2)) {
            return 0;
        }
        if (other.text && (inside(other, box.x1, box.y1) || inside(other, box.x2, box.y2))) {
            return 0;
        }
        double d = 1e9;
        for (const Item& side : sidesOf(box)) {
            for (const Item& o : other.text ? sidesOf(other) : std::vector<Item>{other}) {
                d = std::min(d, distance(side, o));
            }
        }
        return d;
    }
    if (segmentsCross(a, b)) {
        return 0;
    }
    return std::min({pointSegment(a.x1, a.y1, b), pointSegment(a.x2, a.y2, b),
                     pointSegment(b.x1, b.y1, a), pointSegment(b.x2, b.y2, a)});
}

// The straight baseline across the sheet that a vertical bar may cross.
bool crossableBaseline(const Item& page, double sheetWidth) {
    return !page.text && page.y1 == page.y2 && std::abs(page.x2 - page.x1) >= 0.75 * sheetWidth;
}

bool isVerticalLine(const Item& bar) {
    return !bar.text && bar.x1 == bar.x2;
}

bool drawn(const RecordedCall& c) {
    return c.op == RecordedCall::Op::Line || c.op == RecordedCall::Op::Text;
}

std::vector<RecordedCall> drawnCalls(const std::vector<RecordedCall>& calls) {
    std::vector<RecordedCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), drawn);
    return out;
}

bool sameCall(const RecordedCall& a, const RecordedCall& b) {
    return a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.text == b.text && a.points == b.points;
}

bool runsOffTheSheet(const Recording& rec, const Paper& paper) {
    const auto lines = rec.lines();
    return std::any_of(lines.begin(), lines.end(), [&paper](const RecordedCall& c) {
        return std::max(c.x1, c.x2) > paper.width + 1.0 || std::min(c.x1, c.x2) < -20.0;
    });
}

TEST(CheckBarsOnPrintedPages, StandClearOfEverythingOnEveryDesignAndPaper) {
    int pages = 0;
    for (const Design& design : designs()) {
        for (const Page page : {Page::Full, Page::Half, Page::Long}) {
            for (const Paper& paper : kPapers) {
                SCOPED_TRACE(std::string(design.name) + ", page " +
                             std::to_string(static_cast<int>(page)) + ", " + paper.name);
                const Printed without = printPage(design, page, paper, false);
                if (without.outcome != CommandOutcome::Completed) {
                    continue;  // a plate too long for the paper prints no page
                }
                if (runsOffTheSheet(without.rec, paper)) {
                    continue;  // a row wider than the sheet covers it from edge to edge
                }
                const Printed with = printPage(design, page, paper, true);
                ASSERT_EQ(with.outcome, CommandOutcome::Completed);
                const auto plainSheets = without.rec.sheets();
                const auto allSheets = with.rec.sheets();
                ASSERT_EQ(plainSheets.size(), allSheets.size());
                for (std::size_t sheet = 0; sheet < plainSheets.size(); ++sheet) {
                    SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
                    ++pages;
                    const std::vector<RecordedCall> plain = drawnCalls(plainSheets[sheet]);
                    const std::vector<RecordedCall> all = drawnCalls(allSheets[sheet]);
                    // The page's own drawing comes first, unchanged; the bars follow.
                    ASSERT_GT(all.size(), plain.size());
                    for (std::size_t i = 0; i < plain.size(); ++i) {
                        ASSERT_TRUE(sameCall(plain[i], all[i])) << i;
                    }
                    const std::vector<RecordedCall> bars(all.begin() + plain.size(), all.end());
                    EXPECT_EQ(std::count_if(bars.begin(), bars.end(),
                                            [](const auto& c) { return c.text == "100 mm"; }),
                              2);
                    EXPECT_EQ(std::count_if(bars.begin(), bars.end(),
                                            [](const auto& c) { return c.text == "4 in"; }),
                              1);
                    for (const RecordedCall& barCall : bars) {
                        const Item bar = itemOf(barCall);
                        EXPECT_GE(std::min(bar.x1, bar.x2), 0.0);
                        EXPECT_GE(std::min(bar.y1, bar.y2), 0.0);
                        EXPECT_LE(std::max(bar.x1, bar.x2), paper.width);
                        EXPECT_LE(std::max(bar.y1, bar.y2), paper.height);
                        for (const RecordedCall& pageCall : plain) {
                            const Item other = itemOf(pageCall);
                            if (isVerticalLine(bar) && crossableBaseline(other, paper.width)) {
                                continue;
                            }
                            ASSERT_GE(distance(bar, other), kCheckBarClearance - 1e-9)
                                << barCall.text << " " << bar.x1 << "," << bar.y1 << " near "
                                << pageCall.text << " " << other.x1 << "," << other.y1 << " "
                                << other.x2 << "," << other.y2;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(pages, 90);
}

// The bars are 100 mm, 4 inches and 100 mm long, with a tick every 10 mm (every half inch).
TEST(CheckBarsOnPrintedPages, BarsHaveTheirLengthsAndTicks) {
    const Printed printed = printPage(designs().front(), Page::Full, kPapers[0], true);
    const std::vector<RecordedCall> plain =
        drawnCalls(printPage(designs().front(), Page::Full, kPapers[0], false).rec.calls);
    const std::vector<RecordedCall> all = drawnCalls(printed.rec.calls);
    std::vector<double> horizontal;
    std::vector<double> vertical;
    int ticks = 0;
    for (std::size_t i = plain.size(); i < all.size(); ++i) {
        const RecordedCall& c = all[i];
        if (c.op != RecordedCall::Op::Line) {
            continue;
        }
        const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
        if (length > 50) {
            (c.y1 == c.y2 ? horizontal : vertical).push_back(length);
        } else {
            ++ticks;
        }
    }
    EXPECT_EQ(horizontal, (std::vector<double>{100.0, 101.6}));
    EXPECT_EQ(vertical, std::vector<double>{100.0});
    EXPECT_EQ(ticks, 11 + 9 + 11);
}

// A sheet with no room for them keeps its drawing untouched: the bars never go over it.
TEST(CheckBarPlacement, FullSheetHasNoPlace) {
    SheetContent sheet{266.7, 203.2, {}, {}};
    for (double y = 0; y < 203.2; y += 2.5) {
        sheet.lines.push_back({0, y, 266.7, y + 1});  // not a baseline: slanted
    }
    EXPECT_FALSE(placeCheckBars(sheet, CheckBarCaptions{10, 6, 3}).has_value());
}

// The vertical bar crosses a baseline only with none of its ticks along it.
TEST(CheckBarPlacement, VerticalBarCrossesBaselinesBetweenItsTicks) {
    SheetContent sheet{200, 150, {}, {}};
    for (double y = 30; y < 150; y += 30) {
        sheet.lines.push_back({0, y, 200, y});
    }
    const CheckBarCaptions captions{10, 6, 3};
    const auto blocks = placeCheckBars(sheet, captions);
    ASSERT_TRUE(blocks.has_value());
    const double barTop = blocks->vertical.top + captions.height + 0.8;
    for (double y = 30; y < 150; y += 30) {
        for (int k = 0; k <= 10; ++k) {
            EXPECT_GE(std::abs(barTop + 10 * k - y), kCheckBarClearance);
        }
        EXPECT_FALSE(y > blocks->horizontal.top - kCheckBarClearance &&
                     y < blocks->horizontal.bottom + kCheckBarClearance);
    }
}

}  // namespace
}  // namespace quorvel
