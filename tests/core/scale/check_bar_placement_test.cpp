// The check bars on printed pages: on every sheet, touching nothing else, over many designs and
// papers; and the page itself unchanged by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "paper/paper.h"
#include "scale/check_bar_surface.h"
#include "scale/check_bars.h"
#include "support/long_arch_designs.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::Recording;
using test::RecordingSurface;

// The size is that of the printable area in millimetres, not of the whole sheet: a bar's
// coordinates have to lie between 0 and these values.
struct Paper {
    std::string name;
    double width;
    double height;
};

// Built from the program's own list, so a paper added there is tested as well. Two tests take the
// first entry as their only paper, so the order of that list matters to them.
std::vector<Paper> papers() {
    std::vector<Paper> out;
    for (const PaperSize paper : allPapers()) {
        const RectMm area = printableArea(paper);
        out.push_back({std::string(paperName(paper)), area.width, area.height});
    }
    return out;
}

// A cello back: 755 mm plate, lower bout 400 wide, upper bout 340, C-bout 240.
void loadCelloOfThePaperSizes(ArchingDocument& doc) {
    // The worked example supplies whatever is not set below, so it has to be loaded before the
    // rows, title and plate length that replace its own.
    test::loadWorkedExample(doc);
    test::setRow(doc, 0, {"90", "28", "400", "14", "2.5", "5", "1"});
    test::setRow(doc, 1, {"250", "27", "360", "14", "2.5", "5", "1"});
    test::setRow(doc, 2, {"375", "24", "240", "12", "2", "5", "1"});
    test::setRow(doc, 3, {"500", "26", "300", "14", "2.5", "5", "1"});
    test::setRow(doc, 4, {"675", "25", "340", "14", "2.5", "5", "1"});
    doc.setText(Field::DesignTitle, "Cello");
    doc.setText(Field::PlateLength, "755");
}

// The longer the title, the wider its text box, and the less room it leaves for the bars.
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

// The last design is a plate of 3 * 266.7 - 121 = 679.1 mm. The first one is also the page whose
// bars and ticks are measured below, so a new design is better added after it.
std::vector<Design> designs() {
    return {
        {"violin", test::loadWorkedExample},
        {"violin, six rows", test::loadWorkedExampleWithExtra},
        {"viola", loadViola},
        {"high arched", loadHighArched},
        {"cello", loadCelloOfThePaperSizes},
        {"cello, six rows",
         [](ArchingDocument& doc) {
             // The cello's rows have to be in place before the sixth is inserted among them.
             loadCelloOfThePaperSizes(doc);
             doc.insertExtraArch(160.0);
         }},
        {"long plate", [](ArchingDocument& doc) { test::loadScaledPlate(doc, 3 * 266.7 - 121); }},
    };
}

// A failure's trace shows the page as its position here, so "page 2" is the long arch page.
enum class Page { Full, Half, Long };

struct Printed {
    // Stopped until a command has run, so a result that was never filled in can't pass for a
    // completed print.
    CommandOutcome outcome = CommandOutcome::Stopped;
    Recording rec;
};

// Prints one page into a recording. Document and dialogs are new on each call, so two calls that
// differ only in bars show just what that setting changes.
Printed printPage(const Design& design, Page page, const Paper& paper, bool bars) {
    ArchingDocument doc;
    design.load(doc);
    MachineSettings machine;
    machine.printCheckBars = bars;
    // Set after the design is loaded, so that no loader can replace it.
    doc.setMachineSettings(machine);
    doc.setCrossArchMode(page == Page::Half ? CrossArchMode::Half : CrossArchMode::Full);
    test::ScriptedDialogs dialogs;
    dialogs.printerWidthMm = paper.width;
    dialogs.printerHeightMm = paper.height;
    Printed printed;
    printed.outcome =
        page == Page::Long ? printLongArchCommand(doc, dialogs) : printCrossArches(doc, dialogs);
    // With no printer opened the recording stays empty. It is copied because dialogs ends with
    // this function.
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

// A text starts at its top left corner and extends by its length times the character width and by
// one line height, so x1 <= x2 and y1 <= y2 hold for it. A segment keeps its ends as drawn, in
// either order.
Item itemOf(const RecordedCall& c) {
    if (c.op == RecordedCall::Op::Text) {
        return {true, c.x1, c.y1, c.x1 + c.text.size() * RecordingSurface::charWidth(c.points),
                c.y1 + RecordingSurface::lineHeightFor(c.points)};
    }
    return {false, c.x1, c.y1, c.x2, c.y2};
}

// Projects the point onto the segment's line and clamps the foot to the segment. For the segment
// (0,0)-(10,0), the point (5,3) gives t = 0.5 and distance 3; the point (13,4) gives t = 1.3,
// clamped to 1, and distance 5 from the end. A segment of no length is treated as its one point,
// which avoids a division by zero.
double pointSegment(double px, double py, const Item& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 == 0 ? 0 : std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

// Each segment must have the other's ends strictly on opposite sides. Segments that only touch, or
// lie on one line, give a product of 0 and count as not crossing; distance() still finds 0 for
// them, because an end of one then lies on the other.
bool segmentsCross(const Item& a, const Item& b) {
    const auto side = [](const Item& s, double x, double y) {
        return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
    };
    return side(a, b.x1, b.y1) * side(a, b.x2, b.y2) < 0 &&
           side(b, a.x1, a.y1) * side(b, a.x2, a.y2) < 0;
}

// A text box as its four sides.
std::vector<Item> sidesOf(const Item& box) {
    // The sides are marked as segments, not as text, and this is what ends the recursion in
    // distance().
    return {{false, box.x1, box.y1, box.x2, box.y1},
            {false, box.x2, box.y1, box.x2, box.y2},
            {false, box.x2, box.y2, box.x1, box.y2},
            {false, box.x1, box.y2, box.x1, box.y1}};
}

// Points on the edge count as inside. The corners must be in order, as itemOf makes them for a
// text.
bool inside(const Item& box, double x, double y) {
    return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

// The gap between two items, 0 when they touch or overlap. With a text involved, an end inside the
// box settles it; otherwise the box is split into its sides and the nearest pair counts. A line
// that runs right through a box with both ends outside is caught there, since it crosses two
// sides.
double distance(const Item& a, const Item& b) {
    if (a.text || b.text) {
        const Item& box = a.text ? a : b;
        const Item& other = a.text ? b : a;
        if (inside(box, other.x1, other.y1) || inside(box, other.x2, other.y2)) {
            return 0;
        }
        // Needed when the first box lies wholly within the second: no side crosses another, and
        // the gap between the sides would be taken for clearance.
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
    // Two segments that don't cross are nearest at an end of one of them, so four point distances
    // are enough.
    return std::min({pointSegment(a.x1, a.y1, b), pointSegment(a.x2, a.y2, b),
                     pointSegment(b.x1, b.y1, a), pointSegment(b.x2, b.y2, a)});
}

// The straight baseline across the sheet that a vertical bar may cross.
bool crossableBaseline(const Item& page, double sheetWidth) {
    // On a sheet 266.7 wide a line counts from about 200 mm on. The heights of its ends must be
    // exactly equal, so a line with the slightest slant has to be kept clear of.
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

// Coordinates are compared exactly: both prints compute them in the same way, so even a tiny
// difference means the page was changed.
bool sameCall(const RecordedCall& a, const RecordedCall& b) {
    return a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.text == b.text && a.points == b.points;
}

// One sheet's check: the page's own drawing first, unchanged, then the bars clear of it.
void expectBarsClear(const std::vector<RecordedCall>& plain, const std::vector<RecordedCall>& all,
                     const Paper& paper) {
    // Also guards the loop below, which indexes both lists by the positions in plain.
    ASSERT_GT(all.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_TRUE(sameCall(plain[i], all[i])) << i;
    }
    const std::vector<RecordedCall> bars(all.begin() + static_cast<std::ptrdiff_t>(plain.size()),
                                         all.end());
    // The captions identify the set: exactly one set of three bars on a sheet, not two and not a
    // part of one.
    EXPECT_EQ(
        std::count_if(bars.begin(), bars.end(), [](const auto& c) { return c.text == "100 mm"; }),
        2);
    EXPECT_EQ(
        std::count_if(bars.begin(), bars.end(), [](const auto& c) { return c.text == "4 in"; }), 1);
    for (const RecordedCall& barCall : bars) {
        const Item bar = itemOf(barCall);
        // The smaller and larger of the two ends are taken because a line may be drawn in either
        // direction.
        EXPECT_GE(std::min(bar.x1, bar.x2), 0.0);
        EXPECT_GE(std::min(bar.y1, bar.y2), 0.0);
        EXPECT_LE(std::max(bar.x1, bar.x2), paper.width);
        EXPECT_LE(std::max(bar.y1, bar.y2), paper.height);
        for (const RecordedCall& pageCall : plain) {
            const Item other = itemOf(pageCall);
            // Only vertical strokes are let off, and only against a baseline; captions and
            // horizontal strokes must keep their distance from it.
            if (isVerticalLine(bar) && crossableBaseline(other, paper.width)) {
                continue;
            }
            // The 1e-9 absorbs rounding when a bar stands at exactly the least clearance.
            ASSERT_GE(distance(bar, other), kCheckBarClearance - 1e-9)
                << barCall.text << " " << bar.x1 << "," << bar.y1 << " near " << pageCall.text
                << " " << other.x1 << "," << other.y1 << " " << other.x2 << "," << other.y2;
        }
    }
}

// A sheet with nothing drawn still gets its empty list, so positions match the sheet numbers of
// the recording.
std::vector<std::vector<RecordedCall>> drawnSheets(const Recording& rec) {
    std::vector<std::vector<RecordedCall>> out;
    for (const auto& sheet : rec.sheets()) {
        out.emplace_back();
        std::copy_if(sheet.begin(), sheet.end(), std::back_inserter(out.back()), drawn);
    }
    return out;
}

TEST(CheckBarsOnPrintedPages, StandClearOfEverythingOnEveryDesignAndPaper) {
    int sheets = 0;
    for (const Design& design : designs()) {
        for (const Page page : {Page::Full, Page::Half, Page::Long}) {
            for (const Paper& paper : papers()) {
                SCOPED_TRACE(std::string(design.name) + ", page " +
                             std::to_string(static_cast<int>(page)) + ", " + paper.name);
                const Printed without = printPage(design, page, paper, false);
                if (without.outcome != CommandOutcome::Completed) {
                    continue;  // a plate too long for the paper prints no page
                }
                // Bars must not stop a page that prints without them.
                const Printed with = printPage(design, page, paper, true);
                ASSERT_EQ(with.outcome, CommandOutcome::Completed);
                const auto plain = drawnSheets(without.rec);
                const auto all = drawnSheets(with.rec);
                // An equal count means that no extra sheet was added for the bars.
                ASSERT_EQ(all.size(), plain.size());
                for (std::size_t k = 0; k < plain.size(); ++k) {
                    SCOPED_TRACE("sheet " + std::to_string(k + 1));
                    expectBarsClear(plain[k], all[k], paper);
                    ++sheets;
                }
            }
        }
    }
    // The skip above could otherwise let the test pass with hardly a page checked.
    EXPECT_GT(sheets, 120);
}

// A sheet drawn full from edge to edge keeps its drawing whole. Regression: the document then
// always ended with a sheet of bars alone, though its other sheets carried bars that check it;
// that sheet now comes only when no sheet had room.
TEST(CheckBarsOnPrintedPages, AFullSheetIsCheckedByTheBarsOfTheOthers) {
    const Paper letter = papers().front();
    const auto fill = [&letter](DrawingSurface& page) {
        for (double y = 0; y < letter.height; y += 2.0) {
            page.line(0, y, letter.width, y + 1.0);  // slanted, so no baseline to cross
        }
    };
    for (bool roomFirst : {true, false}) {
        SCOPED_TRACE(roomFirst);
        auto recorder = std::make_unique<RecordingSurface>(letter.width, letter.height);
        // The shared recording has to be fetched before the recorder is moved into the surface on
        // the next line.
        const auto rec = recorder->sharedRecording();
        CheckBarSurface page(std::move(recorder));
        if (roomFirst) {
            page.line(0, 0, 10, 10);  // a first sheet with room
            page.newPage();
        }
        fill(page);
        page.endDoc();
        const auto sheets = drawnSheets(*rec);
        // Two sheets either way: the one with room and the full one, or the full one and an added
        // sheet of bars.
        ASSERT_EQ(sheets.size(), 2u);
        const auto& full = sheets[roomFirst ? 1 : 0];
        // The fill draws no text, so any text here would be a bar's caption.
        EXPECT_TRUE(std::none_of(full.begin(), full.end(),
                                 [](const auto& c) { return c.op == RecordedCall::Op::Text; }));
        if (roomFirst) {
            // The first call on that sheet is its own short line; whatever follows must be bars.
            expectBarsClear({sheets[0].front()}, sheets[0], letter);
        } else {
            expectBarsClear({}, sheets[1], letter);  // the only sheet was full: bars alone
        }
        EXPECT_TRUE(rec->ended());
    }
}

// The bars are 100 mm, 4 inches and 100 mm long, with a tick every 10 mm (every half inch).
TEST(CheckBarsOnPrintedPages, BarsHaveTheirLengthsAndTicks) {
    const Printed printed = printPage(designs().front(), Page::Full, papers().front(), true);
    // The same page without bars tells where the bars begin in the other list. This holds for a
    // page of one sheet: with more, the second sheet's drawing would come after the first sheet's
    // bars.
    const std::vector<RecordedCall> plain =
        drawnCalls(printPage(designs().front(), Page::Full, papers().front(), false).rec.calls);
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
        // The shortest bar is 100 mm and the ticks are far shorter, so 50 separates the two.
        if (length > 50) {
            (c.y1 == c.y2 ? horizontal : vertical).push_back(length);
        } else {
            ++ticks;
        }
    }
    // 4 inches are 4 * 25.4 = 101.6 mm. The order is that of drawing.
    EXPECT_EQ(horizontal, (std::vector<double>{100.0, 101.6}));
    EXPECT_EQ(vertical, std::vector<double>{100.0});
    // Both ends have a tick: 100 / 10 + 1 = 11 for each metric bar, 4 / 0.5 + 1 = 9 for the inch
    // bar.
    EXPECT_EQ(ticks, 11 + 9 + 11);
}

// A sheet with no room for them keeps its drawing untouched: the bars never go over it.
TEST(CheckBarPlacement, FullSheetHasNoPlace) {
    SheetContent sheet{266.7, 203.2, {}, {}};
    // The lines stand 2.5 mm apart, less than the caption height of 3 given below, so not even a
    // caption fits between them.
    for (double y = 0; y < 203.2; y += 2.5) {
        sheet.lines.push_back({0, y, 266.7, y + 1});  // not a baseline: slanted
    }
    EXPECT_FALSE(placeCheckBars(sheet, CheckBarCaptions{10, 6, 3}).has_value());
}

// Regression: a dense contour sheet (curves everywhere, drawn in short pieces) had no room and
// no bars. The bars cross its curves, never its texts or its marks, and their captions stand
// where nothing is drawn.
TEST(CheckBarPlacement, ASheetFullOfCurvesGetsBarsOverThemClearOfTextsAndMarks) {
    SheetContent sheet{266.7, 203.2, {}, {}};
    // Each curve swings 1.5 mm either way and the next runs 8 mm below it in step, so a caption 3
    // mm high fits between two, but a bar 100 mm tall can't avoid crossing them.
    for (double y0 = 1.0; y0 < 203.2; y0 += 8.0) {
        for (double x = 0.0; x < 266.7; x += 0.5) {
            const auto y = [y0](double at) { return y0 + 1.5 * std::sin(at / 20.0); };
            sheet.lines.push_back({x, y(x), x + 0.5, y(x + 0.5)});
        }
    }
    // Texts and a registration cross across the top left, where the bars would go first.
    const std::vector<Area> texts = {{5, 5, 60, 8}, {40, 20, 70, 23}, {2, 40, 12, 43}};
    sheet.texts = texts;
    const std::vector<Segment> cross = {{80, 10, 88, 10}, {84, 6, 84, 14}};
    sheet.lines.insert(sheet.lines.end(), cross.begin(), cross.end());
    const CheckBarCaptions captions{10, 6, 3};
    const auto blocks = placeCheckBars(sheet, captions);
    ASSERT_TRUE(blocks.has_value());
    for (const Area& block : {blocks->horizontal, blocks->vertical}) {
        for (const Area& t : texts) {
            EXPECT_FALSE(block.overlaps(t));
        }
        for (const Segment& c : cross) {
            // The ends are sorted into left, top, right and bottom, as an Area expects.
            EXPECT_FALSE(block.overlaps({std::min(c.x1, c.x2), std::min(c.y1, c.y2),
                                         std::max(c.x1, c.x2), std::max(c.y1, c.y2)}));
        }
    }
    // The captions: under the middles of the horizontal bars, atop the vertical bar.
    const Area& h = blocks->horizontal;
    // The first caption is 10 wide and centred on a 100 mm bar, hence 45 to 55; its height of 3
    // takes it from 3.8 to 6.8 below the block's top.
    const std::vector<Area> captionAreas = {{h.left + 45, h.top + 3.8, h.left + 55, h.top + 6.8},
                                            {blocks->vertical.left, blocks->vertical.top,
                                             blocks->vertical.left + 10, blocks->vertical.top + 3}};
    for (const Area& caption : captionAreas) {
        // The pieces are only 0.5 mm long, so their boxes follow the curve closely and testing
        // boxes is nearly exact.
        for (const Segment& l : sheet.lines) {
            EXPECT_FALSE(caption.overlaps({std::min(l.x1, l.x2), std::min(l.y1, l.y2),
                                           std::max(l.x1, l.x2), std::max(l.y1, l.y2)}));
        }
    }
}

// The vertical bar crosses a baseline only with none of its ticks along it.
TEST(CheckBarPlacement, VerticalBarCrossesBaselinesBetweenItsTicks) {
    SheetContent sheet{200, 150, {}, {}};
    // Baselines at 30, 60, 90 and 120. A bar 100 mm tall on this 150 mm sheet can't avoid crossing
    // at least three of them.
    for (double y = 30; y < 150; y += 30) {
        sheet.lines.push_back({0, y, 200, y});
    }
    const CheckBarCaptions captions{10, 6, 3};
    const auto blocks = placeCheckBars(sheet, captions);
    ASSERT_TRUE(blocks.has_value());
    // The bar starts below its caption: 3 + 0.8 = 3.8 mm under the top of the block.
    const double barTop = blocks->vertical.top + captions.height + 0.8;
    for (double y = 30; y < 150; y += 30) {
        for (int k = 0; k <= 10; ++k) {
            // Ticks come every 10 mm and baselines every 30, so one shift of the bar clears them
            // together: with the bar's top at 5, the ticks at 25 and 35 stand 5 mm from the
            // baseline at 30.
            EXPECT_GE(std::abs(barTop + 10 * k - y), kCheckBarClearance);
        }
        // The horizontal bars get no such leave: their whole block, with the clearance added above
        // and below, has to lie between two baselines.
        EXPECT_FALSE(y > blocks->horizontal.top - kCheckBarClearance &&
                     y < blocks->horizontal.bottom + kCheckBarClearance);
    }
}

}  // namespace
}  // namespace quorvel
