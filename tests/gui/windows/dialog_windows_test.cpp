// The dialogs as windows beside the main window: their kind, coming back from behind it, the
// boxes they show, a close from the window manager, and the layout after a move.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "gui/windows/main_window_fixture.h"
#include "widgets/picture_box.h"
#include "windows/extra_arch_dialog.h"
#include "windows/help_viewer.h"
#include "windows/measured_arches_dialog.h"
#include "windows/options_dialog.h"
#include "windows/plate_map_window.h"
#include "windows/qt_dialogs.h"

namespace quorvel {
namespace {

class DialogWindowsTest : public MainWindowTest {
  protected:
    void trigger(const char* action) {
        window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        QApplication::processEvents();
    }
    void activate(QWidget* w) {
        w->activateWindow();
        QApplication::processEvents();
    }
};

// The dialogs carried minimise and maximise buttons, and were ordinary windows that the main
// window could cover.
TEST_F(DialogWindowsTest, DialogsHaveNoMinimiseOrMaximiseAndTheToolsStayOverTheMainWindow) {
    struct Case {
        QWidget* dialog;
        Qt::WindowType kind;
    };
    const Case cases[] = {{&window->extraArchDialog(), Qt::Tool},
                          {&window->optionsDialog(), Qt::Tool},
                          {&window->plateMapWindow(), Qt::Tool},
                          {&window->helpViewer(), Qt::Window}};
    for (const Case& c : cases) {
        const Qt::WindowFlags flags = c.dialog->windowFlags();
        EXPECT_EQ(c.dialog->windowType(), c.kind) << c.dialog->objectName().toStdString();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << c.dialog->objectName().toStdString();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << c.dialog->objectName().toStdString();
        // The close hint is what makes Qt list the window's functions to the window manager.
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << c.dialog->objectName().toStdString();
        c.dialog->show();
        QApplication::processEvents();
        ASSERT_NE(c.dialog->windowHandle(), nullptr);
        EXPECT_EQ(c.dialog->windowHandle()->transientParent(), window->windowHandle());
        c.dialog->hide();
    }
}

// Choosing the menu item of a dialog that was already open left it behind the main window.
TEST_F(DialogWindowsTest, MenuItemOfAnOpenDialogBringsItForward) {
    const std::pair<const char*, QWidget*> cases[] = {
        {"ExtraAmnu", &window->extraArchDialog()},
        {"Defparmnu", &window->optionsDialog()},
        {"MeasuredArchesmnu", &window->measuredArchesDialog()},
        {"PlateMapmnu", &window->plateMapWindow()}};
    for (const auto& [action, dialog] : cases) {
        trigger(action);
        ASSERT_TRUE(dialog->isVisible()) << action;
        activate(window.get());
        ASSERT_EQ(QApplication::activeWindow(), window.get()) << action;
        trigger(action);
        EXPECT_EQ(QApplication::activeWindow(), dialog) << action;
        // A window manager that still minimises one gives it back on the menu item.
        dialog->showMinimized();
        QApplication::processEvents();
        trigger(action);
        EXPECT_FALSE(dialog->isMinimized()) << action;
        EXPECT_TRUE(dialog->isVisible()) << action;
    }
}

// The range message of Insert Arch stood over the main window, which then took the focus and
// covered the dialog.
TEST_F(DialogWindowsTest, MessageFromADialogStandsOverThatDialog) {
    QtDialogs boxes;
    boxes.setMainWindow(window.get());
    ExtraArchDialog& dialog = window->extraArchDialog();
    trigger("ExtraAmnu");
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    QWidget* parentSeen = nullptr;
    QTimer::singleShot(0, [&parentSeen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            parentSeen = box->parentWidget();
            box->accept();
        }
    });
    boxes.message("Position of new cross arch is outside of long arch dimensions", "");
    EXPECT_EQ(parentSeen, &dialog);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &dialog);

    // With the main window in front, its boxes stand over it.
    activate(window.get());
    QTimer::singleShot(0, [&parentSeen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            parentSeen = box->parentWidget();
            box->accept();
        }
    });
    boxes.message("x", "");
    EXPECT_EQ(parentSeen, window.get());
}

TEST_F(DialogWindowsTest, WindowManagerCloseActsAsCancel) {
    const auto draft = doc.extraDraft().values;
    const bool extraRow = doc.extraArchPresent();
    const int lineWidth = doc.printerLineWidth();
    for (QWidget* dialog : {static_cast<QWidget*>(&window->extraArchDialog()),
                            static_cast<QWidget*>(&window->optionsDialog()),
                            static_cast<QWidget*>(&window->helpViewer())}) {
        dialog->show();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->close()) << dialog->objectName().toStdString();
        EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(doc.extraDraft().values, draft);
    EXPECT_EQ(doc.extraArchPresent(), extraRow);
    EXPECT_EQ(doc.printerLineWidth(), lineWidth);
}

// Moving (or maximising) a restored window in the long-arch view left the long-arch picture at the
// old outer left until the next Draw; a restored window's place on the screen put it inside the
// window.
TEST_F(DialogWindowsTest, MovingTheWindowLaysItOutAgainFromItsNewPlace) {
    child<QPushButton>("LongArchDraw")->click();
    QApplication::processEvents();
    const QSize size = window->size();
    for (const QPoint at : {QPoint(400, 30), QPoint(0, 0), QPoint(137, 80)}) {
        window->move(at);
        QApplication::processEvents();
        ASSERT_EQ(window->size(), size);
        const int outerLeft = std::min(window->frameGeometry().x(), 0);
        EXPECT_EQ(child("Picture2")->x(), outerLeft) << at.x();
        EXPECT_DOUBLE_EQ(window->layoutGeometry().longPicture.left, pixelsToTwips(outerLeft))
            << at.x();
    }
}

void pressKey(QWidget* into, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(into, &press);
}

// Escape left every dialog open and Enter pressed nothing: they are windows, not dialogs, to Qt.
TEST_F(DialogWindowsTest, EscapeClosesADialogAndEnterPressesItsButton) {
    trigger("ExtraAmnu");
    QWidget& extra = window->extraArchDialog();
    ASSERT_TRUE(extra.isVisible());
    auto* position = extra.findChild<QLineEdit*>("Text1");
    position->setText("4000");
    pressKey(position, Qt::Key_Return);
    ASSERT_EQ(dialogs.messages.size(), 1u);  // Insert Arch ran and refused the position
    EXPECT_EQ(dialogs.messages[0].text,
              "Position of new cross arch is outside of long arch dimensions");
    pressKey(position, Qt::Key_Escape);
    EXPECT_FALSE(extra.isVisible());

    for (const char* item : {"Defparmnu", "MeasuredArchesmnu"}) {
        trigger(item);
        QWidget* dialog = item[0] == 'D' ? static_cast<QWidget*>(&window->optionsDialog())
                                         : &window->measuredArchesDialog();
        ASSERT_TRUE(dialog->isVisible()) << item;
        pressKey(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << item;
    }
}

QWidget* nextField(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from && (!next->isVisibleTo(next->window()) ||
                            next->focusPolicy() == Qt::NoFocus || !next->inherits("QLineEdit"))) {
        next = next->nextInFocusChain();
    }
    return next;
}

// Tab went down a column of the table, from the lower bout up.
TEST_F(DialogWindowsTest, TabRunsAlongATableRowThenToTheRowBelow) {
    const std::pair<const char*, const char*> steps[] = {
        {"Text10", "Text1_4"},   {"Text1_4", "Text2_4"}, {"Text6_4", "Text12_4"},
        {"Text12_4", "Text1_3"}, {"Text12_0", "Text7"},  {"Text7", "Text8"},
    };
    for (const auto& [from, to] : steps) {
        EXPECT_EQ(nextField(child(from))->objectName(), QString::fromLatin1(to)) << from;
    }
}

}  // namespace
}  // namespace quorvel
