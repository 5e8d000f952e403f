// Builds the main window's controls at their designed places, in twips.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "crossarch/cross_arch_commands.h"
#include "document/field_labels.h"
#include "longarch/long_arch_commands.h"
#include "surfaces/window_fonts.h"
#include "widgets/caption_fit.h"
#include "widgets/caption_frame.h"
#include "widgets/field_edit.h"
#include "widgets/picture_box.h"
#include "widgets/twips.h"
#include "windows/main_window.h"
#include "windows/print_sheet_counts.h"

namespace quorvel {

namespace {

constexpr double kDesignFont = 7.2;
constexpr double kFieldHeight = 288;
// Clear pixels kept between a caption and its neighbour.
constexpr int kCaptionGap = 3;

QRect place(const TwipsRect& r) {
    return twipsRect(r.left, r.top, r.width, r.height);
}

struct ColumnDesign {
    const char* field;  // control array name
    double left;
    double width;
    const char* heading;
    const char* caption;
    TwipsRect headingPlace;  // top set by the layout
    Qt::Alignment alignment;
};

constexpr std::array<ColumnDesign, kColumnCount> kColumns{{
    {"Text1", 1080, 612, "Label2", "Arch Pos", {1080, 710, 490, 370}, Qt::AlignHCenter},
    {"Text2", 1680, 612, "Label3", "Arch Height", {1680, 710, 490, 370}, Qt::AlignHCenter},
    {"Text3", 2400, 610, "Label4", "Arch Width", {2420, 710, 605, 374}, Qt::AlignHCenter},
    {"Text4", 3120, 490, "Label5", "Edge Length", {3000, 710, 610, 370}, Qt::AlignRight},
    {"Text5", 3720, 490, "Label6", "Edge Height", {3600, 710, 610, 370}, Qt::AlignHCenter},
    {"Text6", 4320, 492, "Label7", "Edge Thickness", {4200, 710, 850, 370}, Qt::AlignHCenter},
    {"Text12", 4920, 492, "Label12", "Shape factor", {5040, 710, 490, 370}, Qt::AlignLeft},
}};

// Row-name labels by slot: place and size.
constexpr std::array<TwipsRect, kSlotCount> kRowNamePlaces{{
    {0, 2470, 1080, 310},
    {0, 2160, 1080, 252},
    {0, 1815, 1078, 252},
    {0, 1452, 1078, 252},
    {0, 1080, 1080, 252},
    {0, 720, 1080, 252},
}};

double fieldTop(const MainWindowGeometry& g, int column, int slot) {
    // The shape-factor field of slot 3 stands a little higher than the rest of its row.
    if (column == static_cast<int>(Column::ShapeFactor) && slot == 3) {
        return 1404;
    }
    return g.slotTops[slot];
}

void setIndexedName(QObject* object, const char* name, int index) {
    object->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    object->setProperty("index", index);
}

// A control with a caption in the window's Arial, at its designed place.
template <typename Control>
Control* addCaptioned(QWidget* parent, const char* name, const char* caption, const TwipsRect& r) {
    auto* control = new Control(QString::fromLatin1(caption), parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(arialFont(kDesignFont));
    control->setGeometry(place(r));
    return control;
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const TwipsRect& r) {
    return addCaptioned<QPushButton>(parent, name, caption, r);
}

QRadioButton* addOption(QWidget* parent, const char* name, const char* caption,
                        const TwipsRect& r) {
    return addCaptioned<QRadioButton>(parent, name, caption, r);
}

CaptionFrame* addFrame(QWidget* parent, const char* name, const char* caption, const TwipsRect& r) {
    return addCaptioned<CaptionFrame>(parent, name, caption, r);
}

}  // namespace

FieldEdit* MainWindow::addField(QWidget* parent, const char* name, const TwipsRect& r) {
    auto* edit = new FieldEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place(r));
    return edit;
}

QLabel* MainWindow::addLabel(QWidget* parent, const char* name, const char* caption,
                             const TwipsRect& r, Qt::Alignment alignment) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place(r));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void MainWindow::buildTable() {
    const QFont fieldFont = sansSerifFont(kDesignFont, true);
    for (int column = 0; column < kColumnCount; ++column) {
        const ColumnDesign& design = kColumns[column];
        for (int slot = 0; slot < kSlotCount; ++slot) {
            auto* edit = new FieldEdit(inner_);
            setIndexedName(edit, design.field, slot);
            edit->setFont(fieldFont);
            edit->setGeometry(place(
                {design.left, fieldTop(geometry_, column, slot), design.width, kFieldHeight}));
            table_[column][slot] = edit;
        }
        headings_[column] =
            addLabel(inner_, design.heading, design.caption, design.headingPlace, design.alignment);
        headings_[column]->setFont(arialFont(kDesignFont));
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        auto* label = new QLabel(inner_);
        setIndexedName(label, "Label1", slot);
        label->setGeometry(place(kRowNamePlaces[slot]));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(arialFont(kDesignFont));
        rowNames_[slot] = label;
    }
}

void MainWindow::buildTopRow() {
    // The title ends above the headings, which stand at 350 while the extra row shows: its
    // designed 372 ran into their first line.
    auto* title = addField(inner_, "Text10", {1200, 0, 3372, 330});
    title->setFont(arialFont(kDesignFont));
    // The title reads as part of the window, in the window's own colour.
    QPalette palette = title->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    title->setPalette(palette);
    fields_[static_cast<int>(Field::DesignTitle)] = title;

    yScaleLabel_ = addLabel(inner_, "Label11", "   Y scale factor    1 = Xscale factor",
                            geometry_.yScaleLabel, Qt::AlignHCenter);
    yScaleLabel_->setFont(arialFont(kDesignFont));
    fields_[static_cast<int>(Field::YScaleFactor)] =
        addField(inner_, "Text9", geometry_.yScaleField);

    clearButton_ = addButton(inner_, "Command1", "Clear Drawing", geometry_.clearButton);
    clearOnRedrawBox_ = new QCheckBox(QStringLiteral("Clear Screen on  redraw"), inner_);
    clearOnRedrawBox_->setObjectName(QStringLiteral("Check1"));
    clearOnRedrawBox_->setFont(arialFont(kDesignFont));
    clearOnRedrawBox_->setGeometry(place(geometry_.clearOnRedrawBox));
}

void MainWindow::buildLowerFields() {
    const QFont fieldFont = sansSerifFont(kDesignFont, true);
    addLabel(inner_, "Label8", "Total Plate Length", {0, 3000, 1570, 250}, Qt::AlignHCenter)
        ->setFont(arialFont(kDesignFont));
    auto* plate = addField(inner_, "Text7", {1560, 3000, 610, kFieldHeight});
    plate->setFont(fieldFont);
    fields_[static_cast<int>(Field::PlateLength)] = plate;
    addLabel(inner_, "Label10", "Printer Scale factor", {2520, 3000, 1452, 252}, Qt::AlignLeft)
        ->setFont(arialFont(kDesignFont));
    auto* scale = addField(inner_, "Text8", {3960, 3000, 612, kFieldHeight});
    scale->setFont(fieldFont);
    fields_[static_cast<int>(Field::PrinterScaleFactor)] = scale;
}

void MainWindow::buildFrames() {
    const QFont fieldFont = sansSerifFont(kDesignFont, true);
    crossArchFrame_ = addFrame(inner_, "Frame1", "Cross Arch Curves", geometry_.crossArchFrame);
    auto* draw = addButton(crossArchFrame_, "DrawCrossArches", "Draw", {120, 240, 972, 252});
    auto* print = addButton(crossArchFrame_, "PrintCrossArches", "Print", {1210, 240, 972, 252});
    fullArchesOption_ = addOption(crossArchFrame_, "Option1", "Full Arches", {720, 600, 1332, 252});
    halfArchesOption_ = addOption(crossArchFrame_, "Option2", "Half Arches", {720, 960, 1332, 252});
    fullArchesOption_->setChecked(true);

    longArchFrame_ = addFrame(inner_, "Frame2", "Long Arch Curves", {2520, 3360, 2292, 1332});
    auto* longDraw = addButton(longArchFrame_, "LongArchDraw", "Draw", {120, 240, 972, 252});
    auto* longPrint = addButton(longArchFrame_, "LongArchPrint", "Print", {1210, 240, 972, 252});
    addLabel(longArchFrame_, "Label9", "LB Shape factor", {120, 600, 1332, 252}, Qt::AlignHCenter)
        ->setFont(arialFont(kDesignFont));
    addLabel(longArchFrame_, "Label13", "UB Shape factor", {240, 960, 1212, 252}, Qt::AlignLeft)
        ->setFont(arialFont(kDesignFont));
    auto* upper = addField(longArchFrame_, "Text13", {1440, 960, 492, kFieldHeight});
    upper->setFont(fieldFont);
    fields_[static_cast<int>(Field::UpperBoutShape)] = upper;
    // The LB shape factor field belongs to the window itself and stands in front of the frame,
    // beside its label.
    auto* lower = addField(inner_, "Text11", {3960, 3960, 492, kFieldHeight});
    lower->setFont(fieldFont);
    lower->raise();
    fields_[static_cast<int>(Field::LowerBoutShape)] = lower;

    connect(draw, &QPushButton::clicked, this, &MainWindow::drawCross);
    connect(longDraw, &QPushButton::clicked, this, &MainWindow::drawLong);
    sheetCounts_ = new PrintSheetCounts(doc_, dialogs_, *crossArchFrame_, *longArchFrame_, this);
    connect(print, &QPushButton::clicked, this, [this] { printCommand(true); });
    connect(longPrint, &QPushButton::clicked, this, [this] { printCommand(false); });
}

void MainWindow::buildSlopesFrame() {
    slopesFrame_ = addFrame(inner_, "Frame3", "Set Slopes at Arch Points", geometry_.slopesFrame);
    // Its own colours: the scroll-bar shade behind the window text.
    QPalette palette = slopesFrame_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Midlight));
    slopesFrame_->setPalette(palette);
    slopesFrame_->setAutoFillBackground(true);
    struct SlopeRow {
        double top;
        const char* label;
        const char* caption;
        const char* field;
        Field value;
    };
    const SlopeRow rows[] = {
        {360, "Label15", "Slope at Ubout", "Text15", Field::SlopeUpperBout},
        {720, "Label16", "Slope at Ucor", "Text18", Field::SlopeUpperCorner},
        {1080, "Label17", "Slope at Cbout", "Text17", Field::SlopeCBout},
        {1440, "Label18", "Slope at Lcor", "Text16", Field::SlopeLowerCorner},
        {1800, "Label14", "Slope at Lbout", "Text14", Field::SlopeLowerBout},
    };
    // The frame's Arial is its own caption's: its labels and fields keep the window's font.
    // Marked as set in full, or the frame's font would still be inherited over it.
    QFont windowFont = font();
    windowFont.setResolveMask(QFont::AllPropertiesResolved);
    for (const SlopeRow& row : rows) {
        // The designed box ran 10 twips into its field; it ends short of it, and a caption wider
        // than the box grows to the left, where the frame has room.
        FieldEdit* field = addField(slopesFrame_, row.field, {1560, row.top, 370, 300});
        field->setFont(windowFont);
        fields_[static_cast<int>(row.value)] = field;
        const int fieldLeft = field->x() - kCaptionGap;
        QLabel* label = addLabel(slopesFrame_, row.label, row.caption,
                                 {240, row.top, 1560 - 240, 250}, Qt::AlignHCenter);
        label->setFont(windowFont);
        label->resize(fieldLeft - label->x(), label->height());
        fitCaption(*label, kCaptionGap, fieldLeft - 1);
    }
}

void MainWindow::buildPictures() {
    crossPicture_ = new PictureBox(inner_);
    crossPicture_->setObjectName(QStringLiteral("Picture1"));
    longPicture_ = new PictureBox(inner_);
    longPicture_->setObjectName(QStringLiteral("Picture2"));
    crossPicture_->setGeometry(place(geometry_.crossPicture));
    longPicture_->setGeometry(place(geometry_.longPicture));
    for (PictureBox* picture : {crossPicture_, longPicture_}) {
        // The system's window-background colour; erased once so no part keeps the old shade.
        picture->setBackgroundColour(palette().color(QPalette::Base));
        picture->clear();
    }
    connect(clearButton_, &QPushButton::clicked, this, &MainWindow::clearDrawing);
}

// Tab runs along a table row, left to right, then on to the row below (the top row first, slot 5
// while it shows), and from the table's last field to the plate length and printer scale.
void MainWindow::orderTabsAlongRows() {
    QWidget* previous = fields_[static_cast<int>(Field::DesignTitle)];
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        for (int column = 0; column < kColumnCount; ++column) {
            setTabOrder(previous, table_[column][slot]);
            previous = table_[column][slot];
        }
    }
    for (Field next : {Field::PlateLength, Field::PrinterScaleFactor}) {
        setTabOrder(previous, fields_[static_cast<int>(next)]);
        previous = fields_[static_cast<int>(next)];
    }
}

// Each value's meaning and unit, where the pointer rests on its field.
void MainWindow::giveFieldTooltips() {
    for (int column = 0; column < kColumnCount; ++column) {
        const QString meaning = QString::fromUtf8(columnMeaning(static_cast<Column>(column)));
        for (FieldEdit* edit : table_[column]) {
            edit->setToolTip(meaning);
        }
    }
    for (int f = 0; f < kFieldCount; ++f) {
        if (FieldEdit* edit = fields_[f]) {
            edit->setToolTip(QString::fromUtf8(fieldMeaning(static_cast<Field>(f))));
        }
    }
}

}  // namespace quorvel
