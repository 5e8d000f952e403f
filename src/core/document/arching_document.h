// The one design the program works on: every value as the text the user typed, the six-slot
// cross-arch table, the extra arch's stored values and the run-time state the windows show.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "document/graduation.h"
#include "document/machine_settings.h"
#include "document/measured_points.h"

namespace quorvel {

// The seven value columns of a table row, in the table's left-to-right order.
enum class Column {
    ArchPosition = 0,
    ArchHeight,
    ArchWidth,
    EdgeLength,
    EdgeHeight,
    EdgeThickness,
    ShapeFactor,
};
inline constexpr int kColumnCount = 7;
// The six measured columns (all but the shape factor): those mirrored into the extra arch.
inline constexpr int kMeasuredColumnCount = 6;
inline constexpr int kSlotCount = 6;
inline constexpr int kStandardRowCount = 5;

struct CrossArchRow {
    std::array<std::string, kColumnCount> values;
    std::string rowName;
    std::string rowId;

    const std::string& text(Column c) const { return values[static_cast<int>(c)]; }
    std::string& text(Column c) { return values[static_cast<int>(c)]; }

    bool operator==(const CrossArchRow&) const = default;
};

using CrossArchTable = std::array<CrossArchRow, kSlotCount>;

// The extra cross arch as its dialog holds it: what files store and what insertion copies.
struct ExtraArchDraft {
    std::string name = "Extra Arch";
    std::array<std::string, kColumnCount> values{"", "", "", "", "", "", "1"};

    const std::string& text(Column c) const { return values[static_cast<int>(c)]; }
    std::string& text(Column c) { return values[static_cast<int>(c)]; }

    bool operator==(const ExtraArchDraft&) const = default;
};

// The single-text values of the document (main window and options dialog fields).
enum class Field {
    DesignTitle = 0,
    PlateLength,
    PrinterScaleFactor,
    YScaleFactor,
    LowerBoutShape,
    UpperBoutShape,
    SlopeLowerBout,
    SlopeLowerCorner,
    SlopeCBout,
    SlopeUpperCorner,
    SlopeUpperBout,
    ArchingFilesDir,
};
inline constexpr int kFieldCount = 12;

enum class CrossArchMode { Full, Half };

// The design as its arching file holds it, with the extra row's place and the graduation saved
// beside it: what an undo step puts back and what a save makes unchanged. The y scale and the
// arching-files folder belong to the run and the machine, not to the design, and are left empty.
struct DesignState {
    std::array<std::string, kFieldCount> fields;
    CrossArchTable table;
    ExtraArchDraft draft;
    bool extraArchPresent = false;
    int extraArchIndex = 0;
    bool extraRowShown = false;
    bool insertEnabled = true;
    bool removeEnabled = false;
    Graduation graduation;

    bool operator==(const DesignState&) const = default;
};

// What changed, so an observer updates only the affected control.
struct DocumentChange {
    enum class Kind {
        Field,       // index: Field
        RowValue,    // slot, index: Column
        RowName,     // slot
        RowId,       // slot
        DraftValue,  // index: Column
        DraftName,   //
        ExtraRow,    // extra flag, slot, slot-5 visibility, headings, dialog buttons
        Settings,    // printer line width, cross-arch mode, clear-on-redraw, machine settings
        Measured,    // the measured arches shown over the design
        Graduation,  // the plate's kind, its wood and its thicknesses
    };
    Kind kind;
    int slot = -1;
    int index = -1;
};

class ArchingDocument {
  public:
    using Listener = std::function<void(const DocumentChange&)>;

    ArchingDocument();

    // Observers; the returned id removes the listener again.
    int addListener(Listener listener);
    void removeListener(int id);

    // Texts. Setters return whether anything changed and notify only then.
    const std::string& text(Field f) const { return fields_[static_cast<int>(f)]; }
    bool setText(Field f, std::string text);

    const CrossArchTable& table() const { return table_; }
    const CrossArchRow& row(int slot) const { return table_.at(slot); }
    bool setRowText(int slot, Column c, std::string text);
    bool setRowName(int slot, std::string name);
    bool setRowId(int slot, std::string id);

    const ExtraArchDraft& extraDraft() const { return draft_; }
    bool setDraftText(Column c, std::string text);
    bool setDraftName(std::string name);

    // The extra row and the state the windows show from it.
    bool extraArchPresent() const { return extraArchPresent_; }
    void setExtraArchPresent(bool present);
    int extraArchIndex() const { return extraArchIndex_; }
    // Row count N: 6 with the extra row, 5 without; every consumer walks slots 0 to N - 1.
    int rowCount() const { return extraArchPresent_ ? 6 : 5; }
    // Whether the windows show the table's sixth line, where the extra row stands.
    bool extraRowShown() const { return extraRowShown_; }
    bool insertButtonEnabled() const { return insertEnabled_; }
    bool removeButtonEnabled() const { return removeEnabled_; }

    // Puts the extra row into the table at the slot its position p chooses.
    void insertExtraArch(double p);
    // Takes the extra row out again; the draft keeps its values.
    void removeExtraArch();
    // Blanks the values after an unreadable file.
    void clearDocument();
    // The five standard rows' names and ids, slot 5 hidden, headings above slot 4.
    void rebuildStandardRows();
    // The dialog's button state without an extra row ("Insert Arch" on, "Remove" off).
    void setNoExtraRowButtons();

    // Settings that last for one run.
    int printerLineWidth() const { return printerLineWidth_; }
    void setPrinterLineWidth(int dots);
    CrossArchMode crossArchMode() const { return crossArchMode_; }
    void setCrossArchMode(CrossArchMode mode);
    bool clearOnRedraw() const { return clearOnRedraw_; }
    void setClearOnRedraw(bool clear);
    // The user's decimal separator for numbers written into drawings; "." until start-up sets it.
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    // This machine's printer corrections and remembered files (quorvel.ini), not the design's.
    const MachineSettings& machineSettings() const { return machineSettings_; }
    void setMachineSettings(MachineSettings settings);

    // Points measured on a real plate, drawn over the cross arches; never part of the design's
    // file. Empty when none are loaded.
    const MeasuredArches& measuredArches() const { return measuredArches_; }
    void setMeasuredArches(MeasuredArches arches);

    // The plate's graduation, kept in its own file beside the design's.
    const Graduation& graduation() const { return graduation_; }
    bool setGraduation(const Graduation& graduation);

    DesignState design() const;
    // Puts the design back as it was, telling the listeners of every text that changes.
    void restoreDesign(const DesignState& state);

    // Copies the extra row's text of one measured column into the draft (the table's mirror step).
    void mirrorExtraRow(Column c);

  private:
    void notify(const DocumentChange& change);
    // Stores a text and tells the listeners, unless it is the text already stored.
    bool replaceText(std::string& stored, std::string text, const DocumentChange& change);
    void notifyExtraRow();
    void copySlot(int to, int from);
    int chooseExtraSlot(double p) const;

    std::array<std::string, kFieldCount> fields_;
    CrossArchTable table_;
    ExtraArchDraft draft_;
    bool extraArchPresent_ = false;
    int extraArchIndex_ = 0;
    bool extraRowShown_ = false;
    bool insertEnabled_ = true;
    bool removeEnabled_ = false;
    int printerLineWidth_ = 6;
    CrossArchMode crossArchMode_ = CrossArchMode::Full;
    bool clearOnRedraw_ = true;
    std::string decimalSeparator_ = ".";
    MachineSettings machineSettings_;
    MeasuredArches measuredArches_;
    Graduation graduation_ = defaultGraduation(PlateKind::Top);
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
};

// The standard stations' names and ids, slot 0 (lower bout) first.
extern const std::array<const char*, kStandardRowCount> kStandardRowNames;
extern const std::array<const char*, kStandardRowCount> kStandardRowIds;
inline constexpr const char* kExtraRowId = "ExArch";

// Follows a document for as long as it lives: a window holds one for the document it shows,
// and the document forgets the window with it.
class DocumentListener {
  public:
    DocumentListener(ArchingDocument& doc, ArchingDocument::Listener listener)
        : doc_(doc), id_(doc.addListener(std::move(listener))) {}
    ~DocumentListener() { doc_.removeListener(id_); }
    DocumentListener(const DocumentListener&) = delete;
    DocumentListener& operator=(const DocumentListener&) = delete;

  private:
    ArchingDocument& doc_;
    int id_;
};

}  // namespace quorvel
