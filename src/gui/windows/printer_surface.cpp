// The printer as a page target. Qt's printing is built on QtWidgets, so it lives with the windows
// and the command line's surfaces stay clear of it.
#include "windows/printer_surface.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRectF>

#include "surfaces/page_surface.h"

namespace quorvel {
namespace {

// The printer the surface owns, or one it is lent (a print preview's).
struct PrinterDevice {
    std::unique_ptr<QPrinter> owned;
    QPrinter* printer = nullptr;
};

class PrinterSurface final : private PrinterDevice, public PageSurface {
  public:
    PrinterSurface(std::unique_ptr<QPrinter> owned, QPrinter& lent)
        : PrinterDevice{std::move(owned), &lent},
          PageSurface(printer, 0.0, 0.0, DeviceScale{}, printer) {
        const QRectF area = printer->pageLayout().paintRect(QPageLayout::Millimeter);
        setExtent(area.width(), area.height());
        // A paper of the printer's own that the program does not name is left as it is.
        startOnPaper(paperOf(printer->pageLayout().pageSize()));
    }
    ~PrinterSurface() override {
        if (!finished()) {
            deviceAbortDoc();
        }
    }

  private:
    void finish() override {}
    void discard() override {
        if (isPainting()) {
            printer->abort();
        }
    }
    void changeColourMode(ColourMode mode) override {
        printer->setColorMode(mode == ColourMode::Monochrome ? QPrinter::GrayScale
                                                             : QPrinter::Color);
    }
};

}  // namespace

PrinterSheet printerSheetOf(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    const std::optional<PaperSize> paper = paperOf(layout.pageSize());
    // The program's own papers go by the names it gives them everywhere else.
    return {paper, paper ? paperTitle(*paper) : layout.pageSize().name().toStdString(),
            area.width(), area.height()};
}

std::unique_ptr<DrawingSurface> makePrinterSurface(std::unique_ptr<QPrinter> printer) {
    if (!printer) {
        return nullptr;
    }
    QPrinter& device = *printer;
    return std::make_unique<PrinterSurface>(std::move(printer), device);
}

std::unique_ptr<DrawingSurface> makeLentPrinterSurface(QPrinter& printer) {
    return std::make_unique<PrinterSurface>(nullptr, printer);
}

}  // namespace quorvel
