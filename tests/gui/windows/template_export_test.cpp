// Export Templates from the window: the proposed file, the choice of cross or long arch, the
// file written whole in the format its name says, and every way it stops.
#include "windows/template_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/windows/main_window_fixture.h"
#include "support/gui_app.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

class TemplateExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::loadWorkedExample(doc);
        ASSERT_TRUE(dir.isValid());
    }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    QByteArray exportTo(TemplateKind kind, const std::string& file) {
        dialogs.fileAnswers.push_back(file);
        exportTemplates(doc, dialogs, kind, dir.path().toStdString());
        QFile f(QString::fromStdString(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ArchingDocument doc;
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
};

TEST_F(TemplateExportTest, ProposesTitleAndKindInTheArchingFilesFolder) {
    const FileDialogRequest cross = templateExportRequest(doc, TemplateKind::Cross, "/home/q");
    EXPECT_EQ(cross.proposedPath, "/home/q/arching-files/Sample-cross.dxf");
    EXPECT_EQ(cross.mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(cross.overwritePrompt);
    ASSERT_EQ(cross.filters.size(), 2u);
    EXPECT_EQ(cross.filters[0].pattern, "*.dxf");
    EXPECT_EQ(cross.filters[1].pattern, "*.svg");
    EXPECT_EQ(templateExportRequest(doc, TemplateKind::Long, "/home/q").proposedPath,
              "/home/q/arching-files/Sample-long.dxf");
}

TEST_F(TemplateExportTest, WritesTheFormatTheNameSays) {
    const QByteArray dxf = exportTo(TemplateKind::Cross, path("t.dxf"));
    EXPECT_TRUE(dxf.contains("AC1015"));
    EXPECT_EQ(dxf.count("LWPOLYLINE"), 5);
    const QByteArray svg = exportTo(TemplateKind::Long, path("t.svg"));
    EXPECT_TRUE(svg.contains("width=\"372mm\""));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TemplateExportTest, HalfArchesAsTheWindowShowsThem) {
    doc.setCrossArchMode(CrossArchMode::Half);
    const QByteArray svg = exportTo(TemplateKind::Cross, path("half.svg"));
    EXPECT_TRUE(svg.contains("width=\"110.5mm\""));
}

TEST_F(TemplateExportTest, StopsWithAMessageAndWritesNothing) {
    struct Case {
        const char* name;
        const char* file;
        const char* emptyField;  // the height of row 0 emptied when set
        const char* message;
    };
    const Case cases[] = {
        {"empty height", "h.dxf", "", "You must enter a value for the Height of Curve 0"},
        {"not a cut file", "t.pdf", nullptr, "is neither a .dxf nor an .svg file name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::loadWorkedExample(doc);
        if (c.emptyField != nullptr) {
            doc.setRowText(0, Column::ArchHeight, c.emptyField);
        }
        dialogs.messages.clear();
        EXPECT_TRUE(exportTo(TemplateKind::Cross, path(c.file)).isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].text.find(c.message), std::string::npos)
            << dialogs.messages[0].text;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path(c.file))));
    }
}

TEST_F(TemplateExportTest, CancelledFileDialogWritesNothing) {
    dialogs.fileAnswers.push_back(std::nullopt);
    exportTemplates(doc, dialogs, TemplateKind::Cross, dir.path().toStdString());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(TemplateExportTest, FailedWriteIsAMessage) {
    const std::string missing = path("no-such-folder/t.dxf");
    EXPECT_TRUE(exportTo(TemplateKind::Cross, missing).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("could not be written (error is"), std::string::npos);
}

// Clicks the button of that caption in the question box once it is shown.
void answerQuestionWith(const QString& caption) {
    QTimer::singleShot(0, [caption] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == caption) {
                        b->click();
                        return;
                    }
                }
            }
        }
    });
}

TEST_F(MainWindowTest, ExportTemplatesMenuAsksWhichAndWritesTheChosenFile) {
    const QString file = QDir(QString::fromStdString(folder.home())).filePath("long.svg");
    dialogs.fileAnswers.push_back(file.toStdString());
    answerQuestionWith(QStringLiteral("Long Arch"));
    window->findChild<QAction*>("ExportTemplatesmnu")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_NE(dialogs.fileRequests[0].proposedPath.find("arching-files"), std::string::npos);
    EXPECT_EQ(QFileInfo(QString::fromStdString(dialogs.fileRequests[0].proposedPath)).fileName(),
              QString::fromStdString(doc.text(Field::DesignTitle)) + "-long.dxf");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("id=\"labels\""));
}

// The question box answers with the button pressed; Cancel gives nothing.
TEST(TemplateKindQuestion, EachButtonGivesItsKind) {
    test::guiApp();
    const std::pair<const char*, std::optional<TemplateKind>> cases[] = {
        {"Cross Arches", TemplateKind::Cross},
        {"Long Arch", TemplateKind::Long},
        {"Cancel", std::nullopt},
    };
    for (const auto& [caption, kind] : cases) {
        answerQuestionWith(QString::fromLatin1(caption));
        EXPECT_EQ(askTemplateKind(nullptr), kind) << caption;
    }
}

}  // namespace
}  // namespace quorvel
