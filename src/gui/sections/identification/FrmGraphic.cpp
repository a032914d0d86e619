/*
 * Sheet with one grid of browse graphics, a file name, type and description per row, edited
 * through a GridEditor whose buttons come from entryButtons.
 */
#include "FrmGraphic.h"

#include "controls/ControlGrid.h"
#include "sheets/GridEditor.h"

namespace tarnwick {

namespace {
// A record holds name, description and type; the grid shows the type before
// the description.
enum GraphicItem { FileName = 0, FileDescription = 1, FileType = 2 };
} // namespace

TFrmGraphic::TFrmGraphic(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Browse Graphic"));
    // The Type column is an enumeration that offers a fixed pick list of graphic formats; the
    // other two columns take free text.
    auto *grid = designGrid(*this, QStringLiteral("CtrlGridGraphic"),
                            {
                                {.Title = tr("File Name"), .Width = 150},
                                {.Title = tr("Type"), .Width = 65, .colType = ctEnum,
                                 .PickList = {QStringLiteral("CGM"), QStringLiteral("EPS"), QStringLiteral("GIF"),
                                              QStringLiteral("JPEG"), QStringLiteral("PBM"), QStringLiteral("PS"),
                                              QStringLiteral("TIFF"), QStringLiteral("XWD")}},
                                {.Title = tr("Description"), .Width = 200},
                            },
                            tr("Enter Text or Pick from the List"));
    // Maps the grid's columns to record items in column order: column 0 to FileName, column 1
    // (Type) to FileType at 2 and column 2 (Description) to FileDescription at 1.
    bindGridColumns(*grid, {FileName, FileType, FileDescription});

    // The grid and its New, Remove and Clear buttons fill the sheet's only page.
    addPage(tr("General"),
            new GridEditor(*grid, entryButtons(QStringLiteral("BtnNewGraphic"), QStringLiteral("BtnRemoveGraphic"),
                                               QStringLiteral("BtnClearGraphics"))));
}

} // namespace tarnwick
