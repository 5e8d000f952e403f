// Dialogs for runs without a user (benchmarks, fuzzing, test doubles): nothing is shown, every
// question is answered No or Cancel, and the messages are kept to be looked at.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/dialogs.h"

namespace quorvel {

class SilentDialogs : public Dialogs {
  public:
    std::vector<std::string> messages;

    void message(const std::string& text, const std::string&) override { messages.push_back(text); }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::string> chooseFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::unique_ptr<DrawingSurface> choosePrinter() override { return nullptr; }
};

}  // namespace quorvel
