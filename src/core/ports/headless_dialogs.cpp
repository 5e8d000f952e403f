// Dialogs without a user: what a window would show in a box is written to a stream.
#include "ports/headless_dialogs.h"

namespace quorvel {

// Only message and askYesNo put text out, both through show, one line each; the title is dropped.
// The input, file and printer calls write nothing and return at once.
HeadlessDialogs::HeadlessDialogs(std::ostream* err, PrinterFactory printer)
    : err_(err), printer_(std::move(printer)) {}

HeadlessDialogs::HeadlessDialogs(std::ostream* err, PrinterFactory printer, OpeningSheet opening)
    : err_(err), printer_(std::move(printer)), opening_(opening) {}

void HeadlessDialogs::show(const std::string& text) {
    if (err_ != nullptr) {
        *err_ << text << '\n';
        // Flushed per message, so the text is out before any later work that might end the run
        // early.
        err_->flush();
    }
}

void HeadlessDialogs::message(const std::string& text, const std::string&) {
    show(text);
}

bool HeadlessDialogs::askYesNo(const std::string& text, const std::string&) {
    show(text);
    return false;
}

std::string HeadlessDialogs::inputBox(const std::string&, const std::string&, const std::string&) {
    return {};
}

std::optional<std::string> HeadlessDialogs::chooseFile(const FileDialogRequest&) {
    return std::nullopt;
}

std::unique_ptr<DrawingSurface> HeadlessDialogs::choosePrinter() {
    // Calling an empty std::function would throw, so it is tested first; a null surface means
    // Cancel.
    return printer_ ? printer_() : nullptr;
}

}  // namespace quorvel
