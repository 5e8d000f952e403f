// Every caption of every window shows whole in the stand-in fonts and apart from its
// neighbours, measured with the caption's own font (run at 96 dpi and again at a scale of 1.5).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <string>
#include <vector>

#include "gui/windows/main_window_fixture.h"
#include "support/cello_design.h"
#include "widgets/caption_frame.h"
#include "windows/extra_arch_dialog.h"
#include "windows/help_viewer.h"
#include "windows/measured_arches_dialog.h"
#include "windows/options_dialog.h"
#include "windows/plate_map_window.h"
#include "windows/preset_dialog.h"
#include "windows/scale_dialog.h"
#include "windows/splash_window.h"

namespace quorvel {
namespace {

// Measures the captions shown in a window and reports text that does not fit its place or comes
// too near a neighbour. captionsOf walks the window's children and hands each label, button or
// frame with a caption to its measuring function, which fills one of these records.
// expectCaptionsWholeAndApart then checks the records singly, in pairs, and against the controls
// from fieldsOf. Rectangles are compared in the coordinates of the window passed in, so they must
// be mapped to it first. The tests show a window before measuring it.
struct Caption {
    const QWidget* widget = nullptr;
    std::string name;
    QRect box;   // where the text may go, in window coordinates
    QRect text;  // where it is drawn, in window coordinates
    bool fits = true;
    // Stays empty while the text fits; a label can gather two reasons, one for width and one for
    // height.
    std::string why;
};

// The lines a label breaks its text into at the given width, as it draws them.
std::vector<QRect> labelLines(const QLabel& label, int width) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<QRect> lines;
    layout.beginLayout();
    double y = 0;
    const QFontMetrics metrics(label.font());
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next line is created, since it decides where this line
        // ends and the next begins.
        line.setLineWidth(width);
        // Rounded up, so a fraction of a pixel over the width counts as too wide.
        const int drawn = static_cast<int>(std::ceil(line.naturalTextWidth()));
        lines.emplace_back(0, static_cast<int>(y), drawn, metrics.height());
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return lines;
}

Caption measureLabel(const QLabel& label, const QWidget& window) {
    Caption c;
    c.widget = &label;
    c.name = label.objectName().toStdString();
    const QRect box = label.contentsRect();
    const std::vector<QRect> lines = labelLines(label, box.width());
    int height = 0;
    int widest = 0;
    for (const QRect& line : lines) {
        widest = std::max(widest, line.width());
        // bottom() is the last row inside the rectangle, hence the 1. Leading counts between lines
        // but not after the last: with a font height of 15 and a spacing of 18, three lines need
        // 36 + 15 = 51.
        height = line.bottom() + 1;
    }
    // Wrapping does not rule this out: a single word longer than the box stays whole on its line,
    // and an unwrapped label has one line of whatever width it needs.
    if (widest > box.width()) {
        c.fits = false;
        c.why += "a line is " + std::to_string(widest) + " wide in " + std::to_string(box.width()) +
                 "; ";
    }
    if (height > box.height()) {
        c.fits = false;
        c.why += std::to_string(lines.size()) + " lines need " + std::to_string(height) + " in " +
                 std::to_string(box.height()) + "; ";
    }
    // Cut to the box, so the alignment below never gets a negative remainder and the text stays
    // inside its label. The overflow itself is already recorded in fits.
    QRect text(0, 0, std::min(widest, box.width()), std::min(height, box.height()));
    const Qt::Alignment a = label.alignment();
    int x = box.left();
    // Text 40 wide in a box of 60 starts 10 in when centred and 20 in when set right; with neither
    // flag it stays at the left edge.
    if (a & Qt::AlignHCenter) {
        x += (box.width() - text.width()) / 2;
    } else if (a & Qt::AlignRight) {
        x += box.width() - text.width();
    }
    int y = box.top();
    if (a & Qt::AlignVCenter) {
        y += (box.height() - text.height()) / 2;
    } else if (a & Qt::AlignBottom) {
        y += box.height() - text.height();
    }
    text.moveTopLeft({x, y});
    const QPoint origin = label.mapTo(&window, QPoint(0, 0));
    c.box = box.translated(origin);
    c.text = text.translated(origin);
    return c;
}

Caption measureButton(const QAbstractButton& button, const QWidget& window) {
    Caption c;
    c.widget = &button;
    c.name = button.objectName().toStdString();
    const QFontMetrics metrics(button.font());
    const int textWidth = metrics.horizontalAdvance(button.text());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QRect textBox;
    // The style reserves different room by kind: a check box or radio button loses the space of
    // its indicator, so asking for the push button's area would overstate the width. Other buttons
    // are measured as push buttons.
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        textBox = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        textBox = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    } else {
        textBox = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    }
    // The width has no slack, but the font may be up to 2 pixels taller than the area: a height of
    // 17 passes in 15, and 18 fails.
    if (textWidth > textBox.width() || metrics.height() > textBox.height() + 2) {
        c.fits = false;
        c.why = "text " + std::to_string(textWidth) + "x" + std::to_string(metrics.height()) +
                " in " + std::to_string(textBox.width()) + "x" + std::to_string(textBox.height());
    }
    const QPoint origin = button.mapTo(&window, QPoint(0, 0));
    c.box = textBox.translated(origin);
    // The whole button stands for its text here, so neighbours must keep clear of its border and
    // indicator too.
    c.text = button.rect().translated(origin);
    return c;
}

Caption measureFrame(const CaptionFrame& frame, const QWidget& window) {
    Caption c;
    c.widget = &frame;
    c.name = frame.objectName().toStdString();
    const QRect caption = frame.captionRect();
    // right() is the last column inside, so in a frame 200 wide a caption may end at column 199
    // but not at 200.
    if (caption.right() >= frame.width()) {
        c.fits = false;
        c.why = "caption runs past the frame";
    }
    const QPoint origin = frame.mapTo(&window, QPoint(0, 0));
    // The box is the entire frame, whose children lie within it; the overlap checks therefore use
    // the caption's own rectangle in text.
    c.box = QRect(0, 0, frame.width(), frame.height()).translated(origin);
    c.text = caption.translated(origin);
    return c;
}

std::vector<Caption> captionsOf(const QWidget& window) {
    std::vector<Caption> out;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Dialogs parented to the window are found as its children as well; comparing window()
        // leaves them and their contents out, to be measured when they are passed in themselves.
        if (!w->isVisibleTo(&window) || w->window() != &window) {
            continue;
        }
        // A label or button without text falls through the remaining branches and is left out.
        if (const auto* label = qobject_cast<const QLabel*>(w);
            label != nullptr && !label->text().isEmpty()) {
            out.push_back(measureLabel(*label, window));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w);
                   button != nullptr && !button->text().isEmpty()) {
            out.push_back(measureButton(*button, window));
        } else if (const auto* frame = qobject_cast<const CaptionFrame*>(w)) {
            out.push_back(measureFrame(*frame, window));
        }
    }
    return out;
}

// The controls a caption must keep clear of: every shown control that holds no caption and is
// not a container of others (the frames, the window's inner area).
std::vector<const QWidget*> fieldsOf(const QWidget& window) {
    std::vector<const QWidget*> out;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->window() != &window || w->isWindow()) {
            continue;
        }
        const bool caption = qobject_cast<const QLabel*>(w) != nullptr ||
                             qobject_cast<const QAbstractButton*>(w) != nullptr ||
                             qobject_cast<const CaptionFrame*>(w) != nullptr;
        // inherits() goes by the class name, which for a class in a namespace must include the
        // namespace.
        const bool field = qobject_cast<const QLineEdit*>(w) != nullptr ||
                           w->inherits("QAbstractScrollArea") || w->inherits("quorvel::PictureBox");
        // A part directly inside a line edit or scroll area is left out, as its owner already
        // stands for the place.
        if (!caption && field && qobject_cast<const QLineEdit*>(w->parentWidget()) == nullptr &&
            !w->parentWidget()->inherits("QAbstractScrollArea")) {
            out.push_back(w);
        }
    }
    return out;
}

std::string describe(const Caption& c) {
    const auto r = [](const QRect& q) {
        return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " +
               std::to_string(q.width()) + "x" + std::to_string(q.height());
    };
    return "box " + r(c.box) + " text " + r(c.text);
}

void expectCaptionsWholeAndApart(const QWidget& window) {
    const std::vector<Caption> captions = captionsOf(window);
    // Without this a window whose captions were all hidden would pass with nothing checked.
    ASSERT_FALSE(captions.empty());
    for (const Caption& c : captions) {
        EXPECT_TRUE(c.fits) << window.objectName().toStdString() << " " << c.name << ": " << c.why;
    }
    for (size_t i = 0; i < captions.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a caption with itself. Both texts are
        // widened by one column a side: one ending at column 49 clashes with one starting at 51
        // and clears one starting at 52. Rows are not widened, so stacked captions may touch.
        for (size_t j = i + 1; j < captions.size(); ++j) {
            // At least two clear pixels between neighbours, so they never read as one word.
            EXPECT_FALSE(captions[i]
                             .text.adjusted(-1, 0, 1, 0)
                             .intersects(captions[j].text.adjusted(-1, 0, 1, 0)))
                << window.objectName().toStdString() << " " << captions[i].name << " and "
                << captions[j].name << ": " << describe(captions[i]) << "; "
                << describe(captions[j]);
        }
        for (const QWidget* field : fieldsOf(window)) {
            const QRect place(field->mapTo(&window, QPoint(0, 0)), field->size());
            // Here the caption alone grows, in all four directions, so one clear pixel is enough:
            // a text ending at column 49 clears a field starting at 51 but not one starting at 50.
            EXPECT_FALSE(captions[i].text.adjusted(-1, -1, 1, 1).intersects(place))
                << window.objectName().toStdString() << " " << captions[i].name << " and "
                << field->objectName().toStdString();
        }
    }
}

// "Extra Arch Name" wrapped into a box one line high, "Arch Position" and "Arch Height" ran
// together, and the slopes labels ran into their fields. A cello's sheet counts are the widest
// notes beside the frames' captions.
TEST_F(MainWindowTest, EveryCaptionShowsWholeAndApart) {
    test::loadCelloPlate(doc);
    // The sheet count arrives while events are processed, so the measuring waits until its text is
    // there; earlier, the widest note would be missed.
    ASSERT_TRUE(test::processEventsUntil([&] {
        return child<QLabel>("CrossArchSheets")->text().endsWith(QStringLiteral(" sheets"));
    }));
    expectCaptionsWholeAndApart(*window);
    // The extra arch changes what the main window shows, so the window is measured a second time.
    doc.insertExtraArch(150);
    child<QPushButton>("LongArchDraw")->click();
    QApplication::processEvents();
    expectCaptionsWholeAndApart(*window);

    ExtraArchDialog& extra = window->extraArchDialog();
    extra.show();
    expectCaptionsWholeAndApart(extra);
    OptionsDialog& options = window->optionsDialog();
    options.show();
    expectCaptionsWholeAndApart(options);
    HelpViewer& help = window->helpViewer();
    help.show();
    expectCaptionsWholeAndApart(help);
    MeasuredArchesDialog& measured = window->measuredArchesDialog();
    measured.show();
    QApplication::processEvents();
    expectCaptionsWholeAndApart(measured);
    PlateMapWindow& map = window->plateMapWindow();
    map.show();
    QApplication::processEvents();
    expectCaptionsWholeAndApart(map);
    CatalogueRead presets = readPresetCatalogue({QUORVEL_SOURCE_RESOURCES});
    // The catalogue is moved out just below, which needs one to be present; a failed read ends the
    // test with its message.
    ASSERT_TRUE(presets.catalogue) << presets.message;
    // This dialog and the scale dialog are locals with the window as parent. They are destroyed at
    // the end of the test, before the fixture's window, so the parent does not delete them as
    // well.
    PresetDialog preset(std::move(*presets.catalogue), window.get());
    preset.show();
    QApplication::processEvents();
    expectCaptionsWholeAndApart(preset);
    ScaleDialog scale(doc, window.get());
    scale.show();
    QApplication::processEvents();
    expectCaptionsWholeAndApart(scale);
}

TEST(CaptionFit, SplashTextsShowWholeAndApart) {
    // No fixture has set up the application here, and a widget cannot be made without one.
    test::guiApp();
    SplashWindow splash;
    splash.show();
    expectCaptionsWholeAndApart(splash);
}

}  // namespace
}  // namespace quorvel
