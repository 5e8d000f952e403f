// The long arch's sample loops in single and in double precision.
#include "longarch/long_arch_sampling.h"

namespace quorvel {
namespace {

template <typename T>
std::vector<double> accumulate(T step, T last) {
    std::vector<double> values;
    int count = 0;
    // The count also ends a loop whose value stops growing (a float far beyond 2^24).
    for (T v = 0; v <= last && count < kMaxSamplesPerPiece; v += step, ++count) {
        values.push_back(static_cast<double>(v));
    }
    return values;
}

}  // namespace

std::vector<double> sampleValues(double step, double last, Rounding rounding) {
    if (rounding == Rounding::Single) {
        return accumulate<float>(static_cast<float>(step), static_cast<float>(last));
    }
    return accumulate<double>(step, last);
}

}  // namespace quorvel
