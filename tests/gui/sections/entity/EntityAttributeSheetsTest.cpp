/*
 * Tests the property sheets of the Entity and Attribute section. Each test opens a sheet for a
 * node path through the fixture, types into named controls and closes it with OK, Apply or Cancel.
 * It then checks the stored items, the node's overlay state and the exported project text.
 * Attribute paths all grow from the first attribute by way of ofAttribute. The domain tests read
 * the record behind the first domain node to see which kind is active, and the date tests set
 * prompts.dialogAnswer before each cell button press so the date dialog answers itself.
 */
#include "controls/ControlGrid.h"
#include "controls/StupidDateDlg.h"
#include "model/MetaTextReader.h"
#include "sections/EveryNodeOpens.h"
#include "sections/SectionSheetFixture.h"
#include "sections/entity/AttributeDomain.h"
#include "sections/entity/DateOfAttributeValues.h"
#include "sections/identification/SheetOnElement.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Path of attribute 1 under detailed description 1; every attribute sheet path below adds one node
// to it.
const NodePath firstAttribute{"Entity and Attribute Information", "Detailed Description", "Detailed Description 1",
                         "Attribute", "Attribute 1"};

// Returns a copy with one more node, so ofAttribute("Attribute Label") gives a six-node path
// ending in "Attribute Label" and leaves firstAttribute unchanged.
NodePath ofAttribute(const char *node)
{
    auto path = firstAttribute;
    path.emplace_back(node);
    return path;
}

const NodePath entityType{"Entity and Attribute Information", "Detailed Description", "Detailed Description 1",
                          "Entity Type"};
// Built by a lambda that runs at once, because it extends the result of ofAttribute by a second
// node, "Attribute Domain Values 1".
const NodePath firstDomain = [] {
    auto path = ofAttribute("Attribute Domain Values");
    path.emplace_back("Attribute Domain Values 1");
    return path;
}();
const NodePath firstOverview{"Entity and Attribute Information", "Overview Description", "Overview Description 1"};

using EntityAttributeSheets = SectionSheetFixture;

// The sheets of one edit or one memo: typed text is stored and shown again.
TEST_F(EntityAttributeSheets, OneControlSheetsStoreWhatIsTyped)
{
    // The node to open, its expected window title, the object name of its one control and that
    // control's expected tooltip.
    struct Case {
        const char *node;
        QString caption;
        const char *control;
        QString hint;
    };
    const std::vector<Case> cases{
        {"Attribute Label", "Attribute Label", "EdtAttributeLabel", "Enter Text"},
        {"Attribute Definition", "Attribute Definition", "MemAttributeDefinition", "Enter Text"},
        {"Attribute Definition Source", "Attribute Definition Source", "EdtAttributeDefinitionSource", "Enter Text"},
        {"Attribute Units of Measure", "Attribute Units of Measure", "EdtAttributeUnitsofMeasure", "Enter Text"},
        {"Attribute Measurement Resolution", "Attribute Measurement Resolution", "EdtAttributeMeasurementResolution",
         "Enter Real Number > 0.0"},
    };
    for (const auto &c : cases) {
        const auto path = ofAttribute(c.node);
        auto &sheet = open(path);
        EXPECT_EQ(sheet.windowTitle(), c.caption);
        auto &field = control<QWidget>(sheet, c.control);
        EXPECT_EQ(field.toolTip(), c.hint) << c.control;
        // Putting the control name in the text gives each case its own value, so a value stored
        // under the wrong item shows up as a mismatch.
        const QString typed = QStringLiteral("typed in %1").arg(QLatin1String(c.control));
        // A memo is typed into directly as a widget; any other control is found by its name inside
        // the sheet.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(&field))
            typeInto(*memo, typed);
        else
            typeInto(sheet, c.control, typed);
        ok(sheet);
        const auto &stored = item(path, c.control);
        // Memo items keep their text in Lines and other items in Value; the first line is enough
        // because the typed text has no line break.
        const auto *memo = dynamic_cast<const TMetaMemoItem *>(&stored);
        EXPECT_EQ(memo ? memo->Lines.at(0) : stored.Value, typed.toStdString()) << c.control;
        // A single filled field is enough to make each of these nodes complete.
        EXPECT_EQ(node(path).OverlayIndex, NodeOverlay::Complete) << c.control;
    }
    // Label, definition and source are there; the domain is still missing.
    EXPECT_EQ(node(firstAttribute).OverlayIndex, NodeOverlay::Partial);
}

TEST_F(EntityAttributeSheets, TheEntityTypeIsCompleteWithItsThreeTexts)
{
    auto &sheet = open(entityType);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Entity Type"));
    typeInto(sheet, "EdtEntityTypeLabel", QStringLiteral("ROADS"));
    typeInto(sheet, "EdtEntityTypeDefinition", QStringLiteral("Roads of the county"));
    // Apply stores the values but keeps the sheet open, so the same sheet is used below; two of
    // the three texts leave the node Partial.
    click(sheet, "BtnApply");
    EXPECT_EQ(node(entityType).OverlayIndex, NodeOverlay::Partial);
    typeInto(sheet, "EdtEntityTypeDefinitionSource", QStringLiteral("Producer defined"));
    ok(sheet);
    EXPECT_EQ(node(entityType).OverlayIndex, NodeOverlay::Complete);
    // Export lines are indented with tabs and end in CRLF; the entity type sits two levels deep.
    EXPECT_THAT(projectText(), HasSubstr("\t\tEntity_Type:\r\n"
                                         "\t\t\tEntity_Type_Label: ROADS\r\n"
                                         "\t\t\tEntity_Type_Definition: Roads of the county\r\n"
                                         "\t\t\tEntity_Type_Definition_Source: Producer defined\r\n"));
}

TEST_F(EntityAttributeSheets, AccuracyHasANumberAndAnExplanation)
{
    const auto path = ofAttribute("Attribute Value Accuracy Information");
    auto &sheet = open(path);
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    // ASSERT stops the test here, so tabText(1) is never read on a sheet with fewer than two tabs.
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(withoutMnemonic(pages.tabText(0)), QStringLiteral("Accuracy"));
    EXPECT_EQ(withoutMnemonic(pages.tabText(1)), QStringLiteral("Explanation"));
    EXPECT_EQ(pages.widget(1)->objectName(), QStringLiteral("TabAttributeValueAccuracyExplanation"));
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtAttributeValueAccuracy").toolTip(), QStringLiteral("Enter Real Number"));
    typeInto(sheet, "EdtAttributeValueAccuracy", QStringLiteral("0.95"));
    typeInto(control<QPlainTextEdit>(sheet, "MemAttributeValueAccuracyExplanation"),
             QStringLiteral("Checked in the field"));
    ok(sheet);
    // These lines sit one tab deeper than the entity type lines because they belong under
    // Attribute.
    EXPECT_THAT(projectText(), HasSubstr("\t\t\tAttribute_Value_Accuracy_Information:\r\n"
                                         "\t\t\t\tAttribute_Value_Accuracy: 0.95\r\n"
                                         "\t\t\t\tAttribute_Value_Accuracy_Explanation: Checked in the field\r\n"));
    EXPECT_EQ(node(path).OverlayIndex, NodeOverlay::Complete);
}

// ---- the domain kinds

struct DomainKindControls {
    const char *button;
    const char *page;
    const char *edit;
    DomainKind kind;
};

// One row per domain kind: the radio button that chooses it, the tab it shows, an edit on that tab
// and the kind in the record. The order of this table is the order of activeFlags.
const std::vector<DomainKindControls> domainKinds{
    {"RBtnEnumerated", "TabEnumeratedDomain", "EdtEnumeratedDomainValue", DomainKind::Enumerated},
    {"RBtnRange", "TabRangeDomain", "EdtRangeDomainMinimum", DomainKind::Range},
    {"RBtnCodeset", "TabCodesetDomain", "EdtCodesetName", DomainKind::Codeset},
    {"RBtnUnrepresentable", "TabUnrepresentableDomain", "EdtUnrepresentableDomain", DomainKind::Unrepresentable},
};

struct DomainSheet : SectionSheetFixture {
    // The data of the first domain node is cast by reference, so a different data type throws
    // std::bad_cast and fails the test.
    TAttributeDomainValuesDlgSection &record()
    {
        return dynamic_cast<TAttributeDomainValuesDlgSection &>(*node(firstDomain).Data);
    }
    // Collects the Active flags in the order of domainKinds; for example {false, false, true,
    // false} means only the codeset kind is active.
    std::vector<bool> activeFlags()
    {
        std::vector<bool> flags;
        for (const auto &kind : domainKinds)
            flags.push_back(record().kind(kind.kind).Active);
        return flags;
    }
    // The titles of the pages the user can see.
    static QStringList visiblePages(TFrmPropertiesPages &sheet)
    {
        // Hidden tabs stay in the tab widget and are counted by count(), so isTabVisible picks the
        // shown ones and their page object names are collected.
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        QStringList titles;
        for (int index = 0; index < pages.count(); ++index) {
            if (pages.isTabVisible(index))
                titles << pages.widget(index)->objectName();
        }
        return titles;
    }
};

TEST_F(DomainSheet, ANewDomainOpensWithNoKindChosen)
{
    auto &sheet = open(firstDomain);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Attribute Domain Values"));
    for (const auto &kind : domainKinds)
        EXPECT_FALSE(control<QRadioButton>(sheet, kind.button).isChecked()) << kind.button;
    // With no kind chosen, only the general page can be seen.
    EXPECT_EQ(visiblePages(sheet), QStringList{"TabGeneral"});
    ok(sheet);
    EXPECT_EQ(activeFlags(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(record().activeKind(), nullptr);
}

TEST_F(DomainSheet, EachKindShowsItsOwnPageAndOkMakesItTheActiveKind)
{
    // Every pass reopens the same domain node, so the kind stored in the previous pass is still
    // active when the next button is clicked.
    for (const auto &kind : domainKinds) {
        auto &sheet = open(firstDomain);
        click(sheet, kind.button);
        EXPECT_EQ(visiblePages(sheet), (QStringList{"TabGeneral", kind.page})) << kind.button;
        typeInto(sheet, kind.edit, QStringLiteral("typed"));
        ok(sheet);
        EXPECT_EQ(record().activeKind(), &record().kind(kind.kind)) << kind.button;
        auto &reopened = open(firstDomain);
        EXPECT_TRUE(control<QRadioButton>(reopened, kind.button).isChecked()) << kind.button;
        EXPECT_EQ(visiblePages(reopened), (QStringList{"TabGeneral", kind.page})) << kind.button;
        EXPECT_EQ(control<QLineEdit>(reopened, kind.edit).text(), QStringLiteral("typed")) << kind.button;
        // The reopened sheet is cancelled and disposed of before the next kind is tried.
        click(reopened, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(DomainSheet, CancelLeavesTheKindAsItWas)
{
    auto &sheet = open(firstDomain);
    click(sheet, "RBtnRange");
    typeInto(sheet, "EdtRangeDomainMinimum", QStringLiteral("1"));
    click(sheet, "RBtnCodeset");
    // The prompt that Cancel raises is answered No; the checks below show that neither the kind
    // nor the typed minimum was stored.
    prompts.answers = {QMessageBox::No};
    click(sheet, "BtnCancel");
    deleteClosedSheets();
    EXPECT_EQ(record().activeKind(), nullptr);
    EXPECT_EQ(item(firstDomain, "EdtRangeDomainMinimum").Value, "");
}

TEST_F(DomainSheet, AnotherKindChosenOnOkEmptiesTheAbandonedOne)
{
    auto &sheet = open(firstDomain);
    click(sheet, "RBtnRange");
    typeInto(sheet, "EdtRangeDomainMinimum", QStringLiteral("1"));
    typeInto(sheet, "EdtRangeDomainMaximum", QStringLiteral("8"));
    click(sheet, "BtnApply");
    // Both a minimum and a maximum make the range domain complete.
    EXPECT_EQ(node(firstDomain).OverlayIndex, NodeOverlay::Complete);

    // The hint of the kind page tells what OK will do.
    EXPECT_THAT(control<QWidget>(sheet, "TabGeneral").statusTip().toStdString(), HasSubstr("empties"));
    // Choosing codeset and applying empties both range items and leaves only codeset active; a
    // codeset name alone leaves the node Partial.
    click(sheet, "RBtnCodeset");
    typeInto(sheet, "EdtCodesetName", QStringLiteral("FIPS 6-4"));
    click(sheet, "BtnApply");
    EXPECT_EQ(activeFlags(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(item(firstDomain, "EdtRangeDomainMinimum").Value, "");
    EXPECT_EQ(item(firstDomain, "EdtRangeDomainMaximum").Value, "");
    EXPECT_EQ(node(firstDomain).OverlayIndex, NodeOverlay::Partial);
    // Back on the range page nothing of the abandoned range is left.
    click(sheet, "RBtnRange");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtRangeDomainMinimum").text(), QString());
    click(sheet, "RBtnCodeset");
    // The range edits were already empty after Apply, so switching away and back counts as no
    // change.
    EXPECT_FALSE(sheet.isChanged());
    ok(sheet);
    EXPECT_THAT(projectText(), HasSubstr("\t\t\tAttribute_Domain_Values:\r\n"
                                         "\t\t\t\tCodeset_Domain:\r\n"
                                         "\t\t\t\t\tCodeset_Name: FIPS 6-4\r\n"));
}

// ---- dates and citations in grids

std::function<int(QDialog &)> newDate(QDate date)
{
    // Returns a handler for the next dialog. It checks that the dialog is the date dialog, selects
    // the date in its calendar, accepts it and returns the result code.
    return [date](QDialog &dialog) {
        EXPECT_NE(qobject_cast<TStupidDateDlg *>(&dialog), nullptr);
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(date);
        dialog.accept();
        return dialog.result();
    };
}

using DatesSheet = SheetOnElement<TDateofAttributeValuesDlgSection>;

TEST_F(DatesSheet, DatesComeFromTheDateDialogRowByRow)
{
    auto &sheet = open<TFrmPropertiesPages>();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Date of Attribute Values"));
    auto &grid = control<TControlGrid>(sheet, "CtrlGridDateofAttributeValues");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Beginning"));
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Ending"));
    EXPECT_EQ(rowsOf(grid), QStringList{"|"});
    EXPECT_EQ(control<QPushButton>(sheet, "BtnNewDateofAttributeValues").toolTip(), QStringLiteral("New Value"));

    // Each handler is set just before the cell button press that opens the dialog it answers.
    prompts.dialogAnswer = newDate(QDate(1990, 5, 1));
    pressCellButton(grid, 0, 0);
    prompts.dialogAnswer = newDate(QDate(1995, 6, 30));
    pressCellButton(grid, 0, 1);
    click(sheet, "BtnNewDateofAttributeValues");
    click(sheet, "BtnNewDateofAttributeValues");
    prompts.dialogAnswer = newDate(QDate(1996, 1, 2));
    pressCellButton(grid, 2, 0);
    // Each row shows its beginning and ending dates as yyyyMMdd joined by "|"; row 1 was added by
    // the second New and left empty.
    EXPECT_EQ(rowsOf(grid), (QStringList{"19900501|19950630", "|", "19960102|"}));
    // The current cell picks the row that Remove takes out, here the empty middle row.
    grid.setCurrentCell(1, 0);
    click(sheet, "BtnRemoveDateofAttributeValues");
    EXPECT_EQ(rowsOf(grid), (QStringList{"19900501|19950630", "19960102|"}));
    click(sheet, "BtnApply");
    // Rows are written in order, and the second row has only a beginning, so only its beginning
    // line appears.
    EXPECT_EQ(projectText(), "\tBeginning_Date_of_Attribute_Values: 19900501\r\n"
                             "\tEnding_Date_of_Attribute_Values: 19950630\r\n"
                             "\tBeginning_Date_of_Attribute_Values: 19960102\r\n");
    // Clear leaves a single empty row, and OK then writes nothing at all.
    click(sheet, "BtnClearDateofAttributeValues");
    EXPECT_EQ(rowsOf(grid), QStringList{"|"});
    ok(sheet);
    EXPECT_EQ(projectText(), "");
}

TEST_F(DatesSheet, ARowWithOnlyAnEndingDateKeepsItsPlaceThroughSaveAndReopen)
{
    auto &sheet = open<TFrmPropertiesPages>();
    auto &grid = control<TControlGrid>(sheet, "CtrlGridDateofAttributeValues");
    prompts.dialogAnswer = newDate(QDate(1990, 5, 1));
    pressCellButton(grid, 0, 0);
    click(sheet, "BtnNewDateofAttributeValues");
    prompts.dialogAnswer = newDate(QDate(1999, 12, 31));
    pressCellButton(grid, 1, 1);
    ok(sheet);
    // The saved text is read into a new group of its own, so what is shown comes only from the
    // text.
    const auto saved = projectText();

    TMetaDGroup reopened;
    auto &dates = reopened.Add<TDateofAttributeValuesDlgSection>();
    ReadMetadataText(reopened, saved);
    // Edit opens the sheet through the installed opener, from which it is fetched on the next
    // line.
    dates.Edit();
    auto &shown = *installed.opener.openedSheet();
    EXPECT_EQ(rowsOf(control<TControlGrid>(shown, "CtrlGridDateofAttributeValues")),
              (QStringList{"19900501|", "|19991231", "|"}));
    ok(shown);
}

TEST_F(EntityAttributeSheets, TheOverviewSheetOpensOnTheCitationsWhileTheOverviewIsEmpty)
{
    auto &sheet = open(firstOverview);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("OverView Description"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    EXPECT_EQ(withoutMnemonic(pages.tabText(0)), QStringLiteral("Overview"));
    EXPECT_EQ(withoutMnemonic(pages.tabText(1)), QStringLiteral("Detail Citation"));
    // While the overview text is empty, the sheet opens on the citation tab.
    EXPECT_EQ(pages.currentWidget()->objectName(), QStringLiteral("TabDetailCitation"));

    auto &citations = control<TControlGrid>(sheet, "CtrlGridEntityandAttributeDetailCitation");
    typeIntoCell(citations, 0, 0, QStringLiteral("Road data dictionary"));
    click(sheet, "BtnApply");
    // A citation without an overview is not enough.
    EXPECT_EQ(node(firstOverview).OverlayIndex, NodeOverlay::Partial);
    typeInto(control<QPlainTextEdit>(sheet, "MemEntityandAttributeOverview"), QStringLiteral("Roads by class"));
    ok(sheet);
    EXPECT_EQ(node(firstOverview).OverlayIndex, NodeOverlay::Complete);
    EXPECT_THAT(projectText(), HasSubstr("\t\tEntity_and_Attribute_Overview: Roads by class\r\n"
                                         "\t\tEntity_and_Attribute_Detail_Citation: Road data dictionary\r\n"));

    auto &reopened = open(firstOverview);
    // Once the overview is stored, the sheet opens on the first tab.
    EXPECT_EQ(control<QTabWidget>(reopened, "PageControl1").currentIndex(), 0);
    EXPECT_EQ(rowsOf(control<TControlGrid>(reopened, "CtrlGridEntityandAttributeDetailCitation")),
              (QStringList{"Road data dictionary", ""}));
}

// Two detailed descriptions, a second attribute and domain, and a second
// overview: every node of the section has its sheet or nodes below it.
TEST_F(EntityAttributeSheets, EveryNodeOfTheExpandedSectionOpensItsSheet)
{
    // Adds a record to the list section at the given path; the cast throws if that node holds no
    // section.
    const auto add = [this](const NodePath &list) { dynamic_cast<TMetaSection &>(*node(list).Data).AddRecord(); };
    add({"Entity and Attribute Information", "Detailed Description"});
    add(ofAttribute("Attribute Domain Values"));
    add({"Entity and Attribute Information", "Detailed Description", "Detailed Description 1", "Attribute"});
    add({"Entity and Attribute Information", "Overview Description"});
    // Per attribute nine sheets and one more per extra domain; per detailed
    // description its entity type; per overview its sheet.
    const int attributes = 3;
    // Three attributes with nine sheets each, one extra domain, two entity types and two
    // overviews: 27 + 1 + 2 + 2 = 32.
    EXPECT_EQ(openEveryNode(*this, node({"Entity and Attribute Information"})), attributes * 9 + 1 + 2 + 2);
    // No message box may appear while the nodes open; on failure the join lists those that did.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'\n').toStdString();
}

} // namespace
} // namespace tarnwick::testing
