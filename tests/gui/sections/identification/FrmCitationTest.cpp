#include "SheetOnElement.h"

#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "sections/identification/Citation.h"
#include "sections/identification/FrmCitation.h"
#include "sections/identification/LargerWorkDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

class CitationSheet : public ::testing::Test {
protected:
    TestSheetHost host;
    ScriptedPrompts prompts;
    TIDCitationInfoDlg citation;

    TFrmIDCitation &open() { return openSheet<TFrmIDCitation>(host, citation); }

    TMetaSection &originators() { return dynamic_cast<TMetaSection &>(*citation.FindByName("CtrlGridOriginator")); }
    std::string value(const char *controlName) { return dynamic_cast<TMetaItem &>(*citation.FindByName(controlName)).Value; }

    void addOriginator(const std::string &value)
    {
        dynamic_cast<TMetaItem &>(*originators().AddRecord()).Value = value;
    }

    std::vector<std::string> originatorValues()
    {
        std::vector<std::string> values;
        for (const auto &originator : originators().Children)
            values.push_back(dynamic_cast<TMetaItem &>(*originator).Value);
        return values;
    }
};

QStringList rowsOf(const TControlGrid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.append(grid.cellText(row, 0) + u'|' + grid.cellText(row, 1));
    return rows;
}

TEST_F(CitationSheet, OpensOnPublicationInfoWithTheDesignedPages)
{
    auto &sheet = open();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Citation Information"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    QStringList titles;
    for (int page = 0; page < pages.count(); ++page)
        titles.append(pages.tabText(page));
    EXPECT_EQ(titles, (QStringList{"Originator(s)", "Publication Date", "Title", "Geo Data", "Series", "Other Info",
                                   "Publication Info", "Larger Work Citation"}));
    EXPECT_EQ(pages.tabText(pages.currentIndex()), QStringLiteral("Publication Info"));
    EXPECT_TRUE(control<QCheckBox>(sheet, "ChkOtherInf").isChecked());
    EXPECT_FALSE(control<QPlainTextEdit>(sheet, "MemAddtlInfo").isEnabled());
    EXPECT_EQ(control<QComboBox>(sheet, "CmbRepForm").count(), 9);
}

TEST_F(CitationSheet, OriginatorRolesAreSuffixesOfTheName)
{
    // Only the first suffix found is the role, and "(ed.)" is looked for first.
    for (const auto *stored : {"Smith, J.(ed.)", "A (ed.) (comp.)", "Jones(comp.)", "Plain"})
        addOriginator(stored);
    auto &sheet = open();
    EXPECT_EQ(rowsOf(control<TControlGrid>(sheet, "CtrlGridOriginator")),
              (QStringList{"Smith, J.|Editor", "A  (comp.)|Editor", "Jones|Compiler", "Plain|None", "|"}));

    click(sheet, "BtnApply");
    EXPECT_EQ(originatorValues(),
              (std::vector<std::string>{"Smith, J.(ed.)", "A (ed.) (comp.)", "Jones(comp.)", "Plain"}));
}

TEST_F(CitationSheet, TypedOriginatorsGetTheirRoleAndBlankRowsAreDropped)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(0);
    auto &grid = control<TControlGrid>(sheet, "CtrlGridOriginator");
    typeIntoCell(grid, 0, 0, QStringLiteral("Jones"));
    grid.setCellText(0, 1, QStringLiteral("Compiler"));
    click(sheet, "BtnNewOriginator");
    click(sheet, "BtnNewOriginator");
    grid.setCellText(2, 1, QStringLiteral("Editor"));
    ASSERT_EQ(grid.rowCount(), 3);

    click(sheet, "BtnApply");
    // A role without a name leaves only the suffix.
    EXPECT_EQ(originatorValues(), (std::vector<std::string>{"Jones(comp.)", "(ed.)"}));
    EXPECT_NE(projectText(citation).find("Originator: Jones(comp.)\r\n"), std::string::npos);

    click(sheet, "BtnClearOriginators");
    click(sheet, "BtnApply");
    EXPECT_TRUE(originatorValues().empty());
}

TEST_F(CitationSheet, UnknownDateMakesTheTimeUnknownUntilTheUserKnowsIt)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(1);
    auto &date = control<QLineEdit>(sheet, "EdtPubDate");
    auto &time = control<QLineEdit>(sheet, "EdtPubTime");
    auto &timeKnown = control<QRadioButton>(sheet, "RBtnTimeKnown");

    click(sheet, "RBtnDateUnk");
    EXPECT_EQ(date.text(), QStringLiteral("Unknown"));
    EXPECT_EQ(time.text(), QStringLiteral("Unknown"));
    EXPECT_FALSE(date.isEnabled());
    EXPECT_FALSE(timeKnown.isEnabled());
    EXPECT_FALSE(control<QWidget>(sheet, "BtnNewDate").isEnabled());

    click(sheet, "RBtnDateKnown");
    EXPECT_EQ(date.text(), QString());
    EXPECT_TRUE(date.isEnabled());
    EXPECT_EQ(time.text(), QStringLiteral("Unknown"));
    EXPECT_FALSE(time.isEnabled());

    click(sheet, "RBtnTimeKnown");
    EXPECT_EQ(time.text(), QString());
    EXPECT_TRUE(time.isEnabled());
    EXPECT_TRUE(control<QWidget>(sheet, "BtnNewTime").isEnabled());
}

TEST_F(CitationSheet, DateAndTimeComeFromTheirDialogs)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(1);
    prompts.runDialog = [](QDialog &dialog) {
        if (auto *year = dialog.findChild<QSpinBox *>(QStringLiteral("SpinYear"))) {
            year->setValue(1997);
            control<QComboBox>(dialog, "CmbMonth").setCurrentIndex(2);
            control<QCheckBox>(dialog, "ChkDay").setChecked(false);
        } else {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Time"));
            typeInto(dialog, "EdtTime", QStringLiteral("12300000"));
            click(dialog, "RBtnUniversal");
        }
        dialog.accept();
        return dialog.result();
    };
    click(sheet, "BtnNewDate");
    click(sheet, "BtnNewTime");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPubDate").text(), QStringLiteral("19970300"));
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPubTimeType").text(),
              QStringLiteral("Universal Time (Greenwich Mean Time)"));
    click(sheet, "BtnApply");
    EXPECT_EQ(value("EdtPubDate"), "19970300");
    EXPECT_FALSE(value("EdtPubTime").empty());

    click(sheet, "BtnRemoveTime");
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPubTime").text(), QString());
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPubTimeType").text(), QString());
}

TEST_F(CitationSheet, UnpublishedMaterialIsStoredAndShownAgain)
{
    auto &sheet = open();
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(1);
    click(sheet, "ChkUnpublished");
    click(sheet, "BtnOk");
    EXPECT_EQ(value("EdtPubDate"), "Unpublished material");
    EXPECT_EQ(value("EdtPubTime"), "Unknown");
    deleteClosedSheets();

    auto &reopened = open();
    EXPECT_TRUE(control<QCheckBox>(reopened, "ChkUnpublished").isChecked());
    EXPECT_FALSE(control<QRadioButton>(reopened, "RBtnTimeKnown").isEnabled());

    control<QTabWidget>(reopened, "PageControl1").setCurrentIndex(1);
    click(reopened, "ChkUnpublished");
    EXPECT_EQ(control<QLineEdit>(reopened, "EdtPubDate").text(), QString());
    EXPECT_EQ(control<QLineEdit>(reopened, "EdtPubTime").text(), QStringLiteral("Unknown"));
    EXPECT_TRUE(control<QRadioButton>(reopened, "RBtnTimeKnown").isEnabled());
}

TEST_F(CitationSheet, UnknownDateLoadsWithTheUnknownButtons)
{
    dynamic_cast<TMetaItem &>(*citation.FindByName("EdtPubDate")).Value = "Unknown";
    dynamic_cast<TMetaItem &>(*citation.FindByName("EdtPubTime")).Value = "Unknown";
    auto &sheet = open();
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnDateUnk").isChecked());
    EXPECT_TRUE(control<QRadioButton>(sheet, "RBtnTimeUnk").isChecked());
    EXPECT_FALSE(control<QCheckBox>(sheet, "ChkUnpublished").isChecked());
}

TEST_F(CitationSheet, OtherDetailsNoneBoxFollowsTheMemo)
{
    dynamic_cast<TMetaMemoItem &>(*citation.FindByName("MemAddtlInfo")).Lines = {"Scale 1:24000"};
    auto &sheet = open();
    auto &none = control<QCheckBox>(sheet, "ChkOtherInf");
    EXPECT_FALSE(none.isChecked());
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(5);
    click(sheet, "ChkOtherInf");
    click(sheet, "BtnApply");
    EXPECT_TRUE(dynamic_cast<TMetaMemoItem &>(*citation.FindByName("MemAddtlInfo")).Lines.empty());
}

TEST_F(CitationSheet, LargerWorkIsEditedModallyAndKeepsTheMainWindowLocked)
{
    auto &sheet = open();
    // Whatever node was pressed since, the button edits this sheet's citation.
    host.current = nullptr;
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(7);
    QString caption;
    prompts.runDialog = [&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        auto &largerWork = dynamic_cast<LargerWorkDialog &>(dialog).sheet();
        typeInto(largerWork, "EdtTitle", QStringLiteral("State Atlas"));
        typeIntoCell(control<TControlGrid>(largerWork, "CtrlGridOriginator"), 0, 0, QStringLiteral("Survey"));
        click(largerWork, "BtnOk");
        return dialog.result();
    };
    click(sheet, "BitBtn1");
    EXPECT_EQ(caption, QStringLiteral("Citation"));
    EXPECT_TRUE(host.sheetOpen);

    const auto text = projectText(citation);
    EXPECT_NE(text.find("\tLarger_Work_Citation:\r\n\t\tCitation_Information:\r\n\t\t\tOriginator: Survey\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\t\t\tTitle: State Atlas\r\n"), std::string::npos) << text;
}

} // namespace
} // namespace tarnwick::testing
