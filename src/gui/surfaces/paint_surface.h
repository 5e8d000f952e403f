// The drawing surface over a Qt paint device, and the page targets built on it (PDF, SVG, printer).
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "document/output_guard.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

class QPaintDevice;

namespace quorvel {

// How millimetres map onto a device whose user units are not its pixels (an SVG with a mm
// viewBox): units per millimetre for coordinates, dots per millimetre for line widths, and
// where the drawable area starts in millimetres.
struct DeviceScale {
    double unitsPerMm = 0.0;  // 0: the device's own resolution, read when painting starts
    double dotsPerMm = 0.0;   // 0: same as unitsPerMm
    QPointF originMm;
};

// A DrawingSurface over any QPaintDevice (image, printer, PDF writer, SVG generator), millimetres.
// The painter opens on the first drawing, so page settings made before it (orientation, paper,
// colour mode) still reach the page.
class PaintSurface : public DrawingSurface {
  public:
    // device must outlive the surface; widthMm/heightMm are the drawable extent
    // (ScaleWidth/Height).
    PaintSurface(QPaintDevice* device, double widthMm, double heightMm);
    PaintSurface(QPaintDevice* device, double widthMm, double heightMm, const DeviceScale& scale);
    ~PaintSurface() override;

    // Points the surface at another device (a resized picture); pen and font settings stay.
    void setDevice(QPaintDevice* device, double widthMm, double heightMm);
    // Closes the painter; the next drawing opens it again.
    void endPainting();
    bool isPainting() const { return painter_.isActive(); }
    // Draws the lines still held back, so the device shows everything drawn so far.
    void flushLines();

    // Colour Cls fills with.
    void setBackground(const QColor& colour) { background_ = colour; }
    QColor background() const { return background_; }

    // The colour of a sixteen-colour index (0 black ... 15 bright white); others are black.
    static QColor paletteColour(int index);

  protected:
    // The extent the drawing sees: the device's, shrunk by the printer correction so that the
    // stretched page still lies on it.
    double deviceWidth() const override { return widthMm_ / correction_.x; }
    double deviceHeight() const override { return heightMm_ / correction_.y; }
    void deviceClear() override;
    void deviceLine(double x1, double y1, double x2, double y2) override;
    void deviceText(double x, double y, const std::string& text) override;
    double measureText(const std::string& text, double points) const override;
    double lineHeight(double points) const override;
    void deviceSetting(const Setting& changed) override;
    void deviceEndDoc() override;
    void deviceAbortDoc() override;

    QPaintDevice* device() const { return device_; }
    void setExtent(double widthMm, double heightMm);
    // Page targets stretch every length by the printer correction; pictures never do.
    void setCorrection(PrinterCorrection correction);
    // Opens the painter if needed; false when the device cannot be painted on.
    bool beginPainting();
    // Device units per device dot: 1 on pages and pictures, a dot's millimetres in an SVG file.
    double unitsPerDot() const { return unitsPerMm() / dotsPerMm(); }
    // A held polyline, device units, as it goes to the device; page targets leave out here
    // what their dots cannot show.
    virtual QPolygonF forDevice(const QPolygonF& held) const { return held; }
    // The colour lines and texts are drawn in: the palette's colour of the surface's colour.
    virtual QColor strokeColour() const { return paletteColour(colour().paletteIndex); }
    // Sets the painter's pen from the surface's pen and stroke colour.
    void applyPen();
    QPainter& painter() { return painter_; }

  private:
    // One size of the drawing font on this device: the font drawn, and its metrics.
    struct SizedFont {
        double points;
        QFont drawn;
        QFontMetricsF metrics;
        double magnify;
    };

    QPointF toDevice(double x, double y) const;
    // The area, in millimetres, beyond which drawing is cut off.
    QRectF keptArea() const;
    double unitsPerMm() const;
    double dotsPerMm() const;
    bool closerThanHalfADot(const QPointF& a, const QPointF& b) const;
    // The font at the given size, sized so that points are points on this device.
    QFont fontFor(double points) const;
    // The font of that size, resolved on this device the first time it is asked for.
    const SizedFont& sizedFont(double points) const;
    // A metric of the font at the given size, in device units.
    double fontMetric(double points,
                      const std::function<double(const QFontMetricsF&)>& metric) const;
    // What was read from the device: read again from a new device, and once painting starts
    // (a printer may settle its resolution then).
    void forgetDevice() const;
    void discardLines() { pending_.clear(); }

    QPaintDevice* device_;
    double widthMm_;
    double heightMm_;
    DeviceScale scale_;
    PrinterCorrection correction_;
    QPainter painter_;
    QColor background_ = Qt::white;
    bool beginFailed_ = false;
    // The device's resolution in units per millimetre, 0 until read; and the fonts of the sizes
    // drawn so far (a page uses a few).
    mutable double deviceUnitsPerMm_ = 0.0;
    mutable std::vector<SizedFont> fonts_;
    // Consecutive segments that join end to start are drawn as one polyline: a curve of many
    // short segments costs one device call instead of hundreds (and one path in a PDF).
    QPolygonF pending_;
};

// What became of a file target, for callers that hand the surface on to a drawing routine.
// The guard is asked about every file the target will write before the first is written.
struct FileOutcome {
    bool written = false;
    bool aborted = false;
    QString error;
    OutputGuard guard;
};

// File and printer targets: landscape sheets of the paper, 6.35 mm margins, 600 dpi for files.
// Files are written under a temporary name beside the target and renamed by EndDoc, so a
// failed or abandoned document leaves no file; a surface dropped without EndDoc is abandoned.
// Every sheet of the document goes into the one PDF.
std::unique_ptr<DrawingSurface> makePdfSurface(const QString& path,
                                               std::shared_ptr<FileOutcome> outcome = {},
                                               PaperSize paper = PaperSize::Letter);
// Same sheets, true size, mm viewBox. One sheet is written to path; several to path's name
// numbered from 1 before its suffix (OUT-1.svg, OUT-2.svg, ...).
std::unique_ptr<DrawingSurface> makeSvgSurface(const QString& path,
                                               std::shared_ptr<FileOutcome> outcome = {},
                                               PaperSize paper = PaperSize::Letter);
// Measures texts as the PDF file and the printer pages do and draws nowhere, for planning a
// Print before there is a printer.
std::unique_ptr<DrawingSurface> makePageMetrics();

}  // namespace quorvel
