// The long arch on the screen picture: scale texts, heading, edge zones, sections, arch-point
// marks and the baseline, scaled to the picture's width.
#include <cmath>
#include <string>

#include "document/number_format.h"
#include "document/parse_number.h"
#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_profile.h"
#include "ports/tick_mark.h"

namespace quorvel {
namespace {

inline constexpr const char* kNoPlateLengthMessage =
    "The Long Arch cannot be drawn with a Total Plate Length of 0";

// Plate millimetres to picture millimetres; heights grow upward from the baseline.
struct ScreenScale {
    // Picture millimetres per plate millimetre, along and up. These and the baseline stay 0 until
    // draw() sets them, so nothing may be converted before that.
    float xs = 0.0f;
    float ys = 0.0f;
    float base = 0.0f;
    static constexpr float left = 10.0f;

    // At 0.5 picture millimetres per plate millimetre, the end of a 360 mm plate lands at 360 *
    // 0.5 + 10 = 190.
    double x(double plateX) const { return static_cast<float>(plateX) * xs + left; }
    double y(double height) const { return base - static_cast<float>(height) * ys; }
    double x(PlanePoint p) const { return x(p.x); }
    double y(PlanePoint p) const { return y(p.y); }
};

// Draws one picture per object. The profile walks the sections and calls back into this class, and
// the surface's current point carries the curve from one callback to the next.
class LongArchPicture final : private SectionWalker {
  public:
    LongArchPicture(const ArchingDocument& doc, DrawingSurface& picture, Dialogs& dialogs)
        : doc_(doc), picture_(picture), dialogs_(dialogs), profile_(doc, Precision::Screen) {}

    CommandOutcome draw();

  private:
    void texts(float width);
    void lowerEnd();
    void upperEnd(float width);
    // The sections, one polyline from the lower edge zone to the upper plate end.
    void endSolved(ArchEnd side, const EndSectionSolution& end) override;
    void sample(PlanePoint p) override;
    // The tick across the baseline and the row id under it; the pen returns to the curve.
    void reachedArchPoint(int k) override;

    const ArchingDocument& doc_;
    DrawingSurface& picture_;
    Dialogs& dialogs_;
    LongArchProfile profile_;
    ScreenScale scale_;
};

CommandOutcome LongArchPicture::draw() {
    picture_.setScaleMode(ScaleMode::Millimetres);
    picture_.setPen(Pen::dots(2));
    const auto width = static_cast<float>(picture_.scaleWidth());
    // Nine tenths of the width go to the plate: 200 mm of picture and a 360 mm plate give 200 *
    // 0.9 / 360 = 0.5. A length of 0 makes the quotient infinite, or NaN if the width is 0 too,
    // and the check below catches both.
    scale_.xs = static_cast<float>(width * 0.9 / profile_.plateLength());
    // A plate length of 0 has no scale: nothing can be drawn to it.
    if (!std::isfinite(scale_.xs)) {
        dialogs_.message(kNoPlateLengthMessage);
        return CommandOutcome::Stopped;
    }
    // The typed factor multiplies the lengthwise scale, so 1 keeps true proportions and 2 draws
    // heights doubled.
    scale_.ys = static_cast<float>(parseNumber(doc_.text(Field::YScaleFactor)) * scale_.xs);
    texts(width);
    const auto height = static_cast<float>(picture_.scaleHeight());
    scale_.base = static_cast<float>(height * 2.0 / 3.0);
    lowerEnd();
    profile_.walkSections(*this);
    // The upper edge zone's first line starts from the current point, so it is set to the plate's
    // end here, wherever the walk left it. upperEnd() sets only the height again, not this x.
    picture_.setCurrentX(scale_.x(profile_.plateLength()));
    picture_.setCurrentY(scale_.y(profile_.edgeThickness(ArchEnd::Upper)));
    upperEnd(width);
    return CommandOutcome::Completed;
}

void LongArchPicture::texts(float width) {
    const std::string& separator = doc_.decimalSeparator();
    picture_.setCurrentX(10);
    picture_.setCurrentY(2);
    picture_.print("X-Scale Factor = " + formatThreeDecimals(scale_.xs, separator));
    picture_.setCurrentY(6);
    picture_.setCurrentX(10);
    picture_.print("Y-Scale Factor = " + formatThreeDecimals(scale_.ys, separator));
    picture_.setCurrentY(2);
    const std::string title = "Long Arch Cycloid Ends for " + doc_.text(Field::DesignTitle) +
                              " (LB Shape = " + doc_.text(Field::LowerBoutShape) +
                              ", UB Shape = " + doc_.text(Field::UpperBoutShape) + ")";
    // Centred on the picture: a title 80 mm wide on a 200 mm picture starts at 100 - 40 = 60.
    picture_.setCurrentX(width / 2.0 - picture_.textWidth(title) / 2.0);
    picture_.print(title);
}

void LongArchPicture::lowerEnd() {
    const double end = scale_.y(profile_.edgeThickness(ArchEnd::Lower));
    picture_.setCurrentY(end);
    picture_.setCurrentX(ScreenScale::left);
    for (double u : profile_.edgeSamples(ArchEnd::Lower)) {
        // Samples count outward from the plate's end, so they are subtracted here and run into the
        // left margin: 4 mm at scale 0.5 ends at 10 - 2 = 8.
        picture_.lineTo(ScreenScale::left - static_cast<float>(u) * scale_.xs,
                        scale_.y(profile_.longArchEdgeRise(ArchEnd::Lower, u)));
    }
    drawTick(picture_, ScreenScale::left, end, Stroke::Downward);
}

void LongArchPicture::endSolved(ArchEnd side, const EndSectionSolution& end) {
    reportEndSection(end, dialogs_);
    if (side == ArchEnd::Upper) {
        // The position comes from the profile, not from the current point, so the tick lands on
        // the plate's end whatever has been drawn so far.
        drawTick(picture_, scale_.x(profile_.plateLength()),
                 scale_.y(profile_.edgeThickness(ArchEnd::Upper)), Stroke::Upward);
    }
}

void LongArchPicture::sample(PlanePoint p) {
    // Each line starts where the last one ended, so a callback that moves the current point
    // between samples must put it back.
    picture_.lineTo(scale_.x(p), scale_.y(p));
}

void LongArchPicture::upperEnd(float width) {
    const double length = profile_.plateLength();
    picture_.setCurrentY(scale_.y(profile_.edgeThickness(ArchEnd::Upper)));
    for (double u : profile_.edgeSamples(ArchEnd::Upper)) {
        picture_.lineTo(scale_.x(length + static_cast<float>(u)),
                        scale_.y(profile_.longArchEdgeRise(ArchEnd::Upper, u)));
    }
    // The baseline comes last, in a thinner pen, from 3 mm left of the plate's start to the
    // picture's right edge. Without this move it would start at the end of the edge zone.
    picture_.setCurrentX(ScreenScale::left - 3);
    picture_.setCurrentY(scale_.base);
    picture_.setPen(Pen::dots(1));
    picture_.lineTo(width, scale_.base);
}

void LongArchPicture::reachedArchPoint(int k) {
    // The mark stands at the x the curve has reached, not one worked out from the row. Both
    // coordinates are kept because the tick and the id move the current point, and the next sample
    // must continue the curve from here.
    const double sx = picture_.currentX();
    const double sy = picture_.currentY();
    // The tick after the lower end is drawn upward, the others downward.
    drawTick(picture_, sx, static_cast<double>(scale_.base),
             k == 1 ? Stroke::Upward : Stroke::Downward);
    // Arch points count from 1 and rows from 0, so k must be at least 1.
    const std::string& id = doc_.row(k - 1).rowId;
    picture_.setCurrentY(scale_.base + 2 * kTick);
    picture_.setCurrentX(sx - picture_.textWidth(id) / 2.0);
    picture_.print(id);
    picture_.setCurrentX(sx);
    picture_.setCurrentY(sy);
}

}  // namespace

void reportEndSection(const EndSectionSolution& end, Dialogs& dialogs) {
    if (!end.solved) {
        dialogs.message(kEndSectionMessage);
    }
}

CommandOutcome drawLongArchCommand(const ArchingDocument& doc, DrawingSurface& picture,
                                   Dialogs& dialogs, const std::function<void()>& processEvents) {
    if (doc.clearOnRedraw()) {
        picture.cls();
    }
    // Calling an empty std::function would throw, so a caller may pass none.
    if (processEvents) {
        processEvents();
    }
    // The profile is built only now, after the pending events have run, so it reads the document
    // as they leave it.
    return LongArchPicture(doc, picture, dialogs).draw();
}

}  // namespace quorvel
