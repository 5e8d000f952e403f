// The page targets: PDF and SVG files and the printer, landscape sheets of the chosen paper.
#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "paper/paper.h"
#include "surfaces/file_name_text.h"
#include "surfaces/page_surface.h"
#include "surfaces/paint_surface.h"
#include "surfaces/polyline_merge.h"
#include "text/control_characters.h"

namespace quorvel {
namespace {

constexpr int kFileDpi = 600;
constexpr double kMarginMm = kPaperMarginMm;

QPageLayout landscapePage(PaperSize paper) {
    return QPageLayout(QPageSize(pageSizeOf(paper)), QPageLayout::Landscape,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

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
            sheetFileNames(bytesOfText(path), static_cast<int>(sheets.size()));
        if (const auto refusal = outcome->guard.refusal(names)) {
            outcome->error = textOfBytes(*refusal);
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
            outcome->error = textOfBytes(errorMessage(error));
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

std::unique_ptr<DrawingSurface> makePageMetrics() {
    // A PDF page that is never ended writes nothing; until then its texts measure as every
    // printed page's do.
    return makePdfSurface(QString(), nullptr, PaperSize::Letter);
}

}  // namespace quorvel
