// The map window's picture: the plate map drawn to fit the widget, keeping its proportions,
// zoomed and moved by the maker, and the plate point under the mouse pointer.
#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "plate/plate_map.h"

namespace quorvel {

class PlateMapView final : public QWidget {
    Q_OBJECT

  public:
    // Plate x and y under the pointer, or nothing when it leaves the picture.
    using PointerListener = std::function<void(std::optional<std::pair<double, double>>)>;

    explicit PlateMapView(QWidget* parent = nullptr);

    // The map shown; nothing clears the picture. The map must outlive its showing. A new map
    // keeps the zoom and the part of the plate shown.
    void showMap(const PlateMap* map);
    void setPointerListener(PointerListener listener) { listener_ = std::move(listener); }
    // Paints under the map's lines (the graduation's colours), the map placed as given, in
    // pixels of `pixelsPerMm`.
    using Underlay = std::function<void(QPainter&, const MapPlacement&, double pixelsPerMm)>;
    void setUnderlay(Underlay underlay) { underlay_ = std::move(underlay); }

    // Where the map lies on the widget, in the widget's millimetres.
    MapPlacement placement() const;
    // How many times the whole-plate view the map is drawn; 1 shows the whole plate.
    double zoom() const { return zoom_; }
    // Zooms by factor about a widget pixel, which keeps the plate point under it; the zoom stays
    // between the whole plate and kMaxZoom.
    void zoomAt(QPointF pixel, double factor);
    // Moves the map by a distance in widget pixels.
    void moveBy(QPointF pixels);
    // Back to the whole plate.
    void fitMap();

    static constexpr double kMaxZoom = 64.0;
    // One notch of the wheel, one + or - key.
    static constexpr double kZoomStep = 1.25;
    // The plate point under a widget pixel; nothing while there is no map.
    std::optional<std::pair<double, double>> platePointAt(QPointF pixel) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    double mmPerPixel() const;
    double fitScale() const;
    // The map point (in the map's own millimetres, before its scale) at the widget's centre.
    QPointF shownCentre() const;
    void setView(double zoom, QPointF centre);
    // Tells the listener the plate point now under the pointer, which a zoom or a move changed.
    void pointerMoved();

    const PlateMap* map_ = nullptr;
    PointerListener listener_;
    Underlay underlay_;
    double zoom_ = 1.0;
    // Nothing: the map's own centre, whatever size the map has.
    std::optional<QPointF> centre_;
    std::optional<QPointF> pointer_;
    std::optional<QPointF> dragFrom_;
};

}  // namespace quorvel
