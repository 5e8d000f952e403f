// The bitmap export command: ask for the path, make the last folder level, write the BMP safely.
#include "windows/bitmap_export.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <string>

#include "document/bitmap_path.h"
#include "surfaces/file_export.h"

namespace quorvel {

namespace {

// Native separators are for the message text only; the path used for the disk work is left as it
// was given.
std::string quoted(const QString& path) {
    return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
}

const std::string kCannotSave = "The bitmap file could not be saved: ";

// The folder must exist or be made here; only its last level is created.
bool ensureFolder(const QString& folder, Dialogs& dialogs) {
    // A path that exists but is not a folder has to be caught before the parent is looked at, or
    // mkdir would fail on it with a vaguer message.
    const QFileInfo info(folder);
    if (info.isDir()) {
        return true;
    }
    if (info.exists()) {
        dialogs.message(kCannotSave + quoted(folder) + " is a file, not a folder.");
        return false;
    }
    // For a folder /home/maps/new this is /home/maps. mkdir makes one level and no missing
    // parents, so testing the parent first lets the message name the folder that is lacking.
    const QString parent = info.dir().path();
    if (!QFileInfo(parent).isDir()) {
        dialogs.message(kCannotSave + "the folder " + quoted(folder) +
                        " cannot be created because the folder " + quoted(parent) +
                        " does not exist.");
        return false;
    }
    if (!QDir().mkdir(folder)) {
        dialogs.message(kCannotSave + "the folder " + quoted(folder) + " could not be created.");
        return false;
    }
    return true;
}

// The format is BMP whatever the name's extension says; an old file survives a failed write.
void writeBitmap(const QString& path, const QImage& picture, Dialogs& dialogs) {
    const FileOutcome outcome = exportImage(path, FileFormat::Bmp, picture);
    if (outcome.written) {
        return;
    }
    // Without an error text the longer message below would end in empty brackets.
    if (outcome.error.isEmpty()) {
        dialogs.message(kCannotSave + "the picture could not be written to " + quoted(path) + ".");
        return;
    }
    dialogs.message(kCannotSave + quoted(path) + " could not be written (" +
                    outcome.error.toStdString() + ").");
}

}  // namespace

// Runs from question to file in an order that matters: the answer is split and judged before the
// disk is touched, so a refused name leaves no new folder behind.
void saveArchesToBitmap(const ArchingDocument& doc, Dialogs& dialogs, const QImage& picture) {
    const Platform platform = nativePlatform();
    const std::string proposed =
        proposedBitmapPath(doc.text(Field::DesignTitle), platform, QDir::homePath().toStdString());
    const std::string answer = dialogs.inputBox(kBitmapPrompt, proposed, kProgramTitle);
    if (answer.empty()) {
        return;
    }
    const BitmapTarget target = splitBitmapPath(answer, platform);
    switch (target.problem) {
        case BitmapPathProblem::NoFolder:
            dialogs.message(kCannotSave + "\"" + answer +
                            "\" names no folder. Enter the full path and name of the file.");
            return;
        case BitmapPathProblem::InvalidName:
            dialogs.message(kCannotSave + "\"" + target.fileName + "\" is not a valid file name.");
            return;
        case BitmapPathProblem::None:
            break;
    }
    // May create the folder; if the write then fails, nothing here removes it again.
    if (!ensureFolder(QString::fromStdString(target.folder), dialogs)) {
        return;
    }
    // Passes on the whole answer as typed; the split parts serve only the checks, the folder and
    // the messages.
    writeBitmap(QString::fromStdString(answer), picture, dialogs);
}

}  // namespace quorvel
