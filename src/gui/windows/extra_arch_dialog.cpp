// The extra-arch dialog: fields bound to the extra arch's draft, range check and the row commands.
#include "windows/extra_arch_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "document/parse_number.h"
#include "ports/dialogs.h"
#include "surfaces/window_fonts.h"
#include "widgets/caption_fit.h"
#include "widgets/field_edit.h"
#include "widgets/line_edit_binding.h"
#include "widgets/select_from_caret.h"
#include "widgets/twips.h"
#include "windows/dialog_window.h"

namespace quorvel {
namespace {

constexpr double kFieldTop = 480;
constexpr double kFieldHeight = 288;
constexpr double kButtonTop = 1560;
constexpr double kButtonHeight = 252;
// Windows-era default control font, for the labels, the name field and the buttons.
constexpr double kDefaultPointSize = 8.0;

struct FieldPlace {
    const char* field;
    const char* label;
    const char* caption;
    double fieldLeft;
    double fieldWidth;
    double labelLeft;
    double labelTop;
    double labelWidth;
    double labelHeight;
};

// The name first, then the seven values in Column order. Every label holds two lines and ends
// two pixels above its field: the designed boxes ran 12 twips into the fields, and the name's
// box was one line high for a caption that takes two in the stand-in font.
constexpr FieldPlace kNamePlace{"Text7", "Label7", "Extra Arch Name", 240, 1212, 240, 90,
                                1212,    360};
constexpr std::array<FieldPlace, kColumnCount> kValuePlaces{{
    {"Text1", "Label1", "Arch Position", 1560, 492, 1560, 90, 612, 360},
    {"Text2", "Label2", "Arch Height", 2160, 492, 2160, 90, 492, 360},
    {"Text3", "Label3", "Arch Width", 2760, 492, 2760, 90, 492, 360},
    {"Text4", "Label4", "Edge Length", 3360, 492, 3360, 90, 492, 360},
    {"Text5", "Label5", "Edge Rise", 3960, 492, 3960, 90, 492, 360},
    {"Text6", "Label6", "Edge Thickness", 4560, 492, 4440, 90, 732, 360},
    {"Text8", "Label8", "Shape factor", 5160, 492, 5160, 90, 612, 360},
}};
constexpr double kDesignedWidth = 6314;
constexpr double kDesignedHeight = 1936;
constexpr double kColumnPitch = 600;
// Clear space kept on each side of a caption's longest word, in pixels.
constexpr int kCaptionGap = 3;

QFont labelFont() {
    return sansSerifFont(kDefaultPointSize, false);
}

// How much further apart than designed the value columns stand: none when each caption's longest
// word fits the column pitch with room on both sides, as in the designed font; a wider stand-in
// spreads them by the difference.
double columnSpread() {
    const QFontMetrics metrics(labelFont());
    int widest = 0;
    for (const FieldPlace& place : kValuePlaces) {
        for (const QString& word :
             QString::fromUtf8(place.caption).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            widest = std::max(widest, metrics.horizontalAdvance(word));
        }
    }
    return std::max(0.0, pixelsToTwips(widest + 2 * kCaptionGap) - kColumnPitch);
}

FieldEdit* makeField(QWidget* parent, const FieldPlace& place, double shift, const QFont& font) {
    auto* label = new QLabel(QString::fromUtf8(place.caption), parent);
    label->setObjectName(QString::fromUtf8(place.label));
    label->setGeometry(
        twipsRect(place.labelLeft + shift, place.labelTop, place.labelWidth, place.labelHeight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(labelFont());
    fitCaption(*label);

    // A field that keeps its caret when tabbed into, so only the fields with a behaviour of
    // their own select anything.
    auto* field = new FieldEdit(parent);
    field->setObjectName(QString::fromUtf8(place.field));
    field->setGeometry(
        twipsRect(place.fieldLeft + shift, kFieldTop, place.fieldWidth, kFieldHeight));
    field->setAlignment(Qt::AlignCenter);
    field->setFont(font);
    return field;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, double left,
                        double width) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(twipsRect(left, kButtonTop, width, kButtonHeight));
    button->setFont(sansSerifFont(kDefaultPointSize, false));
    return button;
}

}  // namespace

ExtraArchDialog::ExtraArchDialog(ArchingDocument& doc, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, toolWindowFlags()), doc_(doc), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Extra Arching data"));
    // The size holds the whole button row: with a caption bar taken off it, the buttons,
    // the dialog's only way to close, would fall below the window's edge. It widens with the
    // columns when the font spreads them.
    spread_ = columnSpread();
    setFixedSize(twipsToPixels(kDesignedWidth + (kColumnCount - 1) * spread_),
                 twipsToPixels(kDesignedHeight));
    buildFields();
    buildButtons();
    showDraft();
    showButtonStates();
    listener_.emplace(doc_, [this](const DocumentChange& change) { onDocumentChange(change); });
}

void ExtraArchDialog::buildFields() {
    nameField_ = makeField(this, kNamePlace, 0, sansSerifFont(kDefaultPointSize, false));
    forwardEdits(nameField_, [this](std::string text) { doc_.setDraftName(std::move(text)); });
    const QFont valueFont = sansSerifFont(7.2, true);
    for (int c = 0; c < kColumnCount; ++c) {
        FieldEdit* field = makeField(this, kValuePlaces[c], c * spread_, valueFont);
        const auto column = static_cast<Column>(c);
        forwardEdits(field, [this, column](std::string text) {
            doc_.setDraftText(column, std::move(text));
        });
        if (c < kMeasuredColumnCount) {
            // The measured values (position to edge thickness): a click selects from the click
            // point to the end, entering from the caret.
            connect(field, &FieldEdit::clicked, field, [field] { selectFromCaret(field); });
            connect(field, &FieldEdit::gotFocus, field, [field] { selectFromCaret(field); });
        }
        valueFields_[c] = field;
    }
}

void ExtraArchDialog::buildButtons() {
    // The row stays in the middle of a dialog that the columns have widened.
    const double shift = (kColumnCount - 1) * spread_ / 2;
    removeButton_ = makeButton(this, "RemoveArch", "Remove Extra Arch", 960 + shift, 1572);
    insertButton_ = makeButton(this, "InsertEXtraArch", "Insert Arch", 2760 + shift, 1212);
    QPushButton* cancel = makeButton(this, "Command1", "Cancel", 4200 + shift, 732);
    connect(removeButton_, &QPushButton::clicked, this, &ExtraArchDialog::removeArch);
    connect(insertButton_, &QPushButton::clicked, this, &ExtraArchDialog::insertArch);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    giveDialogKeys(*this, insertButton_);
}

void ExtraArchDialog::showDraft() {
    const ExtraArchDraft& draft = doc_.extraDraft();
    showText(nameField_, draft.name);
    for (int c = 0; c < kColumnCount; ++c) {
        showText(valueFields_[c], draft.values[c]);
    }
}

void ExtraArchDialog::showButtonStates() {
    insertButton_->setEnabled(doc_.insertButtonEnabled());
    removeButton_->setEnabled(doc_.removeButtonEnabled());
}

void ExtraArchDialog::onDocumentChange(const DocumentChange& change) {
    switch (change.kind) {
        case DocumentChange::Kind::DraftValue:
            if (change.index >= 0 && change.index < kColumnCount) {
                showText(valueFields_[change.index], doc_.extraDraft().values[change.index]);
            }
            break;
        case DocumentChange::Kind::DraftName:
            showText(nameField_, doc_.extraDraft().name);
            break;
        case DocumentChange::Kind::ExtraRow:
            showButtonStates();
            break;
        default:
            break;
    }
}

void ExtraArchDialog::insertArch() {
    // A second insertion would push a station off the table; the button is off while a row is in.
    if (!doc_.insertButtonEnabled()) {
        return;
    }
    const double p = parseNumber(doc_.extraDraft().text(Column::ArchPosition));
    const double plate = parseNumber(doc_.text(Field::PlateLength));
    if (p > plate || p < 0) {
        dialogs_.message("Position of new cross arch is outside of long arch dimensions");
        return;
    }
    doc_.insertExtraArch(p);
    emit designChanged(QStringLiteral("Insert Extra Arch"));
    hide();
}

void ExtraArchDialog::removeArch() {
    // Removing without an extra row would drop a standard station.
    if (!doc_.removeButtonEnabled() || !doc_.extraArchPresent()) {
        return;
    }
    doc_.removeExtraArch();
    emit designChanged(QStringLiteral("Remove Extra Arch"));
    hide();
}

}  // namespace quorvel
