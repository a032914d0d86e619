// A user fills a whole distribution section of a new project through the
// property sheets and the section tree alone, builds the section file, and
// opens it again.

#include "workspace/UserAtSheets.h"

namespace tarnwick::testing {
namespace {

// Root node of the section. Every path below starts with it, and both the built file and the
// reopened tree are checked at this node.
const std::string top = "Distribution Information";

// Path to the n-th distribution record, e.g. `distribution(2)` gives {"Distribution Information",
// "Distribution Information 2"}.
NodePath distribution(int number)
{
    return {top, "Distribution Information " + std::to_string(number)};
}

// The path is taken by value, so the caller's path stays unchanged; the extra names are appended
// in order to the copy, e.g. `below(distribution(1), {"Distributor"})` ends in "Distributor".
NodePath below(NodePath path, std::initializer_list<std::string> more)
{
    path.insert(path.end(), more);
    return path;
}

// Only the first Standard Order Process of a record is addressed; the number picks the
// distribution record.
NodePath orderProcess(int number)
{
    return below(distribution(number), {"Standard Order Process", "Standard Order Process 1"});
}

// Fixed to record 1's order process, so every digital-form helper below fills the first
// distribution record only.
const NodePath digitalForm = below(orderProcess(1), {"Digital Form", "Digital Form 1"});

// In this test option 1 carries the online option and option 2 the offline option.
NodePath transferOption(int number)
{
    return below(digitalForm, {"Digital Transfer Option", "Digital Transfer Option " + std::to_string(number)});
}

// The group node "Computer Contact Information" sits between "Online Option" and its numbered
// records, so three names are appended.
NodePath computerContact(int number)
{
    return below(transferOption(1), {"Online Option", "Computer Contact Information",
                                     "Computer Contact Information " + std::to_string(number)});
}

// This node lies in transfer option 2, which only exists after `fillOfflineOption` has added a
// second Digital Transfer Option record.
const NodePath offline = below(transferOption(2), {"Offline Option"});

// Each helper opens one sheet by its tree path, types into its pages and closes it with `ok`.
// `fillSection` calls the helpers in an order where each record is added, and each optional node
// marked, before a helper opens a sheet below it.
class DistributionRecord : public UserAtSheets {
protected:
    // Serves every sheet whose General page holds one text field. The field is found by type
    // rather than name: the memo if there is one, otherwise the line edit. Its object name is then
    // passed on because `type` and `typeMemo` look controls up by name.
    void fillText(const NodePath &path, const QString &text)
    {
        auto &sheet = openSheet(path);
        auto &general = page(sheet, "General");
        if (general.findChild<QPlainTextEdit *>())
            typeMemo(general, general.findChild<QPlainTextEdit *>()->objectName().toLatin1().constData(), text);
        else
            type(general, general.findChild<QLineEdit *>()->objectName().toLatin1().constData(), text);
        ok(sheet);
    }

    // Fills the contact person, the street address and the first voice number. After reopening,
    // only the person and, for record 1, the city are checked.
    void fillDistributor(int number, const QString &person)
    {
        auto &sheet = openSheet(below(distribution(number), {"Distributor"}));
        type(page(sheet, "Contact"), "EdtPer", person);
        auto &address = page(sheet, "Address");
        typeMemo(address, "MemAddr", QStringLiteral("12 Mill Street"));
        type(address, "EdtAddrCity", QStringLiteral("Tarnwick"));
        type(address, "EdtAddrSt", QStringLiteral("VA"));
        type(address, "EdtZipCode", QStringLiteral("20192"));
        // One number only, so it goes into row 0, column 0 and no new row is added.
        typeIntoCell(control<TControlGrid>(page(sheet, "Phone"), "CtrlGridPhVoice"), 0, 0,
                     QStringLiteral("703 555 0100"));
        ok(sheet);
    }

    // The grid's grandparent is the tab page holding it, and it is made current before typing. Row
    // 0 is typed directly, and each later value first presses `newRow`. Example: two values means
    // type row 0, press, type row 1.
    void fillList(const NodePath &path, const char *grid, const char *newRow, const QStringList &values)
    {
        auto &sheet = openSheet(path);
        auto &rows = control<TControlGrid>(sheet, grid);
        control<QTabWidget>(sheet, "PageControl1").setCurrentWidget(rows.parentWidget()->parentWidget());
        for (int row = 0; row < values.size(); ++row) {
            if (row > 0)
                press(sheet, newRow);
            typeIntoCell(rows, row, 0, values[row]);
        }
        ok(sheet);
    }

    void fillTransferInformation()
    {
        // After reopening, the File Decompression Technique page, which is never touched here,
        // shows RBtnNone checked with "No compression applied".
        auto &sheet = openSheet(below(digitalForm, {"Digital Transfer Information"}));
        choose(page(sheet, "Format Name"), "CmbFormatName", QStringLiteral("DLG"));
        auto &version = page(sheet, "Format Version");
        // A number typed first and then the date chosen: the date is the version.
        type(version, "EdtFormatVersionNumber", QStringLiteral("3"));
        // This makes the date the chosen version, so the reopened sheet shows BtnVersionDate
        // checked.
        press(version, "BtnVersionDate");
        // The day is queued before SpBNewDate opens its dialog; the reopened sheet shows it as
        // "19970315".
        expectDialogs({day(QDate(1997, 3, 15))});
        press(version, "SpBNewDate");
        type(page(sheet, "Format Specification"), "EdtFormatSpecification", QStringLiteral("Optional"));
        typeMemo(page(sheet, "Format Information Content"), "MemFormatInformationContent",
                 QStringLiteral("Lines and nodes"));
        type(page(sheet, "Transfer Size"), "EdtTransferSize", QStringLiteral("4.5"));
        ok(sheet);
    }

    // Fills the network addresses of contact record 1, then adds contact record 2 and fills its
    // dialup instructions, then the access and computer texts of online option 1.
    void fillOnlineOption()
    {
        fillList(below(computerContact(1), {"Network Address"}), "CtrlGridNetworkResourceName", "BtnNewOriginator",
                 {"ftp://example.org/tarn", "http://example.org/tarn"});

        // Adding on the group node creates "Computer Contact Information 2", which
        // `computerContact(2)` then addresses.
        addRecord(below(transferOption(1), {"Online Option", "Computer Contact Information"}));
        // The dialup node is marked before its sheet is opened, the same order used for Digital
        // Form and Offline Option.
        clickMark(nodeAt(below(computerContact(2), {"Dialup Instructions"})));
        auto &dialup = openSheet(below(computerContact(2), {"Dialup Instructions"}));
        auto &settings = page(dialup, "Settings");
        type(settings, "EdtLowestBPS", QStringLiteral("1200"));
        type(settings, "EdtHighestBPS", QStringLiteral("9600"));
        type(settings, "EdtNumberDataBits", QStringLiteral("8"));
        type(settings, "EdtNumberStopBits", QStringLiteral("1"));
        choose(settings, "CmbParity", QStringLiteral("None"));
        // After reopening, this shows as RBtnEnumerated checked with "V.42bis" in the combo.
        choose(page(dialup, "Compression"), "CmboEnumerated", QStringLiteral("V.42bis"));
        typeIntoCell(control<TControlGrid>(page(dialup, "Telephone"), "CtrlGridDialupTelephone"), 0, 0,
                     QStringLiteral("703 555 0199"));
        typeIntoCell(control<TControlGrid>(page(dialup, "File Name"), "CtrlGridDialupFileName"), 0, 0,
                     QStringLiteral("tarn.dlg"));
        ok(dialup);

        fillText(below(transferOption(1), {"Online Option", "Access Instructions"}), QStringLiteral("Anonymous FTP"));
        // The lower-case "computer" is the node text before the build; `expectedSheets` addresses
        // the reopened node as "Online Computer and Operating System".
        fillText(below(transferOption(1), {"Online Option", "Online computer and Operating System"}),
                 QStringLiteral("Sun SPARC, Solaris 2.5"));
    }

    void fillOfflineOption()
    {
        // Creates "Digital Transfer Option 2", on which the `offline` path relies.
        addRecord(below(digitalForm, {"Digital Transfer Option"}));
        clickMark(nodeAt(offline));
        auto &media = openSheet(below(offline, {"Offline Media"}));
        choose(page(media, "General"), "CmboEnumerated", QStringLiteral("CD-ROM"));
        ok(media);

        auto &capacity = openSheet(below(offline, {"Recording Capacity"}));
        typeIntoCell(control<TControlGrid>(capacity, "CtrlGridRecordingDensity"), 0, 0, QStringLiteral("650"));
        type(capacity, "EdtDensityUnits", QStringLiteral("megabytes"));
        ok(capacity);

        // Recording Format 1 exists without `addRecord`; the second is added only after the first
        // is closed.
        auto &format = openSheet(below(offline, {"Recording Format", "Recording Format 1"}));
        choose(page(format, "General"), "CmboEnumerated", QStringLiteral("ISO 9660"));
        ok(format);
        addRecord(below(offline, {"Recording Format"}));
        auto &second = openSheet(below(offline, {"Recording Format", "Recording Format 2"}));
        // The second format uses the Other button and a typed display text instead of the combo,
        // so both kinds of entry get built and reopened.
        press(page(second, "General"), "RBtnOther");
        type(second, "EdtRecordingFormatDisplay", QStringLiteral("UDF"));
        ok(second);

        fillText(below(offline, {"Compatibility Information"}), QStringLiteral("Any CD-ROM drive"));
    }

    // Chooses a range and queues two days in press order: the start grid takes 1995-01-01 and the
    // end grid 1999-12-31. Reopened, they show as "19950101|" and "19991231|".
    void fillAvailableTimePeriod()
    {
        auto &sheet = openSheet(below(distribution(1), {"Available Time Period"}));
        auto &period = page(sheet, "General");
        press(period, "RBtnRange");
        expectDialogs({day(QDate(1995, 1, 1)), day(QDate(1999, 12, 31))});
        pressCellButton(control<TControlGrid>(period, "CtrlGridRange"), 0, 0);
        pressCellButton(control<TControlGrid>(period, "ControlGridRangeEndDate"), 0, 0);
        ok(sheet);
    }

    // Record 1 gets nearly every node. Record 2 is added afterwards and gets only a distributor,
    // liability, a non-digital form and fees.
    void fillSection()
    {
        fillDistributor(1, QStringLiteral("Ann Lee"));
        fillText(below(distribution(1), {"Resource Description"}), QStringLiteral("Tarn hydrography"));
        fillText(below(distribution(1), {"Distribution Liability"}), QStringLiteral("None assumed"));
        // Digital Form is marked before any sheet below it is filled.
        clickMark(nodeAt(below(orderProcess(1), {"Digital Form"})));
        fillTransferInformation();
        fillOnlineOption();
        fillOfflineOption();
        fillText(below(orderProcess(1), {"Fees"}), QStringLiteral("None"));
        fillText(below(orderProcess(1), {"Ordering Instructions"}), QStringLiteral("Write to the commission"));
        fillText(below(orderProcess(1), {"Turnaround"}), QStringLiteral("Two weeks"));
        fillText(below(distribution(1), {"Custom Order Process"}), QStringLiteral("Call for other formats"));
        fillText(below(distribution(1), {"Technical Prerequisites"}), QStringLiteral("A DLG reader"));
        fillAvailableTimePeriod();

        // Record 2 must exist before any `distribution(2)` or `orderProcess(2)` path is opened.
        addRecord({top});
        fillDistributor(2, QStringLiteral("Bo Chen"));
        fillText(below(distribution(2), {"Distribution Liability"}), QStringLiteral("None assumed"));
        // The line break checks that a memo keeps several lines through build and reopen.
        fillText(below(orderProcess(2), {"Non Digital Form"}), QStringLiteral("Paper maps\nat 1:24000"));
        fillText(below(orderProcess(2), {"Fees"}), QStringLiteral("10 dollars a sheet"));
    }
};

// What the sheets show after the built file is opened again.
std::vector<SheetShows> expectedSheets()
{
    // Each entry is a node path with control names and the text each shows. Grids show their rows
    // joined by " / ", ending in the empty row, e.g. two typed addresses give "ftp… / http… / ".
    // Date grid cells show as date|time. Only a subset of the filled sheets is checked.
    return {
        {below(distribution(1), {"Distributor"}), {{"EdtPer", "Ann Lee"}, {"EdtAddrCity", "Tarnwick"}}},
        {below(distribution(1), {"Resource Description"}), {{"EdtResourceDescription", "Tarn hydrography"}}},
        {below(digitalForm, {"Digital Transfer Information"}),
         {{"CmbFormatName", "DLG"},
          {"BtnVersionDate", "checked"},
          {"EdtFormatVersionDate", "19970315"},
          {"EdtFormatSpecification", "Optional"},
          {"MemFormatInformationContent", "Lines and nodes"},
          {"RBtnNone", "checked"},
          {"EdtFileDecompressionTechnique", "No compression applied"},
          {"EdtTransferSize", "4.5"}}},
        {below(computerContact(1), {"Network Address"}),
         {{"CtrlGridNetworkResourceName", "ftp://example.org/tarn / http://example.org/tarn / "}}},
        {below(computerContact(2), {"Dialup Instructions"}),
         {{"EdtLowestBPS", "1200"},
          {"EdtHighestBPS", "9600"},
          {"EdtNumberDataBits", "8"},
          {"EdtNumberStopBits", "1"},
          {"CmbParity", "None"},
          {"RBtnEnumerated", "checked"},
          {"CmboEnumerated", "V.42bis"},
          {"CtrlGridDialupTelephone", "703 555 0199 / "},
          {"CtrlGridDialupFileName", "tarn.dlg / "}}},
        // A tree rebuilt by Open capitalises the node's text.
        {below(transferOption(1), {"Online Option", "Online Computer and Operating System"}),
         {{"MemOnlineComputerandOperatingSystem", "Sun SPARC, Solaris 2.5"}}},
        {below(offline, {"Offline Media"}), {{"RBtnEnumerated", "checked"}, {"CmboEnumerated", "CD-ROM"}}},
        {below(offline, {"Recording Capacity"}),
         {{"CtrlGridRecordingDensity", "650 / "}, {"EdtDensityUnits", "megabytes"}}},
        {below(offline, {"Recording Format", "Recording Format 1"}), {{"CmboEnumerated", "ISO 9660"}}},
        {below(offline, {"Recording Format", "Recording Format 2"}),
         {{"RBtnOther", "checked"}, {"EdtRecordingFormatDisplay", "UDF"}}},
        {below(orderProcess(1), {"Turnaround"}), {{"MemTurnaround", "Two weeks"}}},
        {below(distribution(1), {"Available Time Period"}),
         {{"RBtnRange", "checked"}, {"CtrlGridRange", "19950101|"}, {"ControlGridRangeEndDate", "19991231|"}}},
        {below(distribution(2), {"Distributor"}), {{"EdtPer", "Bo Chen"}}},
        {below(orderProcess(2), {"Non Digital Form"}), {{"MemNonDigitalForm", "Paper maps\nat 1:24000"}}},
        {below(orderProcess(2), {"Fees"}), {{"MemFees", "10 dollars a sheet"}}},
    };
}

// Fills the section, requires the root to be complete, compares the built file with the expected
// file kept beside this source, then reopens it and checks the sheets.
TEST_F(DistributionRecord, IsBuiltFromTheSheetsAndShownAgainWhenOpened)
{
    fillSection();
    // ASSERT stops the test here, so an incomplete section never reaches the file comparison.
    ASSERT_EQ(nodeAt({top}).OverlayIndex, NodeOverlay::Complete);
    EXPECT_EQ(buildSectionFile(top, ".DI"), expectedFile(__FILE__, "distribution.DI"));

    // Read again into a new tree, as any file is opened.
    openBuiltSection(".DI");
    // Completeness is checked again on the rebuilt tree before its sheets are compared.
    EXPECT_EQ(nodeAt({top}).OverlayIndex, NodeOverlay::Complete);
    expectSheetsShow(expectedSheets());
}

} // namespace
} // namespace tarnwick::testing
