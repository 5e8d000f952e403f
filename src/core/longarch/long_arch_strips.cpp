// The strip count and the cuts of the printed long arch.
#include "longarch/long_arch_strips.h"

#include <algorithm>

namespace quorvel {
namespace {

// The first sample from `from` on that reaches x; 0 when none does.
int firstReaching(const LongArchPrintSequence& seq, int from, float x) {
    for (int i = from; i <= seq.last; ++i) {
        if (x <= seq.x[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return 0;
}

double xAt(const LongArchPrintSequence& seq, int i) {
    return seq.x[static_cast<std::size_t>(i)];
}

// Room left at the end of the third strip; a plate that needs it gets a fourth.
constexpr float kFourthStripMargin = 120.0f;

}  // namespace

StripLayout equalCuts(const LongArchPrintSequence& seq, double plateLength, int n) {
    StripLayout layout;
    layout.stripCount = std::clamp(n, 1, kMaxStrips);
    const auto part = static_cast<float>(plateLength / layout.stripCount);
    for (int k = 1; k < layout.stripCount; ++k) {
        layout.stripEnd[k] =
            firstReaching(seq, layout.stripEnd[k - 1], static_cast<float>(k) * part);
    }
    layout.stripEnd[layout.stripCount] = seq.last;
    return layout;
}

std::optional<StripLayout> planStrips(const LongArchPrintSequence& seq, double plateLength,
                                      float pageWidth) {
    const double length = plateLength;
    if (length < pageWidth) {
        return equalCuts(seq, plateLength, 1);
    }
    if (length < 2.0f * pageWidth) {
        return equalCuts(seq, plateLength, 2);
    }
    if (length < 3.0f * pageWidth) {
        return equalCuts(seq, plateLength, length < 3.0f * pageWidth - kFourthStripMargin ? 3 : 4);
    }
    return std::nullopt;
}

std::optional<StripLayout> longestCuts(const LongArchPrintSequence& seq, int n, double room,
                                       double upperReach) {
    if (seq.last < 0 || n < 1 || n > kMaxStrips) {
        return std::nullopt;
    }
    StripLayout layout;
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        // The rest fits on this strip: it is the last.
        if (xAt(seq, seq.last) - xAt(seq, start) + upperReach <= room) {
            layout.stripCount = k;
            layout.stripEnd[k] = seq.last;
            return layout;
        }
        int cut = start;
        while (cut < seq.last &&
               xAt(seq, std::min(cut + 1 + kStripOverlap, seq.last)) - xAt(seq, start) <= room) {
            ++cut;
        }
        if (cut == start) {
            return std::nullopt;
        }
        layout.stripEnd[k] = cut;
        start = cut;
    }
    return std::nullopt;
}

}  // namespace quorvel
