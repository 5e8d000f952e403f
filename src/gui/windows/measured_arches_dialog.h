// The measured-arches dialog: load or type the points measured on a real plate, see how far the
// design is from them, and fit each station's shape factor (and size) to them.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "document/arching_document.h"
#include "measured/arch_fit.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvel {

class Dialogs;

class MeasuredArchesDialog final : public QWidget {
    Q_OBJECT

  public:
    // showHelp opens the dialog's help text.
    MeasuredArchesDialog(ArchingDocument& doc, Dialogs& dialogs, std::function<void()> showHelp,
                         QWidget* parent = nullptr);

    MeasuredArchesDialog(const MeasuredArchesDialog&) = delete;
    MeasuredArchesDialog& operator=(const MeasuredArchesDialog&) = delete;

    // The commands of its buttons, for the menu and the tests.
    void loadFile();
    void saveFile();
    void addPoint();
    void removePoint();
    void fit();
    void apply(int fitIndex);

  signals:
    // A fit was applied to the design; what names the change.
    void designChanged(const QString& what);

  private:
    void buildControls();
    void showPoints();
    void showFileName();
    void onPointEdited();
    void showTableState(const QString& refusal);
    std::optional<std::string> tableRefusal() const;
    void showFits();
    void onDocumentChange(const DocumentChange& change);

    ArchingDocument& doc_;
    Dialogs& dialogs_;
    std::function<void()> showHelp_;
    std::optional<DocumentListener> listener_;
    bool showing_ = false;
    QLabel* fileLabel_ = nullptr;
    QTableWidget* points_ = nullptr;
    QLabel* status_ = nullptr;
    QCheckBox* alsoSize_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QTableWidget* fits_ = nullptr;
    std::vector<StationFit> lastFits_;
    bool lastFitsWithSize_ = false;
};

}  // namespace quorvel
