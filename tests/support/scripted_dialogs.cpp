// Test dialogs that record questions and replay answers.
#include "support/scripted_dialogs.h"

namespace quorvel::test {

std::vector<std::string> ScriptedDialogs::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) {
        out.push_back(m.text);
    }
    return out;
}

void ScriptedDialogs::message(const std::string& text, const std::string& title) {
    // Only the first message takes the count. Two printer dialogs, a message and a third dialog
    // leave it at 2; with no message it stays -1.
    if (messages.empty()) {
        printerDialogsBeforeMessage = printerDialogs;
    }
    messages.push_back({text, title});
}

SaveChoice ScriptedDialogs::askSaveChanges(const std::string& text, const std::string& title) {
    // Recorded before the queue is looked at, so a question without a scripted answer still shows
    // up in questions.
    questions.push_back({text, title});
    if (saveAnswers.empty()) {
        return SaveChoice::Cancel;
    }
    const SaveChoice answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::askYesNo(const std::string& text, const std::string& title) {
    questions.push_back({text, title});
    // front() on an empty deque is undefined, so running out of answers has to be handled first;
    // it means No.
    if (yesNoAnswers.empty()) {
        return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& proposed,
                                      const std::string&) {
    inputPrompts.push_back(prompt);
    if (inputAnswers.empty()) {
        return {};
    }
    std::string answer = inputAnswers.front();
    inputAnswers.pop_front();
    // The scripted answer "<proposed>" accepts whatever text the box was offered with; any other
    // answer is returned as it stands.
    return answer == "<proposed>" ? proposed : answer;
}

std::optional<std::string> ScriptedDialogs::chooseFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty()) {
        return std::nullopt;
    }
    // A queued nullopt is used up like any other answer, so a test can script a cancelled dialog
    // between two chosen files.
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::unique_ptr<DrawingSurface> ScriptedDialogs::choosePrinter() {
    // Cancelled dialogs count too, but they leave chosenSheet and lastPrinter as the previous
    // dialog set them.
    ++printerDialogs;
    if (printerCancels) {
        return nullptr;
    }
    chosenSheet = PrinterSheet{printerPaper, printerPaperName, printerWidthMm, printerHeightMm};
    auto surface = std::make_unique<RecordingSurface>(printerWidthMm, printerHeightMm);
    // Shared ownership lets a test read the recording after the caller has destroyed the surface.
    lastPrinter = surface->sharedRecording();
    return surface;
}

// Without an openingPrinterSheet, the sheet is built from the current printer fields, so changes
// to them show at the next call. The metrics pointer refers to a member and is valid only while
// this object lives.
std::optional<OpeningSheet> ScriptedDialogs::openingSheet() const {
    return OpeningSheet{openingPrinterSheet.value_or(PrinterSheet{printerPaper, printerPaperName,
                                                                  printerWidthMm, printerHeightMm}),
                        &metrics_};
}

}  // namespace quorvel::test
