// A page of a document over a Qt paged device (a PDF writer, an SVG generator, a printer), and
// the program's papers as Qt's page sizes.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <optional>
#include <variant>

#include "paper/paper.h"
#include "surfaces/paint_surface.h"
#include "surfaces/polyline_merge.h"

namespace quorvel {

QPageSize::PageSizeId pageSizeOf(PaperSize paper);
// The paper a printer's page size is, when it is one of the program's papers.
std::optional<PaperSize> paperOf(const QPageSize& size);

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
        return mergeNearlyStraight(held, kMergeDots_ * unitsPerDot());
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
    static constexpr double kMergeDots_ = 0.1;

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

}  // namespace quorvel
