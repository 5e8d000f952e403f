// The export entry: the device from the file's ending, the picture painted into memory, the file
// replaced as a whole.
#include "surfaces/file_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>
#include <utility>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "surfaces/file_name_text.h"
#include "surfaces/svg_layers.h"
#include "text/control_characters.h"

namespace quorvel {
namespace {

// Output takes one of three routes: a page surface is handed back for the caller to paint, a
// bitmap is painted in memory and encoded into the file, and an SVG is painted into a byte buffer,
// adjusted as text and written. For pictures the caller's callback paints before the target is
// touched, so giving up leaves an existing file as it was. A FileError from the write is caught
// here and becomes the outcome's error text.
FileOutcome writeWhole(const QString& path, const QByteArray& bytes) {
    FileOutcome outcome;
    try {
        writeFileAtomically(bytesOfText(path),
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        outcome.written = true;
    } catch (const FileError& error) {
        outcome.error = textOfBytes(errorMessage(error));
    }
    return outcome;
}

// Giving up is told apart from failing: aborted is set and the error text stays empty.
FileOutcome abandoned() {
    FileOutcome outcome;
    outcome.aborted = true;
    return outcome;
}

// Everything but PNG is named BMP, so SVG has to be branched off before this point.
const char* imageFormatName(FileFormat format) {
    return format == FileFormat::Png ? "PNG" : "BMP";
}

// The encoder writes straight into the temporary file: a large picture is never held twice.
FileOutcome writeEncoded(const QString& path, FileFormat format, const QImage& image) {
    FileOutcome outcome;
    // A null image returns an outcome neither written nor aborted, with no error text, and no file
    // is touched.
    if (image.isNull()) {
        return outcome;
    }
    try {
        writeFileAtomically(bytesOfText(path), [&](std::FILE* file) {
            QFile device;
            // Each step runs only if the one before succeeded, and the flush is part of the result
            // so that buffered bytes reach the file before success is reported. A QFile opened on
            // an existing handle does not close it, so the handle stays with the caller of this
            // function.
            return device.open(file, QIODevice::WriteOnly) &&
                   image.save(&device, imageFormatName(format)) && device.flush();
        });
        outcome.written = true;
    } catch (const FileError& error) {
        outcome.error = textOfBytes(errorMessage(error));
    }
    return outcome;
}

// Pixels over dots per inch gives inches: 300 pixels at 96 dpi are 3.125 inches, or 79.375 mm.
double millimetres(int pixels, double dpi) {
    return pixels / dpi * kMmPerInch;
}

FileOutcome exportBitmap(const QString& path, FileFormat format, const PictureOptions& picture,
                         const PaintPicture& paint) {
    // Only a background that is not fully opaque needs the alpha channel. QImage reports a failed
    // allocation by being null, so it is tested before anything is set on it.
    QImage image(picture.pixels, picture.background.alpha() < 255
                                     ? QImage::Format_ARGB32_Premultiplied
                                     : QImage::Format_RGB32);
    if (image.isNull()) {
        FileOutcome outcome;
        outcome.error = QStringLiteral("Not enough memory for a picture of that size");
        return outcome;
    }
    // The resolution is stored as whole dots per metre: 96 dpi is 3779.53, rounded to 3780.
    const int dotsPerMeter = static_cast<int>(std::lround(picture.dpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(picture.background);
    const PictureCanvas canvas{image,
                               {millimetres(picture.pixels.width(), picture.dpi),
                                millimetres(picture.pixels.height(), picture.dpi)},
                               DeviceScale{},
                               QRectF(QPointF(0.0, 0.0), QSizeF(picture.pixels))};
    if (!paint(canvas)) {
        return abandoned();
    }
    return writeEncoded(path, format, image);
}

// Qt states an SVG's size in millimetres; a picture without a size on paper states pixels.
QByteArray withPixelSize(const QByteArray& svg, QSize pixels) {
    static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    // Only the size attributes change; the view box stays. A 64 by 64 icon starts with width="64"
    // height="64", and text without a match comes back as it was.
    return QString::fromUtf8(svg)
        .replace(size, QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                           .arg(pixels.width())
                           .arg(pixels.height()))
        .toUtf8();
}

FileOutcome exportSvg(const QString& path, const PictureOptions& picture,
                      const PaintPicture& paint) {
    const bool inPixels = picture.svgUnit == PictureOptions::SvgUnit::Pixel;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The generator takes a whole number for its resolution, while the size in millimetres is
    // worked out from the unrounded one.
    const int dpi = static_cast<int>(std::lround(picture.dpi));
    const QSizeF sizeMm(millimetres(picture.pixels.width(), picture.dpi),
                        millimetres(picture.pixels.height(), picture.dpi));
    generator.setSize(picture.pixels);
    generator.setTitle(QStringLiteral("Quorvel"));
    QRectF box;
    DeviceScale scale;
    if (inPixels) {
        box = QRectF(QPointF(0.0, 0.0), QSizeF(picture.pixels));
        // User units are pixels here, so a millimetre is dpi / 25.4 of them, about 3.78 at 96 dpi.
        scale = DeviceScale{dpi / kMmPerInch, 0.0, QPointF()};
    } else {
        // User units are millimetres, so the picture keeps its true size in any viewer.
        generator.setResolution(dpi);
        box = QRectF(QPointF(0.0, 0.0), sizeMm);
        scale = DeviceScale{1.0, dpi / kMmPerInch, QPointF()};
    }
    // The size and the view box must be set before the callback opens a painter, because
    // QSvgGenerator refuses to change them while it is being painted on.
    generator.setViewBox(box);
    if (!paint(PictureCanvas{generator, sizeMm, scale, box})) {
        return abandoned();
    }
    if (bytes.isEmpty()) {
        // Nothing was painted: the file still holds the blank picture.
        QPainter blank;
        // Beginning and ending a painter is enough for the generator to write its opening and
        // closing tags. If either fails, the outcome is left blank and no file is written.
        if (!blank.begin(&generator) || !blank.end()) {
            return {};
        }
    }
    // The generator writes a text's control characters as they are, which no XML reader accepts.
    const std::string wellFormed =
        xmlCharacters(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QByteArray svg(wellFormed.data(), static_cast<qsizetype>(wellFormed.size()));
    if (picture.svgLayers) {
        svg = layeredSvg(svg);
    }
    return writeWhole(path, inPixels ? withPixelSize(svg, picture.pixels) : svg);
}

}  // namespace

std::unique_ptr<DrawingSurface> makePageFileSurface(const QString& path, FileFormat format,
                                                    std::shared_ptr<FileOutcome> outcome,
                                                    PaperSize paper) {
    // The outcome is shared, so the caller can still read it through its own pointer after the
    // surface is gone. Any format but SVG gives PDF pages.
    return format == FileFormat::Svg ? makeSvgSurface(path, std::move(outcome), paper)
                                     : makePdfSurface(path, std::move(outcome), paper);
}

FileOutcome exportPicture(const QString& path, FileFormat format, const PictureOptions& picture,
                          const PaintPicture& paint) {
    return format == FileFormat::Svg ? exportSvg(path, picture, paint)
                                     : exportBitmap(path, format, picture, paint);
}

FileOutcome exportImage(const QString& path, FileFormat format, const QImage& image) {
    return writeEncoded(path, format, image);
}

}  // namespace quorvel
