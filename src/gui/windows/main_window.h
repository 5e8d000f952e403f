// The main window: the design's fields, the two pictures, the Draw and Print buttons and the menus.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "ports/dialogs.h"
#include "windows/main_window_layout.h"

class QCheckBox;
class QMenu;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvel {

// The caption of the main window, before the design's name; the title of its questions.
inline constexpr const char* kMainWindowCaption = "Quorvel Home Page";

class CaptionFrame;
class DesignHistory;
class Dialogs;
class ExtraArchDialog;
class FieldEdit;
class HelpViewer;
class MeasuredArchesDialog;
class OptionsDialog;
class PictureBox;
class PlateMapWindow;
class GraduationWindow;
class PrintSheetCounts;
class WindowPlaces;

class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    // programFolder holds quorvel.par, Dirfile.ini and arching-files; helpFolders are searched in
    // order for the help texts.
    MainWindow(ArchingDocument& doc, Dialogs& dialogs, QString programFolder,
               QStringList helpFolders, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The controls' state before the settings are read: the clear-on-redraw box ticked, the
    // long-arch picture and the slopes frame hidden, printer line width 6 (options dialog created
    // hidden, item "6" selected), the table's fields at 8 points.
    void prepareControls();

    // The window that closes last when the program ends (the splash while it is open).
    void setSplash(QWidget* splash) { splash_ = splash; }

    // File > Exit: writes the settings files; on success closes every window and ends.
    void exitProgram();

    // The design's undo history. A command that changes the design (a preset loaded, the
    // design scaled) makes its change one step, named as the Edit menu shows it.
    DesignHistory& history() { return *history_; }
    void recordDesignStep(const QString& what);
    // Before a command replaces the design: when it has changes not saved, asks "Save changes
    // to <name>?" and saves on Save. False when the maker cancelled or the save did not happen.
    bool settleUnsavedChanges();
    // A design named on the command line: read as retrieve reads it, then the design saved.
    void openDesign(const std::string& path);
    // A line in the status bar saying what a command did.
    void showStatus(const QString& text);

    MainView view() const { return view_; }
    const MainWindowGeometry& layoutGeometry() const { return geometry_; }
    PictureBox& crossPicture() { return *crossPicture_; }
    PictureBox& longPicture() { return *longPicture_; }
    ExtraArchDialog& extraArchDialog() { return *extraArch_; }
    OptionsDialog& optionsDialog();
    HelpViewer& helpViewer();
    MeasuredArchesDialog& measuredArchesDialog();
    PlateMapWindow& plateMapWindow();
    GraduationWindow& graduationWindow();
    WindowPlaces& windowPlaces() { return *places_; }

    // The window's present metrics in twips, as the layout reads them.
    WindowMetrics metrics() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Building (main_window_controls.cpp).
    void buildTable();
    void buildTopRow();
    void buildLowerFields();
    void buildFrames();
    void buildSlopesFrame();
    void buildPictures();
    void orderTabsAlongRows();
    void giveFieldTooltips();
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void showRecentFiles();
    FieldEdit* addField(QWidget* parent, const char* name, const TwipsRect& place);
    QLabel* addLabel(QWidget* parent, const char* name, const char* caption, const TwipsRect& place,
                     Qt::Alignment alignment);

    // Fields (main_window_fields.cpp).
    void bindFields();
    void bindColumn(int column);
    void selectColumn(int column);
    void onFieldLeft(FieldEdit* edit, const QString& caption, bool isNumber = true);
    void onDocumentChange(const DocumentChange& change);
    void showExtraRow();
    void showSettings();
    void showEverything();

    // Layout and commands (main_window.cpp, main_window_commands.cpp).
    void runLayout();
    void applyGeometry();
    // File commands (main_window_files.cpp).
    bool saveCommand();
    void retrieveCommand();
    void openRecentFile(const std::string& file);
    void finishRetrieve(const std::string& path, const ReadReport& report);
    void rememberRecentFile(const std::string& path, bool keep);
    std::optional<SaveChoice> askAboutChanges();
    QString designName() const;
    void updateTitle();
    void printCommand(bool cross);
    void previewCommand(bool cross);

    void drawCross();
    void drawLong();
    void clearDrawing();
    void showView(MainView view);
    void closeOtherWindows();
    // Owns a window of the program, hidden until a command shows it, opening at the place kept
    // under name.
    template <typename Dialog>
    Dialog* adoptWindow(Dialog* dialog, const char* name);

    ArchingDocument& doc_;
    Dialogs& dialogs_;
    QString programFolder_;
    QStringList helpFolders_;
    std::optional<DocumentListener> listener_;
    MainView view_ = MainView::CrossArch;
    MainWindowGeometry geometry_;
    bool programClosing_ = false;
    bool sessionEnding_ = false;
    bool historyStarted_ = false;
    DesignHistory* history_ = nullptr;
    WindowPlaces* places_ = nullptr;
    QMenu* recentMenu_ = nullptr;

    QWidget* inner_ = nullptr;
    // table_[column][slot]: the table's value fields, position to shape factor, by Column.
    std::array<std::array<FieldEdit*, kSlotCount>, kColumnCount> table_{};
    std::array<QLabel*, kSlotCount> rowNames_{};
    std::array<QLabel*, kColumnCount> headings_{};
    std::array<FieldEdit*, kFieldCount> fields_{};  // by Field; none for ArchingFilesDir
    QLabel* yScaleLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QCheckBox* clearOnRedrawBox_ = nullptr;
    QRadioButton* fullArchesOption_ = nullptr;
    QRadioButton* halfArchesOption_ = nullptr;
    CaptionFrame* crossArchFrame_ = nullptr;
    CaptionFrame* longArchFrame_ = nullptr;
    QGroupBox* slopesFrame_ = nullptr;
    PictureBox* crossPicture_ = nullptr;
    PictureBox* longPicture_ = nullptr;
    ExtraArchDialog* extraArch_ = nullptr;
    OptionsDialog* options_ = nullptr;
    HelpViewer* help_ = nullptr;
    MeasuredArchesDialog* measured_ = nullptr;
    PlateMapWindow* plateMap_ = nullptr;
    GraduationWindow* graduation_ = nullptr;
    PrintSheetCounts* sheetCounts_ = nullptr;
    QPointer<QWidget> splash_;
};

}  // namespace quorvel
