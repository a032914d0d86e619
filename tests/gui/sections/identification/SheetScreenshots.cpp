/*
 * Saves PNG pictures of the Identification sheets and some of their dialogs, one file per chosen
 * tab page. SetUp reads the target folder from the environment and skips the test when it is
 * unset. The test adds four sections and fills them from one metadata text, so that the pages have
 * content. It then opens each sheet, resizes it, pictures the chosen pages and closes it. The
 * host's area is sized before any sheet opens.
 */
#include "SheetOnElement.h"

#include "model/MetaTextReader.h"
#include "sections/identification/Citation.h"
#include "sections/identification/FrmCitation.h"
#include "sections/identification/FrmKeyWords.h"
#include "sections/identification/FrmSpatDomain.h"
#include "sections/identification/FrmTimePeriod.h"
#include "sections/identification/IdentificationElements.h"
#include "sections/identification/KeywordDialogs.h"
#include "sections/identification/Keywords.h"
#include "sections/identification/LargerWorkDialog.h"
#include "sections/identification/SpatialDomain.h"

#include <QDir>
#include <QTabWidget>
#include <QTreeWidget>

namespace tarnwick::testing {
namespace {

using namespace Qt::StringLiterals;

// Renders the sheets as a user sees them, for the documentation. Runs only
// when TARNWICK_SCREENSHOTS names the folder to write the pictures to.
class SheetScreenshots : public ::testing::Test {
protected:
    // Skipping in SetUp means the test body never runs without a folder.
    void SetUp() override
    {
        folder = qEnvironmentVariable("TARNWICK_SCREENSHOTS");
        if (folder.isEmpty())
            GTEST_SKIP() << "TARNWICK_SCREENSHOTS is not set";
        // mkpath also creates missing parent folders and succeeds when the folder already exists.
        QDir().mkpath(folder);
    }

    // Handles pending events first, so layout and painting are done before grab renders the
    // widget. The file is folder/name.png, and a failed save fails the test with the name.
    void save(QWidget &widget, const QString &name)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(folder + u'/' + name + u".png")) << name.toStdString();
    }

    // Pages are zero-based but file names count from one, so "citation" with {0, 1, 5} gives
    // citation-1, citation-2 and citation-6.
    void savePages(TFrmPropertiesPages &sheet, const QString &name, std::initializer_list<int> pages)
    {
        for (const int page : pages) {
            control<QTabWidget>(sheet, "PageControl1").setCurrentIndex(page);
            save(sheet, name + u'-' + QString::number(page + 1));
        }
    }

    QString folder;
    TestSheetHost host;
    ScriptedPrompts prompts;
    TMetaDGroup sections;
};

TEST_F(SheetScreenshots, IdentificationSheets)
{
    auto &citation = sections.Add<TIDCitationInfoDlg>();
    auto &timePeriod = sections.Add<TTimePerContentDlgSection>();
    auto &domain = sections.Add<TSpatialDomainDlg>();
    auto &keywords = sections.Add<TKeywordsDlg>();
    // The text is read into the four added sections so that the sheets open with stored values.
    ReadMetadataText(sections, "Citation_Information:\r\n\tOriginator: U.S. Geological Survey(comp.)\r\n"
                               "\tPublication_Date: 19970300\r\n\tTitle: Hydrography of the Tarn Basin\r\n"
                               "\tOnline_Linkage: http://example.org/tarn\r\n"
                               "Spatial_Domain:\r\n\tBounding_Coordinates:\r\n"
                               "\t\tWest_Bounding_Coordinate: -122.250000\r\n"
                               "\tData_Set_G-Polygon:\r\n\t\tData_Set_G-Polygon_Outer_G-Ring:\r\n"
                               "\t\t\tG-Ring_Latitude: 45.000000\r\n\t\t\tG-Ring_Longitude: -120.000000\r\n"
                               "Keywords:\r\n\tTemporal:\r\n\t\tTemporal_Keyword_Thesaurus: None\r\n"
                               "\t\tTemporal_Keyword: Holocene\r\n");
    host.area.resize(560, 480);

    auto &citationSheet = openSheet<TFrmIDCitation>(host, citation);
    citationSheet.resize(520, 440);
    savePages(citationSheet, u"citation"_s, {0, 1, 5, 6, 7});
    // The dialog edits the last child of the citation's last child section; the reference
    // dynamic_cast throws std::bad_cast if that child is not a section.
    LargerWorkDialog largerWork(host, *dynamic_cast<TMetaSection &>(*citation.Children.Last()).Children.Last());
    largerWork.show();
    save(largerWork, u"citation-larger-work"_s);
    citationSheet.close();

    auto &timeSheet = openSheet<TFrmTimePeriod>(host, timePeriod);
    timeSheet.resize(440, 400);
    // Range mode is selected before the time period pages are pictured.
    click(timeSheet, "RBtnRange");
    savePages(timeSheet, u"time-period"_s, {0, 1});
    timeSheet.close();

    auto &domainSheet = openSheet<TFrmSpatDomain>(host, domain);
    domainSheet.resize(520, 400);
    // The tree is expanded so that its nodes appear in the picture.
    control<QTreeWidget>(domainSheet, "trVPolygons").expandAll();
    savePages(domainSheet, u"spatial-domain"_s, {0, 1});
    domainSheet.close();

    auto &keywordSheet = openSheet<TFrmKeyWords>(host, keywords);
    control<QTreeWidget>(keywordSheet, "trVTemp").expandAll();
    savePages(keywordSheet, u"keywords"_s, {0, 3});
    keywordSheet.close();

    // These two dialogs are shown on their own, without a section behind them.
    TFrmNewThesaurusTheme thesaurus;
    thesaurus.show();
    save(thesaurus, u"keywords-new-thesaurus"_s);
    TFrmNewTriKeys triKeys;
    triKeys.show();
    save(triKeys, u"keywords-tri-service"_s);
}

} // namespace
} // namespace tarnwick::testing
