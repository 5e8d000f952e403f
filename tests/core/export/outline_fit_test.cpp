// Fitting a polyline with lines and arcs: every piece is measured here on its own, densely
// sampled, against the polyline's sides, both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "export/outline_fit.h"

namespace quorvel {
namespace {

constexpr double kPi = std::numbers::pi;

double distanceToSide(CutPoint p, CutPoint a, CutPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double s =
        l2 == 0.0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - a.x - s * dx, p.y - a.y - s * dy);
}

double distanceToPolyline(CutPoint p, const std::vector<CutPoint>& line) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        best = std::min(best, distanceToSide(p, line[i], line[i + 1]));
    }
    return best;
}

// The fitted outline as points a fiftieth of a millimetre apart, arcs followed by their
// centre and angle.
std::vector<CutPoint> traced(const FittedOutline& f, bool closed) {
    std::vector<CutPoint> out;
    const std::size_t n = closed ? f.points.size() : f.points.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const CutPoint a = f.points[i];
        const CutPoint b = f.points[(i + 1) % f.points.size()];
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        const double turn = 4.0 * std::atan(f.bulges[i]);
        const int steps = std::max(2, static_cast<int>(chord / 0.02));
        if (turn == 0.0) {
            for (int k = 0; k <= steps; ++k) {
                const double s = static_cast<double>(k) / steps;
                out.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)});
            }
            continue;
        }
        const double radius = chord / (2.0 * std::sin(turn / 2.0));
        // The centre stands off the chord's middle along its left normal.
        const double off = chord / (2.0 * std::tan(turn / 2.0));
        const CutPoint c{(a.x + b.x) / 2.0 - (b.y - a.y) / chord * off,
                         (a.y + b.y) / 2.0 + (b.x - a.x) / chord * off};
        const double start = std::atan2(a.y - c.y, a.x - c.x);
        for (int k = 0; k <= steps; ++k) {
            const double angle = start + turn * k / steps;
            out.push_back({c.x + std::fabs(radius) * std::cos(angle),
                           c.y + std::fabs(radius) * std::sin(angle)});
        }
    }
    return out;
}

// The greatest distance between the fitted outline and the polyline, both ways.
double deviation(const FittedOutline& f, std::vector<CutPoint> polyline, bool closed) {
    if (closed) {
        polyline.push_back(polyline.front());
    }
    const std::vector<CutPoint> fitted = traced(f, closed);
    double worst = 0.0;
    for (const CutPoint& p : fitted) {
        worst = std::max(worst, distanceToPolyline(p, polyline));
    }
    for (const CutPoint& p : polyline) {
        worst = std::max(worst, distanceToPolyline(p, fitted));
    }
    return worst;
}

double shortestPiece(const FittedOutline& f, bool closed) {
    double shortest = std::numeric_limits<double>::infinity();
    const std::size_t n = closed ? f.points.size() : f.points.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const CutPoint a = f.points[i];
        const CutPoint b = f.points[(i + 1) % f.points.size()];
        shortest = std::min(shortest, std::hypot(b.x - a.x, b.y - a.y));
    }
    return shortest;
}

std::vector<CutPoint> circle(double radius, int samples, bool clockwise) {
    std::vector<CutPoint> out;
    for (int k = 0; k < samples; ++k) {
        const double a = (clockwise ? -2.0 : 2.0) * kPi * k / samples;
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

// y = 3 sin(x / 10), x from 0 to 100 every twentieth: curvature of both signs.
std::vector<CutPoint> wave() {
    std::vector<CutPoint> out;
    for (int k = 0; k <= 2000; ++k) {
        const double x = k * 0.05;
        out.push_back({x, 3.0 * std::sin(x / 10.0)});
    }
    return out;
}

// A 20 x 10 rectangle with each side sampled every hundredth of a millimetre.
std::vector<CutPoint> sampledRectangle() {
    std::vector<CutPoint> out;
    const CutPoint corners[] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    for (int c = 0; c < 4; ++c) {
        const CutPoint a = corners[c];
        const CutPoint b = corners[(c + 1) % 4];
        const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.01);
        for (int k = 0; k < steps; ++k) {
            const double s = static_cast<double>(k) / steps;
            out.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)});
        }
    }
    return out;
}

struct FitCase {
    std::string name;
    std::vector<CutPoint> polyline;
    bool closed;
    double tolerance;
    std::size_t mostPieces;
};

TEST(OutlineFit, SmoothCurvesBecomeFewPiecesWithinTheToleranceBothWays) {
    const std::vector<FitCase> cases = {
        {"anticlockwise circle", circle(30.0, 2000, false), true, 0.005, 6},
        {"clockwise circle", circle(30.0, 2000, true), true, 0.005, 6},
        {"wave", wave(), false, 0.005, 40},
        {"wave, finer", wave(), false, 0.001, 80},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedOutline f = fitOutline(c.polyline, c.closed, c.tolerance, 0.05);
        ASSERT_EQ(f.points.size(), f.bulges.size());
        EXPECT_LE(f.points.size(), c.mostPieces);
        EXPECT_LE(deviation(f, c.polyline, c.closed), c.tolerance * 1.001);
        EXPECT_GE(shortestPiece(f, c.closed), 0.05);
        if (!c.closed) {
            EXPECT_EQ(f.points.front().x, c.polyline.front().x);
            EXPECT_EQ(f.points.back().x, c.polyline.back().x);
            EXPECT_EQ(f.bulges.back(), 0.0);
        }
    }
}

TEST(OutlineFit, StraightSidesKeepTheirCornersAsLines) {
    const FittedOutline f = fitOutline(sampledRectangle(), true, 0.005, 0.05);
    ASSERT_EQ(f.points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.bulges[i], 0.0);
    }
    EXPECT_LE(deviation(f, sampledRectangle(), true), 1e-9);
}

// A card's rim: the sampled edge zone ended 4.7 um short of the rim point, and a closing side
// that short went to the machine as a move of its own.
TEST(OutlineFit, NearRepeatsAndShortStepsLeaveNoShortPiece) {
    std::vector<CutPoint> rim;
    for (int k = 0; k <= 800; ++k) {
        const double u = k * 0.01;
        rim.push_back({u, 1.5 * (u / 8.0) * (u / 8.0)});
    }
    rim.push_back({8.0047, 1.5});
    rim.push_back({8.0047, 1.5});  // repeated
    rim.push_back({8.0047, 30.0});
    rim.push_back({0.0, 30.0});
    const FittedOutline f = fitOutline(rim, true, 0.005, 0.05);
    EXPECT_GE(shortestPiece(f, true), 0.05);
    EXPECT_LE(deviation(f, rim, true), 0.005);
    for (std::size_t i = 0; i < f.points.size(); ++i) {
        const CutPoint a = f.points[i];
        const CutPoint b = f.points[(i + 1) % f.points.size()];
        EXPECT_FALSE(a.x == b.x && a.y == b.y);
    }
}

// A corner rounded finer than the shortest piece (a 0.05 mm kerf's round join): the short arc
// joins a neighbour, straying from the polyline by less than the shortest piece.
TEST(OutlineFit, CornerRoundedFinerThanTheShortestPieceJoinsANeighbour) {
    std::vector<CutPoint> corner{{0.0, -10.0}, {0.0, 0.0}};
    for (int k = 1; k < 8; ++k) {
        const double a = kPi - kPi / 2.0 * k / 8.0;
        corner.push_back({0.025 + 0.025 * std::cos(a), 0.025 * std::sin(a)});
    }
    corner.push_back({0.025, 0.025});
    corner.push_back({10.0, 0.025});
    const FittedOutline f = fitOutline(corner, false, 0.005, 0.05);
    EXPECT_GE(shortestPiece(f, false), 0.05);
    EXPECT_LE(deviation(f, corner, false), 0.05);
}

}  // namespace
}  // namespace quorvel
