// A user fills a whole data quality section and a spatial data organization
// section of a new project through the property sheets alone, builds their
// section files, and opens each again.

#include "UserAtSheets.h"

#include <QStackedWidget>

namespace tarnwick::testing {
namespace {

const NodePath lineage{"Data Quality", "Lineage"};

// Builds the tree path to one part of a numbered source record under Lineage, so source(2, "Source
// Scale Denominator") ends in "Source Information", "Source Information 2", "Source Scale
// Denominator".
NodePath source(int number, const char *part)
{
    return {"Data Quality", "Lineage", "Source Information", "Source Information " + std::to_string(number), part};
}

// Same shape as source() but under "Process Step", so step(1, "Process Date") ends in "Process
// Step 1", "Process Date".
NodePath step(int number, const char *part)
{
    return {"Data Quality", "Lineage", "Process Step", "Process Step " + std::to_string(number), part};
}

// Each contact fills one step's Process Contact sheet through fillContact; after reopening, only
// person, organization and city are compared, so the other fields are typed but not checked here.
const Contact surveyor{"Dee Park", "Tarn Basin Commission", "Surveyor", "12 Mill Street", "Tarnwick", "VA", "20192",
                       "USA", "703 555 0300", "", "", "park@example.org", "", ""};
const Contact cartographer{"Eli Ross", "Tarn Mapping", "Cartographer", "4 Quay Road", "Tarnwick", "VA", "20193",
                           "USA", "703 555 0400", "", "", "", "8-4", ""};

// One source record's values, typed into its sheets by fillSource and expected back after the
// section file is reopened.
struct SourceEntries {
    QString title;
    QString scale;
    QString media;
    // True picks the value from the enumerated combo; false presses the Other button and types the
    // media as free text.
    bool listedMedia;
    QString abbreviation;
    QString contribution;
};

// The two sources take opposite branches of fillSource: the first has listed media, a larger work
// and a range time period, and the second has typed media and a single date.
const SourceEntries firstSource{"Tarn Basin Roads", "24000", "paper", true, "ROADS", "Road centerlines"};
const SourceEntries secondSource{"Tarn Basin Lakes", "100000", "punched cards", false, "LAKES", "Shorelines"};

// One process step's values; used and produced hold one citation abbreviation per grid row.
struct StepEntries {
    QString description;
    QStringList used;
    QStringList produced;
    // A reference, so the struct can be copied into a vector but not assigned, and it relies on
    // the namespace contacts outliving every StepEntries.
    const Contact &contact;
};

const StepEntries firstStep{"Roads digitized", {"ROADS"}, {"ROADS-D"}, surveyor};
// The embedded newline checks that multi-line text survives the section file, and the used list
// names the first step's product so steps chain.
const StepEntries secondStep{"Lakes merged\nwith roads", {"ROADS-D", "LAKES"}, {"HYDRO"}, cartographer};

class DataQualityRecord : public UserAtSheets {
protected:
    // Fills one accuracy sheet: row 0 of the assessment grid gets the value in column 0 and the
    // explanation in column 1, and the report goes on the first tab. Attribute, horizontal and
    // vertical accuracy all go through this helper.
    void fillAccuracy(const NodePath &path, const QString &report, const QString &value, const QString &explanation)
    {
        auto &sheet = openSheet(path);
        auto &assessments = page(sheet, "Quantitative Accuracy Assesment");
        auto &grid = control<TControlGrid>(assessments, "ControlGridAssesmentRecords");
        typeIntoCell(grid, 0, 0, value);
        typeIntoCell(grid, 0, 1, explanation);
        // The first tab's title is read from the tab widget with its mnemonic removed, so the same
        // call reaches the report memo whatever that tab is titled on each sheet.
        typeMemo(page(sheet, withoutMnemonic(sheet.findChild<QTabWidget *>()->tabText(0))), "MemAttributeAccuracyReport", report);
        ok(sheet);
    }

    // Types one abbreviation per grid row. The sheet opens with one row, so each row after the
    // first needs the new-abbreviation button first; {"ROADS-D", "LAKES"} gives one press.
    void fillRows(const NodePath &path, const QStringList &rows)
    {
        auto &sheet = openSheet(path);
        auto &grid = control<TControlGrid>(page(sheet, "General"), "ControlGridSourceCitationAbbreviation");
        for (int row = 0; row < rows.size(); ++row) {
            if (row > 0)
                press(sheet, "NewAbbreviationbtn");
            typeIntoCell(grid, row, 0, rows[row]);
        }
        ok(sheet);
    }

    // Opens each sheet of one source in turn and confirms it with OK before opening the next; only
    // source 1 gets a larger work, which the test later reads back from the reopened file.
    void fillSource(int number, const SourceEntries &entries)
    {
        auto &citation = openSheet(source(number, "Source Citation"));
        fillCitation(citation, entries.title);
        if (number == 1)
            fillLargerWork(citation);
        ok(citation);

        fillText(source(number, "Source Scale Denominator"), entries.scale);

        auto &media = openSheet(source(number, "Type of Source Media"));
        if (entries.listedMedia) {
            choose(page(media, "General"), "CmboEnumerated", entries.media);
        } else {
            press(media, "RBtnOther");
            type(media, "EdtTypeSourceMediaDisplay", entries.media);
        }
        ok(media);

        auto &period = openSheet(source(number, "Source Time Period of Content"));
        if (number == 1) {
            fillTimePeriod(period);
        } else {
            // The date handler is queued before the cell button is pressed, because the press
            // opens the dialog that the handler answers.
            expectDialogs({day(QDate(1990, 6, 30))});
            pressCellButton(control<TControlGrid>(page(period, "Time Period of Information"), "CtrlGridSingle"), 0, 0);
        }
        ok(period);

        fillText(source(number, "Source Citation Abbreviation"), entries.abbreviation);
        fillText(source(number, "Source Contribution"), entries.contribution);
    }

    // Fills one process step sheet by sheet; step 1 gets a date and a local time, step 2 is marked
    // not complete, and both branches are checked after reopening.
    void fillStep(int number, const StepEntries &entries)
    {
        fillText(step(number, "Process Description"), entries.description);
        fillRows(step(number, "Source Used Citation Abbreviation"), entries.used);

        auto &date = openSheet(step(number, "Process Date"));
        if (number == 1) {
            // The two handlers answer the dialogs in the order the buttons open them: the day for
            // the first speed button, the time of day for the third.
            expectDialogs({day(QDate(1996, 9, 2)), timeOfDay(QStringLiteral("09300000"), "RBtnLocal")});
            press(date, "ObjectSpeedButton1");
            press(date, "ObjectSpeedButton3");
        } else {
            press(date, "RadioButtonNotComplete");
        }
        ok(date);

        fillRows(step(number, "Source Produced Citation Abbreviation"), entries.produced);
        auto &contact = openSheet(step(number, "Process Contact"));
        fillContact(contact, entries.contact);
        ok(contact);
    }

    void fillDataQuality()
    {
        fillAccuracy({"Data Quality", "Attribute Accuracy"}, QStringLiteral("Codes checked against field notes"),
                     QStringLiteral("98 percent"), QStringLiteral("Field check of 200 features"));
        fillText({"Data Quality", "Logical Consistency Report"}, QStringLiteral("Lines meet at nodes\nNo overshoots"));
        fillText({"Data Quality", "Completeness Report"}, QStringLiteral("All public roads"));
        fillAccuracy({"Data Quality", "Positional Accuracy", "Horizontal Positional Accuracy"},
                     QStringLiteral("Tested against GPS points"), QStringLiteral("12.2"),
                     QStringLiteral("RMSE of 30 points"));
        fillAccuracy({"Data Quality", "Positional Accuracy", "Vertical Positional Accuracy"},
                     QStringLiteral("Not tested"), QStringLiteral("0"), QStringLiteral("None"));

        // Adds a second source and a second step, so the paths numbered 2 used below exist in the
        // tree.
        addRecord({"Data Quality", "Lineage", "Source Information"});
        addRecord({"Data Quality", "Lineage", "Process Step"});
        fillSource(1, firstSource);
        fillSource(2, secondSource);
        fillStep(1, firstStep);
        fillStep(2, secondStep);

        fillText({"Data Quality", "Cloud Cover"}, QStringLiteral("0"));
    }

    // ChkNone is pressed before the memo is typed; after reopening it reads unchecked. The Vector
    // method is chosen before the Point/Vector page is filled, and that page is shown after
    // reopening.
    void fillOrganization()
    {
        auto &sheet = openSheet({"Spatial Data Organization"});
        auto &indirect = page(sheet, "Indirect Reference");
        press(indirect, "ChkNone");
        typeMemo(indirect, "MemIndirectRef", QStringLiteral("County road numbers"));
        choose(page(sheet, "Direct Reference Method"), "CmbDirectSpacialReferenceMethod", QStringLiteral("Vector"));
        auto &objects = page(sheet, "Point/Vector");
        press(objects, "RBtnVPF");
        choose(objects, "CmbTopology", QStringLiteral("2"));
        // Row 0 of the VPF grid exists already; BtnNewVPF adds row 1, and after reopening both
        // rows read "Edge|1520 / Node|1210 / |".
        auto &grid = control<TControlGrid>(objects, "CtrlGridVPF");
        pickInCell(grid, 0, 0, QStringLiteral("Edge"));
        typeIntoCell(grid, 0, 1, QStringLiteral("1520"));
        press(objects, "BtnNewVPF");
        pickInCell(grid, 1, 0, QStringLiteral("Node"));
        typeIntoCell(grid, 1, 1, QStringLiteral("1210"));
        ok(sheet);
    }

    // Selects the top node and triggers Build Section from the menu; the assertion stops the test
    // with the section's name if the command is disabled for it. No file prompt is answered,
    // because the file is named after the project.
    void buildSection(const char *top)
    {
        click(nodeAt({top}));
        ASSERT_TRUE(menuItem("BuildSection1")->isEnabled()) << top;
        menuItem("BuildSection1")->trigger();
    }

    // Queues the path as the file dialog's answer and then clicks the open tool button, which asks
    // for a file name.
    void openFile(const std::string &path)
    {
        prompts.fileNames = {QString::fromStdString(path)};
        QTest::mouseClick(toolButton("SpBOpen"), Qt::LeftButton);
    }

};

// Fills both sections through their sheets, checks both are complete, saves, builds each section
// file, compares it with the expected file stored beside this source, then opens each file and
// checks what the sheets show.
TEST_F(DataQualityRecord, IsBuiltIntoSectionFilesFromTheSheetsAndShownAgainWhenOpened)
{
    fillDataQuality();
    fillOrganization();
    for (const char *top : {"Data Quality", "Spatial Data Organization"})
        EXPECT_EQ(nodeAt({top}).OverlayIndex, NodeOverlay::Complete) << top;

    // Saving as tarn.vnp first gives the project its name and folder, so the section files are
    // written beside it as tarn.DQ and tarn.SDO.
    prompts.fileNames = {path("tarn.vnp")};
    QTest::mouseClick(toolButton("SpdBSaveAs"), Qt::LeftButton);
    buildSection("Data Quality");
    buildSection("Spatial Data Organization");
    EXPECT_EQ(folder.read("tarn.DQ"), expectedFile(__FILE__, "tarn.DQ"));
    EXPECT_EQ(folder.read("tarn.SDO"), expectedFile(__FILE__, "tarn.SDO"));

    openFile(folder.path("tarn.DQ"));
    EXPECT_EQ(nodeAt({"Data Quality"}).OverlayIndex, NodeOverlay::Complete);
    // A grid shows as its cells joined by "|" and its rows by " / ", ending with the empty new row
    // "|".
    expectSheetShows({"Data Quality", "Attribute Accuracy"},
                     {{"MemAttributeAccuracyReport", "Codes checked against field notes"},
                      {"ControlGridAssesmentRecords", "98 percent|Field check of 200 features / |"}});
    expectSheetShows({"Data Quality", "Logical Consistency Report"},
                     {{"MemLogicalConsistencyReport", "Lines meet at nodes\nNo overshoots"}});
    expectSheetShows({"Data Quality", "Completeness Report"}, {{"MemCompletenessReport", "All public roads"}});
    expectSheetShows({"Data Quality", "Positional Accuracy", "Horizontal Positional Accuracy"},
                     {{"MemAttributeAccuracyReport", "Tested against GPS points"},
                      {"ControlGridAssesmentRecords", "12.2|RMSE of 30 points / |"}});
    expectSheetShows({"Data Quality", "Positional Accuracy", "Vertical Positional Accuracy"},
                     {{"MemAttributeAccuracyReport", "Not tested"}, {"ControlGridAssesmentRecords", "0|None / |"}});
    expectSheetShows({"Data Quality", "Cloud Cover"}, {{"EdtCloudCover", "0"}});

    // Copies the constants into a vector so that record number n reads entry n - 1.
    const std::vector<SourceEntries> sources{firstSource, secondSource};
    for (int number = 1; number <= 2; ++number) {
        const auto &entries = sources[static_cast<std::size_t>(number - 1)];
        // The originator grid is the same for both sources because fillCitation fills it, not the
        // entries.
        expectSheetShows(source(number, "Source Citation"),
                         {{"EdtTitle", entries.title},
                          {"CtrlGridOriginator", "U.S. Geological Survey|Compiler / Ann Lee|Editor / |"}});
        expectSheetShows(source(number, "Source Scale Denominator"), {{"EdtSourceScaleDenominator", entries.scale}});
        // Listed media shows in the combo with the text field empty; typed media shows the
        // reverse, with the enumerated button unchecked.
        expectSheetShows(source(number, "Type of Source Media"),
                         {{"RBtnEnumerated", entries.listedMedia ? "checked" : "unchecked"},
                          {"CmboEnumerated", entries.listedMedia ? entries.media : QString()},
                          {"EdtTypeSourceMediaDisplay", entries.listedMedia ? QString() : entries.media}});
        expectSheetShows(source(number, "Source Citation Abbreviation"),
                         {{"EdtSourceCitationAbbreviation", entries.abbreviation}});
        expectSheetShows(source(number, "Source Contribution"), {{"MemSourceContribution", entries.contribution}});
    }
    expectSheetShows(source(1, "Source Time Period of Content"),
                     {{"RBtnRange", "checked"},
                      {"CtrlGridRange", "19950101|08000000Z"},
                      {"ControlGridRangeEndDate", "Present|"},
                      {"EdtCurrentness", "Ground Condition"}});
    expectSheetShows(source(2, "Source Time Period of Content"),
                     {{"RBtnSingle", "checked"},
                      {"CtrlGridSingle", "19900630|"},
                      {"EdtCurrentness", "Publication Date"}});

    const std::vector<StepEntries> steps{firstStep, secondStep};
    for (int number = 1; number <= 2; ++number) {
        const auto &entries = steps[static_cast<std::size_t>(number - 1)];
        expectSheetShows(step(number, "Process Description"), {{"MemProcessDescription", entries.description}});
        // Pairs each abbreviation sheet with its rows; a one-column grid shows its rows joined by
        // " / " plus a trailing " / ", so {"ROADS-D", "LAKES"} shows as "ROADS-D / LAKES / ".
        for (const auto &[part, rows] : {std::pair{"Source Used Citation Abbreviation", entries.used},
                                         {"Source Produced Citation Abbreviation", entries.produced}})
            expectSheetShows(step(number, part),
                             {{"ControlGridSourceCitationAbbreviation", rows.join(QStringLiteral(" / ")) + " / "}});
        expectSheetShows(step(number, "Process Contact"),
                         {{"EdtPer", entries.contact.person}, {"EdtOrg", entries.contact.organization},
                          {"EdtAddrCity", entries.contact.city}});
    }
    expectSheetShows(step(1, "Process Date"),
                     {{"RadioButtonDate", "checked"}, {"EdtProcessDate", "19960902"}, {"EdtProcessTime", "09300000"}});
    expectSheetShows(step(2, "Process Date"),
                     {{"RadioButtonNotComplete", "checked"}, {"EdtProcessDate", "Not complete"},
                      {"EdtProcessTime", ""}});

    // The larger work of the first source is read back into its citation.
    auto &citation = openSheet(source(1, "Source Citation"));
    // Queued before BitBtn1 is pressed, so the larger-work dialog that opens is checked by this
    // handler; the citation sheet is then cancelled so nothing changes.
    expectDialogs({[](QDialog &dialog) {
        auto &largerWork = *dialog.findChild<TFrmPropertiesPages *>();
        EXPECT_EQ(shown(largerWork, "EdtTitle"), QStringLiteral("Atlas of the Tarn Basin"));
    }});
    press(page(citation, "Larger Work Citation"), "BitBtn1");
    press(citation, "BtnCancel");
    // Clears the sheets closed so far before the next file is opened.
    deleteClosedSheets();

    openFile(folder.path("tarn.SDO"));
    EXPECT_EQ(nodeAt({"Spatial Data Organization"}).OverlayIndex, NodeOverlay::Complete);
    auto &organization = openSheet({"Spatial Data Organization"});
    // Expected text per control on the reopened sheet; checkboxes and radio buttons show as
    // "checked" or "unchecked".
    for (const auto &[name, text] : std::vector<std::pair<const char *, QString>>{
             {"ChkNone", "unchecked"},
             {"MemIndirectRef", "County road numbers"},
             {"CmbDirectSpacialReferenceMethod", "Vector"},
             {"RBtnVPF", "checked"},
             {"CmbTopology", "2"},
             {"CtrlGridVPF", "Edge|1520 / Node|1210 / |"}})
        EXPECT_EQ(shown(organization, name), text) << name;
    // With the Vector method restored, tab 2 (raster) is hidden and tab 3 (point/vector) is
    // visible, and the notebook shows the VPF page chosen by RBtnVPF.
    auto &pages = control<QTabWidget>(organization, "PageControl1");
    EXPECT_FALSE(pages.isTabVisible(2)) << "raster";
    EXPECT_TRUE(pages.isTabVisible(3)) << "point/vector";
    EXPECT_EQ(control<QStackedWidget>(organization, "Notebook1").currentWidget()->objectName(), QStringLiteral("VPF"));
    press(organization, "BtnCancel");
    deleteClosedSheets();
}

} // namespace
} // namespace tarnwick::testing
