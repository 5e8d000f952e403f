// The map window's picture: the plate map drawn to fit the widget, keeping its proportions, and
// the plate point under the mouse pointer.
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

    // The map shown; nothing clears the picture. The map must outlive its showing.
    void showMap(const PlateMap* map);
    void setPointerListener(PointerListener listener) { listener_ = std::move(listener); }
    // Paints under the map's lines (the graduation's colours), the map placed as given, in
    // pixels of `pixelsPerMm`.
    using Underlay = std::function<void(QPainter&, const MapPlacement&, double pixelsPerMm)>;
    void setUnderlay(Underlay underlay) { underlay_ = std::move(underlay); }

    // Where the map lies on the widget, in the widget's millimetres.
    MapPlacement placement() const;
    // The plate point under a widget pixel; nothing while there is no map.
    std::optional<std::pair<double, double>> platePointAt(QPointF pixel) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    double mmPerPixel() const;

    const PlateMap* map_ = nullptr;
    PointerListener listener_;
    Underlay underlay_;
};

}  // namespace quorvel
