// Marching squares over the height grid, with the segments chained into closed lines.
#include "plate/contours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quorvel {
namespace {

// A crossing of the level on one grid edge: the edge's id and where it lies.
struct Crossing {
    std::int64_t edge = 0;
    double x = 0.0;
    double y = 0.0;
};

struct Segment {
    Crossing a;
    Crossing b;
};

class LevelTracer {
  public:
    LevelTracer(const HeightGrid& grid, double level) : g_(grid), level_(level) {}

    std::vector<ContourLine> trace() {
        for (int j = 0; j + 1 < g_.ny; ++j) {
            for (int i = 0; i + 1 < g_.nx; ++i) {
                cell(i, j);
            }
        }
        return chain();
    }

  private:
    double z(int i, int j) const { return g_.z[g_.index(i, j)]; }
    bool above(int i, int j) const { return z(i, j) >= level_; }

    // Edge ids: 2 (j nx + i) for the edge from (i, j) to (i + 1, j), plus 1 for the edge from
    // (i, j) to (i, j + 1).
    Crossing along(int i, int j, bool vertical) const {
        const int i2 = vertical ? i : i + 1;
        const int j2 = vertical ? j + 1 : j;
        const double za = z(i, j);
        const double zb = z(i2, j2);
        const double t = zb == za ? 0.5 : std::clamp((level_ - za) / (zb - za), 0.0, 1.0);
        const std::int64_t id = 2 * (static_cast<std::int64_t>(j) * g_.nx + i) + (vertical ? 1 : 0);
        return {id, g_.x(i) + (vertical ? 0.0 : t * g_.step),
                g_.y(j) + (vertical ? t * g_.step : 0.0)};
    }

    void cell(int i, int j) {
        const int index = (above(i, j) ? 1 : 0) | (above(i + 1, j) ? 2 : 0) |
                          (above(i + 1, j + 1) ? 4 : 0) | (above(i, j + 1) ? 8 : 0);
        if (index == 0 || index == 15) {
            return;
        }
        const Crossing bottom = along(i, j, false);
        const Crossing right = along(i + 1, j, true);
        const Crossing top = along(i, j + 1, false);
        const Crossing left = along(i, j, true);
        const auto add = [this](const Crossing& a, const Crossing& b) {
            segments_.push_back({a, b});
        };
        const double centre = (z(i, j) + z(i + 1, j) + z(i + 1, j + 1) + z(i, j + 1)) / 4.0;
        switch (index) {
            case 1:
            case 14:
                add(left, bottom);
                break;
            case 2:
            case 13:
                add(bottom, right);
                break;
            case 3:
            case 12:
                add(left, right);
                break;
            case 4:
            case 11:
                add(right, top);
                break;
            case 6:
            case 9:
                add(bottom, top);
                break;
            case 7:
            case 8:
                add(left, top);
                break;
            case 5:  // the two above corners are opposite: the centre decides which way it runs
                if (centre >= level_) {
                    add(left, top);
                    add(bottom, right);
                } else {
                    add(left, bottom);
                    add(right, top);
                }
                break;
            case 10:
                if (centre >= level_) {
                    add(left, bottom);
                    add(right, top);
                } else {
                    add(left, top);
                    add(bottom, right);
                }
                break;
            default:
                break;
        }
    }

    // Each crossing belongs to the two cells beside its edge; following them round gives the
    // lines. A line that runs off the grid never closes and is left out.
    std::vector<ContourLine> chain() {
        std::vector<std::pair<std::int64_t, int>> ends;  // (edge, segment * 2 + end)
        ends.reserve(segments_.size() * 2);
        for (std::size_t s = 0; s < segments_.size(); ++s) {
            ends.emplace_back(segments_[s].a.edge, static_cast<int>(2 * s));
            ends.emplace_back(segments_[s].b.edge, static_cast<int>(2 * s + 1));
        }
        std::sort(ends.begin(), ends.end());
        std::vector<int> partner(ends.size() / 2 * 2 + 2, -1);  // end -> the other end at its edge
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            if (ends[k].first == ends[k + 1].first) {
                partner[static_cast<std::size_t>(ends[k].second)] = ends[k + 1].second;
                partner[static_cast<std::size_t>(ends[k + 1].second)] = ends[k].second;
                ++k;
            }
        }
        std::vector<char> used(segments_.size(), 0);
        std::vector<ContourLine> lines;
        for (std::size_t s = 0; s < segments_.size(); ++s) {
            if (used[s]) {
                continue;
            }
            ContourLine line{level_, {}};
            int end = static_cast<int>(2 * s);  // walk from end a to end b, then on
            bool closed = false;
            while (true) {
                const auto seg = static_cast<std::size_t>(end / 2);
                used[seg] = 1;
                const Crossing& from = end % 2 == 0 ? segments_[seg].a : segments_[seg].b;
                line.points.emplace_back(from.x, from.y);
                const int out = end ^ 1;
                const int next = partner[static_cast<std::size_t>(out)];
                if (next < 0) {
                    break;
                }
                if (static_cast<std::size_t>(next / 2) == s) {
                    closed = true;
                    break;
                }
                if (used[static_cast<std::size_t>(next / 2)]) {
                    break;
                }
                end = next;
            }
            if (closed && line.points.size() >= 3) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    const HeightGrid& g_;
    double level_;
    std::vector<Segment> segments_;
};

bool insideOutline(const HeightGrid& g, const ContourLine& line) {
    // A line in the rim's band beyond the outline belongs to no height of the plate.
    for (const auto& [x, y] : line.points) {
        const int i = std::clamp(static_cast<int>(std::lround((x - g.x0) / g.step)), 0, g.nx - 1);
        const int j = std::clamp(static_cast<int>(std::lround((y - g.y0) / g.step)), 0, g.ny - 1);
        bool near = false;
        for (int di = -1; di <= 1 && !near; ++di) {
            for (int dj = -1; dj <= 1 && !near; ++dj) {
                const int ii = std::clamp(i + di, 0, g.nx - 1);
                const int jj = std::clamp(j + dj, 0, g.ny - 1);
                near = g.inside[g.index(ii, jj)] != 0;
            }
        }
        if (!near) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<ContourLine> traceContours(const HeightGrid& grid, double interval) {
    std::vector<ContourLine> lines;
    if (!(interval > 0.0) || grid.nx < 2 || grid.ny < 2) {
        return lines;
    }
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    for (std::size_t k = 0; k < grid.z.size(); ++k) {
        if (grid.inside[k]) {
            low = any ? std::min(low, grid.z[k]) : grid.z[k];
            high = any ? std::max(high, grid.z[k]) : grid.z[k];
            any = true;
        }
    }
    if (!any) {
        return lines;
    }
    for (auto k = static_cast<long>(std::ceil(low / interval)); k * interval <= high; ++k) {
        const double level = static_cast<double>(k) * interval;
        if (level <= low) {
            continue;  // a level the lowest point only touches draws no line
        }
        for (auto& line : LevelTracer(grid, level).trace()) {
            if (insideOutline(grid, line)) {
                lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

}  // namespace quorvel
