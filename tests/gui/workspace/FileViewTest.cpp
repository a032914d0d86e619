/*
 * Tests the metadata file viewer. The viewer is toggled by the Current File menu item or the
 * view-file tool button, and it shows what building the metadata file would write, through a
 * scratch file that lives as long as the viewer does. Each test starts with the survey project
 * opened, and compares the viewer's text with the project serialized directly. The stale flag
 * follows the viewer: it is set while no viewer exists, or while a change arrives with the viewer
 * behind another sheet. The viewer is refreshed only when its subwindow becomes active again.
 */
#include "MainFormFixture.h"

#include "model/MetaItem.h"
#include "workspace/FileView.h"

#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace tarnwick {
namespace {

using namespace testing;

class FileViewer : public MainFormFixture {
protected:
    FileViewer()
    {
        // The path is queued on the scripted prompts before Open1 is triggered, so the open
        // request is answered with the survey file and no dialog waits for a user.
        prompts.fileNames.push_back(QString::fromStdString(folder.write("survey.met", surveyProjectText())));
        menuItem("Open1")->trigger();
    }

    QString shownText() { return window->fileView()->textView()->toPlainText(); }

    // What Build metadata file would write now, as the viewer shows it.
    QString builtText()
    {
        StringTextWriter writer;
        window->project().writeMetadata(writer);
        // Carriage returns are dropped so that a writer's CRLF line ends compare equal with the
        // plain text of the viewer, whose lines end in a bare newline.
        return QString::fromStdString(writer.text()).remove(QLatin1Char('\r'));
    }

    QMdiSubWindow *showSheet()
    {
        // A bare label in a subwindow of its own, made active, is enough to put the viewer behind
        // another sheet.
        auto *sheet = window->sheetArea().addSubWindow(new QLabel(QStringLiteral("sheet")));
        sheet->show();
        window->sheetArea().setActiveSubWindow(sheet);
        return sheet;
    }
};

// Runs on the bare fixture, so no project is opened and the viewer shows a new project: only the
// two top-level tags, with nothing under them.
TEST_F(MainFormFixture, AViewerOpenedRightAfterTheStartShowsTheNewProject)
{
    ASSERT_FALSE(window->FileViewStale());
    menuItem("CurrentFile1")->trigger();
    EXPECT_EQ(window->fileView()->textView()->toPlainText(),
              "Identification_Information:\nMetadata_Reference_Information:\n");
}

TEST_F(FileViewer, CurrentFileShowsWhatABuildWouldWrite)
{
    QTest::mouseClick(toolButton("SpBViewFile"), Qt::LeftButton);
    auto *viewer = window->fileView();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), "Metadata File Viewer");
    EXPECT_TRUE(menuItem("CurrentFile1")->isChecked());
    EXPECT_TRUE(toolButton("SpBViewFile")->isChecked());
    EXPECT_TRUE(viewer->textView()->isReadOnly());
    EXPECT_EQ(shownText(), builtText());
    EXPECT_TRUE(shownText().startsWith("Identification_Information:\n\tStatus:"));
    // Opening the viewer writes it fresh, so it is not stale right after showing.
    EXPECT_FALSE(window->FileViewStale());
}

TEST_F(FileViewer, ItsScratchFileIsPrivateAndGoesWithIt)
{
    menuItem("CurrentFile1")->trigger();
    const auto scratch = window->fileView()->scratchFilePath();
    EXPECT_TRUE(QFileInfo::exists(scratch));
    // The scratch file must lie in neither the application's folder nor the current folder, which
    // the fixture sets to the test's own folder.
    EXPECT_NE(QFileInfo(scratch).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_NE(QFileInfo(scratch).absolutePath(), QDir::currentPath());

    menuItem("CurrentFile1")->trigger();
    EXPECT_EQ(window->fileView(), nullptr);
    // The viewer is deleted later, not at once, so deferred deletes are flushed before checking
    // that its scratch file went with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_FALSE(toolButton("SpBViewFile")->isChecked());
    // With no viewer shown, the flag reads stale, so the next opening writes the text afresh.
    EXPECT_TRUE(window->FileViewStale());
}

TEST_F(FileViewer, ClosingItsWindowReleasesTheToggle)
{
    menuItem("CurrentFile1")->trigger();
    auto *viewerWindow = window->sheetArea().currentSubWindow();
    ASSERT_TRUE(viewerWindow);
    viewerWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(menuItem("CurrentFile1")->isChecked());
    EXPECT_FALSE(toolButton("SpBViewFile")->isChecked());
}

TEST_F(FileViewer, OpensAgainRightAfterClosing)
{
    // Open, close, and open again before the first viewer's deferred delete has run; after the
    // flush the second viewer must still be there and current.
    menuItem("CurrentFile1")->trigger();
    menuItem("CurrentFile1")->trigger();
    menuItem("CurrentFile1")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window->fileView());
    EXPECT_TRUE(menuItem("CurrentFile1")->isChecked());
    EXPECT_EQ(shownText(), builtText());
}

TEST_F(FileViewer, AViewerInFrontFollowsEveryChange)
{
    menuItem("CurrentFile1")->trigger();
    // Choosing Local by its radio mark leaves Planar unchosen, so the Planar branch drops out of
    // the built text and a viewer in front shows that at once.
    clickMark(node("Local"));
    EXPECT_FALSE(shownText().contains("Planar"));
    EXPECT_EQ(shownText(), builtText());
}

TEST_F(FileViewer, AViewerBehindASheetCatchesUpWhenItComesToTheFront)
{
    menuItem("CurrentFile1")->trigger();
    auto *viewerWindow = window->sheetArea().currentSubWindow();
    const auto before = shownText();
    auto *sheet = showSheet();

    // An Apply that makes the spatial reference section incomplete.
    static_cast<TMetaItem &>(*static_cast<TMetaSection *>(node("Planar Coordinate Information").Data)->Children.Items(0))
        .Value.clear();
    // The window is told of the Apply while the sheet is in front, so only the stale flag changes
    // and the shown text stays as it was.
    window->sectionApplied(node("Planar Coordinate Information"));
    EXPECT_TRUE(window->FileViewStale());
    EXPECT_EQ(shownText(), before);

    // Activating the viewer's subwindow is what makes it catch up and clears the flag.
    window->sheetArea().setActiveSubWindow(viewerWindow);
    EXPECT_FALSE(window->FileViewStale());
    EXPECT_EQ(shownText(), builtText());
    EXPECT_NE(shownText(), before);

    // Coming to the front again without a change does not rewrite it.
    const auto scratch = window->fileView()->scratchFilePath();
    // With the scratch file removed, any rewrite on activation would make it exist again, so its
    // absence shows nothing was rewritten.
    QFile::remove(scratch);
    window->sheetArea().setActiveSubWindow(sheet);
    window->sheetArea().setActiveSubWindow(viewerWindow);
    EXPECT_FALSE(QFileInfo::exists(scratch));
}

TEST_F(FileViewer, NewMakesItStale)
{
    menuItem("CurrentFile1")->trigger();
    showSheet();
    // New replaces the project while the viewer is behind a sheet, which must mark the viewer
    // stale just as an Apply does.
    menuItem("New1")->trigger();
    EXPECT_TRUE(window->FileViewStale());
}

} // namespace
} // namespace tarnwick
