// What every CSV file a maker writes by hand or from a spreadsheet is read by: a header line of
// named fields, then one record a line. Fields are separated by commas with a decimal point, or
// by semicolons with a decimal point or comma; the header's separator holds for the whole file.
// Blanks around fields, empty lines and a UTF-8 byte-order mark are tolerated.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

std::string_view csvTrimmed(std::string_view s);

struct CsvLine {
    int number = 0;  // from 1, counting the empty lines too
    std::string_view text;
};
// The text's lines that are not empty, trimmed, the byte-order mark taken off.
std::vector<CsvLine> csvLines(std::string_view text);

std::vector<std::string_view> csvFields(std::string_view line, char separator);

// The separator when the line is exactly these names, separated by commas or semicolons.
std::optional<char> csvHeaderSeparator(std::string_view line,
                                       const std::vector<std::string_view>& names);

// A finite number in the whole field; after a semicolon header a decimal comma reads as the
// point.
std::optional<double> csvNumber(std::string_view text, char separator);

// The file at path (UTF-8), a regular file of at most a few megabytes, or the message naming it
// as `what` ("measured arches") when it is none.
struct CsvFileText {
    std::optional<std::string> text;
    std::string error;
};
CsvFileText readCsvFile(const std::string& path, const std::string& what);

}  // namespace quorvel
