// The scale dialog: the core's scaling rule shown value by value, applied on OK.
#include "windows/scale_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/number_format.h"
#include "document/parse_number.h"
#include "windows/dialog_window.h"

namespace quorvel {

// Previews and applies a scaling of the design. Each edit by the user leads to showValues, which
// asks reading for the factors or a refusal and refreshes the table, the status text and the OK
// button from the answer. Accepting reads the fields once more and only then changes the document.
// The controls must be built before showValues first runs, since it uses the table, label and
// button. The document is held by reference and must outlive the dialog.
ScaleDialog::ScaleDialog(ArchingDocument& doc, QWidget* parent)
    : QDialog(parent, toolWindowFlags()), doc_(doc) {
    setObjectName(QStringLiteral("ScaleDialog"));
    setWindowTitle(QStringLiteral("Scale Design"));
    buildControls();
    showValues();
    length_->selectAll();
}

// form_ must exist before this is called. The start text is given to the constructor, and
// textEdited is emitted only for the user's edits, so no handler runs while the other controls are
// still null.
QLineEdit* ScaleDialog::addFactorField(const char* name, const QString& caption,
                                       const QString& start) {
    auto* field = new QLineEdit(start, this);
    field->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->setBuddy(field);
    form_->addRow(label, field);
    connect(field, &QLineEdit::textEdited, this, [this] { showValues(); });
    return field;
}

void ScaleDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    length_ =
        addFactorField("scaleLength", QStringLiteral("Length factor (positions, plate length)"),
                       QStringLiteral("1"));
    wantedLength_ =
        addFactorField("scaleToLength", QStringLiteral("or Total Plate Length wanted (mm)"), {});
    width_ =
        addFactorField("scaleWidth", QStringLiteral("Width factor (arch widths, edge lengths)"),
                       QStringLiteral("1"));
    height_ = addFactorField(
        "scaleHeight", QStringLiteral("Height factor (heights, edge rises, edge thicknesses)"),
        QStringLiteral("1"));
    layout->addLayout(form_);
    // A length typed in one of the two fields replaces what the other said.
    connect(length_, &QLineEdit::textEdited, this, [this] {
        // clear() does not emit textEdited, so the other field's handler stays quiet. The handler
        // from addFactorField was connected first and has already shown values with the old wanted
        // length; this second showValues corrects them.
        wantedLength_->clear();
        showValues();
    });
    connect(wantedLength_, &QLineEdit::textEdited, this, [this] {
        const Reading r = reading();
        // The factor is written back only when it is usable. Emptying the wanted length therefore
        // keeps the last factor in length_, and reading() then takes it from there.
        if (r.factors && !wantedLength_->text().trimmed().isEmpty()) {
            const QSignalBlocker quiet(length_);
            length_->setText(QString::fromStdString(shortValueText(r.factors->length, 4)));
        }
    });

    values_ = new QTableWidget(0, 3, this);
    values_->setObjectName(QStringLiteral("scaleValues"));
    values_->setHorizontalHeaderLabels(
        {QStringLiteral("Value"), QStringLiteral("Before"), QStringLiteral("After")});
    values_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    values_->verticalHeader()->hide();
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(values_, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("scaleStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("scaleOk"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ScaleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, 620);
}

// A wanted length takes precedence over the length factor. With 2 in length_ and a wanted length
// that works out to 1.5, factors.length ends as 1.5, and whatever length_ holds is not judged. A
// refusal of the wanted length is returned before the three factors are checked together, so its
// message is the one shown.
ScaleDialog::Reading ScaleDialog::reading() const {
    const auto factorOf = [](const QLineEdit* field) {
        return parseNumber(field->text().toStdString());
    };
    ScaleFactors factors{factorOf(length_), factorOf(width_), factorOf(height_)};
    // Blanks alone count as an empty field, so they do not override the length factor.
    if (!wantedLength_->text().trimmed().isEmpty()) {
        const LengthFactor length = lengthFactorFor(doc_, factorOf(wantedLength_));
        if (!length.factor) {
            return {std::nullopt, length.message};
        }
        factors.length = *length.factor;
    }
    if (auto why = scaleFactorsRefusal(factors)) {
        return {std::nullopt, *why};
    }
    return {factors, {}};
}

void ScaleDialog::showValues() {
    const Reading r = reading();
    ok_->setEnabled(r.factors.has_value());
    status_->setText(QString::fromStdString(r.refusal));
    // Refused factors are replaced by default ones so that the captions and the Before column can
    // still be filled; the After column is then left blank.
    const std::vector<ScaledValue> values = scaledValues(doc_, r.factors.value_or(ScaleFactors{}));
    values_->setRowCount(static_cast<int>(values.size()));
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const ScaledValue& v = values[i];
        // The table owns its items and deletes the one an item replaces, so refilling the rows on
        // each edit leaks nothing.
        values_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(v.caption)));
        values_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(v.before)));
        auto* after = new QTableWidgetItem(r.factors ? QString::fromStdString(v.after) : "");
        // What the scaling changes stands out from what it leaves.
        QFont font = after->font();
        // The comparison is between the two displayed texts, so a change too small to show in them
        // is not made bold.
        font.setBold(r.factors && v.after != v.before);
        after->setFont(font);
        values_->setItem(i, 2, after);
    }
}

// The fields are read again rather than kept from the last preview, so what is applied is what
// they hold now. This is public and can be called without the OK button, so disabling the button
// is not enough; on a refusal the dialog stays open and the design is untouched.
void ScaleDialog::accept() {
    const Reading r = reading();
    if (!r.factors) {
        return;
    }
    scaleDesign(doc_, *r.factors);
    QDialog::accept();
}

}  // namespace quorvel
