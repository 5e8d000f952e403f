// The help window: its first size, the text box's layout, loading and printing.
#include "windows/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <algorithm>
#include <cmath>

#include "ports/dialogs.h"
#include "widgets/twips.h"
#include "windows/dialog_window.h"
#include "windows/rtf_reader.h"
#include "windows/window_placement.h"

namespace quorvel {

namespace {

constexpr double kOuterWidthTwips = 11520.0;
constexpr double kHeightBelowScreenTwips = 400.0;
constexpr double kTextTopTwips = 500.0;
constexpr double kTextIndentTwips = 300.0;

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

}  // namespace

std::unique_ptr<QTextDocument> documentToPrint(const QTextEdit& textBox, bool selectionOnly) {
    const QTextCursor cursor = textBox.textCursor();
    if (selectionOnly && cursor.hasSelection()) {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(textBox.document()->defaultFont());
        QTextCursor(document.get()).insertFragment(cursor.selection());
        return document;
    }
    return std::unique_ptr<QTextDocument>(textBox.document()->clone());
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, dialogWindowFlags()) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Program Help"));
    resize(twipsToPixels(10252), twipsToPixels(5093));

    printButton_ =
        makeButton(this, "Command2", QStringLiteral("Print"), twipsRect(360, 120, 852, 252));
    closeButton_ =
        makeButton(this, "Command1", QStringLiteral("Close Help"), twipsRect(7440, 120, 1212, 252));
    textBox_ = new QTextEdit(this);
    textBox_->setObjectName(QStringLiteral("RichTextBox1"));
    // Nothing typed into the help is ever saved, so the text is shown read-only.
    textBox_->setReadOnly(true);
    textBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    connect(printButton_, &QPushButton::clicked, this, &HelpViewer::printHelp);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
    giveDialogKeys(*this, closeButton_);

    showMessage_ = [this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text,
                        QMessageBox::Ok, this);
        box.exec();
    };
    layoutTextBox();
}

HelpViewer::~HelpViewer() = default;

namespace {

// The caption names the help text shown, as the menu item that opens it does.
QString helpTitle(const QString& fileName) {
    static const std::pair<const char*, const char*> kTitles[] = {
        {"ArchProgDescript.rtf", "Program Description"},
        {"datahelp.rtf", "Data help"},
        {"scalefactorhelp.rtf", "Scale factors"},
        {"measuredhelp.rtf", "Measured Arches help"},
        {"platemaphelp.rtf", "Plate Map help"},
        {"graduationhelp.rtf", "Graduation help"},
    };
    for (const auto& [file, title] : kTitles) {
        if (fileName.compare(QLatin1String(file), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(title);
        }
    }
    return QStringLiteral("Program Help: ") + fileName;
}

}  // namespace

void HelpViewer::openHelp(const QString& fileName, const QStringList& searchFolders) {
    if (!sized_) {
        sized_ = true;
        sizeToScreen();
    }
    bringForward(*this);
    setWindowTitle(helpTitle(fileName));
    layoutTextBox();
    loadText(fileName, searchFolders);
}

// The first open's size: eight inches wide and as high as the screen less 400 twips. After that
// the viewer keeps the size (and the place) the reader gave it.
void HelpViewer::sizeToScreen() {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = s != nullptr ? s->geometry() : QRect(0, 0, 1024, 768);
    const double screenHeightTwips = std::round(pixelsToTwips(screenRect.height()));
    const QSize outer(twipsToPixels(kOuterWidthTwips),
                      twipsToPixels(screenHeightTwips - kHeightBelowScreenTwips));
    // The sizes are those of the whole window; the caption bar and border come off the inside.
    const QSize inner = outer.shrunkBy(expectedFrameMargins(*this));
    resize(std::max(1, inner.width()), std::max(1, inner.height()));
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTextBox();
}

// The text box fills the inner area below the buttons, wherever the window stands.
void HelpViewer::layoutTextBox() {
    if (textBox_ == nullptr) {
        return;
    }
    const int top = twipsToPixels(kTextTopTwips);
    textBox_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void HelpViewer::loadText(const QString& fileName, const QStringList& searchFolders) {
    QString path;
    for (const QString& folder : searchFolders) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        replaceDocument(std::make_unique<QTextDocument>());
        showMessage_(QStringLiteral("The help file \"%1\" was not found.").arg(fileName));
        return;
    }
    RtfReadResult result = readRtfFile(path);
    if (!result.ok()) {
        replaceDocument(std::make_unique<QTextDocument>());
        showMessage_(QStringLiteral("The help file \"%1\" could not be read: %2.")
                         .arg(QDir::toNativeSeparators(path), result.error));
        return;
    }
    replaceDocument(std::move(result.document));
    formatLoadedText();
}

void HelpViewer::replaceDocument(std::unique_ptr<QTextDocument> document) {
    // The text box deletes its first document itself; later ones are ours to delete.
    const QPointer<QTextDocument> old = textBox_->document();
    document->setParent(textBox_);
    textBox_->setDocument(document.release());
    if (old != nullptr && old->parent() == textBox_) {
        delete old.data();
    }
}

// The loaded text is set off by 300 twips from both sides of the box. The selection this
// was once made through is not left behind: it would highlight the whole text and make Print
// leave out the first character. The view starts at the top of the help.
void HelpViewer::formatLoadedText() {
    QTextDocument* document = textBox_->document();
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(twipsToPixels(kTextIndentTwips));
    frame.setRightMargin(twipsToPixels(kTextIndentTwips));
    document->rootFrame()->setFrameFormat(frame);
    textBox_->setTextCursor(QTextCursor(document));
    textBox_->verticalScrollBar()->setValue(0);
    textBox_->horizontalScrollBar()->setValue(0);
}

bool HelpViewer::choosePrinter(QPrinter& printer, bool hasSelection) {
    if (chooser_) {
        return chooser_(printer, hasSelection);
    }
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

void HelpViewer::printHelp() {
    const bool hasSelection = textBox_->textCursor().hasSelection();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
    if (!choosePrinter(printer, hasSelection)) {
        return;  // cancelled: nothing printed, nothing said
    }
    // The range the user leaves chosen in the dialog decides; it starts at the selection.
    const auto document = documentToPrint(*textBox_, printer.printRange() == QPrinter::Selection);
    document->print(&printer);
    if (printer.printerState() == QPrinter::Error || !printer.isValid()) {
        showMessage_(
            QStringLiteral("The help text could not be printed: the printer reported an "
                           "error."));
    }
}

}  // namespace quorvel
