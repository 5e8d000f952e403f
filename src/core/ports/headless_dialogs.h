// The dialogs of the command line: messages to standard error, the printer is the output file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "ports/dialogs.h"

namespace quorvel {

class ConsoleDialogs final : public Dialogs {
  public:
    // Makes the surface choosePrinter hands out (the -o file); empty: the printer is cancelled.
    using PrinterFactory = std::function<std::unique_ptr<DrawingSurface>()>;

    explicit ConsoleDialogs(std::ostream& err, PrinterFactory printer = {});

    void message(const std::string& text, const std::string& title) override;
    // Nobody is there to answer: No.
    bool askYesNo(const std::string& text, const std::string& title) override;
    // Nobody is there to answer: Cancel.
    std::string inputBox(const std::string& prompt, const std::string& proposed,
                         const std::string& title) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    std::unique_ptr<DrawingSurface> choosePrinter() override;

  private:
    std::ostream& err_;
    PrinterFactory printer_;
};

}  // namespace quorvel
