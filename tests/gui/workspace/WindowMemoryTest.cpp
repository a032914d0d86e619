/*
 * Tests that the main window keeps its recent files, size, pane widths and last folder between
 * runs, and that it opens files dropped on it or named relative to the current folder. Each test
 * writes copies of the survey project into the fixture's temporary folder, queues answers for the
 * scripted prompts and triggers menu items or events. A second call of showWindow is what the
 * tests treat as a restart, after which they read back what the window shows.
 */
#include "MainFormFixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSplitter>
#include <QUrl>

#include <filesystem>

namespace tarnwick {
namespace {

using namespace testing;

// What the window remembers between runs and the ways a file reaches it
// besides File > Open.
class WindowMemory : public MainFormFixture {
protected:
    QString writeRecord(const std::string &name) { return QString::fromStdString(folder.write(name, surveyProjectText())); }

    void open(const QString &file)
    {
        // The name is queued before the trigger because the open dialog takes the front of
        // fileNames at once; with none queued the prompt fails the test.
        prompts.fileNames.push_back(file);
        menuItem("Open1")->trigger();
    }

    // The recent files menu as the user sees it when opening it.
    QStringList recentFiles()
    {
        auto *menu = window->recentFilesMenu();
        // Emitting aboutToShow first means the list holds whatever the window fills in when the
        // menu is about to open, not what it held before.
        emit menu->aboutToShow();
        QStringList texts;
        for (const auto *action : menu->actions())
            texts << action->text();
        return texts;
    }

    void drop(const QString &file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The drag-enter must be accepted before a drop is sent; the assertion stops the test if
        // the window refuses a local file URL.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        // Runs queued events, so any open the drop starts has finished before the test checks the
        // project tab.
        QApplication::processEvents();
    }
};

TEST_F(WindowMemory, RecentFilesListTheLastEightThatStillExist)
{
    // No file has been opened yet, so the menu starts disabled.
    EXPECT_FALSE(window->recentFilesMenu()->isEnabled());
    // Nine records are opened so that the list overflows its eight places.
    for (int i = 1; i <= 9; ++i)
        open(writeRecord("record" + std::to_string(i) + ".met"));
    prompts.fileNames = {path("saved.vnp")};
    menuItem("SaveAs1")->trigger();

    // The newest file is first: saved.vnp is &1, record9 is &2 (11 - 9), down to record3 at &8,
    // while record1 and record2 fall off.
    QStringList expected{QStringLiteral("&1 ") + path("saved.vnp")};
    for (int i = 9; i >= 3; --i)
        expected << QStringLiteral("&%1 %2").arg(11 - i).arg(path("record" + std::to_string(i) + ".met"));
    EXPECT_EQ(recentFiles(), expected);

    // Deleting record9 before the restart leaves seven entries, and record8 moves up from &3 to
    // &2.
    std::filesystem::remove(folder.path("record9.met"));
    showWindow(guiTestTreeRows());
    const auto afterRestart = recentFiles();
    ASSERT_EQ(afterRestart.size(), 7);
    EXPECT_EQ(afterRestart.value(1), QStringLiteral("&2 ") + path("record8.met"));

    // The second entry is now record8, and triggering it opens that file.
    window->recentFilesMenu()->actions().value(1)->trigger();
    EXPECT_EQ(projectTab(), "record8");
}

TEST_F(WindowMemory, ADroppedFileOpensAfterTheUnsavedChangesQuestion)
{
    const auto record = writeRecord("dropped.met");
    clickMark(node("Local"));
    // Clicking a mark made the project modified, so the drop first asks to save, and Cancel keeps
    // New Project open.
    prompts.answers = {QMessageBox::Cancel};
    drop(record);
    EXPECT_EQ(prompts.shown, QStringList{"question: Save changes to New Project?"});
    EXPECT_EQ(projectTab(), "New Project");

    // No discards the changes, so the dropped record opens and becomes the first recent entry.
    prompts.answers = {QMessageBox::No};
    drop(record);
    EXPECT_EQ(projectTab(), "dropped");
    EXPECT_EQ(recentFiles().value(0), QStringLiteral("&1 ") + record);
}

// As `tarnwick95 FILE` gives it, relative to the folder the program started in.
TEST_F(WindowMemory, AFileNamedRelativelyOpensUnderItsFullName)
{
    writeRecord("named.met");
    // Only a bare name is given; the expected full name below shows it resolved under the
    // temporary folder.
    window->openFile(QStringLiteral("named.met"));
    EXPECT_EQ(projectTab(), "named");
    // The project name is the full path without the extension.
    EXPECT_EQ(window->project().ProjectName(), folder.path("named"));
    EXPECT_EQ(recentFiles().value(0), QStringLiteral("&1 ") + path("named.met"));
}

TEST_F(WindowMemory, GeometryThePanesAndTheLastFolderAreKeptBetweenRuns)
{
    // The record lies in a subfolder, so the remembered folder differs from the temporary folder
    // itself.
    std::filesystem::create_directory(folder.path("maps"));
    open(writeRecord("maps/roads.met"));
    window->resize(700, 520);
    auto *splitter = window->findChild<QSplitter *>(QStringLiteral("Splitter"));
    splitter->setSizes({250, 400});
    // As the user's drag of the handle reports it.
    emit splitter->splitterMoved(250, 1);
    // close must return true; the test expects size and pane width to come back after showWindow.
    ASSERT_TRUE(window->close());

    // Moving the current folder elsewhere shows that the save dialog's folder comes from the
    // remembered one, not from the current folder.
    QDir::setCurrent(QDir::tempPath());
    showWindow(guiTestTreeRows());
    EXPECT_EQ(window->size(), QSize(700, 520));
    EXPECT_EQ(window->findChild<QSplitter *>(QStringLiteral("Splitter"))->sizes().value(0), 250);
    // An empty name cancels the save dialog; only the path it offered, maps/New Project.vnp, is
    // checked.
    prompts.fileNames = {QString()};
    menuItem("Save1")->trigger();
    EXPECT_EQ(prompts.saveFolders.last(), path("maps/New Project.vnp"));
}

} // namespace
} // namespace tarnwick
