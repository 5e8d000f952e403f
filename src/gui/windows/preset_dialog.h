// File > New from Preset...: the presets by instrument and size with their sources, a preview of
// the chosen one's cross arches, and the chosen one loaded as the design.
#pragma once

#include <QDialog>
#include <QStringList>

#include "document/arching_document.h"
#include "presets/preset_catalogue.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace quorvel {

class WindowPlaces;

class Dialogs;
class PictureBox;

class PresetDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit PresetDialog(PresetCatalogue catalogue, QWidget* parent = nullptr);

    // The preset chosen in the list; none while an instrument's row (or nothing) is chosen.
    const Preset* chosenPreset() const;
    // Chooses the preset with this id in the list, as a click would.
    bool choose(const std::string& id);
    const PresetCatalogue& catalogue() const { return catalogue_; }

  private:
    void buildControls();
    void fillList();
    void showChosen();

    PresetCatalogue catalogue_;
    // The chosen preset read on its own, for the preview: never the design.
    ArchingDocument preview_;
    QTreeWidget* list_ = nullptr;
    QPlainTextEdit* sources_ = nullptr;
    PictureBox* picture_ = nullptr;
    QPushButton* open_ = nullptr;
};

// The menu command: reads the catalogue from the data folders (a message when there is none),
// asks for a preset and loads it as Retrieve loads a file; the title becomes the preset's name
// and nothing is saved. True when a preset was loaded. places, when given, keeps the dialog's
// place.
bool newFromPreset(ArchingDocument& doc, Dialogs& dialogs, const QStringList& dataFolders,
                   QWidget* parent = nullptr, WindowPlaces* places = nullptr);

}  // namespace quorvel
