// Writing and reading arching files: the item layouts, the on-disk extension of short files,
// and the reader's four classes of failure.
#include "document/arching_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

#include "document/atomic_file.h"
#include "document/field_labels.h"
#include "document/file_error.h"
#include "document/file_path.h"
#include "document/item_reader.h"
#include "document/parse_number.h"
#include "document/regular_file.h"
#include "text/windows1252.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

enum class Layout { Items54, Items49, Items42 };

// Where one item after the flag belongs.
struct ItemPlace {
    enum class Kind { Station, Single, DraftName, Draft };
    Kind kind;
    int station = 0;  // 0 (lower bout) to 4 (upper bout)
    Column column = Column::ArchPosition;
    Field field = Field::DesignTitle;
};

ItemPlace stationItem(int station, Column c) {
    return {ItemPlace::Kind::Station, station, c, Field::DesignTitle};
}
ItemPlace singleItem(Field f) {
    return {ItemPlace::Kind::Single, 0, Column::ArchPosition, f};
}
ItemPlace draftItem(Column c) {
    return {ItemPlace::Kind::Draft, 0, c, Field::DesignTitle};
}

// Items 2 onward of a layout, in file order.
std::vector<ItemPlace> itemsAfterFlag(Layout layout) {
    const bool shapeFactors = layout != Layout::Items42;
    std::vector<ItemPlace> items;
    for (int station = 0; station < kStandardRowCount; ++station) {
        for (int c = 0; c < kMeasuredColumnCount; ++c) {
            items.push_back(stationItem(station, static_cast<Column>(c)));
        }
        if (shapeFactors) {
            items.push_back(stationItem(station, Column::ShapeFactor));
        }
    }
    for (Field f : {Field::DesignTitle, Field::PlateLength, Field::PrinterScaleFactor}) {
        items.push_back(singleItem(f));
    }
    items.push_back({ItemPlace::Kind::DraftName});
    for (int c = 0; c < kMeasuredColumnCount; ++c) {
        items.push_back(draftItem(static_cast<Column>(c)));
    }
    if (shapeFactors) {
        items.push_back(draftItem(Column::ShapeFactor));
    }
    items.push_back(singleItem(Field::LowerBoutShape));
    if (shapeFactors) {
        items.push_back(singleItem(Field::UpperBoutShape));
    }
    if (layout == Layout::Items54) {
        for (Field f : {Field::SlopeLowerBout, Field::SlopeLowerCorner, Field::SlopeCBout,
                        Field::SlopeUpperCorner, Field::SlopeUpperBout}) {
            items.push_back(singleItem(f));
        }
    }
    return items;
}

Layout layoutForCount(int n) {
    if (n >= 50) {
        return Layout::Items54;
    }
    return n == 49 ? Layout::Items49 : Layout::Items42;
}

// The table slot that holds a standard station: the extra row pushes those above it up one.
int slotOfStation(const ArchingDocument& doc, int station) {
    return doc.extraArchPresent() && station >= doc.extraArchIndex() ? station + 1 : station;
}

const std::string& storedText(const ArchingDocument& doc, const ItemPlace& item,
                              const std::string& title) {
    switch (item.kind) {
        case ItemPlace::Kind::Station:
            return doc.row(slotOfStation(doc, item.station)).text(item.column);
        case ItemPlace::Kind::Single:
            return item.field == Field::DesignTitle ? title : doc.text(item.field);
        case ItemPlace::Kind::DraftName:
            return doc.extraDraft().name;
        case ItemPlace::Kind::Draft:
            break;
    }
    return doc.extraDraft().text(item.column);
}

std::string itemCaption(const ItemPlace& item) {
    switch (item.kind) {
        case ItemPlace::Kind::Station:
            return std::string(kStandardRowNames[item.station]) + " " + columnHeading(item.column);
        case ItemPlace::Kind::Single:
            return fieldLabel(item.field);
        case ItemPlace::Kind::DraftName:
            return kDraftNameLabel;
        case ItemPlace::Kind::Draft:
            break;
    }
    return std::string("Extra arch ") + draftLabel(item.column);
}

void storeText(ArchingDocument& doc, const ItemPlace& item, std::string text) {
    switch (item.kind) {
        case ItemPlace::Kind::Station:
            doc.setRowText(item.station, item.column, std::move(text));
            return;
        case ItemPlace::Kind::Single:
            doc.setText(item.field, std::move(text));
            return;
        case ItemPlace::Kind::DraftName:
            doc.setDraftName(std::move(text));
            return;
        case ItemPlace::Kind::Draft:
            doc.setDraftText(item.column, std::move(text));
            return;
    }
}

// Item 1 as a Boolean: "#TRUE#"/"#FALSE#", True/False in any case, or a number (0 is false).
std::optional<bool> parseFlag(std::string_view item) {
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) {
        item.remove_suffix(1);
    }
    auto equalsIgnoringCase = [item](std::string_view word) {
        if (item.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < item.size(); ++i) {
            const char a = item[i] >= 'a' && item[i] <= 'z' ? item[i] - 'a' + 'A' : item[i];
            if (a != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("#TRUE#") || equalsIgnoringCase("TRUE")) {
        return true;
    }
    if (equalsIgnoringCase("#FALSE#") || equalsIgnoringCase("FALSE")) {
        return false;
    }
    // A number and nothing else.
    if (item.empty() || leadingNumberLength(item) != item.size()) {
        return std::nullopt;
    }
    return parseNumber(item) != 0.0;
}

// What counting the file's items found: their number, and the items a layout can use.
struct ScannedItems {
    int count = 0;
    std::vector<std::string> items;  // the first kArchingFileItems, as bytes
};

// Counts the items, keeping only the first ones: a huge file overflows the count after
// 32,767 items without being read any further.
ScannedItems scanItems(std::streambuf& input, std::uintmax_t size) {
    ItemReader reader(input, size);
    ScannedItems scanned;
    while (true) {
        if (scanned.count < kArchingFileItems) {
            std::optional<std::string> item = reader.next();
            if (!item) {
                break;
            }
            if (reader.overlong()) {
                throw FileError(ErrorNumber::Overflow);  // no field holds such an item
            }
            scanned.items.push_back(std::move(*item));
        } else if (!reader.skip()) {
            break;
        }
        if (++scanned.count > kMaxArchingFileItems) {
            throw FileError(ErrorNumber::Overflow);
        }
    }
    return scanned;
}

ScannedItems scanFile(const fs::path& file) {
    std::filebuf buffer;
    const std::uintmax_t size = openRegularFile(buffer, file);
    return scanItems(buffer, size);
}

// Bytes in memory as a stream, read where they lie.
class ByteBuffer final : public std::streambuf {
  public:
    explicit ByteBuffer(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());  // only ever read
        setg(begin, begin, begin + bytes.size());
    }
};

// Adds `lineEnds` empty lines at the end of the file, so it holds the current layout's count.
void appendLineEnds(const fs::path& file, int lineEnds) {
    std::string bytes;
    for (int i = 0; i < lineEnds; ++i) {
        bytes += "\r\n";
    }
    errno = 0;
    std::FILE* out = openFile(file, "ab");
    if (out == nullptr) {
        throw fileErrorFromErrno(errno != 0 ? errno : EACCES, FileAccess::Read);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const int writeErrno = errno != 0 ? errno : EIO;
    if (std::fclose(out) != 0 || !written) {
        throw fileErrorFromErrno(writeErrno, FileAccess::Write);
    }
}

void applyDefaults(ArchingDocument& doc) {
    for (Field f : {Field::LowerBoutShape, Field::UpperBoutShape}) {
        if (doc.text(f).empty()) {
            doc.setText(f, "2");
        }
    }
    for (Field f : {Field::SlopeLowerBout, Field::SlopeLowerCorner, Field::SlopeCBout,
                    Field::SlopeUpperCorner, Field::SlopeUpperBout}) {
        if (doc.text(f).empty()) {
            doc.setText(f, ".5");
        }
    }
}

// Puts the counted items into their fields by the layout their count picks, then rebuilds the
// table. Items a short file lacks read as empty texts, as the empty lines of its extension do.
void applyItems(ArchingDocument& doc, const ScannedItems& scanned, bool extraArchPresent) {
    doc.setExtraArchPresent(extraArchPresent);
    const std::vector<ItemPlace> places = itemsAfterFlag(layoutForCount(scanned.count));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::size_t index = i + 1;
        storeText(doc, places[i],
                  index < scanned.items.size() ? windows1252ToUtf8(scanned.items[index]) : "");
    }
    applyDefaults(doc);
    doc.rebuildStandardRows();
    if (doc.extraArchPresent()) {
        doc.insertExtraArch(parseNumber(doc.extraDraft().text(Column::ArchPosition)));
    } else {
        doc.setNoExtraRowButtons();
    }
}

ReadReport failureReport(const FileError& error, const std::string& path) {
    switch (error.number()) {
        case ErrorNumber::FileNotFound:
        case ErrorNumber::PathNotFound:
            return {ReadOutcome::NotFound, path + " not found"};
        case ErrorNumber::PermissionDenied:
        case ErrorNumber::PathFileAccessError:
            return {ReadOutcome::Inaccessible, errorMessage(error)};
        default:
            return {ReadOutcome::Failed, errorMessage(error)};
    }
}

// The document filled from the items `scan` finds; `extend` is told how many items a short
// layout lacks once its first item has read as the flag.
template <typename Scan>
ReadReport readItems(ArchingDocument& doc, Scan scan, const std::string& path,
                     const std::function<void(int)>& extend) {
    try {
        const ScannedItems scanned = scan();
        if (scanned.count == 0) {
            return {ReadOutcome::Incompatible, kIncompatibleFileMessage};
        }
        const std::optional<bool> flag = parseFlag(scanned.items.front());
        if (!flag) {
            throw FileError(ErrorNumber::TypeMismatch);
        }
        if (scanned.count < kArchingFileItems && extend) {
            extend(kArchingFileItems - scanned.count);
        }
        applyItems(doc, scanned, *flag);
    } catch (const FileError& error) {
        return failureReport(error, path);
    }
    ReadReport report;
    report.stationsRise = stationsIncrease(doc);
    return report;
}

}  // namespace

std::optional<std::string> unstorableText(const ArchingDocument& doc, const std::string& title) {
    for (const ItemPlace& item : itemsAfterFlag(Layout::Items54)) {
        const std::string& text = storedText(doc, item, title);
        // The format has no escape: such a text would not read back whole.
        if (text.find('"') != std::string::npos) {
            return itemCaption(item) + " holds a double quote, which an arching file cannot store";
        }
        // One byte a character: anything else would come back as another character.
        if (const auto character = firstCharacterOutsideWindows1252(text)) {
            return itemCaption(item) + " holds \"" + *character +
                   "\", which an arching file cannot store";
        }
    }
    return std::nullopt;
}

std::string archingFileBytes(const ArchingDocument& doc, const std::string& title) {
    if (const auto refusal = unstorableText(doc, title)) {
        throw FileError(ErrorNumber::TypeMismatch, *refusal);
    }
    std::string content = doc.extraArchPresent() ? "#TRUE#\r\n" : "#FALSE#\r\n";
    for (const ItemPlace& item : itemsAfterFlag(Layout::Items54)) {
        const std::string& text = storedText(doc, item, title);
        content += '"';
        content += utf8ToWindows1252(text);
        content += "\"\r\n";
    }
    return content;
}

void writeArchingFile(const ArchingDocument& doc, const std::string& path,
                      const std::string& title) {
    writeFileAtomically(path, archingFileBytes(doc, title));
}

ReadReport readArchingFile(ArchingDocument& doc, const std::string& path, ShortFile shortFile) {
    const fs::path file = pathFromUtf8(path);
    return readItems(
        doc, [&] { return scanFile(file); }, path,
        [&](int missing) {
            // Only a file that opens with the flag is an arching file of an older layout: anything
            // else is left as it was.
            if (shortFile == ShortFile::ExtendOnDisk) {
                appendLineEnds(file, missing);
            }
        });
}

ReadReport readArchingBytes(ArchingDocument& doc, std::string_view bytes) {
    return readItems(doc,
                     [bytes] {
                         ByteBuffer buffer(bytes);
                         return scanItems(buffer, bytes.size());
                     },
                     {}, {});
}

bool stationsIncrease(const ArchingDocument& doc) {
    for (int slot = 1; slot < kStandardRowCount; ++slot) {
        if (!(parseNumber(doc.row(slot).text(Column::ArchPosition)) >
              parseNumber(doc.row(slot - 1).text(Column::ArchPosition)))) {
            return false;
        }
    }
    return true;
}

}  // namespace quorvel
