// The one way a drawing reaches a file: the file's ending picks the device (PDF or SVG pages,
// SVG, BMP or PNG pictures), and the file is written whole or not at all. The window's bitmap
// export, the command line and the icon files all go through here.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "document/file_format.h"
#include "surfaces/file_name_text.h"
#include "surfaces/paint_surface.h"

class QPaintDevice;

namespace quorvel {

// Pages (PDF, SVG), pictures (SVG, BMP, PNG), and the plate's drawings and data (DXF, CSV, STL).
// The format a file's ending names (document/file_format.h holds the one table).
inline std::optional<FileFormat> fileFormatOf(const QString& path) {
    return fileFormatOf(bytesOfText(path));
}

// Printed sheets written to a file instead of a printer: PDF, or true-size SVG, landscape on
// the paper.
std::unique_ptr<DrawingSurface> makePageFileSurface(const QString& path, FileFormat format,
                                                    std::shared_ptr<FileOutcome> outcome,
                                                    PaperSize paper = PaperSize::Letter);

// A picture: its size in pixels at a resolution. A bitmap starts filled with the background
// (transparent gives an alpha channel). An SVG is at true size in millimetres, or in pixels
// where it has no size on paper (an icon).
struct PictureOptions {
    enum class SvgUnit { Millimetre, Pixel };

    QSize pixels;
    double dpi = 96.0;
    QColor background = Qt::white;
    SvgUnit svgUnit = SvgUnit::Millimetre;
    // An SVG whose painting marked its layers (SvgLayerSurface) gets a group for each.
    bool svgLayers = false;
};

// Where a picture is painted: the device, its extent in millimetres with the mapping a
// PaintSurface over it needs, and the whole picture in device units for a QPainter.
struct PictureCanvas {
    QPaintDevice& device;
    QSizeF sizeMm;
    DeviceScale scale;
    QRectF box;
};

// Paints the picture; false when it was not finished, and then nothing is written.
using PaintPicture = std::function<bool(const PictureCanvas&)>;

// Paints a picture on the device of `format` (SVG, BMP or PNG) and writes it to `path`.
FileOutcome exportPicture(const QString& path, FileFormat format, const PictureOptions& picture,
                          const PaintPicture& paint);

// Writes a picture already painted (the window's) to `path` as a BMP or PNG file.
FileOutcome exportImage(const QString& path, FileFormat format, const QImage& image);

}  // namespace quorvel
