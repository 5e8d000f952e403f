// Reading and writing measured-arch CSV files.
#include "document/measured_points.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "document/csv_text.h"
#include "document/file_error.h"

namespace quorvel {
namespace {

// Reads measured arches from a CSV text or from a dialog's table into one list of points, and
// writes that list as CSV. Both readers take all or nothing: the first bad line or cell ends the
// reading, and the result holds an error text in place of the points. Each point keeps a line
// number beside its station and its two values. The writer uses commas and no quoting, so it
// refuses stations that the format cannot hold.
std::string lineError(int line, const std::string& what) {
    return "Line " + std::to_string(line) + " of the measured arches: " + what;
}

// One point line; the error text when it is not one.
std::optional<std::string> readPoint(std::string_view line, int number, char separator,
                                     MeasuredArches& arches) {
    const auto fields = csvFields(line, separator);
    if (fields.size() != 3) {
        return lineError(number, "expected 3 fields (station, y_mm, height_mm), found " +
                                     std::to_string(fields.size()));
    }
    if (fields[0].empty()) {
        return lineError(number, "the station is empty");
    }
    // The separator goes along because a comma within a number can be a decimal comma only where
    // commas do not part the fields.
    const auto y = csvNumber(fields[1], separator);
    const auto height = csvNumber(fields[2], separator);
    if (!y || !height) {
        // When both numbers are bad, the message quotes y, the first of the two.
        return lineError(number, "\"" + std::string(!y ? fields[1] : fields[2]) +
                                     "\" is not a number in millimetres");
    }
    // The station is copied into a string of its own, so the point does not depend on the text
    // being read.
    arches.points.push_back({std::string(fields[0]), *y, *height, number});
    return std::nullopt;
}

// The format has no quoting: a comma would split the station, a line break end its line. A
// semicolon file reads a station holding a comma, so the writer must look for them.
const char* unstorablePart(const std::string& station) {
    if (station.find(',') != std::string::npos) {
        return "a comma";
    }
    return station.find('\n') != std::string::npos ? "a line break" : nullptr;
}

}  // namespace

// Each station comes once, in the order of its first point: points of B, A, B give B, A. The plain
// search keeps that order, which sorting would lose.
std::vector<std::string> MeasuredArches::stations() const {
    std::vector<std::string> ids;
    for (const auto& point : points) {
        if (std::find(ids.begin(), ids.end(), point.station) == ids.end()) {
            ids.push_back(point.station);
        }
    }
    return ids;
}

// Returns copies in the order they are stored, or an empty list for an unknown station. The name
// must match exactly, capitals included.
std::vector<MeasuredPoint> MeasuredArches::pointsOf(const std::string& station) const {
    std::vector<MeasuredPoint> found;
    for (const auto& point : points) {
        if (point.station == station) {
            found.push_back(point);
        }
    }
    return found;
}

MeasuredReadResult parseMeasuredCsv(std::string_view text) {
    const std::vector<CsvLine> lines = csvLines(text);
    if (lines.empty()) {
        return {std::nullopt, "The measured arches file is empty"};
    }
    // The header decides the separator for the whole file, so it must be read before any point.
    const std::optional<char> separator =
        csvHeaderSeparator(lines.front().text, {"station", "y_mm", "height_mm"});
    if (!separator) {
        return {std::nullopt,
                lineError(lines.front().number, "the header must be \"station,y_mm,height_mm\"")};
    }
    MeasuredArches arches;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (auto error = readPoint(lines[i].text, lines[i].number, *separator, arches)) {
            return {std::nullopt, *error};
        }
    }
    return {std::move(arches), {}};
}

MeasuredReadResult readMeasuredCsv(const std::string& path) {
    CsvFileText file = readCsvFile(path, "measured arches");
    if (!file.text) {
        return {std::nullopt, file.error};
    }
    return parseMeasuredCsv(*file.text);
}

// The dialog's counterpart of parseMeasuredCsv. Cells are checked row by row from left to right,
// and the message names the first bad one by its row, counted from 1, and its column's name.
MeasuredReadResult readMeasuredTable(const std::vector<MeasuredTableRow>& rows,
                                     const std::array<std::string, 3>& columnNames) {
    MeasuredArches arches;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "Row " + std::to_string(i + 1);
        const std::string_view station = csvTrimmed(rows[i][0]);
        if (station.empty()) {
            return {std::nullopt, row + ", column " + columnNames[0] + ": the station is empty"};
        }
        double values[2] = {};
        for (int column = 1; column < 3; ++column) {
            const std::string_view cell = csvTrimmed(rows[i][column]);
            // A cell holds one number, so a comma in it can only be a decimal comma.
            const auto value = csvNumber(cell, ';');
            if (!value) {
                return {std::nullopt, row + ", column " + columnNames[column] + ": \"" +
                                          std::string(cell) + "\" is not a number in millimetres"};
            }
            // Column 0 is the station, so y in column 1 goes to values[0] and the height in column
            // 2 to values[1].
            values[column - 1] = *value;
        }
        arches.points.push_back(
            {std::string(station), values[0], values[1], static_cast<int>(i) + 2});
    }
    return {std::move(arches), {}};
}

std::string formatMeasuredCsv(const MeasuredArches& arches) {
    // All stations are checked before any text is built, so the caller gets either the complete
    // file or a FileError.
    for (const auto& point : arches.points) {
        if (const char* what = unstorablePart(point.station)) {
            throw FileError(ErrorNumber::TypeMismatch,
                            "Station \"" + point.station + "\" holds " + what +
                                ", which a measured arches file cannot store");
        }
    }
    std::string text = "station,y_mm,height_mm\r\n";
    for (const auto& point : arches.points) {
        char y[32];
        char height[32];
        // to_chars writes no closing zero, so the end pointers mark where each number stops. It
        // ignores the locale and writes a point, never a comma, which would split the field; 32
        // characters are enough for the shortest form of any double.
        const auto yEnd = std::to_chars(y, y + sizeof y, point.y).ptr;
        const auto heightEnd = std::to_chars(height, height + sizeof height, point.height).ptr;
        text.append(point.station).append(",").append(y, yEnd).append(",");
        text.append(height, heightEnd).append("\r\n");
    }
    return text;
}

}  // namespace quorvel
