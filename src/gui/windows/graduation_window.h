// The graduation window: the plate's kind, its wood's density and the zones' thicknesses, the
// thickness over the plate in colour with its contours, the weight, the height and thickness
// under the pointer, and the chart printed at full size or exported.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "document/arching_document.h"
#include "graduation/graduated_design.h"
#include "graduation/measured_thickness.h"
#include "ports/dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace quorvel {

class BackgroundBuild;
class PlateMapView;
struct GraduationView;

// "x = 12.3 mm, y = -4.0 mm, height = 15.27 mm, thickness = 2.70 mm, inside = 12.48 mm" at a
// plate point, "outside the plate" beyond the outline, nothing when the pointer has left.
QString graduationPointerText(const GraduatedDesign& design,
                              std::optional<std::pair<double, double>> point);

// The graduation the fields' texts give (a decimal comma read as the point), or why not,
// naming the value.
struct GraduationEntry {
    std::optional<Graduation> graduation;
    std::string message;
};
GraduationEntry readGraduationEntry(const Graduation& kindAndTargets, const QString& density,
                                    const QString& ribBand,
                                    const std::array<QString, kZones.size()>& targets);

class GraduationWindow final : public QWidget {
    Q_OBJECT

  public:
    GraduationWindow(ArchingDocument& doc, Dialogs& dialogs, std::string home,
                     std::function<void()> showHelp, QWidget* parent = nullptr);

    GraduationWindow(const GraduationWindow&) = delete;
    GraduationWindow& operator=(const GraduationWindow&) = delete;

    // Told after the window changed the design's graduation: the main window makes it an undo
    // step.
    void setChangeListener(std::function<void()> changed) { changed_ = std::move(changed); }

    // Builds what changed unseen and shows it, waiting for the build; says what stops it.
    void refresh();
    // The fields' values taken into the design, or refused with a message naming the value
    // (the design keeps its graduation then). True when taken.
    bool applyFields();
    void useDefaults();
    void printChart();
    void exportChart();
    // Thicknesses measured on the plate, asked for by file; a file that does not read, or a
    // point outside the plate, is refused with its message and what was shown stays.
    void loadMeasured();
    void clearMeasured();

    // Whether the chart is being built (off the interface thread); Cancel drops it.
    bool building() const;
    void cancelBuild();
    // Runs the interface's events until the chart being built is shown; false when it was
    // cancelled or none is being built.
    bool waitForChart();

    const GraduatedDesign* design() const { return design_ ? &*design_ : nullptr; }
    const PlateMap* chart() const { return chart_ ? &*chart_ : nullptr; }
    const ThicknessComparison* measured() const { return comparison_ ? &*comparison_ : nullptr; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void showGraduation();
    // Starts building the design's chart on a worker; the old chart stays until it is shown.
    void rebuild();
    void showBuilt(GraduationView built);
    void showMeasured(ThicknessComparisonBuild compared);
    void showStatus();
    bool haveDesign();
    void paintThickness(QPainter& painter, const MapPlacement& at, double pixelsPerMm) const;

    ArchingDocument& doc_;
    Dialogs& dialogs_;
    std::string home_;
    std::function<void()> showHelp_;
    std::function<void()> changed_;
    std::optional<DocumentListener> listener_;
    QComboBox* kind_ = nullptr;
    QLineEdit* density_ = nullptr;
    QLineEdit* ribBand_ = nullptr;
    std::array<QLineEdit*, kZones.size()> targets_{};
    QComboBox* intervals_ = nullptr;
    PlateMapView* view_ = nullptr;
    QLabel* pointer_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* clearMeasured_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    BackgroundBuild* builder_ = nullptr;
    QTimer* rebuildTimer_ = nullptr;
    std::optional<GraduatedDesign> design_;
    std::optional<PlateMap> chart_;
    HeightGrid colours_;
    std::optional<std::vector<MeasuredThickness>> measuredPoints_;
    std::optional<ThicknessComparison> comparison_;
    std::string measuredMessage_;  // why the points do not stand on this design
    std::string stopMessage_;
    bool stale_ = true;
};

}  // namespace quorvel
