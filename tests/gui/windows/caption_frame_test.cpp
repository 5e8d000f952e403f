// The frames' captions stand in their top borders.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "gui/windows/main_window_fixture.h"
#include "widgets/caption_frame.h"
#include "windows/options_dialog.h"

namespace quorvel {
namespace {

// The topmost row, right of the caption, that differs from the frame's own background: the top
// border as drawn.
int drawnBorderRow(QWidget* frame) {
    const QImage image = frame->grab().toImage();
    const double scale = image.devicePixelRatio();
    const int x = image.width() - static_cast<int>(4 * scale);
    const QRgb background = image.pixel(x, 1);
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) {
            return static_cast<int>(y / scale);
        }
    }
    return -1;
}

// The captions stood above the boxes, so the Draw and Print buttons straddled the top borders.
TEST_F(MainWindowTest, FrameCaptionsStandInTheTopBorderAboveTheButtons) {
    const char* const frames[] = {"Frame1", "Frame2", "Frame3"};
    child("Frame3")->show();
    for (const char* name : frames) {
        auto* frame = child<CaptionFrame>(name);
        ASSERT_NE(frame, nullptr) << name;
        const int border = drawnBorderRow(frame);
        const QFontMetrics metrics(frame->font());
        // The border runs through the caption's line.
        EXPECT_GT(border, 0) << name;
        EXPECT_LT(border, metrics.height()) << name;
        EXPECT_NEAR(border, frame->borderTop(), 1) << name;  // a scaled line straddles rows
        for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A Print frame's sheet count stands in the border at its right end, as the
            // caption does at its left.
            if (inside->objectName().endsWith(QStringLiteral("Sheets"))) {
                EXPECT_EQ(inside->y(), 0) << name;
                EXPECT_LE(inside->height(), metrics.height()) << name;
                continue;
            }
            EXPECT_GT(inside->y(), border) << name << " " << inside->objectName().toStdString();
        }
    }
}

TEST(CaptionFrame, OptionsDialogFrameCarriesItsCaptionInTheBorder) {
    test::guiApp();
    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    OptionsDialog dialog(doc, dialogs);
    dialog.show();
    auto* frame = dialog.findChild<CaptionFrame*>("Frame1");
    ASSERT_NE(frame, nullptr);
    const int border = drawnBorderRow(frame);
    EXPECT_NEAR(border, frame->borderTop(), 1);
    EXPECT_LT(border, frame->findChild<QWidget*>("Label3")->y());
}

}  // namespace
}  // namespace quorvel
