// How the printed long arch is cut into strips that stand one below the other on the page.
#pragma once

#include <array>
#include <optional>

#include "longarch/long_arch_profile.h"

namespace quorvel {

// A page holds up to four strips; larger paper makes each strip longer.
inline constexpr int kDesignedMaxStrips = 4;
inline constexpr int kMaxStrips = kDesignedMaxStrips;
// Every strip but the last runs on this many samples past its cut.
inline constexpr int kStripOverlap = 40;

struct StripLayout {
    int stripCount = 1;
    // Strip k shows the samples from stripEnd[k - 1] on; stripEnd[stripCount] is the last sample.
    std::array<int, kMaxStrips + 1> stripEnd{};
};

// The designed plan: one to four strips for a plate of length L on a page of printable width
// SW; nothing when the plate is three page widths long or longer.
std::optional<StripLayout> planStrips(const LongArchPrintSequence& seq, double plateLength,
                                      float pageWidth);

// n strips cut where the designed plan cuts: strip k ends at the first sample reaching k L / n.
StripLayout equalCuts(const LongArchPrintSequence& seq, double plateLength, int n);

// Strips each as long as `room` allows (its overlap included; the last strip also holds the
// upper edge zone, `upperReach` long), at most n of them; nothing when n do not reach the end.
std::optional<StripLayout> longestCuts(const LongArchPrintSequence& seq, int n, double room,
                                       double upperReach);

}  // namespace quorvel
