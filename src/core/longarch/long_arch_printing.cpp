// The long arch on one landscape letter page at full size: header, one to four strips with
// their ticks, the edge zones and the arch-point labels.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/parse_number.h"
#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_labels.h"
#include "longarch/long_arch_profile.h"
#include "longarch/long_arch_strips.h"
#include "paper/measuring_surface.h"
#include "paper/sheet_tally.h"
#include "paper/strip_stack.h"
#include "ports/tick_mark.h"
#include "scale/printed_page.h"

namespace quorvel {
namespace {

inline constexpr const char* kTooLongMessage = "Body length too long";
constexpr double kLeft = 10.0;
constexpr int kOverlap = kStripOverlap;
constexpr FontSize kLabelFont{10};
// Strips measured one at a time stand this far apart, so what each draws is told apart.
constexpr double kProbeSpacing = 1000.0;
// Room kept between the header and the first strip, and beyond a label or an edge zone.
constexpr double kHeaderGap = 2.0;
constexpr double kEdgeRoom = 1.0;
// A paper is larger only when its printable width is: float page widths carry noise.
constexpr double kFitTolerance = 1e-3;

// Where the strips go: the cuts, each strip's baseline and the left end of every strip.
struct StripPlan {
    StripLayout layout;
    std::array<float, kMaxStrips + 1> baselines{};
    double left = kLeft;
};
// The ticks at a strip's start and cut stand out twice as far as the others.
constexpr float kStripEndTick = 2 * kTick;
constexpr float kLabelStem = 2 * kTick;
constexpr double kLabelGap = 0.5;  // between a station's stem and its id
constexpr FontSize kTitleFont{10};
constexpr FontSize kHeaderFont{8};  // the plate length and the arch heights under the title

class LongArchPage {
  public:
    LongArchPage(const ArchingDocument& doc, const LongArchProfile& profile,
                 const LongArchPrintSequence& seq, float f, DrawingSurface& printer)
        : doc_(doc), profile_(profile), seq_(seq), f_(f), printer_(printer) {}

    // Stopped after "Body length too long": the page is then left unfinished for the caller,
    // who has found that nothing was drawn on it.
    CommandOutcome print(Dialogs& dialogs);
    // Whether the strips fit the page: checked before anything is drawn on it.
    bool fits();
    // "Body length too long", with the paper it is too long on and a larger one that holds it.
    std::string tooLongMessage(const std::string& paperName, std::optional<PaperSize> paper) const;

  private:
    bool holdsOn(PaperSize paper) const;
    void setUp();
    void header();
    // The designed strips where they fit the page; else the designed count or the fewest more,
    // cut to fit and moved below the header; nothing when the page holds too few strips.
    std::optional<StripPlan> chooseStrips() const;
    // Each strip's reach from its baseline, drawn apart on a surface that only measures.
    std::vector<StripExtent> measure(const StripPlan& plan) const;
    double headerBottom() const;
    double reach(ArchEnd end) const;
    void use(const StripPlan& plan);
    void drawStrips();
    void lowerEnd();
    void strip(int k);
    void upperEnd();
    void labels();
    void label(int k, int i, int row);

    // Checked access: a slip past the sequence ends the page instead of reading beyond it.
    double x(int i) const { return seq_.x.at(static_cast<std::size_t>(i)); }
    double y(int i) const { return seq_.y.at(static_cast<std::size_t>(i)); }
    double baseline(int k) const { return baselines_[static_cast<std::size_t>(k)]; }
    int stripEnd(int k) const { return layout_.stripEnd[static_cast<std::size_t>(k)]; }
    // Where strip k starts on the page: every strip begins again at the left margin.
    double onStrip(int k, int i) const { return x(i) - x(stripEnd(k - 1)) + left_; }

    const ArchingDocument& doc_;
    const LongArchProfile& profile_;
    const LongArchPrintSequence& seq_;
    float f_;
    DrawingSurface& printer_;
    float pageWidth_ = 0.0f;
    float pageHeight_ = 0.0f;
    StripLayout layout_;
    std::array<float, kMaxStrips + 1> baselines_{};
    double left_ = kLeft;
};

CommandOutcome LongArchPage::print(Dialogs& dialogs) {
    setUp();
    const auto plan = chooseStrips();
    if (!plan) {
        const std::optional<PaperSize> paper = printer_.paperSize();
        dialogs.message(tooLongMessage(paper ? paperTitle(*paper) : std::string(), paper));
        return CommandOutcome::Stopped;
    }
    header();
    use(*plan);
    drawStrips();
    printer_.endDoc();
    return CommandOutcome::Completed;
}

bool LongArchPage::fits() {
    setUp();
    return chooseStrips().has_value();
}

// Larger papers in the order a maker would reach for them: the same family as the paper in use
// first (A3 after A4, legal and tabloid after letter), the smaller first.
std::vector<PaperSize> largerPapers(double pageWidth, std::optional<PaperSize> paper,
                                    double correctionX) {
    const auto iso = [](PaperSize p) { return p == PaperSize::A4 || p == PaperSize::A3; };
    const auto width = [correctionX](PaperSize p) {
        return sheetWithMargins(p).widthMm / correctionX;
    };
    std::vector<PaperSize> out;
    for (PaperSize p : allPapers()) {
        if (width(p) > pageWidth + kFitTolerance) {
            out.push_back(p);
        }
    }
    std::stable_sort(out.begin(), out.end(), [&](PaperSize a, PaperSize b) {
        const bool otherA = paper && iso(a) != iso(*paper);
        const bool otherB = paper && iso(b) != iso(*paper);
        return otherA != otherB ? otherB : width(a) < width(b);
    });
    return out;
}

bool LongArchPage::holdsOn(PaperSize paper) const {
    const MachineSettings& machine = doc_.machineSettings();
    const PrinterSheet sheet = sheetWithMargins(paper);
    MeasuringSurface surface(printer_, {sheet.widthMm / machine.printerCorrectionX,
                                        sheet.heightMm / machine.printerCorrectionY});
    return LongArchPage(doc_, profile_, seq_, f_, surface).fits();
}

std::string LongArchPage::tooLongMessage(const std::string& paperName,
                                         std::optional<PaperSize> paper) const {
    for (PaperSize larger :
         largerPapers(pageWidth_, paper, doc_.machineSettings().printerCorrectionX)) {
        if (holdsOn(larger)) {
            const std::string on = paperName.empty() ? std::string() : " on " + paperName;
            return std::string(kTooLongMessage) + on + "; " + paperTitle(larger) + " holds it";
        }
    }
    return kTooLongMessage;
}

void LongArchPage::use(const StripPlan& plan) {
    layout_ = plan.layout;
    baselines_ = plan.baselines;
    left_ = plan.left;
}

void LongArchPage::drawStrips() {
    lowerEnd();
    for (int k = 1; k <= layout_.stripCount; ++k) {
        strip(k);
    }
    upperEnd();
    labels();
}

// The designed baselines: the strips divide the page height into n + 1 equal parts, each
// baseline 10 mm below its division.
StripPlan designedPlan(const StripLayout& layout, float pageHeight) {
    StripPlan plan{layout, {}, kLeft};
    const int n = layout.stripCount;
    for (int k = 1; k <= n; ++k) {
        plan.baselines[static_cast<std::size_t>(k)] =
            static_cast<float>(pageHeight * k / (n + 1) + 10.0);
    }
    return plan;
}

std::vector<double> baselinesOf(const StripPlan& plan) {
    return {plan.baselines.begin() + 1, plan.baselines.begin() + 1 + plan.layout.stripCount};
}

bool acrossTheSheet(const std::vector<StripExtent>& strips, double width) {
    return std::all_of(strips.begin(), strips.end(), [width](const StripExtent& s) {
        return s.left >= -1e-4 && s.right <= width + 1e-4;
    });
}

std::optional<StripPlan> LongArchPage::chooseStrips() const {
    const SizeMm sheet{pageWidth_, pageHeight_};
    const double top = headerBottom();
    const auto designed = planStrips(seq_, profile_.plateLength(), pageWidth_);
    if (designed) {
        const StripPlan plan = designedPlan(*designed, pageHeight_);
        if (stripsFit(measure(plan), baselinesOf(plan), sheet, top)) {
            return plan;
        }
    }
    const double left = std::max(kLeft, reach(ArchEnd::Lower) + kEdgeRoom);
    const double room = pageWidth_ - left - kEdgeRoom;
    const double upper = reach(ArchEnd::Upper);
    for (int n = designed ? designed->stripCount : 1; n <= kMaxStrips; ++n) {
        std::vector<StripLayout> candidates = {equalCuts(seq_, profile_.plateLength(), n)};
        if (const auto longest = longestCuts(seq_, n, room, upper)) {
            candidates.push_back(*longest);
        }
        for (const StripLayout& cuts : candidates) {
            StripPlan plan{cuts, {}, left};
            const std::vector<StripExtent> extents = measure(plan);
            if (!acrossTheSheet(extents, pageWidth_)) {
                continue;
            }
            const auto stacked = stackStrips(extents, pageWidth_, top + kHeaderGap, pageHeight_);
            if (!stacked) {
                // The strips fit across but not one below the other: more would not either.
                return designed ? std::optional(designedPlan(*designed, pageHeight_))
                                : std::nullopt;
            }
            for (std::size_t k = 0; k < stacked->size(); ++k) {
                plan.baselines[k + 1] = static_cast<float>((*stacked)[k]);
            }
            return plan;
        }
    }
    // A design whose curve no page holds (its heights or edge zones far beyond a plate's) is
    // printed as designed rather than refused as too long.
    if (designed) {
        return designedPlan(*designed, pageHeight_);
    }
    return std::nullopt;
}

std::vector<StripExtent> LongArchPage::measure(const StripPlan& plan) const {
    const int n = plan.layout.stripCount;
    MeasuringSurface surface(printer_, {pageWidth_, kProbeSpacing * (n + 1)},
                             MeasuringSurface::Keep::EveryBox);
    surface.setFontSize(kLabelFont);
    LongArchPage probe(doc_, profile_, seq_, f_, surface);
    probe.pageWidth_ = pageWidth_;
    probe.pageHeight_ = pageHeight_;
    StripPlan apart = plan;
    for (int k = 1; k <= n; ++k) {
        apart.baselines[static_cast<std::size_t>(k)] = static_cast<float>(kProbeSpacing * k);
    }
    probe.use(apart);
    probe.drawStrips();
    std::vector<std::optional<RectMm>> boxes(static_cast<std::size_t>(n));
    for (const RectMm& box : surface.boxes()) {
        const double middle = box.top + box.height / 2.0;
        const int k = std::clamp(static_cast<int>(std::lround(middle / kProbeSpacing)), 1, n);
        auto& b = boxes[static_cast<std::size_t>(k - 1)];
        b = b ? unite(*b, box) : box;
    }
    std::vector<StripExtent> extents;
    for (int k = 1; k <= n; ++k) {
        const RectMm b = boxes[static_cast<std::size_t>(k - 1)].value_or(RectMm{});
        const double baseline = kProbeSpacing * k;
        extents.push_back({b.left, b.right(), baseline - b.top, b.bottom() - baseline});
    }
    return extents;
}

double LongArchPage::headerBottom() const {
    MeasuringSurface surface(printer_, {pageWidth_, pageHeight_});
    surface.setFontSize(printer_.fontSize());
    LongArchPage probe(doc_, profile_, seq_, f_, surface);
    probe.pageWidth_ = pageWidth_;
    probe.pageHeight_ = pageHeight_;
    probe.header();
    return surface.bounds().value_or(RectMm{}).bottom();
}

double LongArchPage::reach(ArchEnd end) const {
    double most = 0.0;
    for (double u : profile_.edgeSamples(end)) {
        most = std::max(most, u * f_);
    }
    return most;
}

void LongArchPage::setUp() {
    // The paper chosen for the page stays: every length below follows from its printable area.
    if (const auto paper = printer_.paperSize()) {
        printer_.setPaperSize(*paper);
    }
    printer_.setScaleMode(ScaleMode::Millimetres);
    printer_.setOrientation(Orientation::Landscape);
    printer_.setFontSize(kTitleFont);
    printer_.setColour(Colour::black());
    printer_.setPen(Pen::dots(doc_.printerLineWidth()));
    pageWidth_ = static_cast<float>(printer_.scaleWidth());
    pageHeight_ = static_cast<float>(printer_.scaleHeight());
}

void LongArchPage::header() {
    const double half = pageWidth_ / 2.0f;
    const LongArchHeader text = longArchHeader(doc_);
    printer_.setCurrentY(1);
    printer_.setCurrentX(half - printer_.textWidth(text.title) / 2.0);
    printer_.print(text.title);
    printer_.setFontSize(kHeaderFont);
    for (const std::string& line : text.lines) {
        printer_.setCurrentX(half - 20);
        printer_.print(line);
    }
    printer_.setFontSize(kTitleFont);
}

void LongArchPage::lowerEnd() {
    const double b = baseline(1);
    const double c = profile_.edgeCoefficient(ArchEnd::Lower);
    printer_.setCurrentX(left_);
    printer_.setCurrentY(b - y(0));
    for (double u : profile_.edgeSamples(ArchEnd::Lower)) {
        printer_.lineTo(left_ - u * f_, b - c * u * u * f_ - y(0));
    }
    drawTick(printer_, left_, b - y(0), Stroke::Upward);
}

void LongArchPage::strip(int k) {
    const double b = baseline(k);
    const int first = stripEnd(k - 1);
    const bool lastStrip = k == layout_.stripCount;
    // A cut within the last samples has less than a full overlap left: stop at the sequence end.
    const int stop = lastStrip ? seq_.last : std::min(stripEnd(k) + kOverlap, seq_.last);
    printer_.setCurrentX(left_);
    printer_.setCurrentY(b - y(first));
    for (int i = first; i <= stop; ++i) {
        printer_.lineTo(onStrip(k, i), b - y(i));
    }
    printer_.setCurrentX(left_);
    printer_.setCurrentY(b);
    printer_.lineTo(pageWidth_, b);
    drawTick(printer_, left_, b, Stroke::Upward, kStripEndTick);
    drawTick(printer_, onStrip(k, stripEnd(k)), b, Stroke::Upward, kStripEndTick);
}

void LongArchPage::upperEnd() {
    const int n = layout_.stripCount;
    const double b = baseline(n);
    const double xe = onStrip(n, seq_.last);
    const double ye = b - y(seq_.last);
    drawTick(printer_, xe, ye, Stroke::Upward);
    const double c = profile_.edgeCoefficient(ArchEnd::Upper);
    for (double u : profile_.edgeSamples(ArchEnd::Upper)) {
        printer_.lineTo(xe + u * f_, b - c * u * u * f_ - y(seq_.last));
    }
}

void LongArchPage::labels() {
    const int rows = doc_.rowCount();
    int row = 0;
    for (int k = 1; k <= layout_.stripCount; ++k) {
        for (int i = stripEnd(k - 1); i <= stripEnd(k); ++i) {
            if (row >= rows) {
                return;
            }
            const auto position =
                static_cast<float>(f_ * parseNumber(doc_.row(row).text(Column::ArchPosition)));
            if (position <= x(i)) {
                label(k, i, row);
                ++row;
            }
        }
    }
}

void LongArchPage::label(int k, int i, int row) {
    const double cx = onStrip(k, i);
    const double cy = baseline(k) - y(i);
    // The label's stem runs down onto the curve; the id stands clear above the stem.
    printer_.line(cx, cy - kLabelStem, cx, cy);
    const std::string& id = doc_.row(row).rowId;
    printer_.setCurrentX(cx - printer_.textWidth(id) / 2.0);
    printer_.setCurrentY(cy - kLabelStem - kLabelGap - printer_.lineHeightAt(kLabelFont.points));
    printer_.print(id);
    printer_.setCurrentX(cx);
    printer_.setCurrentY(cy);
}

}  // namespace

CommandOutcome printLongArchCommand(const ArchingDocument& doc, Dialogs& dialogs) {
    const auto f = static_cast<float>(parseNumber(doc.text(Field::PrinterScaleFactor)));
    LongArchProfile profile(doc, Precision::Paper);
    const LongArchPrintSequence seq = profile.longArchPrintPoints(f);
    // A plate the printer dialog's sheet cannot hold is refused before the dialog opens, and
    // before any message about its end sections, which would not matter then.
    if (const auto opening = dialogs.openingSheet()) {
        const MachineSettings& machine = doc.machineSettings();
        const PrinterSheet& sheet = opening->sheet;
        MeasuringSurface page(*opening->metrics, {sheet.widthMm / machine.printerCorrectionX,
                                                  sheet.heightMm / machine.printerCorrectionY});
        LongArchPage check(doc, profile, seq, f, page);
        if (!check.fits()) {
            dialogs.message(check.tooLongMessage(sheet.paperName, sheet.paper));
            return CommandOutcome::Stopped;
        }
    }
    reportEndSection(profile.endSolution(ArchEnd::Lower), dialogs);
    reportEndSection(profile.endSolution(ArchEnd::Upper), dialogs);
    const std::unique_ptr<DrawingSurface> printer =
        choosePrintedPage(doc.machineSettings(), dialogs);
    if (!printer) {
        return CommandOutcome::Cancelled;
    }
    // A page that cannot be finished (a paper chosen in the dialog too short for the plate, a
    // failing device) is dropped, so no page and no file comes of it.
    try {
        const CommandOutcome outcome = LongArchPage(doc, profile, seq, f, *printer).print(dialogs);
        if (outcome != CommandOutcome::Completed) {
            discardDocument(*printer);
        }
        return outcome;
    } catch (...) {
        discardDocument(*printer);
        return CommandOutcome::Cancelled;
    }
}

}  // namespace quorvel
