// Drawing the plate map onto the window through the same routine as the page files.
#include "windows/plate_map_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "surfaces/paint_surface.h"

namespace quorvel {

PlateMapView::PlateMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlateMapPicture"));
    setMouseTracking(true);
    // The keys zoom and move the map once it has the focus; a click or the wheel gives it.
    setFocusPolicy(Qt::WheelFocus);
    setMinimumSize(200, 240);
    setAutoFillBackground(false);
}

void PlateMapView::showMap(const PlateMap* map) {
    map_ = map;
    if (map_ != nullptr && centre_) {
        setView(zoom_, *centre_);  // a changed design may have made the map smaller
    }
    update();
}

double PlateMapView::mmPerPixel() const {
    return 25.4 / std::max(1, logicalDpiX());
}

double PlateMapView::fitScale() const {
    return std::min(width() * mmPerPixel() / plateMapWidth(*map_),
                    height() * mmPerPixel() / plateMapHeight(*map_));
}

QPointF PlateMapView::shownCentre() const {
    return centre_ ? *centre_ : QPointF(plateMapWidth(*map_) / 2.0, plateMapHeight(*map_) / 2.0);
}

// The whole plate at zoom 1, centred; zoomed, the shown centre stands at the widget's centre.
MapPlacement PlateMapView::placement() const {
    if (map_ == nullptr) {
        return {};
    }
    const double scale = fitScale() * zoom_;
    const QPointF centre = shownCentre();
    return {width() * mmPerPixel() / 2.0 - scale * centre.x(),
            height() * mmPerPixel() / 2.0 - scale * centre.y(), scale};
}

// The centre stays on the map, so some of the plate is always in view.
void PlateMapView::setView(double zoom, QPointF centre) {
    zoom_ = std::clamp(zoom, 1.0, kMaxZoom);
    centre_ = QPointF(std::clamp(centre.x(), 0.0, plateMapWidth(*map_)),
                      std::clamp(centre.y(), 0.0, plateMapHeight(*map_)));
    update();
    pointerMoved();
}

void PlateMapView::zoomAt(QPointF pixel, double factor) {
    if (map_ == nullptr || !(factor > 0.0)) {
        return;
    }
    const double zoom = std::clamp(zoom_ * factor, 1.0, kMaxZoom);
    const MapPlacement before = placement();
    // The map point under the pixel before, put under it again at the new scale.
    const QPointF at = pixel * mmPerPixel();
    const QPointF under((at.x() - before.left) / before.scale,
                        (at.y() - before.top) / before.scale);
    const double scale = fitScale() * zoom;
    const QPointF middle(width() * mmPerPixel() / 2.0, height() * mmPerPixel() / 2.0);
    setView(zoom, under + (middle - at) / scale);
}

void PlateMapView::moveBy(QPointF pixels) {
    if (map_ == nullptr) {
        return;
    }
    setView(zoom_, shownCentre() - pixels * mmPerPixel() / (fitScale() * zoom_));
}

void PlateMapView::fitMap() {
    zoom_ = 1.0;
    centre_.reset();
    update();
    pointerMoved();
}

void PlateMapView::pointerMoved() {
    if (listener_ && pointer_) {
        listener_(platePointAt(*pointer_));
    }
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

void PlateMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && map_ != nullptr) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void PlateMapView::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position();
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF from = *dragFrom_;
        dragFrom_ = event->position();
        moveBy(event->position() - from);
    } else if (listener_) {
        listener_(platePointAt(event->position()));
    }
    QWidget::mouseMoveEvent(event);
}

void PlateMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_.reset();
        unsetCursor();
    }
    QWidget::mouseReleaseEvent(event);
}

void PlateMapView::leaveEvent(QEvent* event) {
    pointer_.reset();
    if (listener_) {
        listener_(std::nullopt);
    }
    QWidget::leaveEvent(event);
}

// A notch (120 eighths of a degree) zooms one step about the pointer; a touchpad's smaller
// steps zoom by as much of one.
void PlateMapView::wheelEvent(QWheelEvent* event) {
    const int eighths = event->angleDelta().y();
    if (map_ == nullptr || eighths == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    pointer_ = event->position();
    zoomAt(event->position(), std::pow(kZoomStep, eighths / 120.0));
    event->accept();
}

// + and - zoom about the middle, the arrows move the map by a tenth of the picture, Home and 0
// show the whole plate.
void PlateMapView::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    const QPointF step(width() / 10.0, height() / 10.0);
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomAt(middle, kZoomStep);
            break;
        case Qt::Key_Minus:
            zoomAt(middle, 1.0 / kZoomStep);
            break;
        case Qt::Key_Home:
        case Qt::Key_0:
            fitMap();
            break;
        case Qt::Key_Left:
            moveBy({step.x(), 0.0});
            break;
        case Qt::Key_Right:
            moveBy({-step.x(), 0.0});
            break;
        case Qt::Key_Up:
            moveBy({0.0, step.y()});
            break;
        case Qt::Key_Down:
            moveBy({0.0, -step.y()});
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace quorvel
