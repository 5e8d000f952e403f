// What the program asks of the user and of the printer, apart from any toolkit: the windows
// implement it with Qt, tests with a fake that records the questions and replays answers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/drawing_surface.h"

namespace quorvel {

inline constexpr const char* kProgramTitle = "Quorvel";

struct FileFilter {
    std::string label;    // "Arching files(*.arh)"
    std::string pattern;  // "*.arh"
};

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    std::string proposedPath;  // folder and proposed name
    std::vector<FileFilter> filters;
    int selectedFilter = 0;        // index into filters
    bool overwritePrompt = false;  // ask before replacing an existing file
    bool hideReadOnly = false;
};

// The sheet a printer dialog chose, as every Print lays it out: landscape, its printable area.
struct PrinterSheet {
    std::optional<PaperSize> paper;  // nothing for a paper of the printer's own
    std::string paperName;           // as the printer dialog names it ("Letter", "A4")
    double widthMm = 0.0;
    double heightMm = 0.0;
};

// The sheet a printer dialog will open on, with the surface its pages measure their texts by: a
// Print can refuse what that sheet cannot hold before the dialog opens.
struct OpeningSheet {
    PrinterSheet sheet;
    const DrawingSurface* metrics = nullptr;  // never null
};

// The answer to "Save changes to <name>?".
enum class SaveChoice { Save, Discard, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A modal message with an OK button.
    virtual void message(const std::string& text, const std::string& title = kProgramTitle) = 0;
    // A modal question with a question icon and Yes / No; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // A modal question with Save, Discard and Cancel; Cancel also for Escape or the close box.
    // Without a window to ask in nothing typed is dropped: Cancel.
    virtual SaveChoice askSaveChanges(const std::string& text, const std::string& title) {
        (void)text;
        (void)title;
        return SaveChoice::Cancel;
    }
    // A modal input box; empty text for Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& proposed,
                                 const std::string& title = kProgramTitle) = 0;
    // The standard open or save dialog; nothing for Cancel.
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
    // The standard printer dialog; a surface over the chosen printer, or nothing for Cancel.
    virtual std::unique_ptr<DrawingSurface> choosePrinter() = 0;
    // The sheet the printer dialog chose last; nothing until one has been chosen.
    virtual std::optional<PrinterSheet> lastPrinterSheet() const { return std::nullopt; }
    // The sheet the printer dialog will open on: the one chosen last, the system's default paper
    // until then; nothing where it cannot be told before the dialog.
    virtual std::optional<OpeningSheet> openingSheet() const { return std::nullopt; }
    // Shows the sheets of a print before they go to a printer: runs print with dialogs whose
    // printer is the preview's (print runs again for each look the maker asks, and for the
    // preview's own Print). False where there is no preview.
    virtual bool previewPrint(const std::function<void(Dialogs&)>& print) {
        (void)print;
        return false;
    }
    // Where the last printer dialog sent its pages: the output file's name, or the printer's.
    virtual std::string lastPrintTarget() const { return {}; }
    // Shows the main window if it is not shown yet, so a start-up message stands over it.
    virtual void revealMainWindow() {}
};

}  // namespace quorvel
