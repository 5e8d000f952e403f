// The long arch of a design in plate millimetres: arch points, slopes, cycloid end sections,
// cubic interior sections, edge zones and their sampling, for the screen and for paper.
#pragma once

#include <array>
#include <vector>

#include "document/arching_document.h"

namespace quorvel {

// The program's value of pi (3.1415927, a little above the true one); every pi and 2 pi of
// the long arch uses it, so the end sections come out as they always have.
inline constexpr double archPi = 3.1415927;

// The screen and the paper compute the same curve with different roundings and sample steps.
enum class Precision { Screen, Paper };

enum class ArchEnd { Lower, Upper };

struct LongArchPoint {
    double x = 0.0;
    double y = 0.0;
    double m = 0.0;  // slope
};

struct PlanePoint {
    double x = 0.0;
    double y = 0.0;
};

// The size of an end section: a circle of diameter endRadius rolled through endAngle.
struct EndSectionSolution {
    double endRadius = 0.0;
    double endAngle = archPi;
    bool solved = false;
    int passes = 0;  // evaluations the search took
};

// Searches the end section of rise p and length q whose slope at its arch point is r, for the
// shape factor s. A search that finds none gives solved = false with R = 0, theta = pi (a flat
// end); the command that asked shows its message (long_arch_commands.h).
EndSectionSolution solveEndSection(double p, double q, double r, double s);

// The slope field that applies at arch point k (1 <= k <= rowCount).
Field slopeFactorFor(int k, int rowCount);

// The sampled profile for paper, multiplied by the printer scale factor, lower plate end first.
struct LongArchPrintSequence {
    std::vector<float> x;
    std::vector<float> y;
    int last = -1;  // index of the final sample, the upper plate end
};

// What walkSections hands on as it goes from the lower plate end to the upper one.
class SectionWalker {
  public:
    virtual ~SectionWalker() = default;
    // The end section of that side has just been searched; its samples follow. The upper
    // end's samples run from the plate end inward, to arch point N.
    virtual void endSolved(ArchEnd /*side*/, const EndSectionSolution& /*end*/) {}
    virtual void sample(PlanePoint p) = 0;
    // The section just walked, the lower end's or an interior one, ends at arch point k.
    virtual void reachedArchPoint(int /*k*/) {}
};

class LongArchProfile {
  public:
    // Reads the document and fills the arch points and their slopes (computed once, shared by
    // both sections that meet at a point).
    LongArchProfile(const ArchingDocument& doc, Precision precision);

    // Row count N; the arch points are 0 .. N + 1.
    int rowCount() const noexcept { return rowCount_; }
    double plateLength() const noexcept { return plateLength_; }
    const std::vector<LongArchPoint>& points() const noexcept { return points_; }
    double slope(int k) const { return points_.at(k).m; }

    // Finds and keeps the end section of one side.
    const EndSectionSolution& solveEnd(ArchEnd side);
    const EndSectionSolution& endSolution(ArchEnd side) const;
    // The point at angle phi (0 <= phi <= theta) of a solved end section, measured from the plate
    // end (phi = 0) to the arch point (phi = theta).
    PlanePoint endSectionPoint(ArchEnd side, double phi) const;
    // The point of interior section i (1 <= i <= N - 1) at distance t from arch point i.
    PlanePoint interiorSectionPoint(int i, double t) const;
    // Height of the edge zone at distance u beyond the plate end.
    double longArchEdgeRise(ArchEnd side, double u) const;
    // The edge zone's parabola coefficient h / e^2, single precision; 0 for a zone of no length.
    float edgeCoefficient(ArchEnd side) const;
    double edgeThickness(ArchEnd side) const;

    // The sample parameters of each piece, in this profile's precision and steps.
    std::vector<double> edgeSamples(ArchEnd side) const;
    std::vector<double> endSectionSamples(ArchEnd side) const;
    std::vector<double> interiorSamples(int i) const;

    // Searches each end section as it comes and walks every section in this profile's samples:
    // the lower end section, the interior sections in order, then the upper end section.
    void walkSections(SectionWalker& walker);

    // Solves both ends (lower first) and samples the whole curve for paper, each sample
    // multiplied by f; endSolution then tells whether each search succeeded.
    LongArchPrintSequence longArchPrintPoints(float f);

  private:
    struct EndRow {
        double thickness = 0.0;
        double edgeLength = 0.0;
        double edgeHeight = 0.0;
        double shape = 1.0;
    };
    struct EndInput {
        double p, q, r, s;
    };

    void buildLongArchPoints(const ArchingDocument& doc);
    void computeSlopes(const ArchingDocument& doc);
    // x_k - x_(k-1) as a slope or a coefficient divides by it.
    double spacing(int k) const;
    // The piece's own value in the screen's single precision, unchanged on paper.
    double onScreen(double v) const;
    EndInput endInput(ArchEnd side) const;
    const EndRow& endRow(ArchEnd side) const { return side == ArchEnd::Lower ? lower_ : upper_; }
    EndSectionSolution& solution(ArchEnd side);

    Precision precision_;
    int rowCount_ = 0;
    double plateLength_ = 0.0;
    std::vector<LongArchPoint> points_;
    EndRow lower_;
    EndRow upper_;
    std::array<EndSectionSolution, 2> ends_{};
};

}  // namespace quorvel
