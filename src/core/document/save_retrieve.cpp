// Save and retrieve: the file dialog requests and what follows the user's choice.
#include "document/save_retrieve.h"

#include <optional>

#include "document/arching_file.h"
#include "document/file_error.h"
#include "document/file_path.h"
#include "document/graduation_file.h"
#include "document/open_arching_file.h"
#include "document/platform.h"
#include "document/program_files.h"
#include "text/windows1252.h"

namespace quorvel {
namespace {

// The characters a saved name loses to become the title (the ".arh" of a name that has it).
constexpr std::size_t kExtensionLength = 4;

FileDialogRequest requestFor(FileDialogRequest::Mode mode, const std::string& home,
                             const std::string& name) {
    FileDialogRequest request;
    request.mode = mode;
    // Joined as text: a title is a name, never a path that replaces the folder.
    request.proposedPath = joinPath(archingFilesFolder(home), name, nativePlatform());
    request.filters = archingFileFilters(nativePlatform());
    request.selectedFilter = 1;
    return request;
}

}  // namespace

FileDialogRequest saveRequest(const ArchingDocument& doc, const std::string& home) {
    FileDialogRequest request =
        requestFor(FileDialogRequest::Mode::Save, home, doc.text(Field::DesignTitle) + ".arh");
    request.overwritePrompt = true;
    return request;
}

FileDialogRequest retrieveRequest(const ArchingDocument& doc, const std::string& home) {
    FileDialogRequest request =
        requestFor(FileDialogRequest::Mode::Open, home, doc.text(Field::DesignTitle));
    request.hideReadOnly = true;
    return request;
}

std::optional<std::string> saveDesign(ArchingDocument& doc, Dialogs& dialogs,
                                      const std::string& home) {
    const std::optional<std::string> chosen = dialogs.chooseFile(saveRequest(doc, home));
    if (!chosen) {
        return std::nullopt;
    }
    const std::string name = pathToUtf8(pathFromUtf8(*chosen).filename());
    if (utf8Length(name) < kExtensionLength) {
        return std::nullopt;
    }
    const std::string title = dropLastCharacters(name, kExtensionLength);
    // A text the file cannot hold is refused with its reason: saving nothing without a word
    // would leave the maker believing the design is kept.
    if (const auto refusal = unstorableText(doc, title)) {
        dialogs.message(errorMessage(FileError(ErrorNumber::TypeMismatch, *refusal)));
        return std::nullopt;
    }
    try {
        writeArchingFile(doc, *chosen, title);
    } catch (const FileError&) {
        return std::nullopt;  // save reports nothing; the old file, if any, is whole
    }
    doc.setText(Field::DesignTitle, title);
    try {
        writeGraduationBeside(*chosen, doc.graduation());
    } catch (const FileError& error) {
        // The design is saved; the maker must know its graduation is not.
        dialogs.message("The graduation could not be saved: " + errorMessage(error));
    }
    return chosen;
}

void forgetMeasuredArches(ArchingDocument& doc) {
    doc.setMeasuredArches({});
    MachineSettings settings = doc.machineSettings();
    settings.measuredArchesFile.clear();
    doc.setMachineSettings(std::move(settings));
}

RetrieveOutcome retrieveDesign(ArchingDocument& doc, Dialogs& dialogs, const std::string& home) {
    RetrieveOutcome outcome;
    try {
        const std::optional<std::string> chosen = dialogs.chooseFile(retrieveRequest(doc, home));
        if (chosen) {
            outcome.path = *chosen;
            outcome.report = retrieveFile(doc, dialogs, *chosen);
        }
    } catch (const FileError& error) {
        dialogs.message(errorMessage(error));
        outcome.report = {ReadOutcome::Failed, errorMessage(error), true};
    }
    return outcome;
}

ReadReport retrieveFile(ArchingDocument& doc, Dialogs& dialogs, const std::string& path) {
    forgetMeasuredArches(doc);
    return openArchingFile(doc, path, dialogs);
}

}  // namespace quorvel
