// The places of the program's windows beside the main window, kept in quorvel.ini: each opens
// centred over the main window the first time and, after that, where the maker left it.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

#include "document/arching_document.h"

class QWidget;

namespace quorvel {

class WindowPlaces final : public QObject {
  public:
    // home is the program folder, whose quorvel.ini keeps the places for the next run.
    WindowPlaces(QWidget& mainWindow, ArchingDocument& doc, std::string home);

    // From now on window opens at the place kept under name ("help", "plate_map"): the one the
    // maker left it at while that is on a screen, else centred over the main window. Its place
    // is kept each time it is closed.
    void keep(QWidget& window, const std::string& name);
    // The places of the windows still open, as the program ends.
    void keepOpenWindows();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Kept {
        QPointer<QWidget> window;
        std::string name;
        bool placed = false;
    };

    Kept* find(QObject* window);
    void place(Kept& kept);
    void remember(const Kept& kept);

    QWidget& mainWindow_;
    ArchingDocument& doc_;
    std::string home_;
    std::vector<Kept> kept_;
};

}  // namespace quorvel
