// Points measured across a real plate at its stations, as a maker writes them in a CSV file:
// the station's row id, y across from the centre line and the height above the design's base.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct MeasuredPoint {
    std::string station;  // a row id: LB, LC, C-Bout, UC, UB or ExArch
    double y = 0.0;       // mm across from the centre line, negative to the left
    double height = 0.0;  // mm above the base the feet stand on at the edge thickness
    int line = 0;         // the file's line number, for messages; 0 for a typed point
};

struct MeasuredArches {
    std::vector<MeasuredPoint> points;

    // The stations in the order they first appear.
    std::vector<std::string> stations() const;
    std::vector<MeasuredPoint> pointsOf(const std::string& station) const;
};

struct MeasuredReadResult {
    std::optional<MeasuredArches> arches;
    std::string error;  // names the line when arches is empty
};

// The header line "station,y_mm,height_mm" and one point a line. Fields are separated by commas
// with a decimal point, or by semicolons with a decimal point or comma; the header's separator
// holds for the whole file. Blanks around fields and empty lines are tolerated.
MeasuredReadResult parseMeasuredCsv(std::string_view text);
// The file at path (UTF-8), a regular file of at most a few megabytes.
MeasuredReadResult readMeasuredCsv(const std::string& path);
// The points of a table the maker types, one row of station, y and height texts each; a number
// may have a decimal comma. A point's line is its row's line in the CSV text of the same table
// (row 1 is line 2). The error names the table's row (from 1) and column, by columnNames.
using MeasuredTableRow = std::array<std::string, 3>;
MeasuredReadResult readMeasuredTable(const std::vector<MeasuredTableRow>& rows,
                                     const std::array<std::string, 3>& columnNames);
// The text parseMeasuredCsv reads back to the same points, comma-separated. Throws FileError
// naming a station that holds a comma or a line break, which the format cannot store.
std::string formatMeasuredCsv(const MeasuredArches& arches);

}  // namespace quorvel
