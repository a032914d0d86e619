/*
 * Tests the Spatial Data Organization sheet. It covers the four pages and the direct method list,
 * which decides whether the Raster or the Point/Vector page shows and which object information is
 * written. It also covers the topology list, the SDTS and VPF object grids and the indirect
 * reference memo. The fixture reaches the direct method section as the parent of the bound method
 * item. store() seeds the method text and the two Active flags before open(), and storedKind()
 * reads them back after ok(). shownKind() reads the same choice from which tab is visible, so that
 * sheet and model can be compared case by case.
 */
#include "controls/ControlGrid.h"
#include "sections/SectionSheetFixture.h"
#include "sections/organization/DirectSpatialReference.h"
#include "sections/organization/PointVectorTerms.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The section's node is at the top level, so the path has one element.
const NodePath organization{"Spatial Data Organization"};

// The kind of object information a section writes, as the sheet chose it.
enum class Kind { None, PointVector, Raster };

// The helpers work on the model behind the sheet and look the section up again on each call, so no
// reference to it is kept between calls.
struct SpatialOrganizationSheet : SectionSheetFixture {
    // The method list's bound item has the direct method section as its parent; the reference
    // dynamic_cast throws std::bad_cast if the parent is of another type.
    TDirectSpacialReferenceMethodSection &direct()
    {
        return dynamic_cast<TDirectSpacialReferenceMethodSection &>(
            *item(organization, "CmbDirectSpacialReferenceMethod").Parent());
    }

    // Sets the method text and at most one of the two Active flags; Kind::None clears both.
    void store(const std::string &method, Kind kind)
    {
        direct().method().Value = method;
        direct().pointAndVector().Active = kind == Kind::PointVector;
        direct().raster().Active = kind == Kind::Raster;
    }

    // Fails the test if both flags are set, then maps the flags to a kind, with None when neither
    // is set.
    Kind storedKind()
    {
        EXPECT_FALSE(direct().pointAndVector().Active && direct().raster().Active);
        return direct().pointAndVector().Active ? Kind::PointVector
             : direct().raster().Active         ? Kind::Raster
                                                : Kind::None;
    }

    // The kind whose page the sheet shows.
    static Kind shownKind(QWidget &sheet)
    {
        // Tab 2 is Raster and tab 3 is Point/Vector, in the title order the first test checks; if
        // neither is visible, the kind is None.
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        const bool raster = pages.isTabVisible(2);
        const bool pointVector = pages.isTabVisible(3);
        EXPECT_FALSE(raster && pointVector);
        return pointVector ? Kind::PointVector : raster ? Kind::Raster : Kind::None;
    }
};

TEST_F(SpatialOrganizationSheet, PagesTitlesAndListsAreThoseOfTheSection)
{
    auto &sheet = open(organization);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Spatial Data Organization"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    ASSERT_EQ(pages.count(), 4);
    const QStringList titles{"Indirect Reference", "Direct Reference Method", "Raster", "Point/Vector"};
    for (int page = 0; page < pages.count(); ++page)
        EXPECT_EQ(withoutMnemonic(pages.tabText(page)), titles[page]);
    // Reads a list's entries in index order.
    auto entries = [](QComboBox &list) {
        QStringList texts;
        for (int entry = 0; entry < list.count(); ++entry)
            texts << list.itemText(entry);
        return texts;
    };
    EXPECT_EQ(entries(control<QComboBox>(sheet, "CmbDirectSpacialReferenceMethod")),
              QStringList({"Point", "Vector", "Raster", ""}));
    EXPECT_EQ(entries(control<QComboBox>(sheet, "CmbRasterObjectType")),
              QStringList({"Point", "Pixel", "Grid Cell", "Voxel"}));
    EXPECT_EQ(entries(control<QComboBox>(sheet, "CmbTopology")), QStringList({"0", "1", "2", "3", "none"}));
    const auto &sdtsTypes = control<TControlGrid>(sheet, "CtrlGridSDTS").Columns().at(0).PickList;
    // Only the count and both ends of the SDTS pick list are compared.
    EXPECT_EQ(sdtsTypes.size(), 26);
    EXPECT_EQ(sdtsTypes.first(), QStringLiteral("Area chain"));
    EXPECT_EQ(sdtsTypes.last(), QStringLiteral("Void polygon composed of rings"));
    EXPECT_EQ(control<TControlGrid>(sheet, "CtrlGridVPF").Columns().at(0).PickList,
              QStringList({"Node", "Edge", "Face", "Text"}));
    // A new section has no indirect reference and no direct method.
    EXPECT_TRUE(control<QCheckBox>(sheet, "ChkNone").isChecked());
    EXPECT_FALSE(control<QPlainTextEdit>(sheet, "MemIndirectRef").isEnabled());
    EXPECT_EQ(shownKind(sheet), Kind::None);
}

// A stored method is shown as stored; the kind the section writes chooses
// the page; the kinds change only by a method the sheet knows.
TEST_F(SpatialOrganizationSheet, AStoredMethodLoadsAsItIsAndKeepsItsKind)
{
    // Each case gives the stored method text and kind, the kind the sheet must show on open, and
    // the kind stored after OK.
    struct Case {
        std::string method;
        Kind stored;
        Kind shownAndKept;
        Kind afterOk;
    };
    // For example, {"RASTER", None, None, Raster}: the sheet opens with no raster page, but on OK
    // the method is recognised, ignoring case and outer spaces as these cases expect, and Raster
    // is stored.
    const std::vector<Case> cases{
        {"Point", Kind::PointVector, Kind::PointVector, Kind::PointVector},
        {"Vector", Kind::PointVector, Kind::PointVector, Kind::PointVector},
        {"Raster", Kind::Raster, Kind::Raster, Kind::Raster},
        {"point", Kind::PointVector, Kind::PointVector, Kind::PointVector},
        {" Raster ", Kind::Raster, Kind::Raster, Kind::Raster},
        // Object information read without a method line keeps its kind.
        {"", Kind::PointVector, Kind::PointVector, Kind::PointVector},
        {"", Kind::Raster, Kind::Raster, Kind::Raster},
        {"", Kind::None, Kind::None, Kind::None},
        // A method of another name keeps the kind the file chose.
        {"Grid", Kind::Raster, Kind::Raster, Kind::Raster},
        {"Grid", Kind::None, Kind::None, Kind::None},
        // A method the sheet knows, matched as the reader matches it, chooses its kind.
        {"RASTER", Kind::None, Kind::None, Kind::Raster},
        {"vector", Kind::None, Kind::None, Kind::PointVector},
    };
    for (const auto &c : cases) {
        // Label printed with each failure; the kind appears as its enum number: 0 None, 1
        // PointVector, 2 Raster.
        const auto where = "'" + c.method + "' stored with kind " + std::to_string(int(c.stored));
        store(c.method, c.stored);
        auto &sheet = open(organization);
        auto &method = control<QComboBox>(sheet, "CmbDirectSpacialReferenceMethod");
        EXPECT_EQ(method.currentText().toStdString(), c.method) << where;
        // Only an empty method leaves no current index; any other text, even "Grid", which is not
        // an entry, must have one.
        EXPECT_EQ(method.currentIndex() < 0, c.method.empty()) << where;
        EXPECT_EQ(shownKind(sheet), c.shownAndKept) << where;
        ok(sheet);
        // The method text is kept exactly, with its case and spaces.
        EXPECT_EQ(direct().method().Value, c.method) << where;
        EXPECT_EQ(storedKind(), c.afterOk) << where;
    }
}

// Each entry is picked from both starting kinds, so changes away from either kind are covered; the
// empty entry must clear both flags.
TEST_F(SpatialOrganizationSheet, TheUsersMethodChoosesThePageAndTheKind)
{
    const std::vector<std::pair<QString, Kind>> cases{
        {"Point", Kind::PointVector},
        {"Vector", Kind::PointVector},
        {"Raster", Kind::Raster},
        {"", Kind::None},
    };
    for (const auto &[entry, kind] : cases) {
        for (const Kind before : {Kind::PointVector, Kind::Raster}) {
            // Starts from a method that matches the stored kind.
            store(before == Kind::Raster ? "Raster" : "Point", before);
            auto &sheet = open(organization);
            chooseEntry(control<QComboBox>(sheet, "CmbDirectSpacialReferenceMethod"), entry);
            EXPECT_EQ(shownKind(sheet), kind) << entry.toStdString();
            ok(sheet);
            EXPECT_EQ(storedKind(), kind) << entry.toStdString();
            // Picking the empty entry stores an empty method.
            EXPECT_EQ(direct().method().Value, entry.toStdString());
        }
    }
}

// "0" to "3" and "none" choose their entries; an empty level stays empty
// and any other text is shown and kept: the sheet turns nothing into "none".
TEST_F(SpatialOrganizationSheet, ATopologyLevelLoadsAsStored)
{
    // Each level is set on a freshly stored Vector section, directly in the model, before the
    // sheet opens.
    for (const std::string stored : {"0", "2", "3", "none", "", "7", "x", "02"}) {
        store("Vector", Kind::PointVector);
        // The topology item is found by its control name under the node's section.
        auto &level = dynamic_cast<TMetaItem &>(*node(organization).Data->FindByName("CmbTopology"));
        level.Value = stored;
        auto &sheet = open(organization);
        auto &list = control<QComboBox>(sheet, "CmbTopology");
        EXPECT_EQ(list.currentText().toStdString(), stored);
        // Only an empty level has no current entry; "7", "x" and "02" are shown as text without
        // matching an entry.
        EXPECT_EQ(list.currentIndex() < 0, stored.empty()) << stored;
        ok(sheet);
        // For example, "02" must come back as "02", not as "2".
        EXPECT_EQ(level.Value, stored);
    }
}

// Choosing Vector must preselect the SDTS description. Apply writes its rows, and switching to VPF
// writes only VPF while the SDTS rows stay in the sheet.
TEST_F(SpatialOrganizationSheet, SdtsAndVpfObjectsAreListedUnderTheChosenDescription)
{
    auto &sheet = open(organization);
    chooseEntry(control<QComboBox>(sheet, "CmbDirectSpacialReferenceMethod"), QStringLiteral("Vector"));
    // Choosing Vector selects SDTS and shows its page in the Notebook1 stack.
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnSDTS").isChecked());
    auto &notebook = control<QStackedWidget>(sheet, "Notebook1");
    EXPECT_EQ(notebook.currentWidget()->objectName(), QStringLiteral("SDTS"));
    // Shows the Point/Vector tab before its grids are edited.
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(3);
    auto &sdts = control<TControlGrid>(sheet, "CtrlGridSDTS");
    pickInCell(sdts, 0, 0, QStringLiteral("Complete chain"));
    typeIntoCell(sdts, 0, 1, QStringLiteral("120"));
    // New adds row 1, which gets only a type, so its record is written without a count line.
    click(sheet, "BtnNewSDTS");
    pickInCell(sdts, 1, 0, QStringLiteral("Label point"));
    click(sheet, "BtnApply");
    EXPECT_THAT(projectText(), HasSubstr("\tDirect_Spatial_Reference_Method: Vector\r\n"
                                         "\tPoint_and_Vector_Object_Information:\r\n"
                                         "\t\tSDTS_Terms_Description:\r\n"
                                         "\t\t\tSDTS_Point_and_Vector_Object_Type: Complete chain\r\n"
                                         "\t\t\tPoint_and_Vector_Object_Count: 120\r\n"
                                         "\t\tSDTS_Terms_Description:\r\n"
                                         "\t\t\tSDTS_Point_and_Vector_Object_Type: Label point\r\n"));
    EXPECT_EQ(node(organization).OverlayIndex, NodeOverlay::Complete);

    // Switching to VPF changes the stacked page; the SDTS grid keeps its rows.
    click(sheet, "RBtnVPF");
    EXPECT_EQ(notebook.currentWidget()->objectName(), QStringLiteral("VPF"));
    chooseEntry(control<QComboBox>(sheet, "CmbTopology"), QStringLiteral("1"));
    auto &vpf = control<TControlGrid>(sheet, "CtrlGridVPF");
    pickInCell(vpf, 0, 0, QStringLiteral("Edge"));
    typeIntoCell(vpf, 0, 1, QStringLiteral("44"));
    ok(sheet);
    const auto text = projectText();
    EXPECT_THAT(text, HasSubstr("\tPoint_and_Vector_Object_Information:\r\n"
                                "\t\tVPF_Terms_Description:\r\n"
                                "\t\t\tVPF_Topology_Level: 1\r\n"
                                "\t\t\tVPF_Point_and_Vector_Object_Information:\r\n"
                                "\t\t\t\tVPF_Point_and_Vector_Object_Type: Edge\r\n"
                                "\t\t\t\tPoint_and_Vector_Object_Count: 44\r\n"));
    // While VPF is chosen, no SDTS tag may appear anywhere in the text.
    EXPECT_THAT(text, Not(HasSubstr("SDTS")));

    // The SDTS list is kept, only not written, while VPF is chosen.
    auto &reopened = open(organization);
    EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnVPF").isChecked());
    EXPECT_EQ(control<QStackedWidget>(reopened, "Notebook1").currentWidget()->objectName(), QStringLiteral("VPF"));
    EXPECT_EQ(control<TControlGrid>(reopened, "CtrlGridSDTS").cellText(1, 0), QStringLiteral("Label point"));
    EXPECT_EQ(control<TControlGrid>(reopened, "CtrlGridVPF").cellText(0, 1), QStringLiteral("44"));
    // Clear All on VPF leaves a single empty row, as a new grid has, and the sheet is then closed
    // with Cancel.
    click(reopened, "BtnClearVPF");
    EXPECT_EQ(control<TControlGrid>(reopened, "CtrlGridVPF").rowCount(), 1);
    EXPECT_EQ(control<TControlGrid>(reopened, "CtrlGridVPF").cellText(0, 0), QString());
    click(reopened, "BtnCancel");
    deleteClosedSheets();
}

// An indirect reference with no direct method must still mark the section Complete, and checking
// None again must bring the overlay back to None.
TEST_F(SpatialOrganizationSheet, AnIndirectReferenceAloneCompletesTheSection)
{
    auto &sheet = open(organization);
    // A new section opens with None checked, so this click unchecks it and enables the memo.
    click(sheet, "ChkNone");
    auto &memo = control<QPlainTextEdit>(sheet, "MemIndirectRef");
    EXPECT_TRUE(memo.isEnabled());
    typeInto(memo, QStringLiteral("Township and range"));
    ok(sheet);
    EXPECT_EQ(node(organization).OverlayIndex, NodeOverlay::Complete);
    // metadataText is used here: the metadata writer puts the section tag first, with the memo
    // line under it.
    EXPECT_THAT(metadataText(), HasSubstr("Spatial_Data_Organization_Information:\r\n"
                                          "\tIndirect_Spatial_Reference: Township and range\r\n"));

    auto &reopened = open(organization);
    // Stored text makes the sheet open with None cleared and the memo enabled.
    EXPECT_FALSE(control<QCheckBox>(reopened, "ChkNone").isChecked());
    EXPECT_TRUE(control<QPlainTextEdit>(reopened, "MemIndirectRef").isEnabled());
    // Checking None empties the memo, leaving the section with no content.
    click(reopened, "ChkNone");
    ok(reopened);
    EXPECT_EQ(node(organization).OverlayIndex, NodeOverlay::None);
}

} // namespace
} // namespace tarnwick::testing
