// The long-arch geometry: arch points, slopes, the end-section search, the section formulas
// and the print sequence.
#include "longarch/long_arch_profile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "document/parse_number.h"
#include "longarch/long_arch_sampling.h"

namespace quorvel {
namespace {

constexpr double kFirstStep = 0.1;
constexpr double kStepReduction = 0.1;
constexpr double kTolerance = 0.0001;
constexpr int kPassLimit = 100000;
constexpr double kZeroRadius = 1e-9;
constexpr double kZeroCosine = -1e-12;
constexpr double kZeroAngle = 1e-8;
// A spacing of exactly 0 between arch points becomes this wherever a slope or a coefficient
// divides by it, so coincident positions give a steep but finite curve.
constexpr double kZeroSpacing = 0.0001;

// The value as single precision holds it, carried on as a double.
double roundedToSingle(double v) {
    return static_cast<double>(static_cast<float>(v));
}

bool slopeMet(double ratio, double target) {
    // A target of 0 (a slope factor of 0, or secants that cancel) cannot take a relative
    // tolerance; the same tolerance is then taken as an absolute one.
    if (target == 0.0) {
        return std::abs(ratio) < kTolerance;
    }
    return std::abs((ratio - target) / target) < kTolerance;
}

double rowValue(const ArchingDocument& doc, int slot, Column c) {
    return parseNumber(doc.row(slot).text(c));
}

}  // namespace

EndSectionSolution solveEndSection(double p, double q, double r, double s) {
    double radius = p == 0.0 ? kZeroRadius : p;
    double step = kFirstStep;
    for (int count = 1;; ++count) {
        double d = 1.0 - 2.0 * p / radius;
        if (d == 0.0) {
            d = kZeroCosine;
        }
        if (d * d > 1.0) {
            d = 1.0;
        }
        const double sigma = std::sqrt(1.0 - d * d);
        double theta = d >= 0.0 ? std::atan(sigma / d) : archPi + std::atan(sigma / d);
        if (theta == 0.0) {
            theta = kZeroAngle;
        }
        // The cosine term is not multiplied by the shape factor.
        const double ratio = sigma / (((2.0 * q / radius) + s * sigma) / theta - d);
        if (ratio > r) {
            radius -= step;
            step *= kStepReduction;
        }
        radius += step;
        if (count > kPassLimit) {
            return {0.0, archPi, false, count};
        }
        if (slopeMet(ratio, r)) {
            return {radius, theta, true, count};
        }
    }
}

Field slopeFactorFor(int k, int rowCount) {
    if (k == 1) {
        return Field::SlopeLowerBout;
    }
    if (k == 2) {
        return Field::SlopeLowerCorner;
    }
    if (k == rowCount) {
        return Field::SlopeUpperBout;
    }
    if (k == rowCount - 1) {
        return Field::SlopeUpperCorner;
    }
    return Field::SlopeCBout;
}

LongArchProfile::LongArchProfile(const ArchingDocument& doc, Precision precision)
    : precision_(precision), rowCount_(doc.rowCount()) {
    buildLongArchPoints(doc);
    computeSlopes(doc);
}

void LongArchProfile::buildLongArchPoints(const ArchingDocument& doc) {
    plateLength_ = parseNumber(doc.text(Field::PlateLength));
    const int top = rowCount_ - 1;
    lower_ = {rowValue(doc, 0, Column::EdgeThickness), rowValue(doc, 0, Column::EdgeLength),
              rowValue(doc, 0, Column::EdgeHeight), parseNumber(doc.text(Field::LowerBoutShape))};
    upper_ = {rowValue(doc, top, Column::EdgeThickness), rowValue(doc, top, Column::EdgeLength),
              rowValue(doc, top, Column::EdgeHeight), parseNumber(doc.text(Field::UpperBoutShape))};
    points_.assign(static_cast<std::size_t>(rowCount_ + 2), LongArchPoint{});
    points_.front() = {0.0, lower_.thickness, 0.0};
    for (int k = 1; k <= rowCount_; ++k) {
        points_[k] = {rowValue(doc, k - 1, Column::ArchPosition),
                      rowValue(doc, k - 1, Column::ArchHeight), 0.0};
    }
    points_.back() = {plateLength_, upper_.thickness, 0.0};
}

void LongArchProfile::computeSlopes(const ArchingDocument& doc) {
    for (int k = 1; k <= rowCount_; ++k) {
        const double factor = parseNumber(doc.text(slopeFactorFor(k, rowCount_)));
        const double before = (points_[k].y - points_[k - 1].y) / spacing(k);
        const double after = (points_[k + 1].y - points_[k].y) / spacing(k + 1);
        points_[k].m = factor * (before + after);
    }
}

double LongArchProfile::spacing(int k) const {
    const double h = onScreen(points_[k].x - points_[k - 1].x);
    return h == 0.0 ? onScreen(kZeroSpacing) : h;
}

double LongArchProfile::onScreen(double v) const {
    return precision_ == Precision::Screen ? roundedToSingle(v) : v;
}

LongArchProfile::EndInput LongArchProfile::endInput(ArchEnd side) const {
    if (side == ArchEnd::Lower) {
        const LongArchPoint& a = points_[1];
        return {a.y - lower_.thickness, a.x, a.m, lower_.shape};
    }
    const LongArchPoint& a = points_[rowCount_];
    return {a.y - upper_.thickness, plateLength_ - a.x, -a.m, upper_.shape};
}

EndSectionSolution& LongArchProfile::solution(ArchEnd side) {
    return ends_[side == ArchEnd::Lower ? 0 : 1];
}

const EndSectionSolution& LongArchProfile::endSolution(ArchEnd side) const {
    return ends_[side == ArchEnd::Lower ? 0 : 1];
}

const EndSectionSolution& LongArchProfile::solveEnd(ArchEnd side) {
    const EndInput in = endInput(side);
    return solution(side) = solveEndSection(in.p, in.q, in.r, in.s);
}

PlanePoint LongArchProfile::endSectionPoint(ArchEnd side, double phi) const {
    const EndSectionSolution& end = endSolution(side);
    const EndInput in = endInput(side);
    const double radius = end.endRadius;
    const double theta = end.endAngle;
    // K makes the arc reach the arch point's position at phi = theta whatever the radius.
    const double k = onScreen(((in.s * radius * std::sin(theta) + 2.0 * in.q) * archPi) / theta);
    const double along = k * phi / (2.0 * archPi) - (in.s * radius / 2.0) * std::sin(phi);
    const double y = endRow(side).thickness + (radius / 2.0) * (1.0 - std::cos(phi));
    return {side == ArchEnd::Lower ? along : plateLength_ - along, y};
}

PlanePoint LongArchProfile::interiorSectionPoint(int i, double t) const {
    const LongArchPoint& a = points_.at(i);
    const LongArchPoint& b = points_.at(i + 1);
    const double h = spacing(i + 1);
    double delta = (b.y - a.y) / h;
    if (precision_ == Precision::Paper) {
        delta = roundedToSingle(delta);
    }
    const double y0 = onScreen(a.y);
    const double m0 = onScreen(a.m);
    const double c2 = onScreen((3.0 * delta - b.m - 2.0 * m0) / h);
    const double c3 = (b.m - 2.0 * delta + m0) / (h * h);
    return {a.x + t, y0 + m0 * t + c2 * t * t + c3 * t * t * t};
}

float LongArchProfile::edgeCoefficient(ArchEnd side) const {
    const EndRow& row = endRow(side);
    // An edge length of 0 has no zone to rise over: the zone stays at the edge thickness.
    const float c = static_cast<float>(row.edgeHeight / (row.edgeLength * row.edgeLength));
    return std::isfinite(c) ? c : 0.0f;
}

double LongArchProfile::edgeThickness(ArchEnd side) const {
    return endRow(side).thickness;
}

double LongArchProfile::longArchEdgeRise(ArchEnd side, double u) const {
    return endRow(side).thickness + static_cast<double>(edgeCoefficient(side)) * u * u;
}

std::vector<double> LongArchProfile::edgeSamples(ArchEnd side) const {
    const bool coarse = precision_ == Precision::Paper && side == ArchEnd::Lower;
    return sampleValues(coarse ? 0.5 : 0.2, endRow(side).edgeLength, Rounding::Single);
}

std::vector<double> LongArchProfile::endSectionSamples(ArchEnd side) const {
    const double theta = endSolution(side).endAngle;
    if (precision_ == Precision::Screen) {
        return sampleValues(0.001, theta, Rounding::Single);
    }
    return sampleValues(0.01, theta, Rounding::Double);
}

std::vector<double> LongArchProfile::interiorSamples(int i) const {
    // The loop runs over the spacing as it stands, so a section of length 0 is its start point.
    const double length = points_.at(i + 1).x - points_.at(i).x;
    return sampleValues(0.5, length,
                        precision_ == Precision::Screen ? Rounding::Single : Rounding::Double);
}

void LongArchProfile::walkSections(SectionWalker& walker) {
    walker.endSolved(ArchEnd::Lower, solveEnd(ArchEnd::Lower));
    for (double phi : endSectionSamples(ArchEnd::Lower)) {
        walker.sample(endSectionPoint(ArchEnd::Lower, phi));
    }
    walker.reachedArchPoint(1);
    for (int i = 1; i < rowCount_; ++i) {
        for (double t : interiorSamples(i)) {
            walker.sample(interiorSectionPoint(i, t));
        }
        walker.reachedArchPoint(i + 1);
    }
    walker.endSolved(ArchEnd::Upper, solveEnd(ArchEnd::Upper));
    for (double phi : endSectionSamples(ArchEnd::Upper)) {
        walker.sample(endSectionPoint(ArchEnd::Upper, phi));
    }
}

namespace {

// Kept in a growing list: a long plate (a cello) has more samples than a fixed page array
// would hold, and the strip layout decides later whether the plate fits the page.
class PrintSequenceWalker final : public SectionWalker {
  public:
    explicit PrintSequenceWalker(float f) : f_(f) {}

    void endSolved(ArchEnd side, const EndSectionSolution&) override {
        if (side == ArchEnd::Upper) {
            upperStart_ = static_cast<std::ptrdiff_t>(seq_.x.size());
        }
    }
    void sample(PlanePoint p) override {
        seq_.x.push_back(static_cast<float>(p.x * f_));
        seq_.y.push_back(static_cast<float>(p.y * f_));
    }

    LongArchPrintSequence finish() {
        // The upper end was sampled from the plate end inward; the list runs lower end to
        // upper end.
        std::reverse(seq_.x.begin() + upperStart_, seq_.x.end());
        std::reverse(seq_.y.begin() + upperStart_, seq_.y.end());
        seq_.last = static_cast<int>(seq_.x.size()) - 1;
        return std::move(seq_);
    }

  private:
    float f_;
    std::ptrdiff_t upperStart_ = 0;
    LongArchPrintSequence seq_;
};

}  // namespace

LongArchPrintSequence LongArchProfile::longArchPrintPoints(float f) {
    PrintSequenceWalker walker(f);
    walkSections(walker);
    return walker.finish();
}

}  // namespace quorvel
