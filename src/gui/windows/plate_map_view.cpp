// Drawing the plate map onto the window through the same routine as the page files.
#include "windows/plate_map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "surfaces/paint_surface.h"

namespace quorvel {

PlateMapView::PlateMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlateMapPicture"));
    setMouseTracking(true);
    setMinimumSize(200, 240);
    setAutoFillBackground(false);
}

void PlateMapView::showMap(const PlateMap* map) {
    map_ = map;
    update();
}

double PlateMapView::mmPerPixel() const {
    return 25.4 / std::max(1, logicalDpiX());
}

MapPlacement PlateMapView::placement() const {
    if (map_ == nullptr) {
        return {};
    }
    const double widthMm = width() * mmPerPixel();
    const double heightMm = height() * mmPerPixel();
    const double mapWidth = plateMapWidth(*map_);
    const double mapHeight = plateMapHeight(*map_);
    const double scale = std::min(widthMm / mapWidth, heightMm / mapHeight);
    return {(widthMm - scale * mapWidth) / 2.0, (heightMm - scale * mapHeight) / 2.0, scale};
}

std::optional<std::pair<double, double>> PlateMapView::platePointAt(QPointF pixel) const {
    if (map_ == nullptr) {
        return std::nullopt;
    }
    const MapPlacement at = placement();
    return std::pair{at.plateX(*map_, pixel.y() * mmPerPixel()),
                     at.plateY(*map_, pixel.x() * mmPerPixel())};
}

void PlateMapView::paintEvent(QPaintEvent*) {
    {
        QPainter background(this);
        background.fillRect(rect(), Qt::white);
        if (map_ != nullptr && underlay_) {
            underlay_(background, placement(), 1.0 / mmPerPixel());
        }
    }
    if (map_ == nullptr) {
        return;
    }
    PaintSurface surface(this, width() * mmPerPixel(), height() * mmPerPixel());
    drawPlateMap(surface, *map_, placement());
    surface.endPainting();
}

void PlateMapView::mouseMoveEvent(QMouseEvent* event) {
    if (listener_) {
        listener_(platePointAt(event->position()));
    }
    QWidget::mouseMoveEvent(event);
}

void PlateMapView::leaveEvent(QEvent* event) {
    if (listener_) {
        listener_(std::nullopt);
    }
    QWidget::leaveEvent(event);
}

}  // namespace quorvel
