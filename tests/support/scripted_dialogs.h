// Test dialogs: record every question and replay scripted answers.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/dialogs.h"
#include "support/recording_surface.h"

namespace quorvel::test {

class ScriptedDialogs final : public Dialogs {
  public:
    struct Message {
        std::string text;
        std::string title;
    };

    // What was asked.
    std::vector<Message> messages;
    std::vector<Message> questions;
    std::vector<std::string> inputPrompts;
    std::vector<FileDialogRequest> fileRequests;
    int printerDialogs = 0;
    int reveals = 0;
    int previews = 0;

    // What to answer; an empty queue answers No, Cancel and an empty input.
    std::deque<bool> yesNoAnswers;
    std::deque<SaveChoice> saveAnswers;  // empty: Cancel
    std::deque<std::string> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    bool printerCancels = false;
    double printerWidthMm = 266.7;  // landscape letter less 6.35 mm margins
    double printerHeightMm = 203.2;
    std::optional<PaperSize> printerPaper = PaperSize::Letter;
    std::string printerPaperName = "Letter";
    // The sheet the printer dialog opens on, where it is not the one it hands out.
    std::optional<PrinterSheet> openingPrinterSheet;
    // The sheet of the last printer dialog that was not cancelled.
    std::optional<PrinterSheet> chosenSheet;

    // The recording of the last printer surface handed out.
    std::shared_ptr<Recording> lastPrinter;

    std::vector<std::string> messageTexts() const;
    // How many printer dialogs opened before the first message.
    int printerDialogsBeforeMessage = -1;

    void message(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    SaveChoice askSaveChanges(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed,
                         const std::string& title) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    std::unique_ptr<DrawingSurface> choosePrinter() override;
    std::optional<PrinterSheet> lastPrinterSheet() const override { return chosenSheet; }
    // The dialog opens on the sheet it would hand out: the scripted printer's.
    std::optional<OpeningSheet> openingSheet() const override;
    // Runs the print once on these dialogs, as the preview's first look does.
    bool previewPrint(const std::function<void(Dialogs&)>& print) override {
        ++previews;
        print(*this);
        return true;
    }
    void revealMainWindow() override { ++reveals; }

  private:
    RecordingSurface metrics_{266.7, 203.2};
};

}  // namespace quorvel::test
