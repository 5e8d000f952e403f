// The scaling rule: which value follows which factor, and the texts it writes.
#include "presets/design_scaling.h"

#include <cmath>

#include "document/field_labels.h"
#include "document/number_format.h"
#include "document/parse_number.h"

namespace quorvel {
namespace {

// Turns three factors into a list of before and after texts, then writes that list into a
// document. scaledValues only reads the document, so a caller can look at the list before
// applyScaledValues writes it; scaleDesign does both in one go. Nothing on that path checks the
// factors: the refusal functions are separate, and a caller who wants the limits kept has to ask
// them first.
enum class Direction { None, Length, Width, Height };

Direction directionOf(Column column) {
    switch (column) {
        case Column::ArchPosition:
            return Direction::Length;
        case Column::ArchWidth:
        case Column::EdgeLength:
            return Direction::Width;
        case Column::ArchHeight:
        case Column::EdgeHeight:
        case Column::EdgeThickness:
            return Direction::Height;
        // A column without a direction gets no entry in the list, so its text stays as it is.
        // There is no default label, so a compiler that warns of unhandled enumerators points here
        // when a Column is added.
        case Column::ShapeFactor:
            break;
    }
    return Direction::None;
}

double factorFor(Direction direction, const ScaleFactors& f) {
    switch (direction) {
        case Direction::Length:
            return f.length;
        case Direction::Width:
            return f.width;
        case Direction::Height:
            return f.height;
        case Direction::None:
            break;
    }
    return 1.0;
}

std::string scaledText(const std::string& text, double factor) {
    // An empty text stays empty instead of turning into a number. Other results are rounded to
    // text, so scaling by 2 and then by 0.5 need not give back the exact text.
    return text.empty() ? text : shortValueText(parseNumber(text) * factor, kScaledDecimals);
}

void addRowValues(const ArchingDocument& doc, const ScaleFactors& f,
                  std::vector<ScaledValue>& values) {
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        const CrossArchRow& row = doc.row(slot);
        for (int c = 0; c < kColumnCount; ++c) {
            const auto column = static_cast<Column>(c);
            const Direction direction = directionOf(column);
            if (direction == Direction::None) {
                continue;
            }
            ScaledValue v;
            v.place = ScaledValue::Place::Row;
            // The row is remembered by its index, so rows must not be added, removed or reordered
            // between building the list and applying it.
            v.slot = slot;
            v.column = column;
            v.caption = row.rowName + " " + columnHeading(column);
            v.before = row.text(column);
            v.after = scaledText(v.before, factorFor(direction, f));
            values.push_back(std::move(v));
        }
    }
}

void addDraftValues(const ArchingDocument& doc, const ScaleFactors& f,
                    std::vector<ScaledValue>& values) {
    for (int c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        const Direction direction = directionOf(column);
        if (direction == Direction::None) {
            continue;
        }
        ScaledValue v;
        v.place = ScaledValue::Place::Draft;
        v.column = column;
        v.caption = std::string("Extra arch ") + draftLabel(column);
        v.before = doc.extraDraft().text(column);
        v.after = scaledText(v.before, factorFor(direction, f));
        values.push_back(std::move(v));
    }
}

std::string factorText(double factor) {
    return shortValueText(factor, 4);
}

}  // namespace

std::optional<std::string> scaleFactorRefusal(const char* which, double factor) {
    // Both limits are themselves allowed. NaN fails both comparisons and so is refused.
    if (factor >= kMinScaleFactor && factor <= kMaxScaleFactor) {
        return std::nullopt;
    }
    // Infinity and NaN get a word instead of digits: "The width factor given lies outside ...".
    const std::string value = std::isfinite(factor) ? factorText(factor) : "given";
    return std::string("The ") + which + " factor " + value + " lies outside " +
           factorText(kMinScaleFactor) + " to " + factorText(kMaxScaleFactor);
}

std::optional<std::string> scaleFactorsRefusal(const ScaleFactors& factors) {
    // The first refusal wins, in the order length, width, height, so one message comes back even
    // when several factors are out of range.
    if (auto why = scaleFactorRefusal("length", factors.length)) {
        return why;
    }
    if (auto why = scaleFactorRefusal("width", factors.width)) {
        return why;
    }
    return scaleFactorRefusal("height", factors.height);
}

LengthFactor lengthFactorFor(const ArchingDocument& doc, double wantedLength) {
    const double length = parseNumber(doc.text(Field::PlateLength));
    // Negated so that a NaN length is refused along with zero and negative ones; the division
    // below then has a positive divisor.
    if (!(length > 0.0)) {
        return {std::nullopt, "The design has no Total Plate Length to scale from"};
    }
    // For example, 360 wanted from a length of 400 gives 0.9, which must still pass the limits.
    const double factor = wantedLength / length;
    if (auto why = scaleFactorRefusal("length", factor)) {
        return {std::nullopt, *why + " (a plate length of " + shortValueText(wantedLength, 1) +
                                  " from " + shortValueText(length, 1) + ")"};
    }
    return {factor, {}};
}

std::vector<ScaledValue> scaledValues(const ArchingDocument& doc, const ScaleFactors& factors) {
    std::vector<ScaledValue> values;
    addRowValues(doc, factors, values);
    ScaledValue length;
    length.place = ScaledValue::Place::Field;
    length.field = Field::PlateLength;
    length.caption = fieldLabel(Field::PlateLength);
    length.before = doc.text(Field::PlateLength);
    length.after = scaledText(length.before, factors.length);
    values.push_back(std::move(length));
    addDraftValues(doc, factors, values);
    return values;
}

void applyScaledValues(ArchingDocument& doc, const std::vector<ScaledValue>& values) {
    // Each entry holds a finished text, not a factor, so applying the same list twice writes the
    // same texts. Calling scaleDesign twice compounds instead: 1.1 and 1.1 give about 1.21.
    for (const ScaledValue& v : values) {
        switch (v.place) {
            case ScaledValue::Place::Row:
                doc.setRowText(v.slot, v.column, v.after);
                break;
            case ScaledValue::Place::Field:
                doc.setText(v.field, v.after);
                break;
            case ScaledValue::Place::Draft:
                doc.setDraftText(v.column, v.after);
                break;
        }
    }
}

void scaleDesign(ArchingDocument& doc, const ScaleFactors& factors) {
    applyScaledValues(doc, scaledValues(doc, factors));
}

}  // namespace quorvel
