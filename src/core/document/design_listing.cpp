// The design as aligned text lines.
#include "document/design_listing.h"

#include <algorithm>
#include <vector>

#include "document/field_labels.h"
#include "text/control_characters.h"
#include "text/windows1252.h"

namespace quorvel {
namespace {

using Line = std::vector<std::string>;

// Columns padded to their widest cell (in characters), two blanks apart, no trailing blanks; a
// control character in a cell is written visibly, never sent raw to the terminal.
std::string alignedColumns(std::vector<Line> lines) {
    // Control characters are replaced before anything is measured, because a visible spelling may
    // be longer than the character it stands for and the widths must fit what is printed. The
    // lines arrive by value, so the caller's cells keep their text.
    for (Line& line : lines) {
        for (std::string& cell : line) {
            cell = visibleControls(cell);
        }
    }
    // Lines may differ in their number of cells: the list of widths grows to the longest line, and
    // a column new to it starts at 0.
    std::vector<std::size_t> widths;
    for (const Line& line : lines) {
        widths.resize(std::max(widths.size(), line.size()), 0);
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], utf8Length(line[c]));
        }
    }
    std::string out;
    for (const Line& line : lines) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            // The last cell of a line gets no padding. With a widest cell of 11 characters, a cell
            // of 3 is followed by 8 + 2 = 10 blanks. Padding counts characters as the widths do,
            // since a byte count would shift the columns after a non-ASCII name.
            if (c + 1 < line.size()) {
                text.append(widths[c] - utf8Length(line[c]) + 2, ' ');
            }
        }
        // An empty last cell leaves the padding before it at the end of the line. For a line of
        // blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text is
        // erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + "\n";
    }
    return out;
}

std::string tableLines(const ArchingDocument& doc) {
    std::vector<Line> lines;
    Line heading = {"Row", "Id"};
    for (int c = 0; c < kColumnCount; ++c) {
        heading.push_back(columnHeading(static_cast<Column>(c)));
    }
    lines.push_back(heading);
    // The extra row sits in the highest slot, so hiding it only lowers the starting point of the
    // downward count.
    const int top = doc.extraRowShown() ? kSlotCount - 1 : kStandardRowCount - 1;
    for (int slot = top; slot >= 0; --slot) {
        const CrossArchRow& row = doc.row(slot);
        Line line = {row.rowName, row.rowId};
        // The values follow name and id just as the column headings follow "Row" and "Id", so
        // value c stands under the heading of column c.
        line.insert(line.end(), row.values.begin(), row.values.end());
        lines.push_back(line);
    }
    return alignedColumns(lines);
}

std::string valueLines(const ArchingDocument& doc) {
    std::vector<Line> lines;
    // The slopes in the window's order, upper bout at the top.
    for (Field f :
         {Field::DesignTitle, Field::PlateLength, Field::PrinterScaleFactor, Field::LowerBoutShape,
          Field::UpperBoutShape, Field::SlopeUpperBout, Field::SlopeUpperCorner, Field::SlopeCBout,
          Field::SlopeLowerCorner, Field::SlopeLowerBout}) {
        lines.push_back({std::string(fieldLabel(f)) + ":", doc.text(f)});
    }
    return alignedColumns(lines);
}

std::string extraArchLines(const ArchingDocument& doc) {
    std::vector<Line> lines;
    lines.push_back(
        {"Extra arch:", doc.extraArchPresent()
                            ? "in the table, slot " + std::to_string(doc.extraArchIndex())
                            : "not in the table"});
    // The draft is listed even when the extra arch is not in the table, so values entered but not
    // placed still show.
    const ExtraArchDraft& draft = doc.extraDraft();
    lines.push_back({std::string(kDraftNameLabel) + ":", draft.name});
    for (int c = 0; c < kColumnCount; ++c) {
        lines.push_back({std::string(draftLabel(static_cast<Column>(c))) + ":", draft.values[c]});
    }
    return alignedColumns(lines);
}

}  // namespace

// Each block is aligned on its own, so a long title does not widen the table. Every block ends
// with a line break, and the extra one makes an empty line between blocks.
std::string listDesign(const ArchingDocument& doc) {
    return tableLines(doc) + "\n" + valueLines(doc) + "\n" + extraArchLines(doc);
}

}  // namespace quorvel
