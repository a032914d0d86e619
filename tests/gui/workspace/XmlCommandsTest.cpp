/*
 * Tests XML import and export of a project through the main window's menus. Each test writes or
 * exports a record in the fixture's temporary folder, queues file names and answers for the
 * scripted prompts, triggers a menu item and checks the prompts shown, the project tab, the states
 * of tree nodes and the modified flag. exportSurvey is the usual start: it opens the survey
 * project and exports it as survey.xml, so later steps import a record the program wrote itself.
 */
#include "MainFormFixture.h"

#include <QTabWidget>

namespace tarnwick {
namespace {

using namespace testing;

class XmlCommands : public MainFormFixture {
protected:
    // Tab 0 shows the project's name, the file name without its extension.
    QString projectTab() { return window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabText(0); }
    QString path(const std::string &name) { return QString::fromStdString(folder.path(name)); }

    // The survey project, exported through the menu as survey.xml.
    void exportSurvey()
    {
        // One name is queued before each trigger, because each dialog takes the front name in
        // turn.
        prompts.fileNames.push_back(QString::fromStdString(folder.write("survey.met", surveyProjectText())));
        menuItem("Open1")->trigger();
        prompts.fileNames.push_back(path("survey.xml"));
        menuItem("ExportXml1")->trigger();
    }

    void importXml(const std::string &name)
    {
        prompts.fileNames.push_back(path(name));
        menuItem("ImportXml1")->trigger();
    }
};

TEST_F(XmlCommands, ExportedRecordImportsIntoTheSameTree)
{
    exportSurvey();
    // A save prompt is recorded as caption, filter and default suffix joined by " | ".
    EXPECT_EQ(prompts.shown.last(), "save: Export XML | CSDGM XML (*.xml) | xml");
    const auto xml = folder.read("survey.xml");
    // rfind with position 0 equals 0 only when the file starts with the XML declaration and the
    // metadata root.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<metadata>\n", 0), 0u) << xml;

    // A new project has Geographic chosen, so finding Planar chosen after the import shows the
    // record's choice was read.
    QTest::mouseClick(toolButton("SpbNew"), Qt::LeftButton);
    ASSERT_EQ(node("Geographic").StateIndex, NodeState::Chosen);
    importXml("survey.xml");
    EXPECT_EQ(prompts.shown.last(), "open: Import XML | CSDGM XML (*.xml)");
    EXPECT_EQ(projectTab(), "survey");
    expectShown(node("Planar"), NodeImage::KeyDots, NodeOverlay::Complete, NodeState::Chosen);
    EXPECT_FALSE(node("Geographic").Data->Active);
    EXPECT_TRUE(menuItem("BuildAll1")->isEnabled());
    // A freshly imported record counts as unmodified.
    EXPECT_FALSE(window->isModified());
}

TEST_F(XmlCommands, SaveAsksForAProjectFileRatherThanWritingOverTheRecord)
{
    exportSurvey();
    importXml("survey.xml");
    // The record's bytes are kept to show that the save below leaves the XML untouched.
    const auto record = folder.read("survey.xml");
    prompts.fileNames.push_back(path("roads.vnp"));
    menuItem("Save1")->trigger();
    // Save after an import asks for a .vnp name instead of writing to survey.xml or to a
    // survey.vnp beside it.
    EXPECT_EQ(prompts.shown.last(), "save: Save Project File... | Tarnwick95 Files (*.vnp) | vnp");
    EXPECT_TRUE(folder.exists("roads.vnp"));
    EXPECT_FALSE(folder.exists("survey.vnp"));
    EXPECT_EQ(folder.read("survey.xml"), record);
    EXPECT_EQ(projectTab(), "roads");

    // Once saved as roads.vnp, a second Save must show no dialog, so the count of prompts stays
    // the same.
    const auto shown = prompts.shown.size();
    menuItem("Save1")->trigger();
    EXPECT_EQ(prompts.shown.size(), shown) << "saved as a project, Save asks no more";
}

TEST_F(XmlCommands, OpenOffersXmlAndReadsARecordByItsContent)
{
    exportSurvey();
    QTest::mouseClick(toolButton("SpbNew"), Qt::LeftButton);
    // A record whose name does not say XML.
    folder.write("survey.txt", folder.read("survey.xml"));
    prompts.fileNames.push_back(path("survey.txt"));
    menuItem("Open1")->trigger();
    // The open dialog has an empty caption; only that prefix is checked, not its list of filters.
    EXPECT_TRUE(prompts.shown.last().startsWith("open:  | ")) << prompts.shown.last().toStdString();
    // The .txt file is read as XML from its content, which restores the Planar choice.
    EXPECT_EQ(node("Planar").StateIndex, NodeState::Chosen);
    EXPECT_EQ(projectTab(), "survey");
}

TEST_F(XmlCommands, MalformedRecordIsReportedWithItsLineAndTheProjectStays)
{
    exportSurvey();
    // The project is now modified, so the import first asks whether to save, and the queued No
    // answers it.
    clickMark(node("Local"));
    ASSERT_TRUE(window->isModified());
    folder.write("broken.xml", "<metadata>\n<idinfo>\n</metadata>\n");
    prompts.answers.push_back(QMessageBox::No);
    importXml("broken.xml");
    EXPECT_EQ(prompts.shown.last(), "error: Error reading file\n" + path("broken.xml")
                                        + ": line 3: Opening and ending tag mismatch: idinfo line 2 and metadata");
    // After the error the previous project, its chosen node and its modified flag all stay as they
    // were.
    EXPECT_EQ(projectTab(), "survey");
    EXPECT_EQ(node("Local").StateIndex, NodeState::Chosen);
    EXPECT_TRUE(window->isModified());
}

TEST_F(XmlCommands, WhatTheTextCannotHoldIsToldInOneMessage)
{
    // The abstract holds a multibyte character and purpose carries an attribute, so the import has
    // two more things to report besides the unknown section.
    folder.write("record.xml", "<metadata><idinfo><descript><abstract>5 \xCE\xBCm</abstract>"
                               "<purpose Sync=\"TRUE\">Test</purpose></descript></idinfo></metadata>");
    importXml("record.xml");
    // The test tree has no description: its lines are kept as unknown content.
    EXPECT_EQ(prompts.shown.size(), 2);
    // The two prompts are the open dialog and this one message, which names the kept section, then
    // each replaced character and each dropped attribute by its element path.
    EXPECT_EQ(prompts.shown.last(), "information: 3 lines of elements that the program does not edit were kept as "
                                    "they were read: Description\n"
                                    "Characters that the text files cannot hold were replaced by '?' in "
                                    "metadata/idinfo/descript/abstract\n"
                                    "Attributes were not kept: metadata/idinfo/descript/purpose/@Sync");
}

} // namespace
} // namespace tarnwick
