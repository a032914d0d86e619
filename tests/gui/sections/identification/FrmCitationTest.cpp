/*
 * Tests drive the citation properties sheet through its widgets and check what reaches the bound
 * metadata items, the written project text and the section's fill state. The CitationSheet fixture
 * sits on SheetOnElement over a TIDCitationInfoDlg section. It opens the sheet as a TFrmIDCitation
 * and can seed or read back the originator records before and after the sheet runs. Free helpers
 * switch tabs, flatten a grid into "name|role" rows and capture the publication date page as one
 * comparable DateState. Tests that click buttons which open dialogs first set
 * prompts.dialogAnswer, so the scripted answer fills in and closes each dialog. The LargerWork
 * tests build their own group, host and prompts instead of using the fixture.
 */
#include "SheetOnElement.h"

#include "controls/ControlGrid.h"
#include "controls/GuiTestSupport.h"
#include "sections/dataquality/SourceInformation.h"
#include "sections/identification/Citation.h"
#include "sections/identification/FrmCitation.h"
#include "sections/identification/LargerWorkDialog.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace tarnwick::testing {
namespace {

using ::testing::HasSubstr;

// Tab indices of PageControl1, matching the order of titles checked in the first test: index 5 is
// "Other Info" and 7 is "Larger Work Citation". Indices not named here are never switched to.
enum Page { OriginatorPage = 0, PublicationDatePage = 1, OtherInfoPage = 5, LargerWorkPage = 7 };

// Each test gets a fresh citation section, so records added before open() are what the sheet
// loads.
class CitationSheet : public SheetOnElement<TIDCitationInfoDlg> {
protected:
    // Returns the sheet typed as TFrmIDCitation, so tests can reach its named child widgets
    // through control<>.
    TFrmIDCitation &open() { return SheetOnElement::open<TFrmIDCitation>(); }

    // The metadata section bound to the originator grid; its Children hold one TMetaItem per
    // stored originator.
    TMetaSection &originators() { return bound<TMetaSection>("CtrlGridOriginator"); }

    // The reference dynamic_cast throws std::bad_cast if the added record is not a TMetaItem, so a
    // wrong record type fails the test loudly instead of writing nowhere.
    void addOriginator(const std::string &value) { dynamic_cast<TMetaItem &>(*originators().AddRecord()).Value = value; }

    // Reads the stored values in child order, which is how tests see what Apply or OK wrote back
    // from the grid.
    std::vector<std::string> originatorValues()
    {
        std::vector<std::string> values;
        for (const auto &originator : originators().Children)
            values.push_back(dynamic_cast<TMetaItem &>(*originator).Value);
        return values;
    }
};

// Selects a tab by its Page index, so that clicks and typing go to widgets on the visible page.
void showPage(TFrmPropertiesPages &sheet, Page page)
{
    control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(page);
}

// Flattens the first two columns into "name|role" strings. For example, a row showing "Jones" with
// the role "Compiler" becomes "Jones|Compiler", and an empty row becomes "|".
QStringList rowsOf(const TControlGrid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.append(grid.cellText(row, 0) + u'|' + grid.cellText(row, 1));
    return rows;
}

// On an empty section the sheet is expected to open on the seventh tab, not the first, with the
// "None" box for other details ticked and its memo disabled.
TEST_F(CitationSheet, OpensOnPublicationInfoWithTheDesignedPages)
{
    auto &sheet = open();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Citation Information"));
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    QStringList titles;
    for (int page = 0; page < pages.count(); ++page)
        titles.append(withoutMnemonic(pages.tabText(page)));
    EXPECT_EQ(titles, (QStringList{"Originator(s)", "Publication Date", "Title", "Geo Data", "Series", "Other Info",
                                   "Publication Info", "Larger Work Citation"}));
    EXPECT_EQ(withoutMnemonic(pages.tabText(pages.currentIndex())), QStringLiteral("Publication Info"));
    EXPECT_TRUE(control<QCheckBox>(sheet, "ChkOtherInf").isChecked());
    EXPECT_FALSE(control<QPlainTextEdit>(sheet, "MemAddtlInfo").isEnabled());
    // The representation form combo is expected to offer nine entries.
    EXPECT_EQ(control<QComboBox>(sheet, "CmbRepForm").count(), 9);
}

TEST_F(CitationSheet, OriginatorRolesAreSuffixesOfTheName)
{
    struct Case {
        const char *stored;
        QString row;
        const char *saved;
    };
    // Only the first suffix found is the role, "(ed.)" is looked for first,
    // and the suffixes are matched case-sensitively. Saving appends the role
    // to what the row shows.
    const std::vector<Case> cases{
        {"Smith, J.(ed.)", "Smith, J.|Editor", "Smith, J.(ed.)"},
        {"A (ed.) (comp.)", "A  (comp.)|Editor", "A  (comp.)(ed.)"},
        {"Jones(comp.)", "Jones|Compiler", "Jones(comp.)"},
        {"B(comp.)(ed.)", "B(comp.)|Editor", "B(comp.)(ed.)"},
        {"Survey (Ed.)", "Survey (Ed.)|None", "Survey (Ed.)"},
        {"Plain", "Plain|None", "Plain"},
    };
    // A worked case: "A (ed.) (comp.)" loses its "(ed.)" to the role, so the row shows "A
    // (comp.)" with two spaces and Editor. Saving then appends "(ed.)" to give "A  (comp.)(ed.)",
    // so the round trip changes the stored text.
    std::vector<std::string> saved;
    QStringList rows;
    for (const auto &c : cases) {
        addOriginator(c.stored);
        rows.append(c.row);
        saved.emplace_back(c.saved);
    }
    // The grid shows one empty row after the stored originators, which rowsOf renders as "|".
    rows.append(QStringLiteral("|"));

    // The sheet is opened only after every originator has been added, so it loads all six.
    auto &sheet = open();
    EXPECT_EQ(rowsOf(control<TControlGrid>(sheet, "CtrlGridOriginator")), rows);
    // Apply writes the grid back without closing the sheet, so the stored values can be compared
    // right after.
    click(sheet, "BtnApply");
    EXPECT_EQ(originatorValues(), saved);
}

// The grid starts with one row. Three clicks on the new-originator button bring it to four: row 1
// stays blank, row 2 has a role but no name, and row 3 has a name with the role None.
TEST_F(CitationSheet, TypedOriginatorsGetTheirRoleAndBlankRowsAreDropped)
{
    auto &sheet = open();
    showPage(sheet, OriginatorPage);
    auto &grid = control<TControlGrid>(sheet, "CtrlGridOriginator");
    typeIntoCell(grid, 0, 0, QStringLiteral("Jones"));
    grid.setCellText(0, 1, QStringLiteral("Compiler"));
    click(sheet, "BtnNewOriginator");
    click(sheet, "BtnNewOriginator");
    grid.setCellText(2, 1, QStringLiteral("Editor"));
    click(sheet, "BtnNewOriginator");
    typeIntoCell(grid, 3, 0, QStringLiteral("Lee"));
    grid.setCellText(3, 1, QStringLiteral("None"));
    ASSERT_EQ(grid.rowCount(), 4);

    click(sheet, "BtnApply");
    // A role without a name leaves only the suffix; the blank row is gone.
    EXPECT_EQ(originatorValues(), (std::vector<std::string>{"Jones(comp.)", "(ed.)", "Lee"}));
    // Each originator is written on its own line, two tabs deep and ended by CRLF, in grid order.
    EXPECT_THAT(projectText(), HasSubstr("\t\tOriginator: Jones(comp.)\r\n\t\tOriginator: (ed.)\r\n\t\tOriginator: Lee\r\n"));

    // Clearing the grid and applying leaves no originator records at all.
    click(sheet, "BtnClearOriginators");
    click(sheet, "BtnApply");
    EXPECT_TRUE(originatorValues().empty());
    // Without an originator the citation is incomplete, so no build writes it.
    section.UpdateFillState();
    // The fill state is recomputed explicitly above, because Apply alone is not relied on to
    // refresh it.
    EXPECT_NE(section.FillState, fsComplete);
}

// What the publication date page shows.
struct DateState {
    // Text of the date field, for example "199703", "Unknown" or "Unpublished material".
    QString date;
    QString time;
    bool dateInput;  // the date field and its buttons
    bool timeChoice; // the time's "Known" and "Unknown"
    bool timeInput;  // the time field and its buttons
    // Whether the unpublished-material box is checked.
    bool unpublished;

    // The defaulted comparison compares every field, which is what lets EXPECT_EQ take whole
    // states.
    bool operator==(const DateState &) const = default;
};

// googletest finds this overload by argument-dependent lookup and uses it in failure messages.
// Without it, a mismatched DateState would print as raw bytes.
void PrintTo(const DateState &state, std::ostream *out)
{
    *out << "date \"" << state.date.toStdString() << "\" time \"" << state.time.toStdString() << "\" dateInput "
         << state.dateInput << " timeChoice " << state.timeChoice << " timeInput " << state.timeInput
         << " unpublished " << state.unpublished;
}

// Each bool is true only when every widget in its group is enabled, so a group that is only partly
// enabled reads as false.
DateState shownDate(QWidget &sheet)
{
    return {control<QLineEdit>(sheet, "EdtPubDate").text(),
            control<QLineEdit>(sheet, "EdtPubTime").text(),
            control<QLineEdit>(sheet, "EdtPubDate").isEnabled() && control<QWidget>(sheet, "BtnNewDate").isEnabled()
                && control<QWidget>(sheet, "BtnRemoveDate").isEnabled(),
            control<QWidget>(sheet, "RBtnTimeKnown").isEnabled() && control<QWidget>(sheet, "RBtnTimeUnk").isEnabled(),
            control<QLineEdit>(sheet, "EdtPubTime").isEnabled() && control<QWidget>(sheet, "BtnNewTime").isEnabled()
                && control<QWidget>(sheet, "BtnRemoveTime").isEnabled(),
            control<QCheckBox>(sheet, "ChkUnpublished").isChecked()};
}

// Answers the date dialog with March 1997 and the time dialog with half past
// twelve universal time.
int answerDateOrTime(QDialog &dialog)
{
    showActive(dialog);
    // The date dialog is recognised by its child calendar named "Calendar"; any other dialog is
    // expected to be the "New Time" dialog.
    if (auto *calendar = dialog.findChild<QCalendarWidget *>(QStringLiteral("Calendar"))) {
        calendar->setSelectedDate(QDate(1997, 3, 14));
        // After this click the tests expect the stored date "199703", with month but no day, even
        // though the 14th was selected.
        click(dialog, "ChkDay");
    } else {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Time"));
        // The eight typed digits become "12300000Z" once universal time is chosen below.
        tarnwick::typeInto(control<QLineEdit>(dialog, "EdtTime"), QStringLiteral("12300000"));
        click(dialog, "RBtnUniversal");
    }
    // Accepting before reading the result hands the caller QDialog::Accepted, so the sheet takes
    // the dialog's value.
    dialog.accept();
    return dialog.result();
}

TEST_F(CitationSheet, PublicationDateAndTimeFollowTheirButtons)
{
    const QString unknown = QStringLiteral("Unknown");
    const QString unpublished = QStringLiteral("Unpublished material");
    struct Case {
        std::vector<const char *> clicks;
        DateState shown;
    };
    // For example, in {"ChkUnpublished", "RBtnDateUnk", "RBtnDateKnown"} the unknown date ends
    // unpublished material, and the known date then leaves an empty date with the time still
    // "Unknown" and its field disabled.
    const std::vector<Case> cases{
        // The date and the time come from their dialogs and are cleared by their buttons.
        {{"BtnNewDate"}, {"199703", "", true, true, true, false}},
        {{"BtnNewDate", "BtnRemoveDate"}, {"", "", true, true, true, false}},
        {{"BtnNewTime"}, {"", "12300000Z", true, true, true, false}},
        {{"BtnNewTime", "BtnRemoveTime"}, {"", "", true, true, true, false}},
        // An unknown date makes the time unknown and takes the time's choice away.
        {{"RBtnDateUnk"}, {unknown, unknown, false, false, false, false}},
        // A known date again leaves the time unknown until the user knows it.
        {{"RBtnDateUnk", "RBtnDateKnown"}, {"", unknown, true, true, false, false}},
        {{"RBtnDateUnk", "RBtnDateKnown", "RBtnTimeKnown"}, {"", "", true, true, true, false}},
        {{"BtnNewDate", "RBtnTimeUnk"}, {"199703", unknown, true, true, false, false}},
        {{"BtnNewDate", "RBtnTimeUnk", "RBtnTimeKnown"}, {"199703", "", true, true, true, false}},
        // Unpublished material has no date and an unknown time.
        {{"ChkUnpublished"}, {unpublished, unknown, false, false, false, true}},
        {{"BtnNewDate", "ChkUnpublished", "ChkUnpublished"}, {"", unknown, true, true, false, false}},
        {{"RBtnDateUnk", "ChkUnpublished", "ChkUnpublished"}, {unknown, unknown, false, false, false, false}},
        // Choosing an unknown date ends unpublished material.
        {{"ChkUnpublished", "RBtnDateUnk"}, {unknown, unknown, false, false, false, false}},
        {{"ChkUnpublished", "RBtnDateUnk", "RBtnDateKnown"}, {"", unknown, true, true, false, false}},
    };
    // Every BtnNewDate or BtnNewTime click in the cases opens a dialog, which this answer fills in
    // and accepts.
    prompts.dialogAnswer = answerDateOrTime;
    for (const auto &[clicks, shown] : cases) {
        // Every case starts from a newly opened sheet over the same empty section, so earlier
        // clicks cannot leak into it.
        auto &sheet = open();
        showPage(sheet, PublicationDatePage);
        // Collects the clicked button names so that a failure message shows the sequence that
        // produced it.
        std::string steps;
        for (const char *button : clicks) {
            click(sheet, button);
            steps += std::string(button) + " ";
        }
        EXPECT_EQ(shownDate(sheet), shown) << steps;
        // Cancelling keeps the section unchanged for the next case, and closed sheets are cleared
        // before the next pass opens another.
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(CitationSheet, StoredPublicationDatesOpenWithTheirButtons)
{
    const QString unknown = QStringLiteral("Unknown");
    const QString unpublished = QStringLiteral("Unpublished material");
    struct Case {
        const char *date;
        const char *time;
        const char *dateButton;
        const char *timeButton;
        DateState shown;
    };
    // "Unpublished material" is read with the known-date button checked but the unpublished box
    // ticked, so all date and time inputs open disabled.
    const std::vector<Case> cases{
        {"19970300", "", "RBtnDateKnown", "RBtnTimeKnown", {"19970300", "", true, true, true, false}},
        {"19970300", "1200", "RBtnDateKnown", "RBtnTimeKnown", {"19970300", "1200", true, true, true, false}},
        {"19970300", "Unknown", "RBtnDateKnown", "RBtnTimeUnk", {"19970300", unknown, true, true, false, false}},
        {"Unknown", "Unknown", "RBtnDateUnk", "RBtnTimeUnk", {unknown, unknown, false, false, false, false}},
        {"Unpublished material", "Unknown", "RBtnDateKnown", "RBtnTimeUnk",
         {unpublished, unknown, false, false, false, true}},
        // A date in no form of the standard is shown as it was read.
        {"spring 1997", "", "RBtnDateKnown", "RBtnTimeKnown", {"spring 1997", "", true, true, true, false}},
    };
    for (const auto &c : cases) {
        // The stored values are set on the bound items before open(), so the sheet starts from
        // them.
        bound("EdtPubDate").Value = c.date;
        bound("EdtPubTime").Value = c.time;
        auto &sheet = open();
        EXPECT_EQ(shownDate(sheet), c.shown) << c.date << " / " << c.time;
        EXPECT_TRUE(control<QRadioButton>(sheet, c.dateButton).isChecked()) << c.date;
        EXPECT_TRUE(control<QRadioButton>(sheet, c.timeButton).isChecked()) << c.time;
        // Saving unchanged keeps what was read.
        ok(sheet);
        EXPECT_EQ(bound("EdtPubDate").Value, c.date);
        EXPECT_EQ(bound("EdtPubTime").Value, c.time);
    }
}

TEST_F(CitationSheet, DateAndTimeFromTheDialogsAreStoredButTheKindOfTimeIsNot)
{
    prompts.dialogAnswer = answerDateOrTime;
    auto &sheet = open();
    showPage(sheet, PublicationDatePage);
    click(sheet, "BtnNewDate");
    click(sheet, "BtnNewTime");
    // The time type shown after the time dialog says which kind of time was chosen there.
    EXPECT_EQ(control<QLineEdit>(sheet, "EdtPubTimeType").text(),
              QStringLiteral("Universal Time (Greenwich Mean Time)"));
    ok(sheet);
    EXPECT_EQ(bound("EdtPubDate").Value, "199703");
    EXPECT_EQ(bound("EdtPubTime").Value, "12300000Z");
    // A second open() reads back from the section, and the empty type field shows that only the
    // date and time strings were stored.
    EXPECT_EQ(control<QLineEdit>(open(), "EdtPubTimeType").text(), QString());
}

TEST_F(CitationSheet, UnpublishedMaterialIsWrittenWithAnUnknownTime)
{
    auto &sheet = open();
    showPage(sheet, PublicationDatePage);
    click(sheet, "ChkUnpublished");
    ok(sheet);
    // Ticking the box alone is enough for both lines to be written.
    EXPECT_THAT(projectText(), HasSubstr("\t\tPublication_Date: Unpublished material\r\n"
                                         "\t\tPublication_Time: Unknown\r\n"));
    // On reopening, the box is checked again, so the state is recovered from the stored date text.
    EXPECT_TRUE(control<QCheckBox>(open(), "ChkUnpublished").isChecked());
}

TEST_F(CitationSheet, OtherDetailsNoneBoxFollowsTheMemo)
{
    // A stored memo line makes the sheet open with "None" unticked and the memo enabled.
    bound<TMetaMemoItem>("MemAddtlInfo").Lines = {"Scale 1:24000"};
    auto &sheet = open();
    auto &none = control<QCheckBox>(sheet, "ChkOtherInf");
    EXPECT_FALSE(none.isChecked());
    EXPECT_TRUE(control<QPlainTextEdit>(sheet, "MemAddtlInfo").isEnabled());
    showPage(sheet, OtherInfoPage);
    // Ticking "None" disables the memo, and OK then empties its stored lines so nothing is written
    // for other details.
    click(sheet, "ChkOtherInf");
    EXPECT_FALSE(control<QPlainTextEdit>(sheet, "MemAddtlInfo").isEnabled());
    ok(sheet);
    EXPECT_TRUE(bound<TMetaMemoItem>("MemAddtlInfo").Lines.empty());
    EXPECT_THAT(projectText(), ::testing::Not(HasSubstr("Other_Citation_Details")));
}

TEST_F(CitationSheet, OnlineLinksAreOneLineEachAndBlankRowsAreDropped)
{
    auto &sheet = open();
    showPage(sheet, OtherInfoPage);
    auto &links = control<TControlGrid>(sheet, "CtrlGridOnlineLink");
    // Row 0 gets a link and rows 1 and 2 are added; row 1 stays blank and is expected to be
    // dropped from the written text.
    typeIntoCell(links, 0, 0, QStringLiteral("http://example.org/a"));
    click(sheet, "BtnNewOnlineLink");
    click(sheet, "BtnNewOnlineLink");
    typeIntoCell(links, 2, 0, QStringLiteral("ftp://example.org/b"));
    ok(sheet);
    EXPECT_THAT(projectText(), HasSubstr("\t\tOnline_Linkage: http://example.org/a\r\n"
                                         "\t\tOnline_Linkage: ftp://example.org/b\r\n"));
    EXPECT_EQ(control<TControlGrid>(open(), "CtrlGridOnlineLink").rowCount(), 3);
}

// Originator, publication date and title are filled, which is enough for the citation to be
// complete.
TEST_F(CitationSheet, APartialSeriesLeavesTheCitationCompleteButIsNotBuilt)
{
    addOriginator("Survey");
    bound("EdtPubDate").Value = "1997";
    auto &sheet = open();
    typeInto(sheet, "EdtTitle", QStringLiteral("Roads"));
    // Only the series name is given, with no issue.
    typeInto(sheet, "EdtSeriesName", QStringLiteral("Open-File Report"));
    ok(sheet);
    EXPECT_EQ(section.FillState, fsComplete);
    // The project text keeps the partial series, while the metadata text expected below has no
    // "Series" at all.
    EXPECT_THAT(projectText(), HasSubstr("\t\tSeries_Information:\r\n\t\t\tSeries_Name: Open-File Report\r\n"));
    EXPECT_THAT(metadataText(), ::testing::Not(HasSubstr("Series")));
}

// The larger work of the citation whose sheet is open, whatever node the
// user pressed last: a sheet of a data set citation or of a lineage source.
template <class Citation>
void expectLargerWorkOfItsOwnCitation()
{
    // The group holds the citation under test and a second TIDCitationInfoDlg, so the test can
    // show that the larger work lands only in the edited one.
    TMetaDGroup sections;
    auto &citation = sections.Add<Citation>();
    auto &other = sections.Add<TIDCitationInfoDlg>();
    TestSheetHost host{sections};
    ScriptedPrompts prompts;
    // With the opener installed, Edit() opens the sheet where openedSheet() can return it.
    InstalledOpener installed{host};
    citation.Edit();
    auto *sheet = installed.opener.openedSheet();
    ASSERT_NE(sheet, nullptr);
    // The larger work page holds BitBtn1, which is clicked below.
    control<QTabWidget>(*sheet, "PageControl1").setCurrentIndex(LargerWorkPage);

    QString caption;
    // The answer records the dialog caption, fills the title and the first originator row of the
    // dialog's inner sheet, and presses that sheet's OK.
    prompts.dialogAnswer = [&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        showActive(dialog);
        auto &largerWork = dynamic_cast<LargerWorkDialog &>(dialog).sheet();
        typeInto(largerWork, "EdtTitle", QStringLiteral("State Atlas"));
        typeIntoCell(control<TControlGrid>(largerWork, "CtrlGridOriginator"), 0, 0, QStringLiteral("Survey"));
        click(largerWork, "BtnOk");
        return dialog.result();
    };
    // BitBtn1 opens the larger work dialog, and the scripted answer above runs inside it.
    click(*sheet, "BitBtn1");
    EXPECT_EQ(caption, QStringLiteral("Citation"));
    // Closing the dialog leaves the main window held by the citation's sheet.
    EXPECT_TRUE(host.sheetOpen());

    // Refreshes the fill state before writing at level 0, so that completeness decides what is
    // written.
    auto written = [](TMetaDObject &section) {
        StringTextWriter file;
        section.UpdateFillState();
        section.WriteProject(file, 0);
        return file.text();
    };
    EXPECT_THAT(written(citation), HasSubstr("\t\tLarger_Work_Citation:\r\n\t\t\tCitation_Information:\r\n"
                                             "\t\t\t\tOriginator: Survey\r\n\t\t\t\tTitle: State Atlas\r\n"));
    EXPECT_THAT(written(other), ::testing::Not(HasSubstr("State Atlas")));
    // No fixture owns this sheet, so the test deletes it.
    delete sheet;
}

// Runs the same check over an identification citation and over a lineage source citation.
TEST(LargerWork, IsEditedModallyForTheSheetsOwnCitation)
{
    expectLargerWorkOfItsOwnCitation<TIDCitationInfoDlg>();
    expectLargerWorkOfItsOwnCitation<TDataQualitySourceCitationDlgSection>();
}

TEST(LargerWork, CancelLeavesTheLargerWorkUnchanged)
{
    TMetaDGroup sections;
    auto &citation = sections.Add<TIDCitationInfoDlg>();
    TestSheetHost host{sections};
    ScriptedPrompts prompts;
    // The larger work is taken as the last child of the citation's last child section.
    auto &largerWork = *dynamic_cast<TMetaSection &>(*citation.Children.Last()).Children.Last();
    // The dialog edits that item directly through the host, without opening any sheet first.
    LargerWorkDialog dialog(host, largerWork);
    showActive(dialog);
    typeInto(dialog.sheet(), "EdtTitle", QStringLiteral("State Atlas"));
    click(dialog.sheet(), "BtnCancel");
    EXPECT_FALSE(dialog.isVisible());
    // Cancel leaves the stored title empty.
    EXPECT_EQ(dynamic_cast<TMetaItem &>(*largerWork.FindByName("EdtTitle")).Value, "");
    // A zero count means the host was never told that the file view went stale.
    EXPECT_EQ(host.fileViewStaleMarks, 0);
}

TEST(LargerWork, TheCloseBoxAndEscAskAboutTypedText)
{
    TMetaDGroup sections;
    auto &citation = sections.Add<TIDCitationInfoDlg>();
    TestSheetHost host{sections};
    ScriptedPrompts prompts;
    auto &largerWork = *dynamic_cast<TMetaSection &>(*citation.Children.Last()).Children.Last();
    auto &title = dynamic_cast<TMetaItem &>(*largerWork.FindByName("EdtTitle"));
    // Two ways to close: close() acts like the window's close box, and Esc is sent to whichever
    // widget has focus.
    const std::vector<std::pair<const char *, std::function<void(LargerWorkDialog &)>>> ways{
        {"close box", [](LargerWorkDialog &dialog) { dialog.close(); }},
        {"Esc", [](LargerWorkDialog &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto &[way, close] : ways) {
        LargerWorkDialog dialog(host, largerWork);
        showActive(dialog);
        typeInto(dialog.sheet(), "EdtTitle", QStringLiteral("State Atlas"));
        // Each pass clears the recorded prompts and queues one answer, so only this close's
        // question is checked.
        prompts.shown.clear();
        // Answering Cancel to the save question is expected to keep the dialog open.
        prompts.answers = {QMessageBox::Cancel};
        close(dialog);
        EXPECT_EQ(prompts.shown, QStringList{"question: Save changes to Citation section ?"}) << way;
        EXPECT_TRUE(dialog.isVisible()) << way;
        prompts.answers = {QMessageBox::Yes};
        // Focus goes back into the dialog so that the Esc keystroke, sent to the focused widget,
        // reaches it.
        control<QLineEdit>(dialog.sheet(), "EdtTitle").setFocus();
        close(dialog);
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_EQ(title.Value, "State Atlas") << way;
        // Resets the stored title so that the next way again starts from an empty value and must
        // save it.
        title.Value.clear();
    }
}

} // namespace
} // namespace tarnwick::testing
