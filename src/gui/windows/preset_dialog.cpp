// The preset dialog: a list grouped by instrument, the chosen preset's sources and a preview drawn
// by the cross-arch Draw command's own routine.
#include "windows/preset_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "crossarch/cross_arch_commands.h"
#include "ports/dialogs.h"
#include "ports/headless_dialogs.h"
#include "presets/preset_loading.h"
#include "widgets/picture_box.h"
#include "windows/dialog_window.h"
#include "windows/window_places.h"

namespace quorvel {
namespace {

// Lets the maker pick a preset from a tree and opens it in the caller's document. Each preset row
// carries its id under this role, and chosenPreset() turns the current row's id back into a
// catalogue entry, so the tree holds no pointers to presets. A change of row runs showChosen(),
// which loads the preset into the dialog's own preview document and draws it. newFromPreset()
// reads the catalogue, runs the dialog and passes the caller's document on only after an accepted
// choice.
constexpr int kIdRole = Qt::UserRole;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A figure named "Arch" with text "15.5", published, and note "plan" reads "Arch 15.5: published,
// plan".
QString numberLine(const PresetNumber& n) {
    return text(n.name) + QStringLiteral(" ") + text(n.text) +
           (n.published ? QStringLiteral(": published, ") : QStringLiteral(": derived, ")) +
           text(n.note);
}

}  // namespace

PresetDialog::PresetDialog(PresetCatalogue catalogue, QWidget* parent)
    : QDialog(parent, toolWindowFlags()), catalogue_(std::move(catalogue)) {
    setObjectName(QStringLiteral("PresetDialog"));
    setWindowTitle(QStringLiteral("New from Preset"));
    buildControls();
    fillList();
    // Comes last because it reads the list and writes to the other widgets. No row is current yet,
    // so the dialog opens on the catalogue's notes with Open disabled.
    showChosen();
}

void PresetDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("presetList"));
    list_->setColumnCount(3);
    list_->setHeaderLabels(
        {QStringLiteral("Instrument and size"), QStringLiteral("Plate"), QStringLiteral("Source")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumWidth(560);
    columns->addWidget(list_, 3);

    auto* right = new QVBoxLayout;
    auto* previewCaption = new QLabel(QStringLiteral("Cross arches"), this);
    previewCaption->setObjectName(QStringLiteral("presetPreviewCaption"));
    right->addWidget(previewCaption);
    picture_ = new PictureBox(this);
    picture_->setObjectName(QStringLiteral("presetPreview"));
    picture_->setFixedSize(420, 300);
    picture_->setBackgroundColour(Qt::white);
    right->addWidget(picture_);
    right->addStretch(1);
    columns->addLayout(right);
    layout->addLayout(columns, 1);

    sources_ = new QPlainTextEdit(this);
    sources_->setObjectName(QStringLiteral("presetSources"));
    sources_->setReadOnly(true);
    sources_->setMinimumHeight(140);
    layout->addWidget(sources_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The accept role makes the button box emit accepted for this button, so it needs no
    // connection of its own.
    open_ = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("presetOpen"));
    open_->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showChosen(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click on an instrument heading arrives here too; it has no preset, so the
        // dialog stays open.
        if (chosenPreset() != nullptr) {
            accept();
        }
    });
    resize(1040, 640);
}

void PresetDialog::fillList() {
    // Instruments in the catalogue's order, each preset under its own.
    std::map<std::string, QTreeWidgetItem*> instruments;
    for (const Preset& p : catalogue_.presets) {
        // A reference to the map's slot: a new instrument starts as null, and the assignment below
        // stores its heading for later presets, even when they are not adjacent in the catalogue.
        // The map serves only for lookup; the order shown comes from the order of insertion into
        // the tree.
        QTreeWidgetItem*& group = instruments[p.instrument];
        if (group == nullptr) {
            group = new QTreeWidgetItem(list_, {text(p.instrument)});
            // Enabled but not selectable, and given no id, which is how chosenPreset() tells a
            // heading from a preset.
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {text(p.size), text(p.plate), text(p.source)});
        item->setData(0, kIdRole, text(p.id));
        item->setToolTip(0, text(p.name));
    }
}

// Looked up afresh on each call, so it follows the current row; null when there is no row or the
// row is a heading.
const Preset* PresetDialog::chosenPreset() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr || item->data(0, kIdRole).isNull()) {
        return nullptr;
    }
    return catalogue_.find(item->data(0, kIdRole).toString().toStdString());
}

bool PresetDialog::choose(const std::string& id) {
    for (QTreeWidgetItemIterator it(list_); *it != nullptr; ++it) {
        if ((*it)->data(0, kIdRole).toString().toStdString() == id) {
            // Making another row current fires currentItemChanged, so the sources and preview
            // follow without a call here. An id not found leaves the present choice as it was.
            list_->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

void PresetDialog::showChosen() {
    const Preset* preset = chosenPreset();
    open_->setEnabled(preset != nullptr);
    // Cleared before either early return, so the notes or a failed load do not stand beside the
    // previous preset's picture.
    picture_->clear();
    if (preset == nullptr) {
        QStringList notes;
        for (const std::string& note : catalogue_.notes) {
            notes << text(note);
        }
        sources_->setPlainText(notes.join(QStringLiteral("\n\n")));
        return;
    }
    QStringList lines{text(preset->name) + QStringLiteral(" (") + text(preset->id) +
                      QStringLiteral(")")};
    for (const PresetNumber& figure : preset->figures) {
        lines << numberLine(figure);
    }
    lines << QStringLiteral(
                 "Every other number is derived from the Sample design; each one's "
                 "rule is in ") +
                 text(catalogue_.folder) + QStringLiteral("/") +
                 QString::fromLatin1(kCatalogueFileName) + QStringLiteral(".");
    sources_->setPlainText(lines.join(QStringLiteral("\n")));
    // Loads into preview_, which is reused from one choice to the next; the document the caller
    // wants filled is not involved while the maker browses.
    const ReadReport read = loadPreset(preview_, catalogue_, *preset);
    if (!read.filled()) {
        sources_->appendPlainText(QStringLiteral("\n") + text(read.message));
        // Takes back the enabling above: the preset is in the catalogue but did not load, and its
        // message follows the sources.
        open_->setEnabled(false);
        return;
    }
    // The preview says nothing itself: a preset that would not draw shows an empty picture.
    HeadlessDialogs quiet;
    drawCrossArches(preview_, picture_->surface(), quiet, [] {});
}

bool newFromPreset(ArchingDocument& doc, Dialogs& dialogs, const QStringList& dataFolders,
                   QWidget* parent, WindowPlaces* places) {
    std::vector<std::string> folders;
    for (const QString& folder : dataFolders) {
        folders.push_back(folder.toStdString());
    }
    CatalogueRead read = readPresetCatalogue(folders);
    // Without a catalogue there is nothing to list, so the reason is shown and no dialog opens.
    if (!read.catalogue) {
        dialogs.message(read.message);
        return false;
    }
    PresetDialog dialog(std::move(*read.catalogue), parent);
    if (places != nullptr) {
        places->keep(dialog, "new_from_preset");
    }
    // Accepting is not enough by itself: a preset must also be current, since it is dereferenced
    // below.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPreset() == nullptr) {
        return false;
    }
    // Uses the dialog's catalogue because the one read above was moved into it. The dialog is
    // still alive here, so the catalogue and the chosen row can both be read after it has closed.
    return openPreset(doc, dialog.catalogue(), *dialog.chosenPreset(), dialogs);
}

}  // namespace quorvel
