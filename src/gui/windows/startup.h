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

// The splash's wait: returns once the splash has been on screen for the time, processing window
// events all the while.
using SplashWait = std::function<void(SplashWindow&)>;
SplashWait waitProcessingEvents(std::chrono::milliseconds time);

// Runs the whole sequence and leaves the main window shown maximised.
void runStartup(MainWindow& window, ArchingDocument& doc, Dialogs& dialogs,
                const std::string& programFolder, const SplashWait& wait);
// The same with the splash already on screen (SplashWindow::showOnScreen), so the program
// shows it first and builds its window behind it: the wait counts from the splash's showing.
void runStartup(MainWindow& window, ArchingDocument& doc, Dialogs& dialogs,
                const std::string& programFolder, SplashWindow& splash, const SplashWait& wait);

}  // namespace quorvel
