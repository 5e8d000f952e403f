// Reading and writing measured-arch CSV files.
#include "document/measured_points.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "document/file_error.h"
#include "document/file_path.h"
#include "document/regular_file.h"

namespace quorvel {
namespace {

// A maker's measurements are a few hundred lines; a file far larger is not one.
constexpr std::uintmax_t kMaxCsvBytes = 4 * 1024 * 1024;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto end = line.find(separator);
        fields.push_back(trimmed(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

std::optional<double> numberOf(std::string_view text, char separator) {
    std::string spelled(text);
    if (separator == ';') {
        for (char& c : spelled) {
            if (c == ',') {
                c = '.';  // a decimal comma, as spreadsheets in much of Europe write it
            }
        }
    }
    double value = 0.0;
    const char* end = spelled.data() + spelled.size();
    const auto [stop, ec] = std::from_chars(spelled.data(), end, value);
    if (spelled.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string lineError(int line, const std::string& what) {
    return "Line " + std::to_string(line) + " of the measured arches: " + what;
}

struct Header {
    char separator = ',';
    bool ok = false;
};

Header headerOf(std::string_view line) {
    for (const char separator : {',', ';'}) {
        const auto fields = fieldsOf(line, separator);
        if (fields.size() == 3 && fields[0] == "station" && fields[1] == "y_mm" &&
            fields[2] == "height_mm") {
            return {separator, true};
        }
    }
    return {};
}

// One point line; the error text when it is not one.
std::optional<std::string> readPoint(std::string_view line, int number, char separator,
                                     MeasuredArches& arches) {
    const auto fields = fieldsOf(line, separator);
    if (fields.size() != 3) {
        return lineError(number, "expected 3 fields (station, y_mm, height_mm), found " +
                                     std::to_string(fields.size()));
    }
    if (fields[0].empty()) {
        return lineError(number, "the station is empty");
    }
    const auto y = numberOf(fields[1], separator);
    const auto height = numberOf(fields[2], separator);
    if (!y || !height) {
        return lineError(number, "\"" + std::string(!y ? fields[1] : fields[2]) +
                                     "\" is not a number in millimetres");
    }
    arches.points.push_back({std::string(fields[0]), *y, *height, number});
    return std::nullopt;
}

}  // namespace

std::vector<std::string> MeasuredArches::stations() const {
    std::vector<std::string> ids;
    for (const auto& point : points) {
        if (std::find(ids.begin(), ids.end(), point.station) == ids.end()) {
            ids.push_back(point.station);
        }
    }
    return ids;
}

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
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);  // the byte-order mark spreadsheets put before UTF-8
    }
    MeasuredArches arches;
    Header header;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (line.empty()) {
            continue;
        }
        if (!header.ok) {
            header = headerOf(line);
            if (!header.ok) {
                return {std::nullopt, lineError(number,
                                                "the header must be "
                                                "\"station,y_mm,height_mm\"")};
            }
            continue;
        }
        if (auto error = readPoint(line, number, header.separator, arches)) {
            return {std::nullopt, *error};
        }
    }
    if (!header.ok) {
        return {std::nullopt, "The measured arches file is empty"};
    }
    return {std::move(arches), {}};
}

MeasuredReadResult readMeasuredCsv(const std::string& path) {
    // Only a regular file, and no further than its size when opened: a pipe would wait for
    // ever, a device or a growing file would never end.
    std::filebuf buffer;
    std::uintmax_t size = 0;
    try {
        size = openRegularFile(buffer, pathFromUtf8(path));
    } catch (const FileError& error) {
        const bool noFile = error.number() == ErrorNumber::FileNotFound ||
                            error.number() == ErrorNumber::BadFileName;
        return {std::nullopt,
                path + (noFile ? " is not a measured arches file" : " cannot be read")};
    }
    if (size > kMaxCsvBytes) {
        return {std::nullopt, path + " is too large for a measured arches file"};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    text.resize(static_cast<std::size_t>(
        buffer.sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
    return parseMeasuredCsv(text);
}

MeasuredReadResult readMeasuredTable(const std::vector<MeasuredTableRow>& rows,
                                     const std::array<std::string, 3>& columnNames) {
    MeasuredArches arches;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "Row " + std::to_string(i + 1);
        const std::string_view station = trimmed(rows[i][0]);
        if (station.empty()) {
            return {std::nullopt, row + ", column " + columnNames[0] + ": the station is empty"};
        }
        double values[2] = {};
        for (int column = 1; column < 3; ++column) {
            const std::string_view cell = trimmed(rows[i][column]);
            // A cell holds one number, so a comma in it can only be a decimal comma.
            const auto value = numberOf(cell, ';');
            if (!value) {
                return {std::nullopt, row + ", column " + columnNames[column] + ": \"" +
                                          std::string(cell) + "\" is not a number in millimetres"};
            }
            values[column - 1] = *value;
        }
        arches.points.push_back(
            {std::string(station), values[0], values[1], static_cast<int>(i) + 2});
    }
    return {std::move(arches), {}};
}

std::string formatMeasuredCsv(const MeasuredArches& arches) {
    std::string text = "station,y_mm,height_mm\r\n";
    for (const auto& point : arches.points) {
        char y[32];
        char height[32];
        const auto yEnd = std::to_chars(y, y + sizeof y, point.y).ptr;
        const auto heightEnd = std::to_chars(height, height + sizeof height, point.height).ptr;
        text.append(point.station).append(",").append(y, yEnd).append(",");
        text.append(height, heightEnd).append("\r\n");
    }
    return text;
}

}  // namespace quorvel
