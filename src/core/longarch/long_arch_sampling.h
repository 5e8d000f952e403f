// The sample loops of the long arch: first value 0, a fixed step, up to a last value.
#pragma once

#include <vector>

namespace quorvel {

// The precision the loop value is accumulated in; it decides how many samples a loop takes.
enum class Rounding { Single, Double };

// A loop over an absurd length (a mistyped plate length of kilometres) would take forever and
// fill the memory; no real plate needs more than a small part of this many samples per piece.
inline constexpr int kMaxSamplesPerPiece = 100000;

// The values 0, step, 2 step, ... as long as they do not pass last, each step added in the
// given precision. A last value below 0 (or not a number) gives no sample.
std::vector<double> sampleValues(double step, double last, Rounding rounding);

}  // namespace quorvel
