// The whole plate as a surface z(x, y) built from the stations' cross arches and the long arch.
// x runs along the centre line from the lower end (as Arch Pos), y across from the centre line,
// negative to the left of the printed templates; z stands on the base the feet stand on at the
// edge thickness above.
//
// The rule: each station's cross arch is taken as a shape over its own half-width, rim to rim,
// normalised to 1 at the crown and 0 at the feet. Between two stations the shape blends from one
// to the next with a smooth weight (3w^2 - 2w^3 of the distance between them), the edge
// thickness blends the same way, and the blended shape is stretched to the outline's half-width
// and lifted so that its crown is the long arch. At a station the surface is that station's
// arch; on the centre line it is the long arch; beyond the end stations the end station's shape
// goes on to the plate's ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/arching_document.h"
#include "plate/plate_outline.h"

namespace quorvel {

struct PlateBuild;

class PlateSurface {
  public:
    struct Station {
        std::string id;             // the row's id ("LB")
        double x = 0.0;             // Arch Pos
        double halfSpan = 0.0;      // rim to centre line
        double thickness = 0.0;     // the feet's height
        std::vector<double> shape;  // normalised height at |y| / halfSpan = i / (size - 1)
    };

    // The plate of the design, or why it cannot be built (naming the station).
    static PlateBuild build(const ArchingDocument& doc, std::optional<PlateOutline> outline = {});

    // What every height at one x shares, worked out once for a whole section across.
    struct Section {
        double span = 0.0;       // the half-width the shape is stretched to
        double thickness = 0.0;  // the feet's height
        double crown = 0.0;      // the long arch
        const Station* a = nullptr;
        const Station* b = nullptr;
        double weight = 0.0;  // of b
    };
    Section sectionAt(double x) const;
    double height(const Section& section, double y) const;
    double height(double x, double y) const { return height(sectionAt(x), y); }
    // The long arch on the centre line.
    double centreHeight(double x) const;
    const PlateOutline& outline() const { return outline_; }
    bool inside(double x, double y) const { return outline_.contains(x, y); }
    double xMin() const { return outline_.xMin(); }
    double xMax() const { return outline_.xMax(); }
    const std::vector<Station>& stations() const { return stations_; }
    // The long arch's highest point.
    double highest() const { return highest_; }
    // The long arch's heights as sampled along the centre line, both edge zones included.
    const std::vector<double>& longArchHeights() const { return archZ_; }

  private:
    PlateSurface() = default;

    std::vector<Station> stations_;
    std::vector<double> archX_;  // the long arch sampled, x increasing
    std::vector<double> archZ_;
    PlateOutline outline_;
    double highest_ = 0.0;
};

struct PlateBuild {
    std::optional<PlateSurface> surface;
    std::string message;
    std::vector<std::string> warnings;  // shown without stopping, as Draw shows them
};

}  // namespace quorvel
