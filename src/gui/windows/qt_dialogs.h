// The program's messages, questions, file and printer dialogs as Qt shows them.
#pragma once

#include <QPageSize>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "ports/dialogs.h"

class QPrinter;

namespace quorvel {

class QtDialogs final : public Dialogs {
  public:
    QtDialogs() = default;

    // The window the boxes stand over once it is shown, and that revealMainWindow shows.
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    void message(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    SaveChoice askSaveChanges(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed,
                         const std::string& title) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    // The printer dialog opens on the paper chosen last.
    std::unique_ptr<DrawingSurface> choosePrinter() override;
    std::optional<PrinterSheet> lastPrinterSheet() const override { return lastSheet_; }
    // The paper chosen last; until then the system's default printer's default paper.
    std::optional<OpeningSheet> openingSheet() const override;
    std::string lastPrintTarget() const override { return lastTarget_; }
    bool previewPrint(const std::function<void(Dialogs&)>& print) override;
    void revealMainWindow() override;

  private:
    QWidget* boxParent() const;
    void giveFocusBack(QWidget* parent) const;

    // The printer the dialog opens on.
    std::unique_ptr<QPrinter> openingPrinter() const;

    QPointer<QWidget> mainWindow_;
    std::optional<QPageSize> lastPageSize_;
    std::optional<PrinterSheet> lastSheet_;
    // Asked of the system once: the window counts sheets on every change of the design.
    mutable std::optional<PrinterSheet> defaultSheet_;
    mutable std::unique_ptr<DrawingSurface> metrics_;
    std::string lastTarget_;
    QString lastOutputFile_;
};

// The path chosen in a file dialog, with the extension of the chosen filter ("*.arh") added
// when the name has none of it, so that a name typed bare still gets the file type the dialog
// was showing. A name that ends in the extension of any of the dialog's filters is kept as
// typed, and so is an existing file of the bare name that is opened; "*.*" adds nothing.
QString withFilterExtension(const QString& path, const std::string& pattern,
                            const std::vector<FileFilter>& filters, bool opening);

// The file dialog's filter texts: "Label (pattern)" unless the label already names the pattern.
QStringList fileDialogFilters(const std::vector<FileFilter>& filters);

}  // namespace quorvel
