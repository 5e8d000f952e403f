// An SVG picture whose drawing keeps its layers: each layer becomes a group that Inkscape shows
// as a layer, named as the layer, its lines and texts in the layer's colour.
#pragma once

#include <QByteArray>
#include <QColor>
#include <optional>

#include "surfaces/paint_surface.h"

namespace quorvel {

// A picture surface over an SVG generator that takes the layers it is told of. It marks each
// layer's start in the generator's output; layeredSvg turns the marks into groups.
class SvgLayerSurface : public PaintSurface {
  public:
    using PaintSurface::PaintSurface;

  protected:
    void deviceLayer(const Layer& layer) override;
    QColor strokeColour() const override;

  private:
    std::optional<QColor> layerColour_;
};

// The generator's SVG with each marked layer's drawing in a group of its own, the runs of one
// layer together in the order the layers first appear, and the marks gone. An SVG without marks
// comes back as it is.
QByteArray layeredSvg(const QByteArray& svg);

}  // namespace quorvel
