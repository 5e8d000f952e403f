// Draws the logo with QPainter, so the picture and the icon files never drift apart.
#include "windows/program_logo.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace quorvel {

namespace {

// Half the outline of a violin top in a unit box (x 0..0.5 from the centre line, y 0..1 from
// the upper end), mirrored to a closed path.
QPainterPath violinOutline() {
    QPainterPath half;
    half.moveTo(0.0, 0.0);
    half.cubicTo(0.22, 0.0, 0.36, 0.06, 0.36, 0.2);  // upper bout
    half.cubicTo(0.36, 0.3, 0.30, 0.33, 0.30, 0.36);
    half.cubicTo(0.22, 0.40, 0.22, 0.52, 0.30, 0.56);  // C-bout
    half.cubicTo(0.30, 0.60, 0.44, 0.62, 0.44, 0.78);  // lower bout
    half.cubicTo(0.44, 0.94, 0.24, 1.0, 0.0, 1.0);
    QPainterPath outline = half;
    outline.connectPath(half.toReversed() * QTransform(-1, 0, 0, 1, 0, 0));
    outline.closeSubpath();
    return outline;
}

// The outline's width over its height: the lower bout, twice 0.44.
constexpr double kWidthOverHeight = 0.88;

}  // namespace

void paintProgramLogo(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double height = std::min(box.height() * 0.94, box.width() * 0.94 / kWidthOverHeight);
    painter.translate(box.center().x(), box.center().y() - height / 2.0);
    painter.scale(height, height);

    const QPainterPath outline = violinOutline();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 132, 62));
    painter.drawPath(outline);

    // Contour lines of the arching: the outline shrunk towards the plate's highest point. Small
    // pictures get fewer, bolder lines, so the rings still read at icon sizes.
    const double boldness = std::max(1.0, 48.0 / height);
    const int rings = height < 40.0 ? 2 : 4;
    const QPointF apex(0.0, 0.6);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= rings; ++ring) {
        const double s = 1.0 - ring * 0.76 / rings;
        QTransform shrink;
        shrink.translate(apex.x(), apex.y());
        shrink.scale(s, s);
        shrink.translate(-apex.x(), -apex.y());
        painter.setPen(QPen(QColor(110, 62, 20), 0.006 * boldness));
        painter.drawPath(shrink.map(outline));
    }
    painter.setPen(QPen(QColor(70, 36, 10), 0.012 * boldness));
    painter.drawPath(outline);
    painter.restore();
}

QPixmap makeSplashLogo(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintProgramLogo(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(makeSplashLogo(QSize(side, side)));
    }
    return icon;
}

}  // namespace quorvel
