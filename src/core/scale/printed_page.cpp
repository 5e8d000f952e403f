// Making the chosen printer ready for a printed page.
#include "scale/printed_page.h"

#include "scale/check_bar_surface.h"

namespace quorvel {

std::unique_ptr<DrawingSurface> choosePrintedPage(const MachineSettings& machine,
                                                  Dialogs& dialogs) {
    std::unique_ptr<DrawingSurface> printer = dialogs.choosePrinter();
    if (!printer) {
        return nullptr;
    }
    const PrinterCorrection correction{machine.printerCorrectionX, machine.printerCorrectionY};
    if (!machine.printCheckBars) {
        if (correction != PrinterCorrection{}) {
            printer->setPrinterCorrection(correction);
        }
        return printer;
    }
    auto page = std::make_unique<CheckBarSurface>(std::move(printer));
    if (correction != PrinterCorrection{}) {
        page->setPrinterCorrection(correction);
    }
    return page;
}

}  // namespace quorvel
