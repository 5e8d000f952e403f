// Merging nearly straight runs: every point of the input stays within the tolerance of what is
// drawn, corners stay, and the page targets send a curve with far fewer points.
#include "surfaces/polyline_merge.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "support/gui_app.h"
#include "surfaces/paint_surface.h"

namespace quorvel {
namespace {

// Measured here in its own way (the nearest point by projection in long double), so the test
// does not share the merge's arithmetic.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    using Wide = long double;
    const Wide dx = Wide(b.x()) - a.x();
    const Wide dy = Wide(b.y()) - a.y();
    const Wide length2 = dx * dx + dy * dy;
    Wide t = length2 == 0 ? 0 : ((Wide(p.x()) - a.x()) * dx + (Wide(p.y()) - a.y()) * dy) / length2;
    t = std::min<Wide>(1, std::max<Wide>(0, t));
    const Wide ox = Wide(p.x()) - (a.x() + t * dx);
    const Wide oy = Wide(p.y()) - (a.y() + t * dy);
    return static_cast<double>(std::sqrt(ox * ox + oy * oy));
}

double distanceToPolyline(const QPointF& p, const QPolygonF& line) {
    if (line.size() == 1) {
        return std::hypot(p.x() - line[0].x(), p.y() - line[0].y());
    }
    double best = std::numeric_limits<double>::infinity();
    for (qsizetype i = 1; i < line.size(); ++i) {
        best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    }
    return best;
}

// The largest distance of an input point from the merged line.
double farthestLeftOut(const QPolygonF& input, const QPolygonF& merged) {
    double worst = 0.0;
    for (const QPointF& p : input) {
        worst = std::max(worst, distanceToPolyline(p, merged));
    }
    return worst;
}

// The merged points are input points, in order, from the first to the last.
bool isSubsequence(const QPolygonF& merged, const QPolygonF& input) {
    qsizetype i = 0;
    for (const QPointF& p : merged) {
        while (i < input.size() && input[i] != p) {
            ++i;
        }
        if (i == input.size()) {
            return false;
        }
        ++i;
    }
    return !merged.isEmpty() && merged.front() == input.front() && merged.back() == input.back();
}

QPolygonF sampled(int count, const std::function<QPointF(int)>& point) {
    QPolygonF line;
    for (int i = 0; i < count; ++i) {
        line.append(point(i));
    }
    return line;
}

TEST(PolylineMerge, KeepsEveryPointWithinTheToleranceOfTheMergedLine) {
    constexpr double tol = 0.1;
    const struct Case {
        const char* name;
        QPolygonF input;
        qsizetype mostKept;   // at most this many points remain
        qsizetype leastKept;  // and at least this many
    } cases[] = {
        {"straight line", sampled(1000, [](int i) { return QPointF(i * 0.5, 3.0); }), 40, 2},
        // An arch of radius 2000 dots sampled every 6 dots: a chord of 25 samples bulges 1.4 dots.
        {"fine arc",
         sampled(600,
                 [](int i) {
                     const double a = i * 0.003;
                     return QPointF(2000.0 * std::sin(a), 2000.0 * (1.0 - std::cos(a)));
                 }),
         150, 60},
        // Each middle point stands 0.18 off the line through its neighbours: nothing merges.
        {"zigzag above the tolerance",
         sampled(200, [](int i) { return QPointF(i, (i % 2 == 0 ? 0.09 : -0.09)); }), 200, 200},
        // 0.08 off: well within, so the whole run goes, up to the longest run one segment takes.
        {"zigzag within the tolerance",
         sampled(200, [](int i) { return QPointF(i, (i % 2 == 0 ? 0.04 : -0.04)); }), 12, 2},
        {"right-angle corner",
         sampled(41, [](int i) { return i <= 20 ? QPointF(i, 0.0) : QPointF(20.0, i - 20.0); }), 3,
         3},
        // Back and forth along one line: the turning points are corners too.
        {"doubling back",
         QPolygonF{QPointF(0, 0), QPointF(5, 0), QPointF(10, 0), QPointF(4, 0), QPointF(2, 0)}, 3,
         3},
        {"two points", QPolygonF{QPointF(0, 0), QPointF(1, 1)}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPolygonF merged = mergeNearlyStraight(c.input, tol);
        EXPECT_TRUE(isSubsequence(merged, c.input));
        EXPECT_LE(farthestLeftOut(c.input, merged), tol);
        EXPECT_LE(merged.size(), c.mostKept);
        EXPECT_GE(merged.size(), c.leastKept);
    }
}

QPolygonF svgPolyline(const QString& svg) {
    const QRegularExpression points(QStringLiteral("<polyline[^>]*points=\"([^\"]*)\""));
    QPolygonF line;
    auto it = points.globalMatch(svg);
    while (it.hasNext()) {
        for (const QString& pair : it.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
            const auto xy = pair.split(',');
            line.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
        }
    }
    return line;
}

TEST(PolylineMerge, PageTargetDrawsACurveWithinATenthOfADot) {
    test::guiApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("arc.svg"));
    // Samples 0.05 mm apart, more than the half dot a page merges anyway: only this merge acts.
    const QPolygonF samples = sampled(2001, [](int i) {
        const double a = i * 0.05 / 40.0;
        return QPointF(100.0 + 40.0 * std::sin(a), 100.0 - 40.0 * std::cos(a));
    });
    {
        auto page = makeSvgSurface(path);
        page->setPen(Pen::dots(6));
        page->setCurrentX(samples.front().x());
        page->setCurrentY(samples.front().y());
        for (const QPointF& p : samples) {
            page->lineTo(p.x(), p.y());
        }
        page->endDoc();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QPolygonF drawn = svgPolyline(QString::fromUtf8(file.readAll()));
    drawn.translate(-6.35, -6.35);  // the page's margin
    ASSERT_GE(drawn.size(), 2);
    EXPECT_LT(drawn.size(), samples.size() / 4);

    const double dot = 25.4 / 600.0;
    const double written = 0.001;  // the file writes thousandths of a millimetre
    EXPECT_LE(farthestLeftOut(samples, drawn), 0.1 * dot + written);
    for (const QPointF& p : drawn) {
        EXPECT_LE(distanceToPolyline(p, samples), written);
    }
}

}  // namespace
}  // namespace quorvel
