// A station's arch as the printer, the screen and the cut templates sample it: at single
// precision, in plate millimetres; and the empty-field check that runs before cross arches are
// drawn or printed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "crossarch/station_arch.h"
#include "document/arching_document.h"

namespace quorvel {

// The turn at single precision: it divides and bounds the sweep.
inline constexpr float kCrossArchTurn = static_cast<float>(kArchTurn);
inline constexpr float kCrossArchHalfTurn = kCrossArchTurn / 2.0f;
inline constexpr float kArchStep = 0.01f;
// Every edge-zone loop moves its counter by this much a sample.
inline constexpr float kEdgeStep = 0.01f;
// Plate millimetres of edge zone a printed (or cut) sample moves per millimetre of its counter.
inline constexpr float kPaperEdgeSpread = 1.0f;

// Longest sequence stepSequence hands out. A typed edge length of kilometres would otherwise
// ask for a sweep of hundreds of millions of samples; no real plate comes near this.
inline constexpr std::size_t kMaxSteps = 2'000'000;

// first, first + step, ... while the value does not pass last (<= last for a positive step,
// >= last for a negative one); each value is the previous plus step, rounded to single
// precision. A zero step or a NaN input gives no values; the sequence also ends where adding
// the step no longer changes the value, and after kMaxSteps values.
std::vector<float> stepSequence(float first, float last, float step);

// The value a counting loop over stepSequence holds when it stops: one step beyond the last
// value, or first when there was none.
float valueAfterSequence(const std::vector<float>& sequence, float first, float step) noexcept;

struct ArchPoint {
    float x;
    float y;
};

// One theta of a sweep with its sine and cosine, which are the same for every row.
struct ArchSample {
    float theta;
    double sinTheta;
    double cosTheta;
};

enum class ArchSweep {
    Whole,      // 0 to 6.2832: full arches, screen and paper
    RightHalf,  // 3.1416 to 6.2832: half arches on screen
    LeftHalf,   // 0 to 3.1416: half arches on paper
};

// The samples of stepSequence over the sweep, step 0.01, computed once per run.
const std::vector<ArchSample>& archSamples(ArchSweep sweep);

class CrossArchProfile {
  public:
    explicit CrossArchProfile(const StationArch& arch);
    explicit CrossArchProfile(const CrossArchRow& row);

    float width() const noexcept { return width_; }
    float edgeLength() const noexcept { return edgeLength_; }
    float edgeHeight() const noexcept { return edgeHeight_; }
    float shapeFactor() const noexcept { return shapeFactor_; }
    float archRadius() const noexcept { return archRadius_; }
    // Rise of the arch above its feet, H - t.
    float archRise() const noexcept { return 2.0f * archRadius_; }

    // x from the left foot, y up from the baseline; theta 0 and 6.2832 are the feet.
    ArchPoint archPoint(float theta) const noexcept;
    ArchPoint archPoint(const ArchSample& sample) const noexcept;
    // Height of the edge zone at distance u outward from a foot.
    float edgeRise(float u) const noexcept;

  private:
    float width_;
    float edgeLength_;
    float edgeHeight_;
    float shapeFactor_;
    float archRadius_;
};

enum class EdgeSide {
    Left,   // the counter runs down from its start, outward from the left foot
    Right,  // the counter runs up from its start, outward from the right foot
};

struct EdgeZoneSamples {
    std::vector<float> offsets;  // u of each sample, outward from the foot
    float offsetAfter = 0.0f;    // u where the counter stood when the loop stopped
};

// An edge zone as a counting loop samples it: the counter starts at `start` and moves kEdgeStep
// a sample (stepSequence) until it passes edge length / spread; each sample lies `spread` times
// the counter's distance from its start out from the foot. The rounding of each counter value is
// part of the drawn shape, which is why the loops start where they do.
EdgeZoneSamples edgeZoneSamples(const CrossArchProfile& a, EdgeSide side, float start,
                                float spread);

// The whole-arch sample that carries the apex tick.
bool isApexSample(float theta) noexcept;

// The message for the first empty field of rows 0 to N - 1, or nothing. Without allFive only
// the height and the width are checked.
std::optional<std::string> checkCrossArchRows(const ArchingDocument& doc, bool allFive);

}  // namespace quorvel
