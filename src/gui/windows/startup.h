// The start-up sequence: splash, controls, the program folder's files, the maximised window.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace quorvel {

class ArchingDocument;
class Dialogs;
class MainWindow;
class SplashWindow;

inline constexpr std::chrono::milliseconds kSplashTime{2000};

// The splash's wait: returns once the time is over, processing window events all the while.
using SplashWait = std::function<void(SplashWindow&)>;
SplashWait waitProcessingEvents(std::chrono::milliseconds time);

// Runs the whole sequence and leaves the main window shown maximised.
void runStartup(MainWindow& window, ArchingDocument& doc, Dialogs& dialogs,
                const std::string& programFolder, const SplashWait& wait);

}  // namespace quorvel
