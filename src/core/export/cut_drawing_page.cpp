// Drawing a cut drawing's cards on a page.
#include "export/cut_drawing_page.h"

namespace quorvel {
namespace {

constexpr double kTitlePoints = 10.0;
constexpr double kPointsPerMm = 72.0 / 25.4;
// A label's height is that of a capital, about 0.727 of the font's size.
constexpr double kFontPerCapital = 1.0 / 0.727;

}  // namespace

double cutPageWidth(const CutDrawing& drawing) {
    return drawing.width;
}

double cutPageHeight(const CutDrawing& drawing) {
    return drawing.height + kCutPageTitleRoom;
}

void drawCutDrawing(DrawingSurface& s, const CutDrawing& drawing) {
    const double bottom = cutPageHeight(drawing);
    const auto at = [bottom](CutPoint p) { return CutPoint{p.x, bottom - p.y}; };
    s.setFontSize(FontSize{kTitlePoints});
    s.setCurrentX(0.0);
    s.setCurrentY(1.0);
    s.print(drawing.title);
    for (const CutTemplate& t : drawing.templates) {
        if (t.outline.empty()) {
            continue;
        }
        const CutPoint first = at(t.outline.front());
        s.setCurrentX(first.x);
        s.setCurrentY(first.y);
        for (std::size_t i = 1; i <= t.outline.size(); ++i) {
            const CutPoint p = at(t.outline[i % t.outline.size()]);
            s.lineTo(p.x, p.y);
        }
        for (const CutSegment& m : t.marks) {
            const CutPoint a = at(m.from);
            const CutPoint b = at(m.to);
            s.line(a.x, a.y, b.x, b.y);
        }
        for (const CutLabel& l : t.labels) {
            const double points = l.height * kFontPerCapital * kPointsPerMm;
            s.setFontSize(FontSize{points});
            const CutPoint base = at(l.at);
            // The label's baseline is at `at`; print places the text's top at the pen.
            s.setCurrentX(base.x - s.textWidth(l.text) / 2.0);
            s.setCurrentY(base.y - l.height * kFontPerCapital);
            s.print(l.text);
        }
    }
}

}  // namespace quorvel
