/*
 * Supplies the shared fixture for GUI section tests: a fresh project whose section tree feeds a
 * test sheet host, scripted prompts, and an opener that hands back the sheet each edit opens.
 * Tests look up nodes by their text path and open their sheets as a double click would. They then
 * drive the controls and press OK or Cancel, deleting closed sheets before the next open. The list
 * of sheet nodes lets tests visit each listed sheet once, and the text helpers render the project
 * or its metadata into a string for comparison.
 */
#pragma once

#include "NodePath.h"
#include "sheets/SheetTestSupport.h"
#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tarnwick::testing {

// Every sheet of the sections built so far, by a node that opens it.
inline const std::vector<NodePath> everySheetNode{
    {"Identification", "Citation"},
    {"Identification", "Description"},
    {"Identification", "Time Period of Content"},
    {"Identification", "Status"},
    {"Identification", "Spatial Domain"},
    {"Identification", "Keywords"},
    {"Identification", "Access Constraints"},
    {"Identification", "Use Constraints"},
    {"Identification", "Point of Contact"},
    {"Identification", "Browse Graphic"},
    {"Identification", "Data Set Credit"},
    {"Identification", "Security Information"},
    {"Identification", "Native Data Set Environment"},
    {"Identification", "Cross Reference", "Cross Reference 1", "Citation"},
    {"Data Quality", "Attribute Accuracy"},
    {"Data Quality", "Logical Consistency Report"},
    {"Data Quality", "Completeness Report"},
    {"Data Quality", "Positional Accuracy", "Horizontal Positional Accuracy"},
    {"Data Quality", "Positional Accuracy", "Vertical Positional Accuracy"},
    {"Data Quality", "Lineage", "Source Information", "Source Information 1", "Source Scale Denominator"},
    {"Data Quality", "Lineage", "Source Information", "Source Information 1", "Type of Source Media"},
    {"Data Quality", "Lineage", "Source Information", "Source Information 1", "Source Citation Abbreviation"},
    {"Data Quality", "Lineage", "Source Information", "Source Information 1", "Source Contribution"},
    {"Data Quality", "Lineage", "Process Step", "Process Step 1", "Process Description"},
    {"Data Quality", "Lineage", "Process Step", "Process Step 1", "Source Used Citation Abbreviation"},
    {"Data Quality", "Lineage", "Process Step", "Process Step 1", "Process Date"},
    {"Data Quality", "Lineage", "Process Step", "Process Step 1", "Source Produced Citation Abbreviation"},
    {"Data Quality", "Cloud Cover"},
    {"Spatial Data Organization"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Geographic"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Planar", "Planar 1", "Map Projection"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Planar", "Planar 1", "Grid Coordinate System"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Planar", "Planar 1", "Local Planar"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Planar", "Planar 1",
     "Planar Coordinate Information"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Local"},
    {"Spatial Reference", "Horizontal Coordinate System Definition", "Geodetic Model"},
    {"Spatial Reference", "Vertical Coordinate System Definition", "Altitude System Definition"},
    {"Spatial Reference", "Vertical Coordinate System Definition", "Depth System Definition"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Entity Type"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Label"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Definition"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Definition Source"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Domain Values", "Attribute Domain Values 1"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Units of Measure"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Measurement Resolution"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Date of Attribute Values"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Value Accuracy Information"},
    {"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1",
     "Attribute Measurement Frequency"},
    {"Entity and Attribute Information", "Overview Description", "Overview Description 1"},
    {"Distribution Information", "Distribution Information 1", "Resource Description"},
    {"Distribution Information", "Distribution Information 1", "Distribution Liability"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Non Digital Form"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Information"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Online Option", "Computer Contact Information", "Computer Contact Information 1", "Network Address"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Online Option", "Computer Contact Information", "Computer Contact Information 1", "Dialup Instructions"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Online Option", "Access Instructions"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Online Option", "Online computer and Operating System"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Offline Option", "Offline Media"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Offline Option", "Recording Capacity"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Offline Option", "Recording Format", "Recording Format 1"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1", "Offline Option", "Compatibility Information"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Fees"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Ordering Instructions"},
    {"Distribution Information", "Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Turnaround"},
    {"Distribution Information", "Distribution Information 1", "Custom Order Process"},
    {"Distribution Information", "Distribution Information 1", "Technical Prerequisites"},
    {"Distribution Information", "Distribution Information 1", "Available Time Period"},
    {"Metadata Reference", "Date Information"},
    {"Metadata Reference", "Standard"},
    {"Metadata Reference", "Time Convention"},
};

// A new project with its designed section tree, and a main window that
// opens the sheets of its nodes.
struct SectionSheetFixture : ::testing::Test {
    // Members are built in declaration order, so the project exists before the host takes its
    // sections, and the host exists before the opener is installed on it; destruction runs in
    // reverse.
    Project project;
    TestSheetHost host{project.Sections()};
    // Answers the dialogs that sheets raise and records the prompts shown, which tests read
    // through prompts.shown.
    ScriptedPrompts prompts;
    InstalledOpener installed{host};

    // Deletes each sheet window still in the host's area, such as one left open by a failed
    // assertion, before the host and project are destroyed.
    ~SectionSheetFixture() override
    {
        for (auto *window : host.area.subWindowList())
            delete window;
    }

    // The node reached from a top-level node through the node texts.
    SectionNode &node(const NodePath &texts)
    {
        // A null result means some text along the path matched no node; the message names only the
        // path's last text.
        auto *found = project.Tree().findPath(texts);
        if (!found)
            throw std::runtime_error("no node " + texts.back());
        return *found;
    }

    // Opens the node's sheet as a double click on the node does.
    TFrmPropertiesPages &open(SectionNode &sheetNode)
    {
        // The current node is set before Edit(), as selecting a node precedes double-clicking it.
        host.current = &sheetNode;
        sheetNode.Data->Edit();
        // A null result means the edit opened no sheet, and the test fails by exception rather
        // than dereferencing null.
        auto *sheet = installed.opener.openedSheet();
        if (!sheet)
            throw std::runtime_error("no sheet opened for " + sheetNode.Text.str());
        return *sheet;
    }
    // Looks the node up first, so an unknown path throws from node() before any edit starts.
    TFrmPropertiesPages &open(const NodePath &texts) { return open(node(texts)); }

    // Presses OK and lets the closed sheet go.
    void ok(TFrmPropertiesPages &sheet)
    {
        // The sheet is deleted right after OK, so the caller's reference to it must not be used
        // again.
        click(sheet, "BtnOk");
        deleteClosedSheets();
    }

    // The item of a node's element whose control name is given.
    TMetaItem &item(const NodePath &texts, const char *controlName)
    {
        // The element finds its item by control name; the cast yields null both when no item has
        // that name and when the match is not a TMetaItem.
        auto *found = dynamic_cast<TMetaItem *>(node(texts).Data->FindByName(controlName));
        if (!found)
            throw std::runtime_error(std::string("no item ") + controlName);
        return *found;
    }
    TMetaMemoItem &memo(const NodePath &texts, const char *controlName)
    {
        // A reference cast, so an item that is not a memo throws std::bad_cast instead of yielding
        // null.
        return dynamic_cast<TMetaMemoItem &>(item(texts, controlName));
    }

    // Renders the whole project into one string through an in-memory writer, for comparison
    // against expected text.
    std::string projectText()
    {
        StringTextWriter writer;
        project.writeProject(writer);
        return writer.text();
    }
    // Same as projectText but through writeMetadata; FillingSections searches this text for its
    // sections.
    std::string metadataText()
    {
        StringTextWriter writer;
        project.writeMetadata(writer);
        return writer.text();
    }
};

// The cells of a grid, row by row, the cells of a row joined by "|".
inline QStringList rowsOf(const TControlGrid &grid)
{
    // Empty cells keep their place between separators: a row with "A", an empty cell and "C"
    // becomes "A||C", so column positions stay comparable.
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.cellText(row, column);
        rows << cells.join(u'|');
    }
    return rows;
}

// Types into a memo at its end, as a user who clicked below its text.
inline void typeInto(QPlainTextEdit &memo, const QString &text)
{
    // Moving to the end keeps the existing text, and keyClicks appends after it: a memo holding
    // "Roads" that is given "x" ends up holding "Roadsx".
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, text);
}

// Empties an edit box and types into it.
inline void typeInto(QLineEdit &edit, const QString &text)
{
    // Selecting all and pressing Delete clears the box through key events, so the typed text
    // replaces the old value instead of being appended to it.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

} // namespace tarnwick::testing
