// The yardstick for the command line's cost: a bare Qt program that starts offscreen and draws
// a page like a template's into a PDF or, for a name ending in .svg, an SVG file: six curves
// of 90 points with their baselines (about the points a cross-arch page sends once its curves
// are merged) and one line of text in the surfaces' typeface.
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPolygonF>
#include <QSvgGenerator>
#include <cmath>

namespace {

constexpr int kDpi = 600;
constexpr double kMmPerInch = 25.4;
constexpr int kCurves = 6;
constexpr int kPointsPerCurve = 90;

QPageLayout letterLandscape() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                       QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

// Draws the page in millimetres from the top-left of the printable area.
bool drawPage(QPainter& painter, double unitsPerMm, double dotsPerMm) {
    painter.scale(unitsPerMm, unitsPerMm);
    QPen pen(Qt::black);
    pen.setWidthF(6.0 / dotsPerMm);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Ten points on paper: the painter's units are millimetres, which Qt sizes fonts in by
    // the device's dpi.
    font.setPointSizeF(10.0 * kMmPerInch / painter.device()->logicalDpiY());
    painter.setFont(font);
    painter.drawText(QPointF(110.0, 5.0), QStringLiteral("Cross arches of a bare page"));
    for (int row = 0; row < kCurves; ++row) {
        const double base = 200.0 - row * 33.0;
        QPolygonF curve;
        for (int i = 0; i < kPointsPerCurve; ++i) {
            const double t = 2.0 * M_PI * i / (kPointsPerCurve - 1);
            curve.append(
                QPointF(40.0 + 30.0 * (t - 0.8 * std::sin(t)), base - 8.0 * (1.0 - std::cos(t))));
        }
        painter.drawPolyline(curve);
        painter.drawLine(QPointF(0.0, base), QPointF(260.0, base));
    }
    return painter.end();
}

bool writePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setPageLayout(letterLandscape());
    QPainter painter(&writer);
    return painter.isActive() && drawPage(painter, kDpi / kMmPerInch, kDpi / kMmPerInch);
}

bool writeSvg(const QString& path) {
    const QRectF page = letterLandscape().fullRect(QPageLayout::Millimeter);
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setResolution(kDpi);
    generator.setSize(QSize(static_cast<int>(std::lround(page.width() / kMmPerInch * kDpi)),
                            static_cast<int>(std::lround(page.height() / kMmPerInch * kDpi))));
    generator.setViewBox(QRectF(QPointF(0.0, 0.0), page.size()));
    QPainter painter(&generator);
    painter.translate(6.35, 6.35);
    return painter.isActive() && drawPage(painter, 1.0, kDpi / kMmPerInch);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool ok = path.endsWith(QLatin1String(".svg")) ? writeSvg(path) : writePdf(path);
    return ok ? 0 : 1;
}
