/*
 * Drives the main window's file commands as a user would: open, new, save, save as, building the
 * metadata file or one top-level section, and the save questions asked before unsaved work is
 * dropped. Each test triggers menu items or tool buttons by object name and scripts every reply in
 * advance through prompts: fileNames answers file dialogs in order, with an empty name standing
 * for a cancelled dialog, and answers replies to message boxes. Each prompt the window raises is
 * recorded in prompts.shown as "kind: text", so whole messages can be compared. Files are written
 * and read through folder, whose path() gives the names handed to the dialogs, and openSurvey
 * opens a complete project read from survey.met.
 */
#include "MainFormFixture.h"

#include "check/ProblemsPanel.h"
#include "model/MetaItem.h"

#include <QFileInfo>
#include <QStatusBar>

namespace tarnwick {
namespace {

using namespace testing;

class FileCommands : public MainFormFixture {
protected:
    // Compares canonical paths so that two spellings of one folder match; canonicalFilePath gives
    // an empty string for a path that does not exist, so two missing paths compare equal.
    static bool sameFolder(const QString &shown, const std::string &expected)
    {
        return QFileInfo(shown).canonicalFilePath() == QFileInfo(QString::fromStdString(expected)).canonicalFilePath();
    }

    // Any change the user makes: here, choosing the local coordinates.
    void changeSomething() { clickMark(node("Local")); }
};

// Opening shows only the open dialog, restores which coordinate alternative is chosen, and leaves
// the project unmodified with both build commands enabled.
TEST_F(FileCommands, OpenRestoresTheAlternativesAndEnablesBuild)
{
    openSurvey();
    // The filter string is compared character for character, spacing included, so any change to
    // the dialog's filters must be made here too.
    EXPECT_EQ(prompts.shown.value(0),
              "open:  | Tarnwick95 and Metadata Files (*.vnp *.met *.id *.dq *.sdo *.sr *.ea *.di *.mr *.xml);;"
              "Tarnwick95 Files  (*.vnp);;Metadata Files      (*.met);;ID Files                 (*.id);;"
              "DQ Files               (*.dq);;SDO Files             (*.sdo);;SR Files                (*.sr);;"
              "EA Files                (*.ea);;DI Files                 (*.di);;MR Files               (*.mr);;"
              "CSDGM XML (*.xml);;Al Files                  (*)");
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(projectTab(), "survey");
    expectShown(node("Planar"), NodeImage::KeyDots, NodeOverlay::Complete, NodeState::Chosen);
    expectShown(node("Geographic"), NodeImage::GreyKey, NodeOverlay::None, NodeState::Unchosen);
    // An unchosen alternative is also inactive in its data, not only drawn grey.
    EXPECT_FALSE(node("Geographic").Data->Active);
    expectShown(node("Identification"), NodeImage::KeyDots, NodeOverlay::Complete);
    EXPECT_TRUE(menuItem("BuildAll1")->isEnabled());
    EXPECT_TRUE(toolButton("SpbRun")->isEnabled());
    EXPECT_FALSE(window->isModified());
    // The tree was refilled from its untouched copy.
    EXPECT_EQ(shownText(*node("Process Step 1").child(1)), "Date of Process");
}

// A new project is incomplete, so New disables both build commands that the complete survey had
// enabled.
TEST_F(FileCommands, NewOffersBuildOnlyWhenTheNewProjectIsComplete)
{
    openSurvey();
    ASSERT_TRUE(menuItem("BuildAll1")->isEnabled());
    QTest::mouseClick(toolButton("SpbNew"), Qt::LeftButton);
    EXPECT_FALSE(menuItem("BuildAll1")->isEnabled());
    EXPECT_FALSE(toolButton("SpbRun")->isEnabled());
    EXPECT_EQ(projectTab(), "New Project");
}

// Only the message prefix up to ": " is checked, since the rest comes from the failed read; the
// window falls back to a new project, where Geographic is the chosen alternative.
TEST_F(FileCommands, AFileThatCannotBeReadIsReportedAndLeavesANewProject)
{
    openSurvey();
    prompts.fileNames.push_back(path("missing.vnp"));
    menuItem("Open1")->trigger();
    EXPECT_TRUE(prompts.shown.last().startsWith("error: Error reading file\n" + path("missing.vnp") + ": "))
        << prompts.shown.last().toStdString();
    EXPECT_EQ(projectTab(), "New Project");
    EXPECT_EQ(node("Geographic").StateIndex, NodeState::Chosen);
    EXPECT_FALSE(menuItem("BuildAll1")->isEnabled());
}

// Reading a file that holds nothing of a record is no success, and the
// project that was open stays as it was.
TEST_F(FileCommands, AFileWithoutMetadataIsReportedAndKeepsTheOpenProject)
{
    openSurvey();
    // The length is given explicitly because the bytes include nulls, which would otherwise end
    // the string early.
    const auto picture = folder.write("picture.gif", std::string("GIF89a\0\0\x01\xff\n", 11));
    prompts.fileNames.push_back(QString::fromStdString(picture));
    menuItem("Open1")->trigger();
    // Unlike an unreadable file, a file without metadata leaves the open survey in place, still
    // complete and unmodified.
    EXPECT_EQ(prompts.shown.last(),
              QString::fromStdString("error: Error reading file\n" + picture + " holds no metadata: the file is not text"));
    EXPECT_EQ(projectTab(), "survey");
    expectShown(node("Planar"), NodeImage::KeyDots, NodeOverlay::Complete, NodeState::Chosen);
    EXPECT_TRUE(menuItem("BuildAll1")->isEnabled());
    EXPECT_FALSE(window->isModified());
}

// A record from another tool holds elements of a later edition: they are
// kept, opening says so once, and the node holding them says so too.
TEST_F(FileCommands, LinesThatFitNoElementAreReportedOnceAndShownAtTheirNode)
{
    const auto record = folder.write("extended.met", "Metadata_Reference_Information:\r\n"
                                                     "\tMetadata_Date: 20010101\r\n"
                                                     "\tMetadata_Extensions:\r\n"
                                                     "\t\tProfile_Name: Biological Data Profile\r\n");
    prompts.fileNames.push_back(QString::fromStdString(record));
    menuItem("Open1")->trigger();
    EXPECT_EQ(prompts.shown.last(),
              QString::fromStdString("information: " + record
                                     + ": kept 2 lines that fit no element of the standard, first at line 3 "
                                       "(Metadata_Extensions)"));
    // The note is the tooltip of the node that holds the kept lines; a node holding none, such as
    // Identification, has no tooltip.
    const auto note = model().data(indexOf(node("Metadata Reference")), Qt::ToolTipRole).toString();
    EXPECT_TRUE(note.startsWith(QStringLiteral("2 lines read from the file fit no element"))) << note.toStdString();
    EXPECT_TRUE(model().data(indexOf(node("Identification")), Qt::ToolTipRole).isNull());
}

TEST_F(FileCommands, CancellingTheOpenDialogKeepsTheProject)
{
    openSurvey();
    // An empty file name is how a cancelled open dialog is scripted.
    prompts.fileNames.push_back(QString());
    menuItem("Open1")->trigger();
    EXPECT_EQ(projectTab(), "survey");
    EXPECT_EQ(node("Planar").StateIndex, NodeState::Chosen);
}

// Save writes survey.vnp beside survey.met without asking for a name. Save As then proposes
// survey.vnp, writes roads.vnp and renames the tab and title; the two files match until a change
// is saved to roads.
TEST_F(FileCommands, SaveWritesBesideTheOpenedFileAndSaveAsRenames)
{
    openSurvey();
    menuItem("Save1")->trigger();
    ASSERT_TRUE(folder.exists("survey.vnp"));
    EXPECT_NE(folder.read("survey.vnp").find("\t\t\t\tPlanar_Coordinate_Encoding_Method: coordinate pair\r\n"),
              std::string::npos);

    prompts.fileNames.push_back(path("roads.vnp"));
    QTest::mouseClick(toolButton("SpdBSaveAs"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.last(), "save: Save Project File... | Tarnwick95 Files (*.vnp) | vnp");
    EXPECT_EQ(prompts.saveFolders.last(), path("survey.vnp")) << "the project's own name is proposed";
    EXPECT_EQ(projectTab(), "roads");
    // "[*]" is Qt's placeholder for the modified mark, so the raw title keeps it whether or not a
    // change is pending.
    EXPECT_EQ(window->windowTitle(), "roads[*] - Tarnwick95");
    EXPECT_EQ(folder.read("roads.vnp"), folder.read("survey.vnp"));

    // The title bar marks unsaved changes until they are saved.
    EXPECT_FALSE(window->isWindowModified());
    changeSomething();
    EXPECT_TRUE(window->isWindowModified());
    QTest::mouseClick(toolButton("SpBSave"), Qt::LeftButton);
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_NE(folder.read("roads.vnp"), folder.read("survey.vnp"));
    EXPECT_EQ(projectTab(), "roads");
}

// Two new projects must never end up in one file that the program named.
TEST_F(FileCommands, SavingANewProjectAsksForANameAsSaveAsDoes)
{
    // Three ways to reach a save: the menu item, the tool button, and answering Yes when New asks
    // whether to save changes.
    const std::vector<std::pair<const char *, std::function<void()>>> saves{
        {"menu", [this] { menuItem("Save1")->trigger(); }},
        {"tool button", [this] { QTest::mouseClick(toolButton("SpBSave"), Qt::LeftButton); }},
        {"question", [this] {
             prompts.answers = {QMessageBox::Yes};
             menuItem("New1")->trigger();
         }},
    };
    // Each round starts a changed new project, cancels the save dialog, checks that nothing was
    // written, then saves under the round's name.
    for (const auto &[how, save] : saves) {
        menuItem("New1")->trigger();
        changeSomething();
        prompts.shown.clear();
        // An empty name cancels the save dialog on the first save().
        prompts.fileNames = {QString()};
        save();
        // value() returns an empty string instead of failing if nothing was shown.
        EXPECT_EQ(prompts.shown.value(prompts.shown.size() - 1),
                  "save: Save Project File... | Tarnwick95 Files (*.vnp) | vnp")
            << how;
        EXPECT_EQ(prompts.saveFolders.last(), path("New Project.vnp")) << how;
        EXPECT_TRUE(window->isModified()) << how << ": cancelled, nothing is saved";
        EXPECT_EQ(folder.entryCount(), 0u) << how;

        // With the answers cleared, the second save() asks for a name again; the Yes for the
        // question round is queued inside its lambda.
        prompts.answers.clear();
        prompts.fileNames = {path(std::string(how) + ".vnp")};
        save();
        EXPECT_TRUE(folder.exists(std::string(how) + ".vnp")) << how;
        EXPECT_FALSE(folder.exists("New Project.vnp")) << how;
        // The file is removed so that the next round's check of an empty folder holds.
        std::filesystem::remove(folder.path(std::string(how) + ".vnp"));
    }
}

TEST_F(FileCommands, AFailedSaveIsReportedAndKeepsTheWorkUnsaved)
{
    changeSomething();
    // A folder at the target name makes writing the file fail.
    std::filesystem::create_directory(folder.path("taken.vnp"));
    prompts.fileNames = {path("taken.vnp")};
    menuItem("Save1")->trigger();
    EXPECT_TRUE(prompts.shown.last().startsWith("error: Error writing project file\n" + path("taken.vnp")))
        << prompts.shown.last().toStdString();
    EXPECT_TRUE(window->isModified());
}

// The run button asks for a metadata file name, proposing the project's folder, and writes only
// the complete sections in CRLF lines.
TEST_F(FileCommands, BuildMetadataFileWritesTheCompleteSections)
{
    openSurvey();
    prompts.fileNames.push_back(path("out.met"));
    QTest::mouseClick(toolButton("SpbRun"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.last(), "save: Create Metadata File | Metadata Files (*.met) | met");
    EXPECT_TRUE(sameFolder(prompts.saveFolders.last(), folder.folder()));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Metadata file written: " + path("out.met"));
    EXPECT_EQ(folder.read("out.met"),
              crlf({"Identification_Information:", "\tStatus:", "\t\tProgress: Complete",
                    "Spatial_Reference_Information:", "\tHorizontal_Coordinate_System_Definition:", "\t\tPlanar:",
                    "\t\t\tPlanar_Coordinate_Information:",
                    "\t\t\t\tPlanar_Coordinate_Encoding_Method: coordinate pair", "Metadata_Reference_Information:",
                    "\tMetadata_Date: 19970115"}));

    // An incomplete section is left out.
    auto &planarCoordinates = node("Planar Coordinate Information");
    // Clears the value of the first item under Planar Coordinate Information; sectionApplied then
    // lets the window take in the change. The whole Spatial_Reference_Information section drops
    // out of the next build, not just the subsection.
    static_cast<TMetaItem &>(*static_cast<TMetaSection *>(planarCoordinates.Data)->Children.Items(0)).Value.clear();
    window->sectionApplied(planarCoordinates);
    prompts.fileNames.push_back(path("out.met"));
    menuItem("BuildAll1")->trigger();
    EXPECT_EQ(folder.read("out.met"), crlf({"Identification_Information:", "\tStatus:", "\t\tProgress: Complete",
                                             "Metadata_Reference_Information:", "\tMetadata_Date: 19970115"}));
}

// The metadata file and a section file hold less than the project: they
// never take the place of the file the project was read from.
TEST_F(FileCommands, BuildRefusesToReplaceTheFileTheProjectWasReadFrom)
{
    // Building onto survey.met is refused with the whole reason in the message, and the status bar
    // stays empty because nothing was written.
    openSurvey();
    const auto survey = folder.read("survey.met");
    prompts.fileNames.push_back(path("survey.met"));
    menuItem("BuildAll1")->trigger();
    EXPECT_EQ(prompts.shown.last(), "error: Error writing Metadata file\n" + path("survey.met") + " would replace "
                                        + path("survey.met")
                                        + ", which holds this project: a metadata file holds only the complete "
                                          "sections; choose another file");
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

    // A project read from roads.ID gets the section file name roads.ID, so building that section
    // would write over the file it was read from, and is refused the same way.
    const auto section = folder.write("roads.ID", surveyProjectText());
    prompts.fileNames.push_back(QString::fromStdString(section));
    menuItem("Open1")->trigger();
    click(node("Identification"));
    menuItem("BuildSection1")->trigger();
    EXPECT_TRUE(prompts.shown.last().startsWith("error: Error writing ID file\n" + path("roads.ID") + " would replace "))
        << prompts.shown.last().toStdString();
    EXPECT_EQ(folder.read("survey.met"), survey);
    EXPECT_EQ(folder.read("roads.ID"), surveyProjectText());
}

// A build that leaves out values says which, and offers the Problems panel.
TEST_F(FileCommands, BuildSaysWhatItLeftOutAndOffersTheProblems)
{
    // The survey project plus a process step without a date makes Data Quality incomplete, so
    // building leaves it out and says why.
    prompts.fileNames.push_back(QString::fromStdString(folder.write(
        "roads.met", surveyProjectText()
                         + crlf({"Data_Quality_Information:", "\tLineage:", "\t\tProcess_Step:",
                                 "\t\t\tProcess_Description: Digitized from the county maps."}))));
    menuItem("Open1")->trigger();
    ASSERT_FALSE(window->problemsPanel()->isVisible());
    const QString leftOut = "Data Quality is left out, being incomplete. Lineage/Process Step/Process Step 1/Date of "
                            "Process: Process Date is missing; the standard requires it";
    prompts.fileNames.push_back(path("out.met"));
    // No keeps the Problems panel hidden and the file is still written without Data Quality; Yes
    // shows the panel and checks its menu item.
    prompts.answers = {QMessageBox::No};
    menuItem("BuildAll1")->trigger();
    EXPECT_EQ(prompts.shown.last(), "question: " + leftOut + "\n\nShow the Problems panel?");
    EXPECT_FALSE(window->problemsPanel()->isVisible());
    EXPECT_EQ(folder.read("out.met").find("Data_Quality_Information"), std::string::npos);

    prompts.fileNames.push_back(path("out.met"));
    prompts.answers = {QMessageBox::Yes};
    menuItem("BuildAll1")->trigger();
    EXPECT_TRUE(window->problemsPanel()->isVisible());
    EXPECT_TRUE(menuItem("Problems1")->isChecked());
}

// Build Section writes one top-level section beside the project, replacing an existing file
// without asking, as the overwritten "old" shows.
TEST_F(FileCommands, BuildSectionWritesTheTopLevelSectionBesideTheProject)
{
    openSurvey();
    folder.write("survey.ID", "old");
    // A right click opens the node's popup menu, found as the active popup widget.
    click(node("Identification"), Qt::RightButton);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    trigger(popup, "Build");
    popup->close();
    EXPECT_EQ(folder.read("survey.ID"), crlf({"Identification_Information:", "\tStatus:", "\t\tProgress: Complete"}));

    click(node("Metadata Reference"));
    ASSERT_TRUE(menuItem("BuildSection1")->isEnabled());
    menuItem("BuildSection1")->trigger();
    EXPECT_EQ(folder.read("survey.MR"), crlf({"Metadata_Reference_Information:", "\tMetadata_Date: 19970115"}));

    click(node("Status"));
    EXPECT_FALSE(menuItem("BuildSection1")->isEnabled());
    // Called directly, bypassing the disabled menu item, to show that a node below the top level
    // builds nothing: the folder holds survey.met, survey.ID and survey.MR, three entries.
    window->BuildSection1Click();
    EXPECT_EQ(folder.entryCount(), 3u);
}

// Each command that would drop changes asks first. Cancel stops New, and stops Open before its
// file dialog, which is why only two questions are recorded. Yes saves before starting over, No
// discards, and close follows the same answers.
TEST_F(FileCommands, UnsavedChangesAreNeverDroppedWithoutAQuestion)
{
    changeSomething();
    prompts.answers = {QMessageBox::Cancel};
    menuItem("New1")->trigger();
    EXPECT_EQ(prompts.shown, QStringList{"question: Save changes to New Project?"});
    EXPECT_EQ(node("Local").StateIndex, NodeState::Chosen) << "cancelled: the project stays";

    prompts.answers = {QMessageBox::Cancel};
    menuItem("Open1")->trigger();
    EXPECT_EQ(prompts.shown.size(), 2) << "cancelled before the file dialog";

    prompts.answers = {QMessageBox::Yes};
    prompts.fileNames = {path("first.vnp")};
    menuItem("New1")->trigger();
    EXPECT_TRUE(folder.exists("first.vnp"));
    EXPECT_EQ(node("Local").StateIndex, NodeState::Unchosen);
    EXPECT_FALSE(window->isModified());

    changeSomething();
    prompts.answers = {QMessageBox::No};
    prompts.fileNames.push_back(QString::fromStdString(folder.write("survey.met", surveyProjectText())));
    menuItem("Open1")->trigger();
    EXPECT_EQ(projectTab(), "survey");

    changeSomething();
    prompts.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    prompts.answers = {QMessageBox::No};
    EXPECT_TRUE(window->close());
    // One question for each close attempt on the changed survey.
    EXPECT_EQ(prompts.shown.count(QStringLiteral("question: Save changes to survey?")), 2);
}

// When the save chosen on close fails, the window stays open with the change kept.
TEST_F(FileCommands, AnsweringYesToAFailingSaveKeepsTheProject)
{
    changeSomething();
    std::filesystem::create_directory(folder.path("taken.vnp"));
    prompts.answers = {QMessageBox::Yes};
    prompts.fileNames = {path("taken.vnp")};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(prompts.shown.last().startsWith("error: Error writing project file\n" + path("taken.vnp")))
        << prompts.shown.last().toStdString();
    EXPECT_EQ(node("Local").StateIndex, NodeState::Chosen);
}

// Only the open dialog from openSurvey was recorded, so closing asked nothing.
TEST_F(FileCommands, AnUnchangedProjectClosesWithoutAQuestion)
{
    openSurvey();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.shown.size(), 1);
}

} // namespace
} // namespace tarnwick
