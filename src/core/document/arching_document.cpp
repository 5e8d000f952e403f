// The design's texts, the extra-row operations and the clearing of the document.
#include "document/arching_document.h"

#include <algorithm>
#include <utility>

#include "document/parse_number.h"

namespace quorvel {

// Holds a design as texts and tells listeners about each text that really changes. The text
// setters meet in replaceText, which stores first and then notifies, so a listener that reads the
// document back sees the new value. The table has six slots for five standard rows: inserting the
// extra row shifts the higher rows up by one, and removing it shifts them back down. Both work
// through the ordinary setters, so listeners hear of each moved text, and a closing ExtraRow
// change announces the flags, the index and the button states.
const std::array<const char*, kStandardRowCount> kStandardRowNames = {
    "Lower bout", "Lower Corner", "C-bout", "Upper Corner", "Upper bout"};
const std::array<const char*, kStandardRowCount> kStandardRowIds = {"LB", "LC", "C-Bout", "UC",
                                                                    "UB"};

// Writes the arrays directly, since no listener can exist yet. Slot 5 gets a shape factor but no
// name or id, because it is filled only when an extra row is inserted.
ArchingDocument::ArchingDocument() {
    fields_[static_cast<int>(Field::YScaleFactor)] = "1";
    fields_[static_cast<int>(Field::LowerBoutShape)] = "1";
    fields_[static_cast<int>(Field::UpperBoutShape)] = "1";
    for (Field f : {Field::SlopeLowerBout, Field::SlopeLowerCorner, Field::SlopeCBout,
                    Field::SlopeUpperCorner, Field::SlopeUpperBout}) {
        fields_[static_cast<int>(f)] = ".5";
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        table_[slot].text(Column::ShapeFactor) = "1";
        if (slot < kStandardRowCount) {
            table_[slot].rowName = kStandardRowNames[slot];
            table_[slot].rowId = kStandardRowIds[slot];
        }
    }
}

int ArchingDocument::addListener(Listener listener) {
    // Ids count up and are not reused, so removing an id a second time matches nothing.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ArchingDocument::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ArchingDocument::notify(const DocumentChange& change) {
    // A copy, so a listener may add or remove listeners while it runs.
    const auto listeners = listeners_;
    // A listener added during this loop first hears the next change, while one removed during it
    // still gets this one.
    for (const auto& [id, listener] : listeners) {
        listener(change);
    }
}

bool ArchingDocument::replaceText(std::string& stored, std::string text,
                                  const DocumentChange& change) {
    // This test also ends feedback: a listener that writes the same text back causes no further
    // notification.
    if (stored == text) {
        return false;
    }
    stored = std::move(text);
    notify(change);
    return true;
}

void ArchingDocument::notifyExtraRow() {
    notify({DocumentChange::Kind::ExtraRow});
}

bool ArchingDocument::setText(Field f, std::string text) {
    return replaceText(fields_[static_cast<int>(f)], std::move(text),
                       {DocumentChange::Kind::Field, -1, static_cast<int>(f)});
}

bool ArchingDocument::setRowText(int slot, Column c, std::string text) {
    return replaceText(table_.at(slot).text(c), std::move(text),
                       {DocumentChange::Kind::RowValue, slot, static_cast<int>(c)});
}

bool ArchingDocument::setRowName(int slot, std::string name) {
    return replaceText(table_.at(slot).rowName, std::move(name),
                       {DocumentChange::Kind::RowName, slot});
}

bool ArchingDocument::setRowId(int slot, std::string id) {
    return replaceText(table_.at(slot).rowId, std::move(id), {DocumentChange::Kind::RowId, slot});
}

bool ArchingDocument::setDraftText(Column c, std::string text) {
    return replaceText(draft_.text(c), std::move(text),
                       {DocumentChange::Kind::DraftValue, -1, static_cast<int>(c)});
}

bool ArchingDocument::setDraftName(std::string name) {
    return replaceText(draft_.name, std::move(name), {DocumentChange::Kind::DraftName});
}

void ArchingDocument::setExtraArchPresent(bool present) {
    if (extraArchPresent_ != present) {
        extraArchPresent_ = present;
        notifyExtraRow();
    }
}

// Copies values and name but not the id, which the callers move themselves.
void ArchingDocument::copySlot(int to, int from) {
    for (int c = 0; c < kColumnCount; ++c) {
        setRowText(to, static_cast<Column>(c), table_[from].values[c]);
    }
    setRowName(to, table_[from].rowName);
}

// Expects the table without an extra row, so that slot 4 is the upper bout. With stations at 50,
// 100, 180, 260 and 300, p = 120 gives slot 2, the first station beyond it. The comparison is
// strict, so p = 100 also gives slot 2, above the equal station.
int ArchingDocument::chooseExtraSlot(double p) const {
    const double plate = parseNumber(text(Field::PlateLength));
    const double upperBout = parseNumber(table_[4].text(Column::ArchPosition));
    // Decides before the scan, which matters when stations do not rise: with slot 2 at 330, the
    // upper bout at 300, a plate of 350 and p = 320, the row goes to slot 5, where the scan would
    // pick slot 2.
    if (plate > p && upperBout < p) {
        return 5;
    }
    for (int i = 0; i < kStandardRowCount; ++i) {
        if (parseNumber(table_[i].text(Column::ArchPosition)) > p) {
            return i;
        }
    }
    // No station lies beyond p (p at or past the upper bout, or at or past the plate's end):
    // the extra row goes to the top, above the upper bout, so the stations below keep rising.
    return 5;
}

void ArchingDocument::insertExtraArch(double p) {
    const int k = chooseExtraSlot(p);
    extraArchIndex_ = k;
    extraRowShown_ = true;
    // Runs from the top down so that each row is copied before it is overwritten. For k = 2, slot
    // 4 goes to 5, 3 to 4 and 2 to 3, which frees slot 2 for the draft. Slot 5's old content is
    // lost, so it must not hold a row still in use.
    for (int g = 5; g > k; --g) {
        copySlot(g, g - 1);
    }
    for (int c = 0; c < kColumnCount; ++c) {
        setRowText(k, static_cast<Column>(c), draft_.values[c]);
    }
    setRowName(k, draft_.name);
    for (int g = 5; g > k; --g) {
        setRowId(g, table_[g - 1].rowId);
    }
    setRowId(k, kExtraRowId);
    extraArchPresent_ = true;
    insertEnabled_ = false;
    removeEnabled_ = true;
    notifyExtraRow();
}

void ArchingDocument::removeExtraArch() {
    const int k = extraArchIndex_;
    // Runs upward, the reverse of insertion: for k = 2, slot 3 goes to 2, 4 to 3 and 5 to 4. With
    // k = 5 nothing moves. Slot 5 keeps its old texts and is only hidden.
    for (int i = k; i < 5; ++i) {
        copySlot(i, i + 1);
        setRowId(i, table_[i + 1].rowId);
    }
    extraRowShown_ = false;
    extraArchPresent_ = false;
    removeEnabled_ = false;
    insertEnabled_ = true;
    notifyExtraRow();
}

// Leaves the slopes, the draft, the row names and ids, and the extra-row state as they are.
void ArchingDocument::clearDocument() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int c = 0; c < kMeasuredColumnCount; ++c) {
            setRowText(slot, static_cast<Column>(c), "");
        }
        setRowText(slot, Column::ShapeFactor, "1");
    }
    setText(Field::DesignTitle, "No Data Present");
    setText(Field::PlateLength, "");
    setText(Field::PrinterScaleFactor, "1");
    setText(Field::LowerBoutShape, "1");
    setText(Field::UpperBoutShape, "1");
}

// Resets names and ids but not values or the present flag. The file reader calls this after
// storing the stations in slots 0 to 4 and before insertExtraArch, which shifts these names and
// ids along with the values.
void ArchingDocument::rebuildStandardRows() {
    extraRowShown_ = false;
    for (int slot = kStandardRowCount - 1; slot >= 0; --slot) {
        setRowName(slot, kStandardRowNames[slot]);
    }
    for (int slot = 0; slot < kStandardRowCount; ++slot) {
        setRowId(slot, kStandardRowIds[slot]);
    }
    notifyExtraRow();
}

void ArchingDocument::setNoExtraRowButtons() {
    insertEnabled_ = true;
    removeEnabled_ = false;
    notifyExtraRow();
}

namespace {

// Shared by design() and restoreDesign(): a field left out of the snapshot must also be skipped on
// restoring, or its empty text would replace the current one.
bool isDesignField(int f) {
    return f != static_cast<int>(Field::YScaleFactor) &&
           f != static_cast<int>(Field::ArchingFilesDir);
}

}  // namespace

DesignState ArchingDocument::design() const {
    DesignState state;
    for (int f = 0; f < kFieldCount; ++f) {
        if (isDesignField(f)) {
            state.fields[f] = fields_[f];
        }
    }
    state.table = table_;
    state.draft = draft_;
    state.extraArchPresent = extraArchPresent_;
    state.extraArchIndex = extraArchIndex_;
    state.extraRowShown = extraRowShown_;
    state.insertEnabled = insertEnabled_;
    state.removeEnabled = removeEnabled_;
    state.graduation = graduation_;
    return state;
}

void ArchingDocument::restoreDesign(const DesignState& state) {
    for (int f = 0; f < kFieldCount; ++f) {
        if (isDesignField(f)) {
            setText(static_cast<Field>(f), state.fields[f]);
        }
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int c = 0; c < kColumnCount; ++c) {
            setRowText(slot, static_cast<Column>(c), state.table[slot].values[c]);
        }
        setRowName(slot, state.table[slot].rowName);
        setRowId(slot, state.table[slot].rowId);
    }
    // Follows the table, so draft text that a listener mirrors during the row loop is replaced by
    // the saved text.
    for (int c = 0; c < kColumnCount; ++c) {
        setDraftText(static_cast<Column>(c), state.draft.values[c]);
    }
    setDraftName(state.draft.name);
    extraArchPresent_ = state.extraArchPresent;
    extraArchIndex_ = state.extraArchIndex;
    extraRowShown_ = state.extraRowShown;
    insertEnabled_ = state.insertEnabled;
    removeEnabled_ = state.removeEnabled;
    // Sent even if no flag changed, once the texts and the extra-row state agree again.
    notifyExtraRow();
    setGraduation(state.graduation);
}

void ArchingDocument::setPrinterLineWidth(int dots) {
    if (printerLineWidth_ != dots) {
        printerLineWidth_ = dots;
        notify({DocumentChange::Kind::Settings});
    }
}

void ArchingDocument::setCrossArchMode(CrossArchMode mode) {
    if (crossArchMode_ != mode) {
        crossArchMode_ = mode;
        notify({DocumentChange::Kind::Settings});
    }
}

void ArchingDocument::setClearOnRedraw(bool clear) {
    if (clearOnRedraw_ != clear) {
        clearOnRedraw_ = clear;
        notify({DocumentChange::Kind::Settings});
    }
}

void ArchingDocument::setMachineSettings(MachineSettings settings) {
    if (!(machineSettings_ == settings)) {
        machineSettings_ = std::move(settings);
        notify({DocumentChange::Kind::Settings});
    }
}

// Notifies without comparing, so setting equal or empty arches also sends a change.
void ArchingDocument::setMeasuredArches(MeasuredArches arches) {
    measuredArches_ = std::move(arches);
    notify({DocumentChange::Kind::Measured});
}

bool ArchingDocument::setGraduation(const Graduation& graduation) {
    if (graduation == graduation_) {
        return false;
    }
    graduation_ = graduation;
    notify({DocumentChange::Kind::Graduation});
    return true;
}

// Arching files store the extra arch from the draft and skip its table row, so an edit made in
// that row reaches the file only through this copy. The shape factor is not mirrored.
void ArchingDocument::mirrorExtraRow(Column c) {
    if (!extraArchPresent_ || static_cast<int>(c) >= kMeasuredColumnCount) {
        return;
    }
    setDraftText(c, table_[extraArchIndex_].text(c));
}

}  // namespace quorvel
