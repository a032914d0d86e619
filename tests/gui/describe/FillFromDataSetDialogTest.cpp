/*
 * Tests the Fill from Data Set command of the main window. SetUp opens a project whose West
 * bounding coordinate the user typed, and it writes a GeoJSON layer of two wells. fillFrom queues
 * a file name for the open prompt and triggers the menu item. Each test sets prompts.dialogAnswer
 * to inspect and answer the parts dialog, then reads project values through value.
 */
#include "core/describe/DescribedProject.h"
#include "describe/FillFromDataSet.h"
#include "describe/FillFromDataSetDialog.h"
#include "describe/gdal/DescribeDataSet.h"
#include "support/GdalDataSets.h"
#include "workspace/MainFormFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace tarnwick::testing {
namespace {

class FillFromDataSetCommand : public MainFormFixture {
protected:
    void SetUp() override
    {
        showWindow(sectionTreeRows());
        // The reader is set before any fill, so the command reads data sets through
        // describeDataSet.
        window->setDataSetReader(&describeDataSet);
        // A project whose bounding coordinates the user typed.
        prompts.fileNames.push_back(QString::fromStdString(folder.write(
            "wells.met", "Identification_Information:\n"
                         "\tCitation:\n\t\tCitation_Information:\n\t\t\tTitle: Wells of the county\n"
                         "\tSpatial_Domain:\n\t\tBounding_Coordinates:\n\t\t\tWest_Bounding_Coordinate: -106\n")));
        // Open1 takes the .met file name queued just above.
        menuItem("Open1")->trigger();
        // Two points at longitudes -105.5 and -104.75 in EPSG 4326, with one real DEPTH field, in
        // a layer named wells.
        writeVectorDataSet(folder.path("wells.geojson"), "GeoJSON",
                           {{"wells", 4326, wkbPoint, {{"DEPTH", OFTReal}},
                             {{"POINT(-105.5 40.25)", {"12.5"}}, {"POINT(-104.75 39.5)", {"3"}}}}});
    }

    void fillFrom(const std::string &dataSet) { fillFromPath(path(dataSet)); }
    void fillFromPath(const QString &dataSet)
    {
        prompts.fileNames.push_back(dataSet);
        menuItem("FillFromDataSet1")->trigger();
    }

    std::string value(std::initializer_list<std::string_view> tags) { return valueAt(window->project(), tags); }
};

TEST_F(FillFromDataSetCommand, UncheckedPartsStayAsTheyWere)
{
    std::map<DescribedPart, bool> checkedAtStart;
    QStringList notes;
    // Records which parts start checked and every label's text while the dialog is still open,
    // before answering it.
    prompts.dialogAnswer = [&](QDialog &shown) {
        auto &dialog = dynamic_cast<FillFromDataSetDialog &>(shown);
        for (const auto part : everyDescribedPart)
            checkedAtStart[part] = dialog.partCheckBox(part)->isChecked();
        for (const auto *label : dialog.findChildren<QLabel *>())
            notes << label->text();
        // The user also leaves out the organization.
        QTest::mouseClick(dialog.partCheckBox(DescribedPart::SpatialDataOrganization), Qt::LeftButton);
        return int(QDialog::Accepted);
    };
    fillFrom("wells.geojson");

    EXPECT_EQ(prompts.shown.last(), "open: Fill from Data Set | Data sets (*.shp *.gpkg *.geojson *.json *.gml *.kml "
                                    "*.tab *.csv *.tif *.tiff *.img *.asc *.nc *.vrt);;All files (*)");
    EXPECT_FALSE(checkedAtStart[DescribedPart::SpatialDomain]) << "it holds what the user typed";
    EXPECT_TRUE(checkedAtStart[DescribedPart::SpatialReference]);
    EXPECT_TRUE(checkedAtStart[DescribedPart::SpatialDataOrganization]);
    EXPECT_TRUE(checkedAtStart[DescribedPart::EntityAndAttribute]);
    // Exactly one label mentions replacing.
    EXPECT_EQ(notes.filter(QStringLiteral("replaced")).size(), 1) << notes.join(u'\n').toStdString();

    // With the domain unchecked, the typed -106 stays and no East coordinate is added; the click
    // unchecked the organization, so its method stays empty.
    EXPECT_EQ(value({"Spatial_Domain", "West_Bounding_Coordinate"}), "-106");
    EXPECT_EQ(value({"Spatial_Domain", "East_Bounding_Coordinate"}), "");
    EXPECT_EQ(value({"Spatial_Data_Organization_Information", "Direct_Spatial_Reference_Method"}), "");
    EXPECT_EQ(value({"Citation_Information", "Title"}), "Wells of the county");
    // Checked parts were filled: the WGS 84 datum from EPSG 4326 and the entity label from the
    // layer name.
    EXPECT_EQ(value({"Geodetic_Model", "Horizontal_Datum_Name"}), "World Geodetic System of 1984");
    EXPECT_EQ(value({"Detailed_Description", "Entity_Type_Label"}), "wells");
    EXPECT_EQ(node("Geographic").StateIndex, NodeState::Chosen);
    EXPECT_TRUE(window->isModified());
}

TEST_F(FillFromDataSetCommand, CheckedPartHoldingValuesIsReplacedAndEachPartShowsItsText)
{
    QString shownDomain;
    prompts.dialogAnswer = [&](QDialog &shown) {
        auto &dialog = dynamic_cast<FillFromDataSetDialog &>(shown);
        // Clicking the unchecked domain box checks it, so the values the user typed get replaced.
        QTest::mouseClick(dialog.partCheckBox(DescribedPart::SpatialDomain), Qt::LeftButton);
        shownDomain = dialog.findChildren<QPlainTextEdit *>().value(0)->toPlainText();
        return int(QDialog::Accepted);
    };
    fillFrom("wells.geojson");

    EXPECT_TRUE(shownDomain.contains(QStringLiteral("West_Bounding_Coordinate: -105.500000"))) << shownDomain.toStdString();
    // West becomes the smaller longitude of the two points, -105.5, written with six decimals.
    EXPECT_EQ(value({"Spatial_Domain", "West_Bounding_Coordinate"}), "-105.500000");
    EXPECT_EQ(value({"Spatial_Data_Organization_Information", "Direct_Spatial_Reference_Method"}), "Point");
}

TEST_F(FillFromDataSetCommand, CancelOrAFileGdalCannotReadChangesNothing)
{
    // Rejecting the dialog leaves the project unchanged and unmodified.
    prompts.dialogAnswer = [](QDialog &) { return int(QDialog::Rejected); };
    fillFrom("wells.geojson");
    EXPECT_EQ(value({"Detailed_Description", "Entity_Type_Label"}), "");
    EXPECT_FALSE(window->isModified());

    const auto notes = path("notes.txt");
    folder.write("notes.txt", "not a data set\n");
    // A text file that GDAL cannot open ends in an error prompt naming the path, and the typed
    // value stays.
    fillFromPath(notes);
    EXPECT_TRUE(prompts.shown.last().startsWith(QStringLiteral("error: Error reading data set\n") + notes))
        << prompts.shown.last().toStdString();
    EXPECT_EQ(value({"Spatial_Domain", "West_Bounding_Coordinate"}), "-106");
}

} // namespace
} // namespace tarnwick::testing
