// The program's papers as Qt's page sizes.
#include "surfaces/page_surface.h"

namespace quorvel {

QPageSize::PageSizeId pageSizeOf(PaperSize paper) {
    switch (paper) {
        case PaperSize::Legal:
            return QPageSize::Legal;
        case PaperSize::Tabloid:
            return QPageSize::Tabloid;
        case PaperSize::A4:
            return QPageSize::A4;
        case PaperSize::A3:
            return QPageSize::A3;
        // Letter leaves the switch for the shared return below, which also catches a value outside
        // the enumerators.
        case PaperSize::Letter:
            break;
    }
    return QPageSize::Letter;
}

std::optional<PaperSize> paperOf(const QPageSize& size) {
    for (PaperSize paper : allPapers()) {
        // Ledger is Tabloid turned on its side (17 by 11 inches) under its own id, which
        // pageSizeOf never returns, so it is matched separately.
        if (size.id() == pageSizeOf(paper) ||
            (paper == PaperSize::Tabloid && size.id() == QPageSize::Ledger)) {
            return paper;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
