// Command-line dialogs: what a window would show in a box is written to standard error.
#include "ports/console_dialogs.h"

namespace quorvel {

ConsoleDialogs::ConsoleDialogs(std::ostream& err, PrinterFactory printer)
    : err_(err), printer_(std::move(printer)) {}

void ConsoleDialogs::message(const std::string& text, const std::string&) {
    err_ << text << '\n';
    err_.flush();
}

bool ConsoleDialogs::askYesNo(const std::string& text, const std::string&) {
    err_ << text << '\n';
    err_.flush();
    return false;
}

std::string ConsoleDialogs::inputBox(const std::string&, const std::string&, const std::string&) {
    return {};
}

std::optional<std::string> ConsoleDialogs::chooseFile(const FileDialogRequest&) {
    return std::nullopt;
}

std::unique_ptr<DrawingSurface> ConsoleDialogs::choosePrinter() {
    return printer_ ? printer_() : nullptr;
}

}  // namespace quorvel
