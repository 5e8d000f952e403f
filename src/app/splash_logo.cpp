// Draws the logo with QPainter, so the program ships no picture file.
#include "app/splash_logo.h"

#include <QPainter>
#include <QPainterPath>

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

}  // namespace

QPixmap makeSplashLogo(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double height = size.height() * 0.94;
    painter.translate(size.width() / 2.0, size.height() * 0.03);
    painter.scale(height, height);

    const QPainterPath outline = violinOutline();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 132, 62));
    painter.drawPath(outline);

    // Contour lines of the arching: the outline shrunk towards the plate's highest point.
    const QPointF apex(0.0, 0.6);
    for (int ring = 1; ring <= 4; ++ring) {
        const double s = 1.0 - ring * 0.19;
        QTransform shrink;
        shrink.translate(apex.x(), apex.y());
        shrink.scale(s, s);
        shrink.translate(-apex.x(), -apex.y());
        painter.setPen(QPen(QColor(110, 62, 20), 0.006));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shrink.map(outline));
    }
    painter.setPen(QPen(QColor(70, 36, 10), 0.012));
    painter.drawPath(outline);
    return pixmap;
}

}  // namespace quorvel
