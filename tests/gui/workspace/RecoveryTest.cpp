/*
 * Tests the crash-recovery copy that the main window keeps through recoveryFile. They cover when
 * an Apply or the timer writes the copy, where it goes, which ways of ending the work remove it,
 * and how a later window offers and restores a copy left behind. The Recovery fixture changes one
 * item of the survey. It reads the window's own copy and the newest left-behind copy. It mimics a
 * crash by showing a new window without closing the old one. The user's answers come from the
 * fixture's prompts queue, and QtWarnings collects Qt's warnings while it exists.
 */
#include "MainFormFixture.h"

#include "model/MetaItem.h"

#include <QLocale>
#include <QStandardPaths>

namespace tarnwick {
namespace {

using namespace testing;

// The warnings Qt writes while one lives, such as a lock that could not be
// released.
class QtWarnings {
public:
    // The constructor installs note as Qt's handler and keeps the handler it replaced. The
    // destructor puts that handler back. Copying is deleted so the handler is restored only once.
    QtWarnings() { m_previous = qInstallMessageHandler(&QtWarnings::note); }
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    QtWarnings(const QtWarnings &) = delete;
    QtWarnings &operator=(const QtWarnings &) = delete;

    static QStringList &shown()
    {
        // A function-local static, so the list outlives every QtWarnings. Callers clear it before
        // a new check.
        static QStringList messages;
        return messages;
    }

private:
    static void note(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Debug and info messages are dropped. Warnings, critical and fatal messages are kept.
        if (type != QtDebugMsg && type != QtInfoMsg)
            shown() << message;
    }
    QtMessageHandler m_previous = nullptr;
};

class Recovery : public MainFormFixture {
protected:
    // The user changes the planar encoding method and applies the sheet.
    void applyAnEdit()
    {
        auto &planarCoordinates = node("Planar Coordinate Information");
        // Changes the first item of the section's data directly, then calls sectionApplied the way
        // a sheet's Apply does.
        static_cast<TMetaItem &>(*static_cast<TMetaSection *>(planarCoordinates.Data)->Children.Items(0)).Value =
            "row and column";
        window->sectionApplied(planarCoordinates);
    }

    // The window's own copy, and the newest copy of a window that is gone.
    std::optional<RecoveryFile::Copy> copy() { return window->recoveryFile().own(); }
    std::optional<RecoveryFile::Copy> leftBehind() { return window->recoveryFile().findLeftBehind(); }

    // The window ends as in a crash: without closing, so nothing is cleaned up.
    void crashAndRestart()
    {
        showWindow(guiTestTreeRows());
        // Clearing the shown prompts lets the restore tests expect only the questions of the new
        // window.
        prompts.shown.clear();
    }
};

TEST_F(Recovery, TheCopyIsKeptApartFromTheUsersFiles)
{
    // The copy lives under the application's data location. After an Apply, the user's folder
    // still holds only survey.met, with unchanged content.
    EXPECT_TRUE(window->recoveryFile().folder().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    openSurvey();
    const auto original = folder.read("survey.met");
    applyAnEdit();
    ASSERT_TRUE(copy());
    EXPECT_EQ(copy()->projectName, folder.path("survey"));
    EXPECT_TRUE(copy()->hasProjectFile);
    EXPECT_EQ(folder.read("survey.met"), original);
    EXPECT_EQ(folder.entryCount(), 1u) << "nothing is written beside the user's file";
}

TEST_F(Recovery, ApplyCopiesAtMostOnceEachInterval)
{
    openSurvey();
    applyAnEdit();
    ASSERT_TRUE(copy());
    // Removing the copy and applying again within the interval writes nothing. An interval of zero
    // lets the next Apply write at once.
    window->recoveryFile().remove();
    applyAnEdit();
    EXPECT_FALSE(copy()) << "the second Apply came too soon";

    window->setRecoveryInterval(std::chrono::milliseconds(0));
    applyAnEdit();
    EXPECT_TRUE(copy());
}

TEST_F(Recovery, UnsavedWorkIsCopiedOnTheTimerAndSavedWorkIsNot)
{
    // With a 20 ms timer, waiting 100 ms gives about five ticks. An unchanged project writes
    // nothing in that time. After Local is marked, qWaitFor polls until a copy appears.
    window->setRecoveryInterval(std::chrono::milliseconds(20));
    QTest::qWait(100);
    EXPECT_FALSE(copy()) << "an unchanged project has nothing to recover";
    clickMark(node("Local"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return copy().has_value(); }));
    // A project never saved is named New Project in the current directory and has no project file.
    EXPECT_EQ(copy()->projectName, QDir::current().filePath(QStringLiteral("New Project")).toStdString());
    EXPECT_FALSE(copy()->hasProjectFile);
}

// Each way of ending the work on purpose leaves nothing to offer.
TEST_F(Recovery, SaveDiscardAndCleanExitRemoveTheCopy)
{
    // Each entry pairs a label for failure messages with an action that ends the work. For New and
    // close, No answers the save question.
    const std::vector<std::pair<const char *, std::function<void()>>> ends{
        {"Save", [this] { menuItem("Save1")->trigger(); }},
        {"No to the question", [this] {
             prompts.answers = {QMessageBox::No};
             menuItem("New1")->trigger();
         }},
        {"exit", [this] {
             prompts.answers = {QMessageBox::No};
             window->close();
         }},
    };
    for (const auto &[how, end] : ends) {
        showWindow(guiTestTreeRows());
        openSurvey();
        applyAnEdit();
        ASSERT_TRUE(copy()) << how;
        // The list is cleared before the handler is installed, so only warnings raised by end()
        // are counted. The inner scope restores the earlier handler before the checks.
        QtWarnings::shown().clear();
        {
            const QtWarnings warnings;
            end();
        }
        EXPECT_EQ(QtWarnings::shown(), QStringList{}) << how;
        EXPECT_FALSE(copy()) << how;
        // An empty answers queue shows that each way of ending asked exactly the one question it
        // was given.
        EXPECT_TRUE(prompts.answers.empty()) << how;
    }
}

TEST_F(Recovery, AfterACrashTheCopyIsOfferedAndSavesUnderTheOriginalName)
{
    openSurvey();
    applyAnEdit();
    ASSERT_TRUE(copy());
    // The copy's time is kept to build the expected question, which shows it in the locale's short
    // format.
    const auto written = copy()->written;
    crashAndRestart();
    ASSERT_TRUE(leftBehind());

    prompts.answers = {QMessageBox::Yes};
    // After Yes the copy belongs to the new window, so nothing is left behind. The project is
    // modified, and survey.vnp is not written until Save.
    EXPECT_TRUE(window->offerRecovery());
    EXPECT_FALSE(leftBehind()) << "the restored work is the window's own now";
    EXPECT_TRUE(copy());
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("question: Tarnwick95 ended without saving the changes to %1. "
                                                        "A copy from %2 was kept. Restore it?")
                                             .arg(path("survey"), QLocale().toString(written, QLocale::ShortFormat))});
    EXPECT_EQ(projectTab(), "survey");
    EXPECT_TRUE(window->isModified());
    EXPECT_FALSE(folder.exists("survey.vnp"));

    menuItem("Save1")->trigger();
    // Save writes survey.vnp under the original name and asks nothing more, so the one shown
    // prompt is still the restore question.
    EXPECT_EQ(prompts.shown.size(), 1) << "Save goes to the original name without a dialog";
    EXPECT_NE(folder.read("survey.vnp").find("Planar_Coordinate_Encoding_Method: row and column\r\n"),
              std::string::npos);
    EXPECT_FALSE(copy());
}

TEST_F(Recovery, ARestoredNewProjectAsksForANameAndARefusedCopyIsGone)
{
    applyAnEdit();
    crashAndRestart();
    prompts.answers = {QMessageBox::Yes};
    // A restored project that was never saved keeps the New Project tab, so Save opens the file
    // dialog.
    ASSERT_TRUE(window->offerRecovery());
    EXPECT_EQ(projectTab(), "New Project");
    prompts.fileNames = {path("kept.vnp")};
    menuItem("Save1")->trigger();
    EXPECT_EQ(prompts.shown.last(), "save: Save Project File... | Tarnwick95 Files (*.vnp) | vnp");
    EXPECT_NE(folder.read("kept.vnp").find("Planar_Coordinate_Encoding_Method: row and column\r\n"), std::string::npos);

    applyAnEdit();
    crashAndRestart();
    // Answering No drops the copy and leaves an unmodified window. A second offer asks nothing and
    // returns false.
    prompts.answers = {QMessageBox::No};
    EXPECT_FALSE(window->offerRecovery());
    EXPECT_FALSE(leftBehind());
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(window->offerRecovery()) << "asked once only";
}

// Two windows each keep their own copy: neither writes over the other's,
// and neither offers the other's while it still runs.
TEST_F(Recovery, EachWindowKeepsItsOwnCopy)
{
    TMainForm other(guiTestTreeRows());
    openSurvey();
    applyAnEdit();
    // An interval of zero makes the second window's first Apply write at once. The two copies use
    // different paths, and neither window sees the other's copy as left behind while both run.
    other.setRecoveryInterval(std::chrono::milliseconds(0));
    other.sectionApplied(*other.project().Tree().topLevel(0));
    ASSERT_TRUE(copy());
    ASSERT_TRUE(other.recoveryFile().own());
    EXPECT_NE(copy()->copyPath, other.recoveryFile().own()->copyPath);
    EXPECT_FALSE(leftBehind());
    EXPECT_FALSE(other.recoveryFile().findLeftBehind());
    prompts.shown.clear();
    EXPECT_FALSE(other.offerRecovery());
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
}

// A file named on the command line is never lost to the restored work: it
// opens in a window of its own when this one took the restored project.
TEST_F(Recovery, TheFileAskedForOpensBesideTheRestoredWork)
{
    QStringList started;
    // The starter records each file handed to a new window and reports success.
    const auto starter = [&started](const QString &file) {
        started << file;
        return true;
    };
    const auto asked = QString::fromStdString(folder.write("asked.met", surveyProjectText()));
    window->setWindowStarter(starter);
    window->startWith(asked);
    // With nothing to restore, the asked file opens in this window and the starter is not used.
    EXPECT_EQ(projectTab(), "asked") << "nothing to restore: the file opens here";
    EXPECT_TRUE(started.isEmpty());

    applyAnEdit();
    crashAndRestart();
    window->setWindowStarter(starter);
    prompts.answers = {QMessageBox::Yes};
    // After a crash and Yes, the restored survey takes this window, and the asked file goes to the
    // starter instead.
    window->startWith(asked);
    EXPECT_EQ(projectTab(), "asked") << "the restored project";
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(started, QStringList{asked});
}

} // namespace
} // namespace tarnwick
