// The main window's Fill from Data Set command.

#include "MainForm.h"
#include "SectionTreeModel.h"
#include "WaitCursor.h"
#include "common/UserPrompts.h"
#include "describe/FillFromDataSet.h"
#include "describe/FillFromDataSetDialog.h"
#include "model/MetaFileError.h"

#include <QFile>
#include <QFileInfo>

namespace tarnwick {

namespace {
// GDAL reads many more; these are the formats data sets are mostly sent in.
const QString dataSetFilter = QStringLiteral(
    "Data sets (*.shp *.gpkg *.geojson *.json *.gml *.kml *.tab *.csv *.tif *.tiff *.img *.asc *.nc *.vrt);;"
    "All files (*)");
}

void TMainForm::setDataSetReader(DataSetReader reader)
{
    m_readDataSet = reader;
    menuItem("FillFromDataSet1")->setEnabled(reader != nullptr);
}

void TMainForm::fillFromDataSet()
{
    if (SheetOpen() || !m_readDataSet)
        return;
    const auto path = chosenFile(userPrompts().openFileName(this, QStringLiteral("Fill from Data Set"), dataSetFilter));
    if (path.empty())
        return;
    DataSetDescription description;
    try {
        WaitCursor wait;
        description = m_readDataSet(path);
    } catch (const MetaFileError &error) {
        userPrompts().error(this, QStringLiteral("Error reading data set\n") + QFile::decodeName(error.what()));
        return;
    }
    const auto dataSetName = QFileInfo(QFile::decodeName(path.c_str())).fileName();
    if (description.Sections.empty()) {
        userPrompts().information(this, dataSetName + QStringLiteral(" states nothing that the record holds."));
        return;
    }
    FillFromDataSetDialog dialog(m_project, description, dataSetName, this);
    if (userPrompts().execDialog(dialog) != QDialog::Accepted || dialog.chosenParts().empty())
        return;
    m_treeModel->replaceTree(
        [&] { fillFromDescription(m_project, description, dialog.chosenParts(), TreeTexts::Copy); });
    // The project keeps its name and file; what was filled is unsaved work.
    projectReplaced();
    projectChanged();
}

} // namespace tarnwick
