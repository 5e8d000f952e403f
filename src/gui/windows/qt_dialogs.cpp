// QMessageBox, QInputDialog, QFileDialog and QPrintDialog behind the program's dialogs.
#include "windows/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "surfaces/paint_surface.h"
#include "windows/printer_surface.h"
#include "windows/window_placement.h"

namespace quorvel {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString titleOrDefault(const std::string& title) {
    return title.empty() ? QString::fromLatin1(kProgramTitle) : qs(title);
}

}  // namespace

// Gives one text for each filter, in the same order: chooseFile uses a text's position to find its
// filter again. A label "Arching" with "*.arh" becomes "Arching (*.arh)", while a label that
// already holds "(*.arh)" is kept.
QStringList fileDialogFilters(const std::vector<FileFilter>& filters) {
    QStringList out;
    for (const auto& filter : filters) {
        const QString label = qs(filter.label);
        const QString pattern = qs(filter.pattern);
        if (label.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))) {
            out << label;
        } else {
            out << label + QStringLiteral(" (") + pattern + QLatin1Char(')');
        }
    }
    return out;
}

namespace {

// ".arh" of "*.arh"; empty for a pattern that names no one extension ("*.*", "*").
QString extensionOf(const QString& pattern) {
    // The size test turns away a bare "*.". A list such as "*.arh *.txt" is turned away too, by
    // the second star, so it never gives an extension to add.
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3 ||
        pattern.mid(2).contains(QLatin1Char('*')) || pattern.mid(2).contains(QLatin1Char('?'))) {
        return {};
    }
    return pattern.mid(1);
}

// Splits each pattern at its spaces, so unlike the extension to add, every extension in a list
// such as "*.arh *.txt" counts here.
bool endsInAFilterExtension(const QString& name, const std::vector<FileFilter>& filters) {
    for (const FileFilter& filter : filters) {
        for (const QString& pattern : qs(filter.pattern).split(QLatin1Char(' '))) {
            const QString extension = extensionOf(pattern);
            if (!extension.isEmpty() && name.endsWith(extension, Qt::CaseInsensitive)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// With "*.arh" chosen, "violin" becomes "violin.arh", and so does "violin.v2" become
// "violin.v2.arh" unless some filter names ".v2": a dot alone does not make an extension.
QString withFilterExtension(const QString& path, const std::string& pattern,
                            const std::vector<FileFilter>& filters, bool opening) {
    const QString extension = extensionOf(qs(pattern));
    if (extension.isEmpty()) {
        return path;
    }
    const QString name = QFileInfo(path).fileName();
    // An empty name means the path ends in a separator, and adding to it would make a file named
    // by its extension alone.
    if (name.isEmpty() || name.endsWith(extension, Qt::CaseInsensitive) ||
        endsInAFilterExtension(name, filters)) {
        return path;
    }
    // Only opening looks at the disk; when saving, a bare name gets the extension even if a file
    // of that bare name exists.
    if (opening && QFileInfo(path).isFile()) {
        return path;
    }
    return path + extension;
}

// Null makes the box a window of its own, as before the main window is shown or after it is
// destroyed, when the QPointer has become null.
QWidget* QtDialogs::boxParent() const {
    if (!mainWindow_ || !mainWindow_->isVisible()) {
        return nullptr;
    }
    // A box stands over the dialog the user is working in, so that closing it gives the focus
    // back to that dialog rather than raising the main window over it.
    QWidget* active = QApplication::activeWindow();
    // Only a direct child of the main window is taken; a window nested deeper leaves the box over
    // the main window.
    if (active != nullptr && active->isVisible() && active->parentWidget() == mainWindow_) {
        return active;
    }
    return mainWindow_.data();
}

void QtDialogs::giveFocusBack(QWidget* parent) const {
    // A window manager falls back to the main window when a box over a dialog closes; the
    // dialog the user was in gets the focus back.
    if (parent != nullptr && parent != mainWindow_.data() && parent->isVisible()) {
        parent->raise();
        parent->activateWindow();
    }
}

void QtDialogs::message(const std::string& text, const std::string& title) {
    // The parent is settled before exec(), because the box itself becomes the active window while
    // it is open.
    QWidget* parent = boxParent();
    QMessageBox box(QMessageBox::NoIcon, titleOrDefault(title), qs(text), QMessageBox::Ok, parent);
    // Plain text keeps Qt from reading a "<" in a file name or message as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    giveFocusBack(parent);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title) {
    QWidget* parent = boxParent();
    QMessageBox box(QMessageBox::Question, titleOrDefault(title), qs(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Anything but Yes counts as no, closing the box included.
    const bool yes = box.exec() == QMessageBox::Yes;
    giveFocusBack(parent);
    return yes;
}

SaveChoice QtDialogs::askSaveChanges(const std::string& text, const std::string& title) {
    QWidget* parent = boxParent();
    QMessageBox box(QMessageBox::Warning, titleOrDefault(title), qs(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button answer Cancel, and the last line turns every answer
    // other than Save or Discard into Cancel as well, so closing the box never throws changes
    // away.
    box.setEscapeButton(QMessageBox::Cancel);
    // Keys of their own, so Alt+S and Alt+D answer as a click would.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    const int answer = box.exec();
    giveFocusBack(parent);
    if (answer == QMessageBox::Save) {
        return SaveChoice::Save;
    }
    return answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

// Cancelling gives an empty string, the same as accepting an empty field, so a caller cannot tell
// the two apart.
std::string QtDialogs::inputBox(const std::string& prompt, const std::string& proposed,
                                const std::string& title) {
    QInputDialog box(boxParent());
    box.setWindowTitle(titleOrDefault(title));
    box.setLabelText(qs(prompt));
    box.setTextValue(qs(proposed));
    if (box.exec() != QDialog::Accepted) {
        return {};
    }
    return box.textValue().toStdString();
}

std::optional<std::string> QtDialogs::chooseFile(const FileDialogRequest& request) {
    QFileDialog dialog(boxParent());
    // Qt's own dialog behaves the same on every desktop; the native ones differ in filters.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool saving = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The file need not exist for retrieve either: the reader reports a missing one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    const QStringList filters = fileDialogFilters(request.filters);
    dialog.setNameFilters(filters);
    // The index counts from zero; one outside the list leaves the dialog on its own first choice.
    if (request.selectedFilter >= 0 && request.selectedFilter < filters.size()) {
        dialog.selectNameFilter(filters[request.selectedFilter]);
    }
    // A proposed path without a folder is resolved against the current working directory, and the
    // dialog opens there.
    const QFileInfo proposed(qs(request.proposedPath));
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // The text's position is also the filter's position in the request. A text that is not in the
    // list, as when the request has no filters, returns the path just as chosen.
    const qsizetype filter = filters.indexOf(dialog.selectedNameFilter());
    if (filter < 0) {
        return chosen.toStdString();
    }
    return withFilterExtension(chosen, request.filters[static_cast<size_t>(filter)].pattern,
                               request.filters, !saving)
        .toStdString();
}

// Each call makes a new printer with the system's defaults, and only the last paper and output
// file are carried over to it.
std::unique_ptr<QPrinter> QtDialogs::openingPrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (lastPageSize_) {
        printer->setPageSize(*lastPageSize_);
    }
    // A print to a file goes to the file chosen last until another is chosen.
    if (!lastOutputFile_.isEmpty()) {
        printer->setOutputFileName(lastOutputFile_);
    }
    return printer;
}

// The surface in the result is borrowed from metrics_ and must not be used after this object is
// gone. The caches are mutable because they are filled on first need in a const method.
std::optional<OpeningSheet> QtDialogs::openingSheet() const {
    if (!metrics_) {
        metrics_ = makePageMetrics();
    }
    // A paper chosen in the printer dialog outranks the cached default from then on.
    if (lastSheet_) {
        return OpeningSheet{*lastSheet_, metrics_.get()};
    }
    if (!defaultSheet_) {
        defaultSheet_ = printerSheetOf(*openingPrinter());
    }
    return OpeningSheet{*defaultSheet_, metrics_.get()};
}

// Cancelling returns null and leaves the remembered paper, file and target as they were.
std::unique_ptr<DrawingSurface> QtDialogs::choosePrinter() {
    std::unique_ptr<QPrinter> printer = openingPrinter();
    QPrintDialog dialog(printer.get(), boxParent());
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    // Everything remembered is read here, before the printer is moved into the surface at the end.
    lastPageSize_ = printer->pageLayout().pageSize();
    lastSheet_ = printerSheetOf(*printer);
    const QString file = printer->outputFileName();
    // Printing to a real printer leaves this empty, which also forgets an earlier output file, so
    // the next dialog does not open on it.
    lastOutputFile_ = file;
    // The target is a file's name without its folder, or else the printer's name.
    lastTarget_ =
        (file.isEmpty() ? printer->printerName() : QFileInfo(file).fileName()).toStdString();
    return makePrinterSurface(std::move(printer));
}

namespace {

// The program's dialogs for a print drawn into a preview: its printer is the preview's.
class PreviewDialogs final : public Dialogs {
  public:
    // Both references are borrowed; previewPrint makes one of these for each painting and drops it
    // when the print returns.
    PreviewDialogs(Dialogs& dialogs, QPrinter& printer) : dialogs_(dialogs), printer_(printer) {}

    void message(const std::string& text, const std::string& title) override {
        dialogs_.message(text, title);
    }
    bool askYesNo(const std::string& text, const std::string& title) override {
        return dialogs_.askYesNo(text, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& proposed,
                         const std::string& title) override {
        return dialogs_.inputBox(prompt, proposed, title);
    }
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override {
        return dialogs_.chooseFile(request);
    }
    // Shows no dialog: the print command believes a printer was chosen and draws its pages into
    // the preview. The surface does not own the printer, which stays the preview's.
    std::unique_ptr<DrawingSurface> choosePrinter() override {
        return makeLentPrinterSurface(printer_);
    }
    std::optional<PrinterSheet> lastPrinterSheet() const override {
        return printerSheetOf(printer_);
    }
    // Keeps the outer dialogs' measuring surface but swaps in the preview's sheet, so that
    // planning follows the paper and margins set in the preview window.
    std::optional<OpeningSheet> openingSheet() const override {
        std::optional<OpeningSheet> opening = dialogs_.openingSheet();
        if (opening) {
            opening->sheet = printerSheetOf(printer_);
        }
        return opening;
    }

  private:
    Dialogs& dialogs_;
    QPrinter& printer_;
};

}  // namespace

// The preview asks for its pages again whenever its page setup changes, so print may run several
// times and must give the same pages from the same design. Capturing it by reference holds because
// exec() does not return before the preview is closed. The result is true however the preview was
// left, and the remembered paper and target stay unchanged.
bool QtDialogs::previewPrint(const std::function<void(Dialogs&)>& print) {
    std::unique_ptr<QPrinter> printer = openingPrinter();
    QPrintPreviewDialog preview(printer.get(), boxParent());
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this, &print](QPrinter* shown) {
                         PreviewDialogs dialogs(*this, *shown);
                         print(dialogs);
                     });
    preview.exec();
    return true;
}

void QtDialogs::revealMainWindow() {
    if (mainWindow_) {
        showMaximisedCentred(*mainWindow_);
    }
}

}  // namespace quorvel
