/*
 * Walks section subtrees the way a user would, checking that each leaf node opens a sheet bound to
 * its own element and that each heading opens none. The fixture's open() drives each sheet, and
 * every sheet is cancelled and deleted before the next one opens, so only one sheet is alive at a
 * time. The first test adds records to repeat parts of the lineage subtree, then compares the
 * multiset of form classes it opened. The second test switches which kinds the organization
 * section has active and checks which tab pages the sheet shows.
 */
#include "sections/SectionSheetFixture.h"
#include "sections/organization/DirectSpatialReference.h"
#include "sections/organization/PointVectorTerms.h"
#include "workspace/SectionTreeRules.h"

#include <QTabWidget>

#include <set>

namespace tarnwick::testing {
namespace {

using ::testing::IsEmpty;

using EveryNode = SectionSheetFixture;

// The node and all nodes below it, in display order.
std::vector<SectionNode *> subtree(SectionNode &top)
{
    // Pre-order: the node comes first, then each child's whole subtree before the next child, so a
    // heading always precedes the leaves under it.
    std::vector<SectionNode *> nodes{&top};
    for (int index = 0; index < top.count(); ++index) {
        const auto below = subtree(*top.child(index));
        nodes.insert(nodes.end(), below.begin(), below.end());
    }
    return nodes;
}

// Every node without sub-nodes opens the sheet of its own element; a node
// with sub-nodes is a heading without a sheet.
TEST_F(EveryNode, OfDataQualityWithTwoSourcesAndTwoStepsOpensItsSheet)
{
    // The two added records give the second source and second step that account for the doubled
    // form classes in the expected multiset below.
    addRecord(node({"Data Quality", "Lineage", "Source Information"}));
    addRecord(node({"Data Quality", "Lineage", "Process Step"}));

    // A multiset rather than a set, so a form class opened once for each source or step counts
    // twice, and a missing repeat fails the comparison.
    std::multiset<std::string> opened;
    for (auto *shown : subtree(node({"Data Quality"}))) {
        auto *dialog = dynamic_cast<TMetaDlgSection *>(shown->Data);
        // A heading may still carry a dialog section, as long as that section names no form class.
        if (shown->hasChildren()) {
            EXPECT_TRUE(!dialog || dialog->FormClass.empty()) << shown->Text;
            continue;
        }
        // ASSERT rather than EXPECT stops the test before it tries to open a leaf that has no
        // sheet.
        ASSERT_TRUE(dialog && !dialog->FormClass.empty()) << shown->Text << " has no sheet";
        auto &sheet = open(*shown);
        EXPECT_EQ(sheet.DlgObject(), shown->Data) << shown->Text;
        EXPECT_NE(sheet.windowTitle(), QStringLiteral("Properties...")) << shown->Text;
        opened.emplace(dialog->FormClass);
        // Cancelling and deleting here keeps one sheet alive at a time across the whole walk.
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
    // Four reports, two positional reports, and each part of both sources and both steps.
    const std::multiset<std::string> expected{
        "TFrmAttributeAccuracy", "TFrmLogicalConsistencyReport", "TFrmCompletenessReport",
        "TFrmHorizontalPositionalAccuracy", "TFrmVerticalPositionalAccuracy", "TFrmCloudCover",
        "TFrmIDCitation", "TFrmIDCitation", "TFrmSourceScaleDenominator", "TFrmSourceScaleDenominator",
        "TFrmTypeSourceMedia", "TFrmTypeSourceMedia", "TFrmTimePeriod", "TFrmTimePeriod",
        "TFrmSourceCitationAbbreviation", "TFrmSourceCitationAbbreviation", "TFrmSourceContribution",
        "TFrmSourceContribution", "TFrmProcessDescription", "TFrmProcessDescription",
        "TFrmSourceUsedCitationAbbreviation", "TFrmSourceUsedCitationAbbreviation", "TFrmProcessDateTime",
        "TFrmProcessDateTime", "TFrmSourceProducedCitationAbbreviation", "TFrmSourceProducedCitationAbbreviation",
        "TFrmPtContact", "TFrmPtContact"};
    EXPECT_EQ(opened, expected);
    // No prompt may appear at any point in the walk.
    EXPECT_THAT(prompts.shown, IsEmpty());
}

// The one node of the section opens its sheet whichever kind of object
// information is chosen, on the page of that kind.
TEST_F(EveryNode, OfSpatialDataOrganizationOpensItsSheetForEitherKind)
{
    auto &organization = node({"Spatial Data Organization"});
    ASSERT_FALSE(organization.hasChildren());
    // The direct reference method section is reached as the parent of its combo item; a reference
    // dynamic_cast throws std::bad_cast if that parent is of another type.
    auto &direct = dynamic_cast<TDirectSpacialReferenceMethodSection &>(
        *item({"Spatial Data Organization"}, "CmbDirectSpacialReferenceMethod").Parent());
    struct Case {
        bool raster;
        bool sdts;
        const char *page;
        const char *description;
    };
    // Raster has no description button to check, hence nullptr; the two point/vector cases differ
    // in which term set is active.
    const std::vector<Case> cases{
        {true, true, "Raster", nullptr},
        {false, true, "Point/Vector", "RBtnSDTS"},
        {false, false, "Point/Vector", "RBtnVPF"},
    };
    for (const auto &c : cases) {
        // Exactly one of raster and point/vector is made active, and within point/vector exactly
        // one term set, before the sheet opens and reads them.
        direct.raster().Active = c.raster;
        direct.pointAndVector().Active = !c.raster;
        direct.pointAndVector().sdtsTerms().Active = c.sdts;
        direct.pointAndVector().vpfTerms().Active = !c.sdts;
        auto &sheet = open(organization);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Spatial Data Organization"));
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        QStringList shownPages;
        // Hidden tabs are skipped, so the list holds only the pages the chosen kind leaves
        // visible.
        for (int page = 0; page < pages.count(); ++page) {
            if (pages.isTabVisible(page))
                shownPages << withoutMnemonic(pages.tabText(page));
        }
        EXPECT_EQ(shownPages, QStringList({"Indirect Reference", "Direct Reference Method", c.page}));
        if (c.description) {
            EXPECT_TRUE(control<QRadioButton>(sheet, c.description).isChecked()) << c.description;
        }
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

} // namespace
} // namespace tarnwick::testing
