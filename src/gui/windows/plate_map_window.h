// The plate map window: the whole plate's contour map at a chosen interval, the height under the
// mouse pointer, and the map printed at full size or exported to a file.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/arching_document.h"
#include "plate/outline_file.h"
#include "plate/plate_map.h"
#include "ports/dialogs.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quorvel {

class Dialogs;
class BackgroundBuild;
class PlateMapView;

// "x = 12.3 mm, y = -4.0 mm, height = 15.27 mm" at a plate point, "outside the plate" beyond
// the outline, nothing when the pointer has left the picture.
QString pointerText(const PlateMap& map, std::optional<std::pair<double, double>> point);

// The save dialog of Export: the map's file kinds, "<title>-map.svg" in the arching-files folder.
FileDialogRequest plateMapExportRequest(const ArchingDocument& doc, const std::string& home);

class PlateMapWindow final : public QWidget {
    Q_OBJECT

  public:
    // home is the program folder (its arching-files folder is where Export proposes to write);
    // showHelp opens the window's help text.
    PlateMapWindow(ArchingDocument& doc, Dialogs& dialogs, std::string home,
                   std::function<void()> showHelp, QWidget* parent = nullptr);

    PlateMapWindow(const PlateMapWindow&) = delete;
    PlateMapWindow& operator=(const PlateMapWindow&) = delete;

    // Builds the map if the design changed unseen, and says what stops it, or what it warns
    // of, through the dialogs.
    void refresh();
    void setInterval(double interval);
    double interval() const { return interval_; }
    // The commands of its buttons.
    void printMap();
    void exportMap();
    // Outline...: the maker's outline drawing, remembered in the machine's settings.
    void chooseOutline();
    // Derived Outline: back to the outline interpolated through the stations.
    void useDerivedOutline();

    // Whether a map is being built (off the interface thread); Cancel drops it.
    bool building() const;
    void cancelBuild();
    // Runs the interface's events until the map being built is shown; false when it was
    // cancelled.
    bool waitForMap();

    // The map shown, or nothing when the design does not make one.
    const PlateMap* map() const { return map_ ? &*map_ : nullptr; }
    PlateMapView& view() { return *view_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    // Starts building the map on a worker; what stops it or what it warns of is kept for
    // refresh to show when it is shown.
    void rebuild();
    void showBuild(PlateMapBuild built, std::string outlineMessage,
                   std::vector<std::string> outlineWarnings);
    // The map, or nothing once a build is cancelled: a stale map is built and waited for.
    bool currentMap();
    // The remembered outline file read for the design as it is now.
    OutlineRead rememberedOutline() const;
    // The map, or its stopping message through the dialogs: for the commands that need one.
    bool haveMap();
    void onDocumentChange(const DocumentChange& change);
    void showPointer(std::optional<std::pair<double, double>> point);

    ArchingDocument& doc_;
    Dialogs& dialogs_;
    std::string home_;
    std::function<void()> showHelp_;
    std::optional<DocumentListener> listener_;
    double interval_ = kDefaultMapInterval;
    std::optional<PlateMap> map_;
    std::string stopMessage_;
    std::vector<std::string> warnings_;
    bool stale_ = true;
    QComboBox* intervals_ = nullptr;
    PlateMapView* view_ = nullptr;
    QLabel* outlineLabel_ = nullptr;
    QLabel* pointer_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    BackgroundBuild* builder_ = nullptr;
    std::string outlineMessage_;
    std::vector<std::string> outlineWarnings_;
};

}  // namespace quorvel
