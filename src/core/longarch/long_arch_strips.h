// How the printed long arch is cut into strips that stand one below the other on the page.
#pragma once

#include <array>
#include <optional>

#include "longarch/long_arch_profile.h"

namespace quorvel {

inline constexpr int kMaxStrips = 4;

struct StripLayout {
    int stripCount = 1;
    // Strip k shows the samples from stripEnd[k - 1] on; stripEnd[stripCount] is the last sample.
    std::array<int, kMaxStrips + 1> stripEnd{};
};

// One to four strips for a plate of length L on a page of printable width SW; nothing when the
// plate is three page widths long or longer.
std::optional<StripLayout> planStrips(const LongArchPrintSequence& seq, double plateLength,
                                      float pageWidth);

}  // namespace quorvel
