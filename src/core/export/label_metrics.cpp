// Advance widths by character class, in thousandths of an em, and the em of a capital height.
#include "export/label_metrics.h"

#include <cstring>

namespace quorvel {
namespace {

// Liberation Sans and Helvetica set a capital 0.729 em high.
constexpr double kCapitalPerEm = 0.729;

int advance(unsigned char c) {
    if (c >= 0x80) {
        return 722;  // a byte of a letter outside ASCII: the widest capitals' measure
    }
    if (std::strchr("iljI!|.,:;'`", c) != nullptr) {
        return 278;
    }
    if (std::strchr(" ftr()[]{}/\\-\"", c) != nullptr) {
        return 333;
    }
    if (c == 'm' || c == 'M') {
        return 833;
    }
    if (c == 'W') {
        return 944;
    }
    if (c == 'w' || (c >= 'A' && c <= 'Z')) {
        return 722;
    }
    if (c == '%' || c == '@') {
        return 1015;
    }
    return 584;  // lower-case letters, digits, = + < > and the rest
}

// UTF-8 continuation bytes add nothing: their letter was counted at its first byte.
bool continuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

double labelWidth(const std::string& utf8, double capitalHeight) {
    int units = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (!continuationByte(c)) {
            units += advance(c);
        }
    }
    return units / 1000.0 * capitalHeight / kCapitalPerEm;
}

}  // namespace quorvel
