// Reading measured thicknesses and setting them against the graduated plate.
#include "graduation/measured_thickness.h"

#include <cmath>
#include <cstdio>

#include "document/csv_text.h"

namespace quorvel {
namespace {

// Reads measured points from CSV text, sets each against the thickness insideAt gives for the
// design, and reports the differences as a summary line and as marks on a chart. The header is
// checked first because it settles the separator for the lines after it, and the first bad line
// ends the reading with its error and no points. Points keep their line number, so the comparison
// can still name the line it refuses. The summary and the marks both work from a finished
// comparison.
constexpr const char* kWhat = "measured thicknesses";
constexpr std::string_view kFieldNames[] = {"x_mm", "y_mm", "thickness_mm"};

std::string lineError(int line, const std::string& what) {
    return "Line " + std::to_string(line) + " of the " + kWhat + ": " + what;
}

std::string fieldError(int line, std::string_view field, const std::string& what) {
    return lineError(line, std::string(field) + " " + what);
}

// One point line; the error text when it is not one.
std::optional<std::string> readPoint(const CsvLine& line, char separator,
                                     std::vector<MeasuredThickness>& points) {
    const auto fields = csvFields(line.text, separator);
    if (fields.size() != 3) {
        return lineError(line.number, "expected 3 fields (x_mm, y_mm, thickness_mm), found " +
                                          std::to_string(fields.size()));
    }
    double values[3] = {};
    // Fields are checked in order, so the error names the first one that is not a number; nothing
    // is added to points until all three have passed.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = csvNumber(fields[i], separator);
        if (!value) {
            return fieldError(line.number, kFieldNames[i],
                              "\"" + std::string(fields[i]) + "\" is not a number in millimetres");
        }
        values[i] = *value;
    }
    // The negated test refuses NaN as well as zero and negative values, which a plain "<= 0" would
    // not.
    if (!(values[2] > 0.0)) {
        return fieldError(line.number, kFieldNames[2], "must be more than 0 mm");
    }
    points.push_back({values[0], values[1], values[2], line.number});
    return std::nullopt;
}

// With sign set, a positive value gets its plus: 0.123 at two decimals gives "+0.12". snprintf
// cuts text that would not fit the buffer.
std::string fixed(double value, int decimals, bool sign = false) {
    char text[48];
    std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
    return text;
}

}  // namespace

MeasuredThicknessRead parseMeasuredThicknessCsv(std::string_view text) {
    const std::vector<CsvLine> lines = csvLines(text);
    if (lines.empty()) {
        return {std::nullopt, "The measured thicknesses file is empty"};
    }
    const std::optional<char> separator =
        csvHeaderSeparator(lines.front().text, {std::begin(kFieldNames), std::end(kFieldNames)});
    if (!separator) {
        return {std::nullopt,
                lineError(lines.front().number, "the header must be \"x_mm,y_mm,thickness_mm\"")};
    }
    std::vector<MeasuredThickness> points;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (auto error = readPoint(lines[i], *separator, points)) {
            return {std::nullopt, *error};
        }
    }
    // A file with only its header gets this far without an error, so it is refused here.
    if (points.empty()) {
        return {std::nullopt, "The measured thicknesses file holds no points"};
    }
    return {std::move(points), {}};
}

MeasuredThicknessRead readMeasuredThicknessCsv(const std::string& path) {
    CsvFileText file = readCsvFile(path, kWhat);
    if (!file.text) {
        return {std::nullopt, file.error};
    }
    return parseMeasuredThicknessCsv(*file.text);
}

ThicknessComparisonBuild compareMeasuredThickness(const GraduatedDesign& design,
                                                  const std::vector<MeasuredThickness>& points) {
    ThicknessComparison comparison;
    double squares = 0.0;
    for (const MeasuredThickness& p : points) {
        if (!design.plate->inside(p.x, p.y)) {
            return {std::nullopt,
                    lineError(p.line, "x = " + fixed(p.x, 1) + " mm, y = " + fixed(p.y, 1) +
                                          " mm lies outside the plate")};
        }
        // The plan comes from insideAt, as the graduation table's does, so the two agree at the
        // same point.
        const double planned = insideAt(design.shape, p.x, p.y).thickness;
        const double deviation = p.thickness - planned;
        comparison.points.push_back({p, planned, deviation});
        comparison.largest = std::max(comparison.largest, std::abs(deviation));
        // Deviations of 0.3 and -0.4 give a largest of 0.4 and squares of 0.25 in all, so an rms
        // of sqrt(0.25 / 2), about 0.35.
        squares += deviation * deviation;
    }
    // Without points the rms stays 0 instead of dividing by zero.
    if (!comparison.points.empty()) {
        comparison.rms = std::sqrt(squares / static_cast<double>(comparison.points.size()));
    }
    return {std::move(comparison), {}};
}

std::string measuredThicknessLine(const ThicknessComparison& comparison) {
    const std::size_t n = comparison.points.size();
    return "Measured thickness: largest " + fixed(comparison.largest, 2) + " mm, rms " +
           fixed(comparison.rms, 2) + " mm (" + std::to_string(n) +
           (n == 1 ? " point)" : " points)");
}

// Marks and the note are added to what the chart already holds, so a second call on the same chart
// would show them twice.
void markMeasuredThickness(PlateMap& chart, const ThicknessComparison& comparison) {
    for (const ThicknessDeviation& d : comparison.points) {
        // A deviation that rounds to nothing is neither side: "0.00", never "-0.00".
        const bool none = std::abs(d.deviation) < 0.005;
        chart.marks.push_back(
            {d.measured.x, d.measured.y, none ? "0.00" : fixed(d.deviation, 2, true)});
    }
    chart.notes.push_back(measuredThicknessLine(comparison));
}

}  // namespace quorvel
