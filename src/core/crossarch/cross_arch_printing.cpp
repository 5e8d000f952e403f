// The cross-arch Print command: every row at full size on one landscape page, rows wider than
// the page tiled across sheets of their own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossarch/cross_arch_commands.h"
#include "crossarch/cross_arch_labels.h"
#include "crossarch/cross_arch_profile.h"
#include "crossarch/cross_arch_steps.h"
#include "crossarch/measured_overlay.h"
#include "document/parse_number.h"
#include "paper/assembly_sheet.h"
#include "paper/measuring_surface.h"
#include "paper/sheet_marks.h"
#include "paper/sheet_window.h"
#include "paper/tracing_surface.h"
#include "ports/tick_mark.h"
#include "scale/printed_page.h"

namespace quorvel {
namespace {

using namespace crossarch_steps;

constexpr double kTitlePoints = 10.0;
constexpr double kLabelPoints = 7.8;
constexpr double kTitleTop = 1.0;
// Room a half arch keeps round its labels, and how far right of its apex they move when its
// curve would run through them at its foot.
constexpr double kLabelRoom = 0.2;
constexpr double kLabelShift = 3.0;
// Between the title and a tile's label under it.
constexpr double kLabelLead = 0.5;

// Where a full row's labels stand: beside its right foot, or over its apex where beside they
// would meet the curve or make the row wider than the sheet.
enum class LabelSpot { Beside, Above };

// What every row of the page needs besides its own values.
struct Page {
    DrawingSurface& s;
    const ArchingDocument& doc;
    float scale;  // printerScaleFactor, applied to the arch curve alone
    LabelSpot spot = LabelSpot::Beside;
};

// Where a row's labels were printed: their left, and the baseline they were printed from.
struct LabelsAt {
    float x;
    float y0;
};

float printerScale(const ArchingDocument& doc) {
    return toSingle(parseNumber(doc.text(Field::PrinterScaleFactor)));
}

// The widest and highest drawing Print puts on paper, ten metres: each row's
// edge zones are drawn in hundredths of a millimetre, and a row beyond this would take
// minutes and thousands of sheets.
constexpr double kMaxPrintedSize = 10000.0;

std::string sizeText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Why a row would not fit any print, naming the value; nothing when every row fits.
std::optional<std::string> printedSizeRefusal(const ArchingDocument& doc) {
    const double scale = std::fabs(static_cast<double>(printerScale(doc)));
    for (int r = 0; r < doc.rowCount(); ++r) {
        const CrossArchRow& row = doc.row(r);
        const std::string name = row.rowName.empty() ? row.rowId : row.rowName;
        const CrossArchProfile a(row);
        const struct {
            const char* what;
            double size;
        } sizes[] = {
            {"wide", std::fabs(a.width()) * scale + 2.0 * std::fabs(a.edgeLength())},
            {"high", std::fabs(a.archRise()) * scale + std::fabs(a.edgeHeight())},
        };
        for (const auto& [what, size] : sizes) {
            if (!(size <= kMaxPrintedSize)) {
                return "The printed arch of " + name + " would be " + sizeText(size) + " mm " +
                       what + "; Print takes arches up to " + sizeText(kMaxPrintedSize) +
                       " mm: check its Arch Width, Arch Height, Edge Length and the Printer " +
                       "Scale factor";
            }
        }
    }
    return std::nullopt;
}

void printTitle(const Page& page) {
    const std::string& title = page.doc.text(Field::DesignTitle);
    page.s.setCurrentX(toSingle(page.s.scaleWidth() / 2.0 - page.s.textWidth(title) / 2.0));
    page.s.print(title);
    page.s.setFontSize(FontSize{kLabelPoints});
}

// The label lines stand 3 mm apart, the first 23 mm above the baseline.
constexpr float kFirstLabelAbove = 23.0f;
constexpr float kLabelPitch = 3.0f;
// Between the labels over an apex and the apex tick's top.
constexpr double kOverApex = 1.5;

void printLabels(DrawingSurface& s, double x, float y0, const std::vector<std::string>& lines) {
    float above = kFirstLabelAbove;
    for (const std::string& line : lines) {
        printAt(s, x, toSingle(y0 - static_cast<double>(above)), line);
        above -= kLabelPitch;
    }
}

// Whether no point of the curve falls on the label lines printed at x as printLabels prints them.
bool labelsClear(const DrawingSurface& s, const std::vector<PointMm>& curve, double x, float y0,
                 const std::vector<std::string>& lines) {
    const double height = s.lineHeightAt(kLabelPoints);
    float above = kFirstLabelAbove;
    for (const std::string& line : lines) {
        const RectMm box{x - kLabelRoom, toSingle(y0 - static_cast<double>(above)) - kLabelRoom,
                         s.textWidthAt(line, kLabelPoints) + 2 * kLabelRoom,
                         height + 2 * kLabelRoom};
        for (const PointMm& pt : curve) {
            if (box.contains(RectMm{pt.x, pt.y, 0.0, 0.0}, 0.0)) {
                return false;
            }
        }
        above -= kLabelPitch;
    }
    return true;
}

// The distance to the measured points, one line above the labels, moved in from the edge of
// the surface where it would run past it.
void printDeviation(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row,
                    double x, float y0) {
    if (const auto deviation = measuredDeviationLine(doc, row)) {
        // Longer than the labels: kept on the page where the labels stand near its edge.
        const double fits = s.scaleWidth() - s.textWidth(*deviation);
        printAt(s, toSingle(std::max(0.0, std::min(x, fits))), toSingle(y0 - 26.0), *deviation);
    }
}

// The baseline from which printLabels puts the last of n lines' bottom at `bottom`, and the
// left that centres lines of that width on x.
LabelsAt labelsOver(const DrawingSurface& s, const std::vector<std::string>& lines, double x,
                    double bottom) {
    double width = 0.0;
    for (const std::string& line : lines) {
        width = std::max(width, s.textWidthAt(line, kLabelPoints));
    }
    const double lastTop = bottom - s.lineHeightAt(kLabelPoints);
    const double n = static_cast<double>(lines.size());
    return {toSingle(x - width / 2.0),
            toSingle(lastTop + static_cast<double>(kFirstLabelAbove) -
                     static_cast<double>(kLabelPitch) * std::max(0.0, n - 1.0))};
}

// The row's template: edge zones, arch, ticks, labels and measured points. Returns where its
// labels stand.
LabelsAt printFullRow(const Page& page, const CrossArchRow& row, float y0) {
    DrawingSurface& s = page.s;
    const CrossArchProfile a(row);
    const float w = a.width();
    const double p = page.scale;
    const float x0 = toSingle(s.scaleWidth() / 2.0 - w / 2.0);
    moveTo(s, x0, y0);
    for (float u : edgeZoneSamples(a, EdgeSide::Left, 0.0f, kPaperEdgeSpread).offsets) {
        s.lineTo(toSingle(x0 - static_cast<double>(u)),
                 toSingle(y0 - static_cast<double>(a.edgeRise(u))));
    }
    drawTick(s, x0, y0, Stroke::Downward);
    std::vector<PointMm> curve;
    PointMm apex{x0, y0};
    for (const ArchSample& sample : archSamples(ArchSweep::Whole)) {
        const ArchPoint pt = a.archPoint(sample);
        if (isApexSample(sample.theta)) {
            apex = {s.currentX(), s.currentY()};
            drawTick(s, s.currentX(), s.currentY(), Stroke::Upward);
        }
        s.lineTo(toSingle(x0 + p * pt.x), toSingle(y0 - p * pt.y));
        curve.push_back({s.currentX(), s.currentY()});
    }
    drawTick(s, s.currentX(), s.currentY(), Stroke::Downward);
    for (float u : edgeZoneSamples(a, EdgeSide::Right, w, kPaperEdgeSpread).offsets) {
        s.lineTo(toSingle(static_cast<double>(x0) + w + u),
                 toSingle(y0 - static_cast<double>(a.edgeRise(u))));
    }
    const std::vector<std::string> lines = crossArchLabelLines(page.doc, row, CrossArchMode::Full);
    LabelsAt at{toSingle(s.currentX() - 6.0), y0};
    if (page.spot == LabelSpot::Above || !labelsClear(s, curve, at.x, y0, lines)) {
        double top = apex.y - static_cast<double>(kTick);
        for (const PointMm& pt : curve) {
            top = std::min(top, pt.y);
        }
        at = labelsOver(s, lines, apex.x, top - kOverApex);
    }
    printLabels(s, at.x, at.y0, lines);
    drawMeasuredPoints(s, page.doc, row,
                       {x0, static_cast<double>(x0) + w, y0, p, 1.0, OverlayFrame::Side::Whole});
    return at;
}

LabelsAt printHalfRow(const Page& page, const CrossArchRow& row, float y0) {
    DrawingSurface& s = page.s;
    const CrossArchProfile a(row);
    const float e = a.edgeLength();
    const double p = page.scale;
    moveTo(s, 0.0, y0);
    // From the rim inward: the first segment is the rim's vertical line.
    for (float x : edgeZoneSamples(a, EdgeSide::Right, 0.0f, kPaperEdgeSpread).offsets) {
        s.lineTo(x, toSingle(y0 - static_cast<double>(a.edgeRise(e - x))));
    }
    const float xf = toSingle(s.currentX());
    const double yBeforeTick = s.currentY();
    drawTick(s, xf, y0, Stroke::Downward);
    s.setCurrentY(yBeforeTick);
    std::vector<PointMm> curve;
    for (const ArchSample& sample : archSamples(ArchSweep::LeftHalf)) {
        const ArchPoint pt = a.archPoint(sample);
        s.lineTo(toSingle(xf + p * pt.x), toSingle(y0 - p * pt.y));
        curve.push_back({s.currentX(), s.currentY()});
    }
    const double apexX = s.currentX();
    drawTick(s, s.currentX(), s.currentY(), Stroke::Upward);
    s.line(0.0, y0, s.scaleWidth(), y0);
    const std::vector<std::string> lines = crossArchLabelLines(page.doc, row, CrossArchMode::Half);
    // The labels stand at the foot unless the rising arch runs through them; then beside its
    // apex, where the half template leaves the band empty.
    const float xL = labelsClear(s, curve, xf, y0, lines) ? xf : toSingle(apexX + kLabelShift);
    printLabels(s, xL, y0, lines);
    drawMeasuredPoints(s, page.doc, row,
                       {xf, xf + p * a.width(), y0, p, 1.0, OverlayFrame::Side::LeftHalf});
    return {xL, y0};
}

// Baselines bottom-up: row 0 2 mm above the bottom, each next one a band of SH / N higher.
std::vector<float> baselines(const DrawingSurface& s, int rows) {
    const float band = toSingle(s.scaleHeight() / rows);
    std::vector<float> out;
    float y0 = toSingle(s.scaleHeight() - 2.0);
    for (int i = 0; i < rows; ++i) {
        out.push_back(y0);
        y0 = y0 - band;
    }
    return out;
}

// Where one row's template goes: on the first page where it fits (moved only if it would run
// off the page), or across sheets of its own.
struct RowPlan {
    RectMm bounds;  // the template with its ticks and labels, page coordinates
    SheetGrid grid;
    SizeMm drawing;  // what the row's drawing sees as its page
    std::vector<SheetJoint> joints;
    bool crowded = false;       // it would run into the title or a row below it on the first page
    std::vector<RectMm> texts;  // the texts' boxes, which the trim lines leave out
    LabelSpot spot = LabelSpot::Beside;
};

// What a trim line keeps clear of: the row's texts and its ticks, which a cut would spoil.
std::vector<RectMm> uncuttable(const MeasuringSurface& measured) {
    std::vector<RectMm> out = measured.textBoxes();
    for (const RectMm& box : measured.boxes()) {
        if (box.width < 1e-6 && box.height >= 1.5) {
            out.push_back(box);
        }
    }
    return out;
}

// A row too wide for the page, or reaching above or below it (a tall arch, an arch drawn
// downward), goes onto sheets of its own where it is placed whole.
bool needsSheets(const RowPlan& plan) {
    constexpr double kTolerance = 1e-4;  // single-precision coordinates
    return plan.crowded || plan.grid.tiled() || plan.bounds.top < -kTolerance ||
           plan.bounds.bottom() > plan.drawing.height + kTolerance;
}

// Bottom-up, a row that would run into a row staying below it, or into the title, moves onto
// the stacked sheets too: an arch taller than its band would cross its neighbour's labels.
void markCrowded(std::vector<RowPlan>& plans, double titleBottom) {
    std::vector<RectMm> staying;
    for (RowPlan& plan : plans) {
        if (needsSheets(plan)) {
            continue;
        }
        plan.crowded = plan.bounds.top < titleBottom ||
                       std::any_of(staying.begin(), staying.end(), [&plan](const RectMm& below) {
                           return plan.bounds.intersects(below);
                       });
        if (!plan.crowded) {
            staying.push_back(plan.bounds);
        }
    }
}

bool stays(const RowPlan& plan) {
    return !needsSheets(plan) && plan.grid.origin.x == 0.0 && plan.grid.origin.y == 0.0;
}

template <typename PrintRow>
RowPlan planRowWith(const Page& page, PrintRow printRow, const CrossArchRow& row, float y0,
                    GridAlign align, LabelSpot spot) {
    const SizeMm sheet{page.s.scaleWidth(), page.s.scaleHeight()};
    MeasuringSurface measure(page.s, sheet, MeasuringSurface::Keep::EveryBox);
    measure.setFontSize(FontSize{kLabelPoints});
    printRow(Page{measure, page.doc, page.scale, spot}, row, y0);
    RowPlan plan{measure.bounds().value_or(RectMm{}), {}, sheet, {}, false, {}, spot};
    // Only the width is tiled: every row keeps the height of its band.
    const RectMm across{plan.bounds.left, 0.0, plan.bounds.width, sheet.height};
    plan.grid = planSheetGrid(across, sheet, align);
    if (align == GridAlign::Start) {
        // The half template's baseline runs across every sheet of the row.
        plan.drawing.width = std::max(sheet.width, plan.grid.coverage().right());
    }
    plan.joints = plan.grid.joints(uncuttable(measure));
    return plan;
}

// A full row whose labels beside it would make it wider than the sheet has them over its apex
// where it then fits across: the row stays whole instead of being split over sheets.
template <typename PrintRow>
RowPlan planRow(const Page& page, PrintRow printRow, const CrossArchRow& row, float y0,
                GridAlign align) {
    RowPlan beside = planRowWith(page, printRow, row, y0, align, LabelSpot::Beside);
    if (align != GridAlign::Centre || !beside.grid.tiled()) {
        return beside;
    }
    RowPlan above = planRowWith(page, printRow, row, y0, align, LabelSpot::Above);
    return above.grid.tiled() ? beside : above;
}

template <typename PrintRow>
std::vector<RowPlan> planRows(const Page& page, PrintRow printRow, GridAlign align) {
    std::vector<RowPlan> plans;
    const std::vector<float> y0 = baselines(page.s, page.doc.rowCount());
    for (int i = 0; i < page.doc.rowCount(); ++i) {
        plans.push_back(planRow(page, printRow, page.doc.row(i), y0[i], align));
    }
    return plans;
}

bool anyStays(const std::vector<RowPlan>& plans) {
    return std::any_of(plans.begin(), plans.end(),
                       [](const RowPlan& plan) { return !needsSheets(plan); });
}

// Below the title, centred: where a sheet of several says which it is.
double sheetNumberTop(const Page& page) {
    return kTitleTop + page.s.lineHeightAt(kTitlePoints);
}

// The tiled rows share sheets: one above the other, the lowest row first, as many as the sheet's
// height holds below the title and the tile's label.
struct Stack {
    std::vector<int> rows;
    std::vector<float> baselines;
    std::vector<LabelSpot> spots;
    RowPlan plan;
};

// Room kept between stacked rows, and below the lowest.
constexpr double kStackGap = 3.0;
constexpr double kStackFloor = 0.5;

double stackTop(const Page& page) {
    return sheetNumberTop(page) + kLabelLead + page.s.lineHeightAt(kMarkPoints) + kStackGap;
}

// Where each tiled row stands: its reach above and below its baseline is its designed plan's.
// Rows that fit across the sheet stack apart from the rows tiled across, so that no row that
// fits one sheet is split over two by its neighbours' width.
std::vector<Stack> stackRows(const Page& page, const std::vector<RowPlan>& plans) {
    const std::vector<float> y0 = baselines(page.s, page.doc.rowCount());
    const double top = stackTop(page);
    const double bottom = page.s.scaleHeight() - kStackFloor;
    std::vector<Stack> stacks;
    struct Open {
        std::size_t stack = 0;
        double floor = 0.0;
        bool started = false;
    };
    Open open[2];  // the stack being filled with rows that fit across, and with wider rows
    for (int i = 0; i < page.doc.rowCount(); ++i) {
        const RowPlan& plan = plans[static_cast<std::size_t>(i)];
        if (!needsSheets(plan)) {
            continue;
        }
        const double above = y0[i] - plan.bounds.top;
        const double below = plan.bounds.bottom() - y0[i];
        Open& o = open[plan.grid.tiled() ? 1 : 0];
        if (!o.started || o.floor - below - above < top) {
            stacks.emplace_back();
            o = {stacks.size() - 1, bottom, true};
        }
        const float y = toSingle(o.floor - below);
        Stack& stack = stacks[o.stack];
        stack.rows.push_back(i);
        stack.baselines.push_back(y);
        stack.spots.push_back(plan.spot);
        o.floor = y - above - kStackGap;
    }
    return stacks;
}

// The stack's grid, planned from its rows drawn where they stand.
template <typename PrintRow>
void planStack(const Page& page, PrintRow printRow, Stack& stack, GridAlign align) {
    const SizeMm sheet{page.s.scaleWidth(), page.s.scaleHeight()};
    MeasuringSurface measure(page.s, sheet, MeasuringSurface::Keep::EveryBox);
    measure.setFontSize(FontSize{kLabelPoints});
    for (std::size_t k = 0; k < stack.rows.size(); ++k) {
        printRow(Page{measure, page.doc, page.scale, stack.spots[k]}, page.doc.row(stack.rows[k]),
                 stack.baselines[k]);
    }
    RowPlan& plan = stack.plan;
    plan =
        RowPlan{measure.bounds().value_or(RectMm{}), {}, sheet, {}, false, {}, LabelSpot::Beside};
    const double top = stackTop(page);
    // A row taller than the sheet below its header is tiled down as well, the header's room
    // kept above it.
    const RectMm whole = plan.bounds.top >= top
                             ? RectMm{plan.bounds.left, 0.0, plan.bounds.width, sheet.height}
                             : RectMm{plan.bounds.left, plan.bounds.top - top, plan.bounds.width,
                                      plan.bounds.height + top};
    plan.grid = planSheetGrid(whole, sheet, align);
    if (align == GridAlign::Start) {
        plan.drawing.width = std::max(sheet.width, plan.grid.coverage().right());
    }
    plan.joints = plan.grid.joints(uncuttable(measure), measure.boxes());
    plan.texts = measure.textBoxes();
}

// Every row and where it goes: the first page's rows in their bands, the stacks of tiled rows.
struct PagePlan {
    std::vector<RowPlan> rows;
    std::vector<Stack> stacks;
};

template <typename PrintRow>
PagePlan planPage(const Page& page, PrintRow printRow, GridAlign align) {
    PagePlan plan{planRows(page, printRow, align), {}};
    markCrowded(plan.rows, kTitleTop + page.s.lineHeightAt(kTitlePoints));
    plan.stacks = stackRows(page, plan.rows);
    for (Stack& stack : plan.stacks) {
        planStack(page, printRow, stack, align);
    }
    return plan;
}

// The first page when any row stays on it, each stack's sheets, the assembly sheet.
bool anyTiled(const PagePlan& plan) {
    return std::any_of(plan.stacks.begin(), plan.stacks.end(),
                       [](const Stack& stack) { return stack.plan.grid.tiled(); });
}

int sheetCount(const PagePlan& plan) {
    int stackSheets = 0;
    for (const Stack& stack : plan.stacks) {
        stackSheets += stack.plan.grid.count();
    }
    const int first = anyStays(plan.rows) ? 1 : 0;
    return stackSheets == 0 ? 1 : first + stackSheets + (anyTiled(plan) ? 1 : 0);
}

std::string stackName(const Page& page, const Stack& stack) {
    std::string name;
    for (int i : stack.rows) {
        name += (name.empty() ? "" : ", ") + page.doc.row(i).rowName;
    }
    return name;
}

// One sheet of a plan's grid.
struct Tile {
    int row = 0;
    int column = 0;
};

template <typename PrintRow>
void printRowOnSheet(const Page& page, PrintRow printRow, const RowPlan& plan, Tile tile,
                     const CrossArchRow& row, float y0, LabelSpot spot) {
    SheetWindow window(page.s, plan.grid, tile.row, tile.column, plan.drawing, plan.joints);
    const Page onSheet{window, page.doc, page.scale, spot};
    const LabelsAt at = printRow(onSheet, row, y0);
    printDeviation(window, page.doc, row, at.x, at.y0);
}

// The crosses and the trim lines of one tile of the plan.
void printJointMarks(const Page& page, const RowPlan& plan, Tile tile) {
    SheetWindow window(page.s, plan.grid, tile.row, tile.column, plan.drawing, plan.joints);
    drawJointMarks(window, plan.joints);
    drawTrimLines(window, plan.grid, plan.joints, tile.row, tile.column, plan.texts);
}

// The first page: the title and every row that is not tiled, in its band.
template <typename PrintRow>
void printFirstPage(const Page& page, PrintRow printRow, const std::vector<RowPlan>& plans,
                    int sheets) {
    printTitle(page);
    const std::vector<float> y0 = baselines(page.s, page.doc.rowCount());
    for (int i = 0; i < page.doc.rowCount(); ++i) {
        if (stays(plans[i])) {
            const Page row{page.s, page.doc, page.scale, plans[i].spot};
            const LabelsAt at = printRow(row, page.doc.row(i), y0[i]);
            printDeviation(page.s, page.doc, page.doc.row(i), at.x, at.y0);
        } else if (!needsSheets(plans[i])) {
            printRowOnSheet(page, printRow, plans[i], Tile{}, page.doc.row(i), y0[i],
                            plans[i].spot);
        }
    }
    if (sheets > 1) {
        printSheetNumber(page.s, 1, sheets, sheetNumberTop(page));
    }
}

// A sheet after the first: a new page, unless it is the document's very first sheet.
void startSheet(const Page& page, int number) {
    if (number > 1) {
        page.s.newPage();
    }
}

// One sheet of a stack: the title, the stack's rows, the marks and the tile's label. Everything
// the sheet holds is traced, so its label finds a place clear of it.
template <typename PrintRow>
void printTile(const Page& page, PrintRow printRow, const Stack& stack, Tile tile,
               const std::string& label) {
    const RowPlan& plan = stack.plan;
    TracingSurface trace(page.s);
    const Page traced{trace, page.doc, page.scale};
    trace.setFontSize(FontSize{kTitlePoints});
    trace.setCurrentY(kTitleTop);
    printTitle(traced);
    for (std::size_t k = 0; k < stack.rows.size(); ++k) {
        printRowOnSheet(traced, printRow, plan, tile, page.doc.row(stack.rows[k]),
                        stack.baselines[k], stack.spots[k]);
    }
    if (plan.grid.tiled()) {
        printJointMarks(traced, plan, tile);
    }
    printTileLabel(page.s, label, ownPart(plan.grid, tile.row, tile.column),
                   sheetNumberTop(page) + kLabelLead, trace.boxes());
}

// Each stack of rows on sheets of its own, then the assembly sheet.
template <typename PrintRow>
void printTiledSheets(const Page& page, PrintRow printRow, const PagePlan& plans, int sheets,
                      int number) {
    std::vector<AssemblyPart> parts;
    for (const Stack& stack : plans.stacks) {
        const RowPlan& plan = stack.plan;
        const std::string name = stackName(page, stack);
        const int first = number + 1;
        if (plan.grid.tiled()) {
            parts.push_back({name, plan.grid, first, plan.bounds});
        }
        for (int r = 0; r < plan.grid.rows; ++r) {
            for (int c = 0; c < plan.grid.columns; ++c) {
                startSheet(page, ++number);
                printTile(page, printRow, stack, {r, c},
                          tileLabel(name, plan.grid, r, c, first, sheets));
            }
        }
    }
    if (!parts.empty()) {
        startSheet(page, ++number);
        drawAssemblySheet(page.s, parts);
        printSheetNumber(page.s, number, sheets, sheetNumberTop(page));
    }
}

// A document whose rows are all tiled has no first page: it would hold the title alone.
template <typename PrintRow>
void printSheets(const Page& page, PrintRow printRow, GridAlign align) {
    const PagePlan plans = planPage(page, printRow, align);
    const int sheets = sheetCount(plans);
    const bool firstPage = anyStays(plans.rows);
    if (firstPage) {
        printFirstPage(page, printRow, plans.rows, sheets);
    }
    printTiledSheets(page, printRow, plans, sheets, firstPage ? 1 : 0);
}

void setUpFull(DrawingSurface& s, const ArchingDocument& doc) {
    s.setOrientation(Orientation::Landscape);
    s.setScaleMode(ScaleMode::Millimetres);
    s.setColourMode(ColourMode::Monochrome);
    s.setColour(Colour::black());
    s.setPen(Pen::dots(doc.printerLineWidth()));
    s.setCurrentY(1.0);
    s.setFontSize(FontSize{kTitlePoints});
}

// The half page keeps the new document's colour mode, colour and pen height.
void setUpHalf(DrawingSurface& s, const ArchingDocument& doc) {
    s.setOrientation(Orientation::Landscape);
    s.setScaleMode(ScaleMode::Millimetres);
    s.setPen(Pen::dots(doc.printerLineWidth()));
    s.setFontSize(FontSize{kTitlePoints});
}

// Check, printer dialog, the page. A device failure after the dialog ends the command without
// a message; the unfinished document is dropped so no half page comes out of the printer.
template <typename SetUp, typename PrintRow>
CommandOutcome printPage(const ArchingDocument& doc, Dialogs& dialogs, SetUp setUp,
                         PrintRow printRow, GridAlign align) {
    const float scale = printerScale(doc);
    if (!passesCheck(doc, dialogs, false)) {
        return CommandOutcome::Stopped;
    }
    if (const auto why = printedSizeRefusal(doc)) {
        dialogs.message(*why);
        return CommandOutcome::Stopped;
    }
    std::unique_ptr<DrawingSurface> printer = choosePrintedPage(doc.machineSettings(), dialogs);
    if (!printer) {
        return CommandOutcome::Cancelled;
    }
    return printWholeDocument(*printer, [&] {
        setUp(*printer, doc);
        printSheets(Page{*printer, doc, scale}, printRow, align);
    });
}

}  // namespace

int crossArchSheetCount(const ArchingDocument& doc, const DrawingSurface& metrics,
                        SizeMm printable) {
    MeasuringSurface page(metrics, printable);
    const Page p{page, doc, printerScale(doc)};
    const bool full = doc.crossArchMode() == CrossArchMode::Full;
    return sheetCount(full ? planPage(p, printFullRow, GridAlign::Centre)
                           : planPage(p, printHalfRow, GridAlign::Start));
}

CommandOutcome printCrossArches(const ArchingDocument& doc, Dialogs& dialogs) {
    return doc.crossArchMode() == CrossArchMode::Full
               ? printPage(doc, dialogs, setUpFull, printFullRow, GridAlign::Centre)
               : printPage(doc, dialogs, setUpHalf, printHalfRow, GridAlign::Start);
}

}  // namespace quorvel
