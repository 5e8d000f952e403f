// The dialogs of a run without a user (the command line, benchmarks): nobody is there to answer,
// so every question is No and every input box Cancel; messages go to a stream, or nowhere; the
// printer is the surface a factory makes (the command line's output file), or cancelled.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "ports/dialogs.h"

namespace quorvel {

class HeadlessDialogs final : public Dialogs {
  public:
    // Makes the surface choosePrinter hands out; empty: the printer is cancelled.
    using PrinterFactory = std::function<std::unique_ptr<DrawingSurface>()>;

    // Without a stream nothing is shown.
    explicit HeadlessDialogs(std::ostream* err = nullptr, PrinterFactory printer = {});
    // The same, with the sheet the printer will be on known ahead: its metrics must outlive the
    // dialogs.
    HeadlessDialogs(std::ostream* err, PrinterFactory printer, OpeningSheet opening);

    void message(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed,
                         const std::string& title) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    std::unique_ptr<DrawingSurface> choosePrinter() override;
    std::optional<OpeningSheet> openingSheet() const override { return opening_; }

  private:
    void show(const std::string& text);

    std::ostream* err_;
    PrinterFactory printer_;
    std::optional<OpeningSheet> opening_;
};

}  // namespace quorvel
