// The page targets: PDF and SVG files and the printer, landscape sheets of the chosen paper.
#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "paper/paper.h"
#include "surfaces/paint_surface.h"
#include "surfaces/polyline_merge.h"
#include "text/control_characters.h"

namespace quorvel {
namespace {

constexpr int kFileDpi = 600;
constexpr double kMarginMm = kPaperMarginMm;
constexpr double kMergeDots = 0.1;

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
        case PaperSize::Letter:
            break;
    }
    return QPageSize::Letter;
}

// The paper a printer's page size is, when it is one of the program's papers.
std::optional<PaperSize> paperOf(const QPageSize& size) {
    for (PaperSize paper : allPapers()) {
        if (size.id() == pageSizeOf(paper) ||
            (paper == PaperSize::Tabloid && size.id() == QPageSize::Ledger)) {
            return paper;
        }
    }
    return std::nullopt;
}

QPageLayout landscapePage(PaperSize paper) {
    return QPageLayout(QPageSize(pageSizeOf(paper)), QPageLayout::Landscape,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// A page of a document: the end of it writes or spools the page, an abort drops it, and a
// surface dropped without either counts as an abort.
class PageSurface : public PaintSurface {
  public:
    PageSurface(QPaintDevice* device, double widthMm, double heightMm, const DeviceScale& scale,
                QPagedPaintDevice* paged)
        : PaintSurface(device, widthMm, heightMm, scale), paged_(paged) {}

  protected:
    // A page is a file or a sheet of paper: the samples of a curve that lie within a tenth of a
    // dot of the line through their neighbours add bytes to compress and send, not ink.
    QPolygonF forDevice(const QPolygonF& held) const override {
        return mergeNearlyStraight(held, kMergeDots * unitsPerDot());
    }

    void deviceSetting(const Setting& changed) override {
        if (const auto* orientation = std::get_if<Orientation>(&changed)) {
            changeLayout([o = *orientation](QPageLayout& layout) {
                layout.setOrientation(o == Orientation::Landscape ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
            });
        } else if (const auto* paper = std::get_if<PaperSize>(&changed)) {
            changeLayout([p = *paper](QPageLayout& layout) {
                layout.setPageSize(QPageSize(pageSizeOf(p)), layout.margins());
            });
        } else if (const auto* mode = std::get_if<ColourMode>(&changed)) {
            changeColourMode(*mode);
        } else if (const auto* correction = std::get_if<PrinterCorrection>(&changed)) {
            setCorrection(*correction);
        } else {
            PaintSurface::deviceSetting(changed);
        }
    }

    void deviceEndDoc() override {
        if (finished_) {
            return;
        }
        finished_ = true;
        // A document with nothing drawn still makes its (blank) page; a device that never
        // opened has no page to hand on.
        if (!beginPainting()) {
            discard();
            return;
        }
        endPainting();
        finish();
    }

    void deviceAbortDoc() override {
        if (finished_) {
            return;
        }
        finished_ = true;
        discard();
        endPainting();
    }

    // The next sheet: a sheet with nothing drawn on it still comes out.
    void deviceNewPage() override {
        if (finished_ || !beginPainting()) {
            return;
        }
        flushLines();
        nextSheet();
    }

    bool finished() const { return finished_; }
    virtual void nextSheet() {
        if (paged_ != nullptr) {
            paged_->newPage();
        }
    }
    virtual void finish() = 0;
    virtual void discard() = 0;
    virtual void changeColourMode(ColourMode) {}

  private:
    // Orientation and paper go to the device as one page layout so neither resets the other's
    // margins; they shape the page only before its first drawing.
    template <typename Change>
    void changeLayout(Change change) {
        if (paged_ == nullptr || isPainting()) {
            return;
        }
        QPageLayout layout = paged_->pageLayout();
        change(layout);
        if (paged_->setPageLayout(layout)) {
            const QRectF area = paged_->pageLayout().paintRect(QPageLayout::Millimeter);
            setExtent(area.width(), area.height());
        }
    }

    QPagedPaintDevice* paged_;
    bool finished_ = false;
};

// The generator writes a text's control characters as they are, which no XML reader accepts.
QByteArray wellFormedSvg(const QByteArray& svg) {
    const std::string text =
        xmlCharacters(std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// File targets paint into memory and write the file in one piece at the end.
struct FileTarget {
    QString path;
    std::shared_ptr<FileOutcome> outcome;
    QByteArray bytes;
    QBuffer buffer{&bytes};

    FileTarget(const QString& p, std::shared_ptr<FileOutcome> o)
        : path(p), outcome(o ? std::move(o) : std::make_shared<FileOutcome>()) {
        buffer.open(QIODevice::WriteOnly);
    }

    void write() {
        buffer.close();
        writeSheets({bytes});
    }
    void drop() { outcome->aborted = true; }

    // One sheet under the name itself; several each in its own file, numbered from 1. No file
    // is written unless the guard lets every name be.
    void writeSheets(const std::vector<QByteArray>& sheets) {
        const std::vector<std::string> names =
            sheetFileNames(path.toStdString(), static_cast<int>(sheets.size()));
        if (const auto refusal = outcome->guard.refusal(names)) {
            outcome->error = QString::fromStdString(*refusal);
            return;
        }
        try {
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                writeFileAtomically(names[i],
                                    std::string_view(sheets[i].constData(),
                                                     static_cast<std::size_t>(sheets[i].size())));
            }
            outcome->written = true;
        } catch (const FileError& error) {
            outcome->error = QString::fromStdString(errorMessage(error));
        }
    }
};

// The devices of the file targets: what they paint on, the drawable extent in millimetres and
// how millimetres map onto them.
struct PdfDevice {
    FileTarget target;
    QPdfWriter writer;

    PdfDevice(const QString& path, std::shared_ptr<FileOutcome> outcome, PaperSize paper)
        : target(path, std::move(outcome)), writer(&target.buffer) {
        writer.setResolution(kFileDpi);
        writer.setPageLayout(landscapePage(paper));
        writer.setCreator(QStringLiteral("Quorvel"));
    }
    // Every sheet goes into the one file.
    void writeFile() { target.write(); }
    QPaintDevice* paintDevice() { return &writer; }
    QPagedPaintDevice* paged() { return &writer; }
    QSizeF extent() const { return writer.pageLayout().paintRect(QPageLayout::Millimeter).size(); }
    DeviceScale scale() const { return {}; }
};

// An SVG file holds one sheet, so each new page starts another file: one sheet keeps the
// plain name, several are numbered from 1.
struct SvgDevice {
    FileTarget target;
    QSizeF pageMm;
    std::unique_ptr<QSvgGenerator> generator;
    std::vector<QByteArray> finishedSheets;

    SvgDevice(const QString& path, std::shared_ptr<FileOutcome> outcome, PaperSize paper)
        : target(path, std::move(outcome)),
          pageMm(landscapePage(paper).fullRect(QPageLayout::Millimeter).size()) {
        startGenerator();
    }
    QPaintDevice* paintDevice() { return generator.get(); }
    QPagedPaintDevice* paged() { return nullptr; }
    QSizeF extent() const {
        return {pageMm.width() - 2.0 * kMarginMm, pageMm.height() - 2.0 * kMarginMm};
    }
    DeviceScale scale() const {
        return {1.0, kFileDpi / kMmPerInch, QPointF(kMarginMm, kMarginMm)};
    }

    void startGenerator() {
        generator = std::make_unique<QSvgGenerator>();
        generator->setOutputDevice(&target.buffer);
        generator->setResolution(kFileDpi);
        generator->setSize(
            QSize(static_cast<int>(std::lround(pageMm.width() / kMmPerInch * kFileDpi)),
                  static_cast<int>(std::lround(pageMm.height() / kMmPerInch * kFileDpi))));
        // User units are millimetres, so the picture keeps its true size in any viewer.
        generator->setViewBox(QRectF(QPointF(0.0, 0.0), pageMm));
        generator->setTitle(QStringLiteral("Quorvel"));
    }

    // The sheet drawn so far is kept; the next one starts empty.
    void keepSheet() {
        target.buffer.close();
        finishedSheets.push_back(wellFormedSvg(target.bytes));
        target.bytes.clear();
        target.buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
        startGenerator();
    }

    void writeFile() {
        target.buffer.close();
        finishedSheets.push_back(wellFormedSvg(target.bytes));
        target.writeSheets(finishedSheets);
    }
};

// A page written to a file: painted into memory, written whole by EndDoc.
template <typename Device>
class FileSurface final : private Device, public PageSurface {
  public:
    FileSurface(const QString& path, std::shared_ptr<FileOutcome> outcome, PaperSize paper)
        : Device(path, std::move(outcome), paper),
          PageSurface(Device::paintDevice(), Device::extent().width(), Device::extent().height(),
                      Device::scale(), Device::paged()) {
        startOnPaper(paper);
    }
    ~FileSurface() override {
        if (!finished()) {
            deviceAbortDoc();
        }
    }

  private:
    void nextSheet() override {
        if constexpr (std::is_same_v<Device, SvgDevice>) {
            const double width = scaleWidth();
            const double height = scaleHeight();
            endPainting();
            this->keepSheet();
            setDevice(Device::paintDevice(), width, height);
        } else {
            PageSurface::nextSheet();
        }
    }
    void finish() override { this->writeFile(); }
    void discard() override { this->target.drop(); }
};

struct PrinterDevice {
    std::unique_ptr<QPrinter> printer;
};

class PrinterSurface final : private PrinterDevice, public PageSurface {
  public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> p)
        : PrinterDevice{std::move(p)},
          PageSurface(printer.get(), 0.0, 0.0, DeviceScale{}, printer.get()) {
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

std::unique_ptr<DrawingSurface> makePdfSurface(const QString& path,
                                               std::shared_ptr<FileOutcome> outcome,
                                               PaperSize paper) {
    return std::make_unique<FileSurface<PdfDevice>>(path, std::move(outcome), paper);
}

std::unique_ptr<DrawingSurface> makeSvgSurface(const QString& path,
                                               std::shared_ptr<FileOutcome> outcome,
                                               PaperSize paper) {
    return std::make_unique<FileSurface<SvgDevice>>(path, std::move(outcome), paper);
}

PrinterSheet printerSheetOf(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    const std::optional<PaperSize> paper = paperOf(layout.pageSize());
    // The program's own papers go by the names it gives them everywhere else.
    return {paper, paper ? paperTitle(*paper) : layout.pageSize().name().toStdString(),
            area.width(), area.height()};
}

std::unique_ptr<DrawingSurface> makePageMetrics() {
    // A PDF page that is never ended writes nothing; until then its texts measure as every
    // printed page's do.
    return makePdfSurface(QString(), nullptr, PaperSize::Letter);
}

std::unique_ptr<DrawingSurface> makePrinterSurface(std::unique_ptr<QPrinter> printer) {
    if (!printer) {
        return nullptr;
    }
    return std::make_unique<PrinterSurface>(std::move(printer));
}

}  // namespace quorvel
