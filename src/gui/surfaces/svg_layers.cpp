// The generator writes a group of its own at every change of pen or font, and nothing of a
// group's name: a layer's start is marked by a text drawn first in a fresh group, so the
// layer's groups can be gathered whole.
#include "surfaces/svg_layers.h"

#include <QPointF>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

// A character of Unicode's private use (no design's text, read as Windows-1252, holds one),
// then the layer's name.
const QString kMarkPrefix = QStringLiteral(u"\uE000layer ");

constexpr std::string_view kInkscapeNamespace =
    " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"";

struct LayerRun {
    std::string name;
    std::size_t begin;  // the generator's group the mark opens
    std::size_t markBegin;
    std::size_t markEnd;
};

std::vector<LayerRun> layerRuns(const std::string& svg) {
    const std::string prefix = kMarkPrefix.toStdString();
    std::vector<LayerRun> runs;
    for (std::size_t at = svg.find(">" + prefix); at != std::string::npos;
         at = svg.find(">" + prefix, at + 1)) {
        const std::size_t nameBegin = at + 1 + prefix.size();
        const std::size_t close = svg.find("</text>", nameBegin);
        const std::size_t text = svg.rfind("<text", at);
        const std::size_t group = svg.rfind("<g ", at);
        if (close == std::string::npos || text == std::string::npos || group == std::string::npos) {
            break;
        }
        std::size_t markEnd = close + std::string_view("</text>").size();
        if (markEnd < svg.size() && svg[markEnd] == '\n') {
            ++markEnd;
        }
        runs.push_back({svg.substr(nameBegin, close - nameBegin), group, text, markEnd});
    }
    return runs;
}

std::string layerGroup(const std::string& name) {
    return "<g id=\"" + name + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\">\n";
}

}  // namespace

void SvgLayerSurface::deviceLayer(const Layer& layer) {
    flushLines();
    layerColour_ = QColor(layer.colour.red, layer.colour.green, layer.colour.blue);
    if (!beginPainting()) {
        return;
    }
    // A pen that differs makes the generator start a new group at the mark, whatever the
    // layer's colour; the mark is then that group's first element.
    painter().setPen(Qt::NoPen);
    applyPen();
    painter().drawText(QPointF(), kMarkPrefix + QString::fromStdString(layer.name));
}

QColor SvgLayerSurface::strokeColour() const {
    return layerColour_ ? *layerColour_ : PaintSurface::strokeColour();
}

QByteArray layeredSvg(const QByteArray& bytes) {
    const std::string svg = bytes.toStdString();
    const std::vector<LayerRun> runs = layerRuns(svg);
    // The runs end where the generator closes its outermost group, the last in the file.
    const std::size_t end = svg.rfind("</g>");
    if (runs.empty() || end == std::string::npos || end < runs.back().markEnd) {
        return bytes;
    }
    std::vector<std::string> names;
    std::vector<std::string> bodies;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const LayerRun& run = runs[k];
        const std::size_t runEnd = k + 1 < runs.size() ? runs[k + 1].begin : end;
        std::size_t layer = 0;
        while (layer < names.size() && names[layer] != run.name) {
            ++layer;
        }
        if (layer == names.size()) {
            names.push_back(run.name);
            bodies.emplace_back();
        }
        bodies[layer] += svg.substr(run.begin, run.markBegin - run.begin);
        bodies[layer] += svg.substr(run.markEnd, runEnd - run.markEnd);
    }
    std::string out = svg.substr(0, runs.front().begin);
    for (std::size_t k = 0; k < names.size(); ++k) {
        out += layerGroup(names[k]) + bodies[k] + "</g>\n";
    }
    out += svg.substr(end);
    const std::string root = " xmlns=\"http://www.w3.org/2000/svg\"";
    const std::size_t ns = out.find(root);
    if (ns != std::string::npos) {
        out.insert(ns + root.size(), kInkscapeNamespace);
    }
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace quorvel
