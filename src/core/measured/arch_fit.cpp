// Least-squares fitting of a station's arch to measured points.
#include "measured/arch_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "document/number_format.h"

namespace quorvel {
namespace {

// Fits a StationArch to measured heights by lowering the sum of squared height differences, either
// through the shape factor alone or through shape, arch height and arch width together.
// checkMeasuredAgainstDesign comes first, because fitDesign uses the slot it finds for a station
// without testing it. fitDesign then runs fitStation for each selected station and records the
// result with its slot, leaving the document untouched. applyFit is the separate step that writes
// one such result back as text. The joint fit starts from the shape-only fit, so both modes share
// the same one-dimensional search.
double sumOfSquares(const StationArch& arch, const std::vector<MeasuredPoint>& points) {
    double sum = 0.0;
    for (const auto& p : points) {
        const double off = p.height - arch.heightAt(p.y);
        sum += off * off;
    }
    return sum;
}

// The minimum of f on [low, high]: a coarse scan for the best bracket (the sum need not have a
// single minimum over the whole range), then a golden-section search inside it.
double minimiseOn(const std::function<double(double)>& f, double low, double high) {
    // Forty intervals mean 41 evaluations including both ends. If f has two dips closer together
    // than one interval, the scan may see only one of them.
    constexpr int kScan = 40;
    const double step = (high - low) / kScan;
    int best = 0;
    double bestValue = f(low);
    for (int i = 1; i <= kScan; ++i) {
        const double value = f(low + step * i);
        if (value < bestValue) {
            best = i;
            bestValue = value;
        }
    }
    // The bracket is the best grid point with one step on each side, cut off at the range ends.
    // With low 0, high 4 and best 7, the step is 0.1 and the search runs on 0.6 to 0.8; with best
    // 0 it runs on 0 to 0.1.
    double a = std::max(low, low + step * (best - 1));
    double b = std::min(high, low + step * (best + 1));
    // The ratio is about 0.618, which lets one inner point be reused each pass. On 0 to 1 the
    // inner points are 0.382 and 0.618; if the left one is lower, the interval becomes 0 to 0.618
    // and 0.382 already sits at 0.618 of it, so only the new point 0.236 needs evaluating.
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = f(c);
    double fd = f(d);
    while (b - a > 1e-7) {
        if (fc < fd) {
            // The order matters: d and fd must take over the old c and fc before c is recomputed
            // from the shortened interval.
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return (a + b) / 2.0;
}

// The arch is taken by value because the lambda overwrites its shape factor on every trial; the
// caller's arch keeps its own. Height and width stay as passed in.
double fitShape(StationArch arch, const std::vector<MeasuredPoint>& points) {
    return minimiseOn(
        [&](double k) {
            arch.shapeFactor = k;
            return sumOfSquares(arch, points);
        },
        kMinFittedShape, kMaxFittedShape);
}

// The parameters the size fit moves: shape factor, arch height, arch width.
using Params = std::array<double, 3>;

// Maps raw parameters to a usable arch. The limits are applied here and not to the parameters
// themselves, so the search may hold values outside them while every evaluated arch stays inside.
StationArch withParams(StationArch arch, const Params& p) {
    arch.shapeFactor = std::clamp(p[0], kMinFittedShape, kMaxFittedShape);
    arch.archHeight = p[1];
    arch.archWidth = std::max(1.0, p[2]);
    return arch;
}

std::vector<double> residuals(const StationArch& arch, const std::vector<MeasuredPoint>& points) {
    std::vector<double> r;
    r.reserve(points.size());
    for (const auto& p : points) {
        r.push_back(p.height - arch.heightAt(p.y));
    }
    return r;
}

double squares(const std::vector<double>& r) {
    double sum = 0.0;
    for (const double v : r) {
        sum += v * v;
    }
    return sum;
}

// Solves the 3 x 3 system a x = b by elimination with partial pivoting; false when singular.
bool solve3(std::array<Params, 3> a, Params b, Params& x) {
    // The matrix and right side are copies, so elimination can overwrite them. Rows are swapped in
    // both together, and x is written only after all three pivots have passed the test.
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row) {
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) {
                pivot = row;
            }
        }
        if (std::abs(a[pivot][col]) < 1e-300) {
            return false;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (int row = col + 1; row < 3; ++row) {
            const double f = a[row][col] / a[col][col];
            for (int k = col; k < 3; ++k) {
                a[row][k] -= f * a[col][k];
            }
            b[row] -= f * b[col];
        }
    }
    // Back substitution runs from the last row up, since each row needs the unknowns to its right.
    for (int row = 2; row >= 0; --row) {
        double sum = b[row];
        for (int k = row + 1; k < 3; ++k) {
            sum -= a[row][k] * x[k];
        }
        x[row] = sum / a[row][row];
    }
    return true;
}

// Shape, height and width together: Levenberg-Marquardt from the shape-only fit, with the
// derivatives taken by small forward steps.
StationArch fitShapeAndSize(StationArch arch, const std::vector<MeasuredPoint>& points) {
    arch.shapeFactor = fitShape(arch, points);
    Params p = {arch.shapeFactor, arch.archHeight, arch.archWidth};
    std::vector<double> r = residuals(withParams(arch, p), points);
    double sse = squares(r);
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 100 && lambda < 1e12; ++iteration) {
        std::array<std::vector<double>, 3> jacobian;
        for (int j = 0; j < 3; ++j) {
            Params q = p;
            // The step is relative for large parameters and absolute for small ones: 20 gives
            // 2e-5, while 0.5 gives 1e-6.
            const double h = 1e-6 * std::max(1.0, std::abs(p[j]));
            q[j] += h;
            const std::vector<double> rq = residuals(withParams(arch, q), points);
            jacobian[j].resize(r.size());
            for (std::size_t i = 0; i < r.size(); ++i) {
                jacobian[j][i] = (r[i] - rq[i]) / h;  // derivative of the model height
            }
        }
        std::array<Params, 3> normal{};
        Params gradient{};
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                for (std::size_t i = 0; i < r.size(); ++i) {
                    normal[a][b] += jacobian[a][i] * jacobian[b][i];
                }
            }
            for (std::size_t i = 0; i < r.size(); ++i) {
                // The residual is measured minus model and the jacobian is that of the model, so
                // the solved step is added to the parameters, not subtracted.
                gradient[a] += jacobian[a][i] * r[i];
            }
        }
        std::array<Params, 3> damped = normal;
        for (int a = 0; a < 3; ++a) {
            // The floor keeps the diagonal above zero when a parameter has no effect, as when the
            // shape factor is held at its upper limit and its jacobian column is all zero. That
            // parameter then gets a zero step and the other two can still move.
            damped[a][a] += lambda * std::max(normal[a][a], 1e-12);
        }
        Params step{};
        if (!solve3(damped, gradient, step)) {
            lambda *= 10.0;
            continue;
        }
        const Params trial = {p[0] + step[0], p[1] + step[1], p[2] + step[2]};
        const std::vector<double> rt = residuals(withParams(arch, trial), points);
        const double trialSse = squares(rt);
        if (trialSse < sse) {
            // This compares with the previous sum, so it must be computed before sse is replaced.
            const bool settled = sse - trialSse < 1e-14 * std::max(1.0, sse);
            p = trial;
            r = rt;
            sse = trialSse;
            lambda = std::max(lambda / 10.0, 1e-12);
            if (settled) {
                break;
            }
        } else {
            // A rejected trial leaves p, r and sse alone and only raises the damping, which
            // shortens the next step. From 1e-3, about fifteen rejections in a row reach 1e12 and
            // end the loop with the last accepted parameters.
            lambda *= 10.0;
        }
    }
    // p may lie outside the limits, so the result goes through the same clamping as the arches
    // that were evaluated.
    return withParams(arch, p);
}

std::string lineText(const MeasuredPoint& p) {
    return p.line > 0 ? " (line " + std::to_string(p.line) + ")" : "";
}

}  // namespace

// Both deviations use the same points, so they compare directly. The station name and slot are
// left for fitDesign to fill in.
StationFit fitStation(const StationArch& design, const std::vector<MeasuredPoint>& points,
                      bool alsoSize) {
    StationFit fit;
    fit.before = design;
    fit.deviationBefore = deviationOf(design, points);
    if (alsoSize) {
        fit.after = fitShapeAndSize(design, points);
    } else {
        fit.after = design;
        fit.after.shapeFactor = fitShape(design, points);
    }
    fit.deviationAfter = deviationOf(fit.after, points);
    return fit;
}

// Returns the first row whose id matches exactly, or -1 when there is none.
int slotOfStation(const ArchingDocument& doc, const std::string& station) {
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        if (doc.row(slot).rowId == station) {
            return slot;
        }
    }
    return -1;
}

// Returns the message for the first problem found, going station by station, or nothing when all
// of them pass. The slot is tested before the row is read.
std::optional<std::string> checkMeasuredAgainstDesign(const ArchingDocument& doc,
                                                      const MeasuredArches& arches) {
    for (const auto& station : arches.stations()) {
        const auto points = arches.pointsOf(station);
        const int slot = slotOfStation(doc, station);
        if (slot < 0) {
            return "Station " + station + lineText(points.front()) + " is not in the design";
        }
        if (points.size() < kMinPointsPerStation) {
            return "Station " + station + " has " + std::to_string(points.size()) +
                   (points.size() == 1 ? " measured point" : " measured points") +
                   "; at least 3 are needed";
        }
        const StationArch arch = StationArch::fromRow(doc.row(slot));
        for (const auto& p : points) {
            // The absolute value covers both sides of the centre line, and the small allowance
            // keeps a point on the rim from failing through rounding.
            if (std::abs(p.y) > arch.halfSpan() + 1e-9) {
                return "Station " + station + lineText(p) + ": y = " + shortValueText(p.y, 3) +
                       " mm lies beyond the rim (" + shortValueText(arch.halfSpan(), 3) +
                       " mm from the centre line)";
            }
        }
    }
    return std::nullopt;
}

// An empty station name selects all measured stations; a name that was not measured gives an empty
// list.
std::vector<StationFit> fitDesign(const ArchingDocument& doc, const MeasuredArches& arches,
                                  bool alsoSize, const std::string& station) {
    std::vector<StationFit> fits;
    for (const auto& id : arches.stations()) {
        if (!station.empty() && id != station) {
            continue;
        }
        const int slot = slotOfStation(doc, id);
        StationFit fit =
            fitStation(StationArch::fromRow(doc.row(slot)), arches.pointsOf(id), alsoSize);
        fit.station = id;
        fit.slot = slot;
        fits.push_back(std::move(fit));
    }
    return fits;
}

// The row receives text from shortValueText, so the deviation stored in the fit belongs to the
// values before that conversion. Height and width are written only when they were fitted too; pass
// the same alsoSize as for the fit.
void applyFit(ArchingDocument& doc, const StationFit& fit, bool alsoSize) {
    doc.setRowText(fit.slot, Column::ShapeFactor, shortValueText(fit.after.shapeFactor, 3));
    if (alsoSize) {
        doc.setRowText(fit.slot, Column::ArchHeight, shortValueText(fit.after.archHeight, 2));
        doc.setRowText(fit.slot, Column::ArchWidth, shortValueText(fit.after.archWidth, 2));
        if (doc.extraArchPresent() && fit.slot == doc.extraArchIndex()) {
            // The extra-arch dialog keeps the extra row's measured values too.
            doc.mirrorExtraRow(Column::ArchHeight);
            doc.mirrorExtraRow(Column::ArchWidth);
        }
    }
}

}  // namespace quorvel
