// A user completes the identification and metadata reference sections of a
// new project through the property sheets alone, builds the metadata file,
// and opens it again.

#include "SheetFilling.h"

namespace tarnwick::testing {
namespace {

// Every field is filled, so each contact control has a value to compare after reopening.
const Contact dataContact{"Ann Lee", "Tarn Basin Commission", "Hydrologist", "12 Mill Street\nBox 7", "Tarnwick",
                          "VA", "20192", "USA", "703 555 0100", "703 555 0101", "703 555 0102",
                          "lee@example.org", "9-5 Eastern", "Call first"};
// Some fields are left empty; listed keeps those phone grids empty instead of adding a separator.
const Contact metadataContact{"Bo Chen", "Tarn Basin Commission", "Librarian", "12 Mill Street", "Tarnwick", "VA",
                              "20192", "USA", "703 555 0200", "", "", "chen@example.org", "", ""};

// Fixture whose fill methods work through sheets one at a time: open a sheet by node path, fill
// its pages, press ok. Answers passed to expectDialogs are listed in the order in which the
// presses that follow open their dialogs.
class CompleteRecord : public SheetFilling {
protected:
    void fillSpatialDomain(TFrmPropertiesPages &sheet)
    {
        auto &bounds = page(sheet, "Bounding Coordinates");
        // The three answers go to West, East and North in press order; in expectedSheets the first
        // reads back as "-122.250000" and the third as "+46.000000".
        expectDialogs({coordinates({}, QStringLiteral("122250000")), coordinates({}, QStringLiteral("121500000")),
                       coordinates(QStringLiteral("46000000"), {})});
        press(bounds, "BtnNewWest");
        press(bounds, "BtnNewEast");
        press(bounds, "BtnNewNorth");
        // South is typed instead, and reads back exactly as typed, "45.5", not in the formatted
        // style of the other three.
        type(bounds, "Edtsouth", QStringLiteral("45.5"));

        auto &polygons = page(sheet, "Bounding Polygon(s)");
        press(polygons, "BtnPolygon");
        press(polygons, "BtnOuterRing");
        auto &tree = control<QTreeWidget>(polygons, "trVPolygons");
        // The new outer ring, the first child of the first polygon, is made current so the points
        // land under it.
        tree.setCurrentItem(tree.topLevelItem(0)->child(0));
        // The fourth point repeats the first, closing the ring; all four read back in this order
        // under Point nodes.
        expectDialogs({coordinates(QStringLiteral("45500000"), QStringLiteral("122250000")),
                       coordinates(QStringLiteral("46000000"), QStringLiteral("122250000")),
                       coordinates(QStringLiteral("46000000"), QStringLiteral("121500000")),
                       coordinates(QStringLiteral("45500000"), QStringLiteral("122250000"))});
        for (int point = 0; point < 4; ++point)
            press(polygons, "BtnNewPoint");
    }

    void fillKeywords(TFrmPropertiesPages &sheet)
    {
        auto &theme = page(sheet, "Theme");
        // Theme takes two thesauruses: the first answered with RadioButton3 and the listed keyword
        // Hydrography, the second with RadioButton1 and the typed "rivers" and "lakes". Read back,
        // these become "Tri - Service Spatial Data Standard" holding Hydrography and "None"
        // holding both typed words.
        expectDialogs({pressed("RadioButton3"), listedKeyword(QStringLiteral("Hydrography")), pressed("RadioButton1"),
                       typedName(QStringLiteral("rivers")), typedName(QStringLiteral("lakes"))});
        press(theme, "BtnNewThemeThesaurus");
        press(theme, "BtnKeywordsTheme");
        press(theme, "BtnNewThemeThesaurus");
        press(theme, "BtnKeywordsTheme");
        press(theme, "BtnKeywordsTheme");

        struct KindPage {
            QString title;
            const char *newThesaurus;
            const char *newKeyword;
            FillIn thesaurus;
            QString keyword;
        };
        // The same radio name reads back differently per page: RadioButton3 becomes "Geographic
        // Names Information System" on Place, while RadioButton1 becomes "None" on Temporal, as on
        // Theme.
        const std::vector<KindPage> kinds{
            {"Place", "Button1", "BtnKeywordsPlace", pressed("RadioButton3"), "Tarn Basin"},
            {"Stratum", "Button4", "BtnKeywordsStratum", typedName("Local strata"), "alluvium"},
            {"Temporal", "Button8", "BtnKeywordsTemporal", pressed("RadioButton1"), "Holocene"},
        };
        for (const auto &kind : kinds) {
            auto &kindPage = page(sheet, kind.title);
            // Each page queues its own two answers just before its two presses.
            expectDialogs({kind.thesaurus, typedName(kind.keyword)});
            press(kindPage, kind.newThesaurus);
            press(kindPage, kind.newKeyword);
        }
    }

    void fillSecurity(TFrmPropertiesPages &sheet, const QString &handling)
    {
        // Used by both sections with only the handling text differing; the security lambda in
        // expectedSheets mirrors it.
        auto &general = page(sheet, "General");
        type(general, "EdtSecurityClassSystem", QStringLiteral("None"));
        choose(general, "CmbSecurityClass", QStringLiteral("Unclassified"));
        typeMemo(general, "MemSecurityDescript", handling);
    }

    // Unchecks "None" and writes the element's text.
    void fillOptionalMemo(QWidget &page, const char *memo, const QString &text)
    {
        press(page, "ChkNone");
        typeMemo(page, memo, text);
    }

    void fillIdentification()
    {
        // Sheets are opened, filled and accepted one after another; expectedSheets lists them in
        // this same order.
        auto &citation = openSheet({"Identification", "Citation"});
        fillCitation(citation, QStringLiteral("Hydrography of the Tarn Basin"));
        fillLargerWork(citation);
        // The dialog is no sheet of the main window: the citation's sheet still holds it.
        EXPECT_TRUE(window->SheetOpen());
        ok(citation);

        auto &description = openSheet({"Identification", "Description"});
        // Abstract and Purpose are typed directly, while Supplemental first clears its None box
        // through fillOptionalMemo.
        typeMemo(page(description, "Abstract"), "MemAbstract", QStringLiteral("Rivers and lakes of the basin."));
        typeMemo(page(description, "Purpose"), "MemPurpose", QStringLiteral("Flood planning"));
        fillOptionalMemo(page(description, "Supplemental"), "MemSupplemental", QStringLiteral("See the atlas."));
        ok(description);

        auto &timePeriod = openSheet({"Identification", "Time Period of Content"});
        fillTimePeriod(timePeriod);
        ok(timePeriod);

        auto &status = openSheet({"Identification", "Status"});
        choose(page(status, "Progress Status"), "CmbProgress", QStringLiteral("Complete"));
        choose(page(status, "Update Frequency"), "CmbUpdate", QStringLiteral("Annually"));
        ok(status);

        auto &domain = openSheet({"Identification", "Spatial Domain"});
        fillSpatialDomain(domain);
        ok(domain);

        auto &keywords = openSheet({"Identification", "Keywords"});
        fillKeywords(keywords);
        ok(keywords);

        auto &access = openSheet({"Identification", "Access Constraints"});
        // Choosing none for access constraints makes the memo read back as "None" on this sheet.
        press(page(access, "General"), "RBtnAconstraintNone");
        ok(access);

        auto &use = openSheet({"Identification", "Use Constraints"});
        typeMemo(page(use, "General"), "MemUConstraint", QStringLiteral("Not for navigation"));
        ok(use);

        auto &contact = openSheet({"Identification", "Point of Contact"});
        fillContact(contact, dataContact);
        ok(contact);

        auto &graphic = openSheet({"Identification", "Browse Graphic"});
        // Row 0 gets a name, a picked format and a description; read back, an empty row follows
        // it, as "tarn.gif|GIF|Overview map / ||".
        auto &graphics = control<TControlGrid>(page(graphic, "General"), "CtrlGridGraphic");
        typeIntoCell(graphics, 0, 0, QStringLiteral("tarn.gif"));
        pickInCell(graphics, 0, 1, QStringLiteral("GIF"));
        typeIntoCell(graphics, 0, 2, QStringLiteral("Overview map"));
        ok(graphic);

        auto &credit = openSheet({"Identification", "Data Set Credit"});
        fillOptionalMemo(page(credit, "General"), "MemSetCredit", QStringLiteral("Field crews of 1996"));
        ok(credit);

        auto &security = openSheet({"Identification", "Security Information"});
        fillSecurity(security, QStringLiteral("Open to all"));
        ok(security);

        auto &native = openSheet({"Identification", "Native Data Set Environment"});
        fillOptionalMemo(page(native, "General"), "MemNative", QStringLiteral("ARC/INFO 7.0"));
        ok(native);

        // The cross reference's citation sits four levels down and is filled like the main
        // citation with another title.
        auto &crossReference = openSheet({"Identification", "Cross Reference", "Cross Reference 1", "Citation"});
        fillCitation(crossReference, QStringLiteral("Soils of the Tarn Basin"));
        ok(crossReference);
    }

    void fillMetadataReference()
    {
        auto &dates = openSheet({"Metadata Reference", "Date Information"});
        // The three answers follow the three presses below, two full days and one month, and read
        // back as "19970402", "19980402" and "199904".
        expectDialogs({day(QDate(1997, 4, 2)), day(QDate(1998, 4, 2)), month(1999, 4)});
        for (const char *title : {"Metadata Date", "Metadata Review Date", "Metadata Future Review Date"})
            press(page(dates, title), "SpBNewDate");
        ok(dates);

        auto &contact = openSheet({"Metadata Reference", "Contact Information"});
        fillContact(contact, metadataContact);
        ok(contact);

        auto &standard = openSheet({"Metadata Reference", "Standard"});
        // Only the version is typed; the reopened sheet also shows the FGDC radio button and a
        // standard name that were never entered here.
        type(page(standard, "General"), "EdtVersion", QStringLiteral("FGDC-STD-001-1998"));
        ok(standard);

        auto &convention = openSheet({"Metadata Reference", "Time Convention"});
        choose(page(convention, "General"), "CmbTimeConvention", QStringLiteral("Local time"));
        ok(convention);

        auto &access = openSheet({"Metadata Reference", "Access Constraints"});
        press(page(access, "General"), "RBtnAconstraintNone");
        ok(access);

        auto &use = openSheet({"Metadata Reference", "Use Constraints"});
        typeMemo(page(use, "General"), "MemUConstraint", QStringLiteral("Cite the commission"));
        ok(use);

        auto &security = openSheet({"Metadata Reference", "Security"});
        fillSecurity(security, QStringLiteral("Public record"));
        ok(security);
    }

};

// One sheet to reopen by node path, and the text that shown must give for each named control on
// it.
struct SheetShows {
    NodePath node;
    std::vector<std::pair<const char *, QString>> controls;
};

// What the sheets show after the built file is opened again: every value
// the user entered.
std::vector<SheetShows> expectedSheets()
{
    // Values common to both citation sheets, which differ only in title.
    const std::vector<std::pair<const char *, QString>> citation{
        {"CtrlGridOriginator", "U.S. Geological Survey|Compiler / Ann Lee|Editor / |"},
        {"EdtPubDate", "199703"},
        {"RBtnDateKnown", "checked"},
        {"EdtPubTime", "12300000"},
        {"RBtnTimeKnown", "checked"},
        {"EdtEdition", "Second"},
        {"CmbRepForm", "map"},
        {"EdtSeriesName", "Open-File Report"},
        {"EdtIssueName", "97-112"},
        {"CtrlGridOnlineLink", "http://example.org/tarn / "},
        {"ChkOtherInf", "unchecked"},
        {"MemAddtlInfo", "Digitized from 1:24000 sheets"},
        {"EdtPubLocal", "Reston, Virginia"},
        {"EdtPublisher", "U.S. Geological Survey"},
    };
    auto citationTitled = [&citation](const QString &title) {
        // Copies the shared list so each sheet gets its own title appended.
        auto controls = citation;
        controls.emplace_back("EdtTitle", title);
        return controls;
    };
    // A number typed into a grid's first row, with the empty row the grid keeps below it.
    auto listed = [](const QString &number) { return number.isEmpty() ? number : number + QStringLiteral(" / "); };
    // Maps a Contact onto the controls of a contact sheet; RadioButton1 is expected checked for
    // both contacts.
    auto contact = [listed](const Contact &c) {
        return std::vector<std::pair<const char *, QString>>{
            {"EdtPer", c.person},         {"EdtOrg", c.organization},   {"EdtPosition", c.position},
            {"RadioButton1", "checked"},  {"MemAddr", c.address},       {"EdtAddrCity", c.city},
            {"EdtAddrSt", c.state},       {"EdtZipCode", c.zip},        {"EdtAddrCntry", c.country},
            {"CtrlGridPhVoice", listed(c.voice)}, {"CtrlGridPhTdd", listed(c.tdd)},
            {"CtrlGridPhFax", listed(c.fax)},     {"CtrlGridPhEMail", listed(c.email)},
            {"EdtInstHours", c.hours},            {"MemInstContactInst", c.instructions},
        };
    };
    auto security = [](const QString &handling) {
        return std::vector<std::pair<const char *, QString>>{
            {"EdtSecurityClassSystem", "None"}, {"CmbSecurityClass", "Unclassified"}, {"MemSecurityDescript", handling}};
    };
    // Order follows fillIdentification and then fillMetadataReference, though each entry is
    // checked on its own sheet.
    return {
        {{"Identification", "Citation"}, citationTitled("Hydrography of the Tarn Basin")},
        {{"Identification", "Description"},
         {{"MemAbstract", "Rivers and lakes of the basin."},
          {"MemPurpose", "Flood planning"},
          {"ChkNone", "unchecked"},
          {"MemSupplemental", "See the atlas."}}},
        {{"Identification", "Time Period of Content"},
         {{"RBtnRange", "checked"},
          {"CtrlGridRange", "19950101|08000000Z"},
          {"ControlGridRangeEndDate", "Present|"},
          {"RadioButton2", "checked"},
          {"EdtCurrentness", "Ground Condition"}}},
        {{"Identification", "Status"}, {{"CmbProgress", "Complete"}, {"CmbUpdate", "Annually"}}},
        {{"Identification", "Spatial Domain"},
         {{"EdtWest", "-122.250000"},
          {"EdtEast", "-121.500000"},
          {"EdtNorth", "+46.000000"},
          {"Edtsouth", "45.5"},
          {"trVPolygons", "Data Set G-Polygon 1 / > Data_Set_G-Polygon_Outer_G-Ring / > Point / > +45.500000 / "
                          "> -122.250000 / > Point / > +46.000000 / > -122.250000 / > Point / > +46.000000 / "
                          "> -121.500000 / > Point / > +45.500000 / > -122.250000"}}},
        {{"Identification", "Keywords"},
         {{"trVTheme", "Tri - Service Spatial Data Standard / > Hydrography / None / > rivers / > lakes"},
          {"trVPlace", "Geographic Names Information System / > Tarn Basin"},
          {"trVStratum", "Local strata / > alluvium"},
          {"trVTemp", "None / > Holocene"}}},
        {{"Identification", "Access Constraints"}, {{"RBtnAconstraintNone", "checked"}, {"MemAConstraint", "None"}}},
        {{"Identification", "Use Constraints"}, {{"MemUConstraint", "Not for navigation"}}},
        {{"Identification", "Point of Contact"}, contact(dataContact)},
        {{"Identification", "Browse Graphic"}, {{"CtrlGridGraphic", "tarn.gif|GIF|Overview map / ||"}}},
        {{"Identification", "Data Set Credit"}, {{"ChkNone", "unchecked"}, {"MemSetCredit", "Field crews of 1996"}}},
        {{"Identification", "Security Information"}, security("Open to all")},
        {{"Identification", "Native Data Set Environment"}, {{"ChkNone", "unchecked"}, {"MemNative", "ARC/INFO 7.0"}}},
        {{"Identification", "Cross Reference", "Cross Reference 1", "Citation"}, citationTitled("Soils of the Tarn Basin")},
        {{"Metadata Reference", "Date Information"},
         {{"EdtDate", "19970402"}, {"EdtReview", "19980402"}, {"EdtFuture", "199904"}}},
        {{"Metadata Reference", "Contact Information"}, contact(metadataContact)},
        {{"Metadata Reference", "Standard"},
         {{"RBtnFGDC", "checked"},
          {"EdtStandard", "FGDC Content Standards for Digital Geospatial Metadata"},
          {"EdtVersion", "FGDC-STD-001-1998"}}},
        {{"Metadata Reference", "Time Convention"}, {{"CmbTimeConvention", "Local time"}}},
        {{"Metadata Reference", "Access Constraints"}, {{"RBtnAconstraintNone", "checked"}}},
        {{"Metadata Reference", "Use Constraints"}, {{"MemUConstraint", "Cite the commission"}}},
        {{"Metadata Reference", "Security"}, security("Public record")},
    };
}

TEST_F(CompleteRecord, IsBuiltFromTheSheetsAndShownAgainWhenOpened)
{
    fillIdentification();
    fillMetadataReference();
    // Both top-level nodes must show Complete before the build is tried.
    for (const char *section : {"Identification", "Metadata Reference"})
        EXPECT_EQ(nodeAt({section}).OverlayIndex, NodeOverlay::Complete) << section;
    // The test stops here if building is not offered.
    ASSERT_TRUE(menuItem("BuildAll1")->isEnabled());

    const auto built = folder.folder() + "/tarn.met";
    // The run button's save dialog takes this name; any further file dialog fails the test through
    // the prompts.
    prompts.fileNames = {QString::fromStdString(built)};
    QTest::mouseClick(toolButton("SpbRun"), Qt::LeftButton);
    EXPECT_EQ(fileText(built), expectedFile("complete-record.met"));

    // The project was never saved: opening asks first.
    prompts.answers = {QMessageBox::No};
    // One answer and one file name are queued, for the question and then the open dialog; any
    // extra prompt fails the test.
    prompts.fileNames = {QString::fromStdString(built)};
    QTest::mouseClick(toolButton("SpBOpen"), Qt::LeftButton);
    // Reading the built file back restores Complete on both sections.
    for (const char *section : {"Identification", "Metadata Reference"})
        EXPECT_EQ(nodeAt({section}).OverlayIndex, NodeOverlay::Complete) << section;

    // Each sheet is compared and cancelled, and deleteClosedSheets is called before the next one
    // opens.
    for (const auto &[node, controls] : expectedSheets()) {
        auto &sheet = openSheet(node);
        for (const auto &[name, text] : controls)
            EXPECT_EQ(shown(sheet, name), text) << node.back() << " " << name;
        press(sheet, "BtnCancel");
        deleteClosedSheets();
    }

    // The larger work is read back into the citation's own larger work.
    auto &citation = openSheet({"Identification", "Citation"});
    // Here the dialog answer fills nothing; it checks the larger work sheet found inside the
    // dialog.
    expectDialogs({[](QDialog &dialog) {
        auto &largerWork = *dialog.findChild<TFrmPropertiesPages *>();
        // These differ from the outer citation's originator and date, so the values come from the
        // larger work itself.
        EXPECT_EQ(shown(largerWork, "CtrlGridOriginator"), QStringLiteral("Tarn Basin Commission|None / |"));
        EXPECT_EQ(shown(largerWork, "EdtPubDate"), QStringLiteral("Unknown"));
        EXPECT_EQ(shown(largerWork, "RBtnDateUnk"), QStringLiteral("checked"));
        EXPECT_EQ(shown(largerWork, "EdtTitle"), QStringLiteral("Atlas of the Tarn Basin"));
    }});
    // BitBtn1 on the Larger Work Citation page opens the dialog checked above.
    press(page(citation, "Larger Work Citation"), "BitBtn1");
    // The sheet is cancelled and cleared as in the loop above.
    press(citation, "BtnCancel");
    deleteClosedSheets();
}

} // namespace
} // namespace tarnwick::testing
