// The worked example's design set up field by field, and helpers to read recorded arches.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "crossarch/station_arch.h"
#include "document/arching_document.h"
#include "support/recording_surface.h"
#include "support/worked_example_design.h"

namespace quorvel::test {

// A sixth row above the upper bout, set directly so the tests do not lean on insertion.
inline void addTopExtraRow(ArchingDocument& doc) {
    const std::array<const char*, kColumnCount> values = {"330", "14", "140", "8", "1.5", "4", "1"};
    for (int c = 0; c < kColumnCount; ++c) {
        doc.setRowText(5, static_cast<Column>(c), values[c]);
    }
    doc.setRowName(5, "Extra Arch");
    doc.setExtraArchPresent(true);
}

// Tick marks are the only vertical segments exactly 4 mm long.
inline bool isTick(const RecordedCall& line) {
    return line.x1 == line.x2 && std::fabs(std::fabs(line.y2 - line.y1) - 4.0) < 1e-9;
}

inline std::vector<std::size_t> tickIndices(const std::vector<RecordedCall>& lines) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isTick(lines[i])) {
            out.push_back(i);
        }
    }
    return out;
}

// First index in [begin, end) whose segment does not start where the previous one ended,
// or end when lines[begin - 1 .. end) form one polyline.
inline std::size_t polylineBreak(const std::vector<RecordedCall>& lines, std::size_t begin,
                                 std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
        if (lines[k].x1 != lines[k - 1].x2 || lines[k].y1 != lines[k - 1].y2) {
            return k;
        }
    }
    return end;
}

inline double tickCentreY(const RecordedCall& line) {
    return (line.y1 + line.y2) / 2.0;
}

// Where a drawing puts a row: plate x (from the left foot) at footX + scale x, a height h above
// the feet at y0 - scale h.
struct ArchPlacement {
    double footX;
    double y0;
    double scale;
};

// The largest vertical distance, in plate millimetres, of the end points of lines[from, to)
// (ticks left out) from height(x), the height the design has at x.
template <class Height>
double farthestFromDesign(const std::vector<RecordedCall>& lines, std::size_t from, std::size_t to,
                          const ArchPlacement& at, Height height) {
    double farthest = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        if (isTick(lines[i])) {
            continue;
        }
        const double x = (lines[i].x2 - at.footX) / at.scale;
        const double drawn = (at.y0 - lines[i].y2) / at.scale;
        farthest = std::max(farthest, std::fabs(drawn - height(x)));
    }
    return farthest;
}

// The row's designed height above its feet at x from the left foot, by the double-precision
// model the fit uses (it finds the curve's parameter for x by a search of its own).
inline auto designedHeight(const CrossArchRow& row) {
    return [arch = StationArch::fromRow(row)](double x) {
        return arch.heightAt(x - arch.archWidth / 2.0) - arch.edgeThickness;
    };
}

}  // namespace quorvel::test

namespace quorvel::test {

// The segments of each row: a row's segments end where its labels are printed (the title,
// the first text, opens the drawing). With labelsLast false a row starts at each pen width
// setting after the title instead, for drawings that label a row before its last segments.
inline std::vector<std::vector<RecordedCall>> linesByRow(const Recording& rec,
                                                         bool labelsLast = true) {
    std::vector<std::vector<RecordedCall>> rows;
    std::vector<RecordedCall> current;
    bool afterTitle = false;
    bool afterLine = false;
    for (const RecordedCall& c : rec.calls) {
        const bool text = c.op == RecordedCall::Op::Text;
        const bool width =
            c.op == RecordedCall::Op::Setting && std::holds_alternative<Pen>(c.setting);
        if (text && !afterTitle) {
            afterTitle = true;
            continue;
        }
        if (!afterTitle) {
            continue;
        }
        const bool rowEnds = labelsLast ? (text && afterLine) : (width && !current.empty());
        if (rowEnds) {
            rows.push_back(current);
            current.clear();
        }
        if (c.op == RecordedCall::Op::Line) {
            current.push_back(c);
        }
        afterLine = c.op == RecordedCall::Op::Line;
    }
    if (!current.empty()) {
        rows.push_back(current);
    }
    return rows;
}

// Labels after the title, in print order.
inline std::vector<RecordedCall> labels(const Recording& rec) {
    auto texts = rec.texts();
    if (!texts.empty()) {
        texts.erase(texts.begin());
    }
    return texts;
}

}  // namespace quorvel::test
