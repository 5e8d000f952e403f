// The profile of one cross arch in plate millimetres, its single-precision sampling and the
// empty-field check that runs before cross arches are drawn or printed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/arching_document.h"

namespace quorvel {

// The arch's own constant for a full turn: it divides and bounds the sweep, so x(6.2832) = W.
inline constexpr float kCrossArchTurn = 6.2832f;
inline constexpr float kCrossArchHalfTurn = 3.1416f;
inline constexpr float kArchStep = 0.01f;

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

// The whole-arch sample that carries the apex tick.
bool isApexSample(float theta) noexcept;

// The message for the first empty field of rows 0 to N - 1, or nothing. Without allFive only
// the height and the width are checked.
std::optional<std::string> checkCrossArchRows(const ArchingDocument& doc, bool allFive);

}  // namespace quorvel
