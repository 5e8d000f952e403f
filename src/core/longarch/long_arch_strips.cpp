// The strip count and the cuts of the printed long arch.
#include "longarch/long_arch_strips.h"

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

// Room left at the end of the third strip; a plate that needs it gets a fourth.
constexpr float kFourthStripMargin = 120.0f;

}  // namespace

std::optional<StripLayout> planStrips(const LongArchPrintSequence& seq, double plateLength,
                                      float pageWidth) {
    StripLayout layout;
    const double length = plateLength;
    if (length < pageWidth) {
        layout.stripCount = 1;
    } else if (length < 2.0f * pageWidth) {
        layout.stripCount = 2;
        layout.stripEnd[1] = firstReaching(seq, 0, static_cast<float>(length / 2.0));
    } else if (length < 3.0f * pageWidth) {
        const int n = length < 3.0f * pageWidth - kFourthStripMargin ? 3 : 4;
        layout.stripCount = n;
        const auto part = static_cast<float>(length / n);
        for (int k = 1; k < n; ++k) {
            layout.stripEnd[k] =
                firstReaching(seq, layout.stripEnd[k - 1], static_cast<float>(k) * part);
        }
    } else {
        return std::nullopt;
    }
    layout.stripEnd[layout.stripCount] = seq.last;
    return layout;
}

}  // namespace quorvel
