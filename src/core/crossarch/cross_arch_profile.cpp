// Cross-arch geometry: the cycloid-like arch, the parabolic edge zones and their sampling.
#include "crossarch/cross_arch_profile.h"

#include <array>
#include <cmath>

namespace quorvel {
namespace {

// The sign of the step picks which end test applies, and both ends are inclusive. A zero step
// would count as downward, so stepSequence turns it away first.
bool withinBound(float value, float last, float step) {
    return step > 0.0f ? value <= last : value >= last;
}

struct RowCheck {
    Column column;
    const char* message;
};

// Order matters: checkCrossArchRows reads only the first two entries in its short form, so height
// and width must stay in front, and within a row the earliest entry supplies the message.
constexpr std::array<RowCheck, 5> kRowChecks = {{
    {Column::ArchHeight, "You must enter a value for the Height of Curve "},
    {Column::ArchWidth, "You must enter a value for the Width of Curve "},
    {Column::EdgeLength, "You must enter the edge length for curve "},
    {Column::EdgeHeight, "You must enter the rise for curve "},
    // The message names the shape factor, so that is the field it tests.
    {Column::ShapeFactor, "You must enter a shape factor for curve "},
}};

}  // namespace

std::vector<float> stepSequence(float first, float last, float step) {
    std::vector<float> values;
    if (step == 0.0f || std::isnan(first) || std::isnan(last) || std::isnan(step)) {
        return values;
    }
    // Only a guess for reserve; the loop decides the real length. One of the extra 2 covers the
    // inclusive end, the other rounding. From 0 to -1 with step 0.01 it gives -98, so nothing is
    // reserved and the loop adds nothing.
    const double expected = (static_cast<double>(last) - first) / step + 2.0;
    if (expected > 0.0 && expected < static_cast<double>(kMaxSteps)) {
        values.reserve(static_cast<std::size_t>(expected));
    }
    float value = first;
    while (withinBound(value, last, step) && values.size() < kMaxSteps) {
        values.push_back(value);
        const float next = value + step;
        // At 1,000,000 neighbouring floats lie 0.0625 apart, so adding 0.01 rounds back to the
        // same value.
        if (next == value) {
            break;  // the step is below the value's resolution: it would repeat forever
        }
        value = next;
    }
    return values;
}

const std::vector<ArchSample>& archSamples(ArchSweep sweep) {
    const auto build = [](float first, float last) {
        std::vector<ArchSample> samples;
        for (float theta : stepSequence(first, last, kArchStep)) {
            samples.push_back({theta, std::sin(static_cast<double>(theta)),
                               std::cos(static_cast<double>(theta))});
        }
        return samples;
    };
    // All three tables are built on the first call, whichever sweep is asked for, and the returned
    // references stay valid afterwards. The right half starts exactly at the half turn, so its
    // thetas need not coincide with those the whole sweep reaches by adding steps.
    static const std::vector<ArchSample> whole = build(0.0f, kCrossArchTurn);
    static const std::vector<ArchSample> rightHalf = build(kCrossArchHalfTurn, kCrossArchTurn);
    static const std::vector<ArchSample> leftHalf = build(0.0f, kCrossArchHalfTurn);
    switch (sweep) {
        case ArchSweep::Whole:
            return whole;
        case ArchSweep::RightHalf:
            return rightHalf;
        case ArchSweep::LeftHalf:
            return leftHalf;
    }
    return whole;
}

// Pass the same first and step that built the sequence: 0, 0.5, 1 with step 0.5 gives 1.5.
float valueAfterSequence(const std::vector<float>& sequence, float first, float step) noexcept {
    return sequence.empty() ? first : sequence.back() + step;
}

CrossArchProfile::CrossArchProfile(const StationArch& arch)
    : width_(static_cast<float>(arch.archWidth)),
      edgeLength_(static_cast<float>(arch.edgeLength)),
      edgeHeight_(static_cast<float>(arch.edgeHeight)),
      shapeFactor_(static_cast<float>(arch.shapeFactor)),
      archRadius_(static_cast<float>(arch.archRadius())) {}

// Going through fromRow replaces a zero edge length by 0.001, which edgeRise relies on as its
// divisor; the other constructor takes the length as given.
CrossArchProfile::CrossArchProfile(const CrossArchRow& row)
    : CrossArchProfile(StationArch::fromRow(row)) {}

ArchPoint CrossArchProfile::archPoint(float theta) const noexcept {
    const double t = theta;
    return archPoint(ArchSample{theta, std::sin(t), std::cos(t)});
}

// With width 200, radius 8 and shape factor 1, a quarter turn gives x = 50 - 8 = 42 and y = 8; the
// half turn gives about x = 100, y = 16.
ArchPoint CrossArchProfile::archPoint(const ArchSample& sample) const noexcept {
    const double r = archRadius_;
    const double x =
        width_ * static_cast<double>(sample.theta) / static_cast<double>(kCrossArchTurn) -
        static_cast<double>(shapeFactor_) * r * sample.sinTheta;
    const double y = r * (1.0 - sample.cosTheta);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The rise grows with the square of the distance: height 4 over length 20 gives 1 at u = 10 and
// the full 4 at u = 20.
float CrossArchProfile::edgeRise(float u) const noexcept {
    const double ratio = static_cast<double>(u) / edgeLength_;
    return static_cast<float>(edgeHeight_ * ratio * ratio);
}

EdgeZoneSamples edgeZoneSamples(const CrossArchProfile& a, EdgeSide side, float start,
                                float spread) {
    // Dividing by the spread lets the offsets still cover the whole edge: length 10 at spread 2
    // runs the counter over 5, and offsets grow by about 0.02 a sample up to about 10. The spread
    // must not be zero.
    const float length = a.edgeLength() / spread;
    const bool left = side == EdgeSide::Left;
    const float step = left ? -kEdgeStep : kEdgeStep;
    const std::vector<float> counter =
        stepSequence(start, left ? start - length : start + length, step);
    const auto offset = [&](float c) {
        const float moved = spread * (c - start);
        return left ? -moved : moved;
    };
    EdgeZoneSamples samples;
    samples.offsets.reserve(counter.size());
    for (float c : counter) {
        samples.offsets.push_back(offset(c));
    }
    samples.offsetAfter = offset(valueAfterSequence(counter, start, step));
    return samples;
}

// The tolerance is half of kArchStep, so one sample normally matches even though the summed thetas
// miss the half turn itself.
bool isApexSample(float theta) noexcept {
    return std::fabs(static_cast<double>(theta) - kArchHalfTurn) < 0.005;
}

std::optional<std::string> checkCrossArchRows(const ArchingDocument& doc, bool allFive) {
    const std::size_t checks = allFive ? kRowChecks.size() : 2;
    for (int i = 0; i < doc.rowCount(); ++i) {
        for (std::size_t c = 0; c < checks; ++c) {
            // Only emptiness is tested, not whether the text is a number. The row number in the
            // message counts from 0.
            if (doc.row(i).text(kRowChecks[c].column).empty()) {
                return kRowChecks[c].message + std::to_string(i);
            }
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
