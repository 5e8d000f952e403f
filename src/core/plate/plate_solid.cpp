// Building and writing the plate's solid.
#include "plate/plate_solid.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

class SolidBuilder {
  public:
    explicit SolidBuilder(const HeightGrid& g) : g_(g) {}

    std::vector<Triangle> build() {
        for (int j = 0; j + 1 < g_.ny; ++j) {
            for (int i = 0; i + 1 < g_.nx; ++i) {
                if (!solid(i, j)) {
                    continue;
                }
                topAndBottom(i, j);
                // A wall on each side whose neighbour cell is not part of the solid.
                if (!solid(i, j - 1))
                    wall({i, j}, {i + 1, j});
                if (!solid(i + 1, j))
                    wall({i + 1, j}, {i + 1, j + 1});
                if (!solid(i, j + 1))
                    wall({i + 1, j + 1}, {i, j + 1});
                if (!solid(i - 1, j))
                    wall({i, j + 1}, {i, j});
            }
        }
        return std::move(triangles_);
    }

  private:
    struct Node {
        int i;
        int j;
    };

    bool solid(int i, int j) const {
        if (i < 0 || j < 0 || i + 1 >= g_.nx || j + 1 >= g_.ny) {
            return false;
        }
        return g_.inside[g_.index(i, j)] && g_.inside[g_.index(i + 1, j)] &&
               g_.inside[g_.index(i, j + 1)] && g_.inside[g_.index(i + 1, j + 1)];
    }
    Vertex at(Node n, double z) const {
        return {static_cast<float>(g_.x(n.i)), static_cast<float>(g_.y(n.j)),
                static_cast<float>(z)};
    }
    Vertex top(Node n) const { return at(n, g_.z[g_.index(n.i, n.j)]); }

    void topAndBottom(int i, int j) {
        const Node a{i, j}, b{i + 1, j}, c{i + 1, j + 1}, d{i, j + 1};
        triangles_.push_back({top(a), top(b), top(c)});
        triangles_.push_back({top(a), top(c), top(d)});
        triangles_.push_back({at(a, 0), at(c, 0), at(b, 0)});
        triangles_.push_back({at(a, 0), at(d, 0), at(c, 0)});
    }

    // The heights a vertical line at a node is cut at: every whole step from the base, then
    // the surface. Both walls that meet at a node cut it alike, so they share its vertices.
    std::vector<double> cuts(Node n) const {
        const double h = g_.z[g_.index(n.i, n.j)];
        std::vector<double> z{0.0};
        for (int k = 1; k * g_.step < h - 1e-9; ++k) {
            z.push_back(k * g_.step);
        }
        z.push_back(h);
        return z;
    }

    // The wall under the edge from p to q, the solid on its left as seen from above: a ladder of
    // triangles between the two cut lines.
    void wall(Node p, Node q) {
        const std::vector<double> zp = cuts(p);
        const std::vector<double> zq = cuts(q);
        std::size_t a = 0;
        std::size_t b = 0;
        while (a + 1 < zp.size() || b + 1 < zq.size()) {
            // Climb the side whose next cut is lower, keeping the triangles small.
            const bool climbP = b + 1 >= zq.size() || (a + 1 < zp.size() && zp[a + 1] <= zq[b + 1]);
            if (climbP) {
                triangles_.push_back({at(p, zp[a]), at(q, zq[b]), at(p, zp[a + 1])});
                ++a;
            } else {
                triangles_.push_back({at(p, zp[a]), at(q, zq[b]), at(q, zq[b + 1])});
                ++b;
            }
        }
    }

    const HeightGrid& g_;
    std::vector<Triangle> triangles_;
};

std::array<float, 3> normalOf(const Triangle& t) {
    const double ux = t.b[0] - t.a[0], uy = t.b[1] - t.a[1], uz = t.b[2] - t.a[2];
    const double vx = t.c[0] - t.a[0], vy = t.c[1] - t.a[1], vz = t.c[2] - t.a[2];
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length > 0.0) {
        nx /= length;
        ny /= length;
        nz /= length;
    }
    return {static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)};
}

void append(std::string& out, const void* data, std::size_t size) {
    out.append(static_cast<const char*>(data), size);
}

void appendFloats(std::string& out, const std::array<float, 3>& v) {
    for (const float f : v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        const unsigned char bytes[4] = {
            static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
            static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
        append(out, bytes, 4);  // STL is little-endian whatever the machine
    }
}

}  // namespace

std::vector<Triangle> plateSolid(const HeightGrid& grid) {
    return SolidBuilder(grid).build();
}

std::string binaryStl(const std::vector<Triangle>& triangles, const std::string& header) {
    // Padded with zero bytes, so readers that print the header as text stop at its end.
    std::string out(80, '\0');
    out.replace(0, std::min<std::size_t>(header.size(), 80), header.substr(0, 80));
    if (out.rfind("solid", 0) == 0) {
        out[0] = 'S';  // readers take a header starting "solid" for a text file
    }
    const auto count = static_cast<std::uint32_t>(triangles.size());
    const unsigned char countBytes[4] = {
        static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
        static_cast<unsigned char>(count >> 16), static_cast<unsigned char>(count >> 24)};
    append(out, countBytes, 4);
    out.reserve(out.size() + triangles.size() * 50);
    for (const Triangle& t : triangles) {
        appendFloats(out, normalOf(t));
        appendFloats(out, t.a);
        appendFloats(out, t.b);
        appendFloats(out, t.c);
        out.append(2, '\0');
    }
    return out;
}

double solidVolume(const std::vector<Triangle>& triangles) {
    double six = 0.0;
    for (const Triangle& t : triangles) {
        six += static_cast<double>(t.a[0]) *
                   (static_cast<double>(t.b[1]) * t.c[2] - static_cast<double>(t.b[2]) * t.c[1]) -
               static_cast<double>(t.a[1]) *
                   (static_cast<double>(t.b[0]) * t.c[2] - static_cast<double>(t.b[2]) * t.c[0]) +
               static_cast<double>(t.a[2]) *
                   (static_cast<double>(t.b[0]) * t.c[1] - static_cast<double>(t.b[1]) * t.c[0]);
    }
    return six / 6.0;
}

}  // namespace quorvel
