// The default-options dialog: the printer line width, the arching-files folder and this
// machine's printer settings (check bars, printer correction and its calculator), edited in
// place.
#pragma once

#include <QWidget>
#include <optional>

#include "document/arching_document.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace quorvel {

class Dialogs;

class OptionsDialog final : public QWidget {
    Q_OBJECT

  public:
    // Refusals of a printer correction are shown through dialogs.
    OptionsDialog(ArchingDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);

    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    // Selects the list item at index (0 for "1") as a user's choice would; other indices are
    // ignored.
    void selectLineWidthIndex(int index);

  private:
    void buildLineWidthList();
    void buildDirectoryFrame();
    void buildPrinterFrame();
    void buildCalculator(QWidget* frame);
    void buildCloseButton();
    void onCorrectionEdited(QLineEdit* field, bool alongX);
    void onMeasured();
    void showPrinterSettings();
    void onListSelection();
    void showLineWidth();
    void onDocumentChange(const DocumentChange& change);

    ArchingDocument& doc_;
    Dialogs& dialogs_;
    std::optional<DocumentListener> listener_;
    QListWidget* list_ = nullptr;
    QLineEdit* dirField_ = nullptr;
    QCheckBox* checkBars_ = nullptr;
    QLineEdit* correctionX_ = nullptr;
    QLineEdit* correctionY_ = nullptr;
    QLineEdit* measuredX_ = nullptr;
    QLineEdit* measuredY_ = nullptr;
};

}  // namespace quorvel
