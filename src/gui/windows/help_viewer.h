// The help window: shows one RTF help text at a time, prints it, and is hidden again.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPrinter;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace quorvel {

// The part of the help text that "Print" sends: the selection if there is one, else everything.
std::unique_ptr<QTextDocument> documentToPrint(const QTextEdit& textBox, bool selectionOnly);

class HelpViewer final : public QWidget {
    Q_OBJECT

  public:
    // Offers the printer for the given printer; false when the user cancels. hasSelection
    // enables the "Selection" range (the printer's range is already set to it).
    using PrinterChooser = std::function<bool(QPrinter& printer, bool hasSelection)>;
    using MessageShower = std::function<void(const QString& text)>;

    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    // Shows the viewer (the first time eight inches wide and nearly the screen's height) and loads
    // the file from the first folder holding it.
    void openHelp(const QString& fileName, const QStringList& searchFolders);
    // The "Print" button.
    void printHelp();

    // The standard printer dialog and message box by default; tests put their own in.
    void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }
    void setMessageShower(MessageShower shower) { showMessage_ = std::move(shower); }

    QTextEdit* textBox() const { return textBox_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void sizeToScreen();
    void layoutTextBox();
    void loadText(const QString& fileName, const QStringList& searchFolders);
    void replaceDocument(std::unique_ptr<QTextDocument> document);
    void formatLoadedText();
    bool choosePrinter(QPrinter& printer, bool hasSelection);

    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTextEdit* textBox_ = nullptr;
    PrinterChooser chooser_;
    MessageShower showMessage_;
    bool sized_ = false;
};

}  // namespace quorvel
