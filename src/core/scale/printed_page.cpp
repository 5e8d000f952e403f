// Making the chosen printer ready for a printed page.
#include "scale/printed_page.h"

#include <exception>

#include "scale/check_bar_surface.h"

namespace quorvel {

// With check bars on, the surface returned is a CheckBarSurface that owns the printer; otherwise
// it is the printer itself. Either way the correction is set on the surface the caller draws on.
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
    // The move leaves `printer` null, so from here the correction must go through `page`.
    auto page = std::make_unique<CheckBarSurface>(std::move(printer));
    if (correction != PrinterCorrection{}) {
        page->setPrinterCorrection(correction);
    }
    return page;
}

CommandOutcome printWholeDocument(DrawingSurface& printer, const std::function<void()>& draw) {
    try {
        draw();
        // Ending the document stays inside the try, so a failure there drops the document just as
        // a failure in draw() does.
        printer.endDoc();
    } catch (const std::exception&) {
        discardDocument(printer);
        return CommandOutcome::Cancelled;
    }
    return CommandOutcome::Completed;
}

// A throw out of a noexcept function would end the program, so whatever abortDoc throws stops
// here.
void discardDocument(DrawingSurface& printer) noexcept {
    try {
        printer.abortDoc();
    } catch (...) {
        // The device has failed already; there is nothing left to release.
    }
}

}  // namespace quorvel
