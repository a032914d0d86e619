/*
 * Sheet with one grid of beginning and ending dates, edited through a GridEditor whose buttons
 * come from valueButtons.
 */
#include "FrmDateofAttributeValues.h"

#include "controls/ControlGrid.h"
#include "sheets/GridEditor.h"

namespace tarnwick {

TFrmDateofAttributeValues::TFrmDateofAttributeValues(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Date of Attribute Values"));
    // Dates come from the date dialog only, so they keep the standard's form.
    const T_Column date{.Width = 100, .colType = ctDate, .ButtonStyle = cbsEllipsis};
    // Both columns copy the shared date design and differ only in their titles.
    auto beginning = date;
    beginning.Title = tr("Beginning");
    auto ending = date;
    ending.Title = tr("Ending");
    auto *grid = designGrid(*this, QStringLiteral("CtrlGridDateofAttributeValues"), {beginning, ending},
                            tr("Enter Date from Button"));
    auto buttons = valueButtons(QStringLiteral("BtnNewDateofAttributeValues"),
                                QStringLiteral("BtnRemoveDateofAttributeValues"),
                                QStringLiteral("BtnClearDateofAttributeValues"));
    // Only the New button's hint is replaced; the Remove and Clear buttons keep the hints that
    // valueButtons gave them.
    buttons.newRow.hint = tr("New Value");
    addPage(tr("General"), new GridEditor(*grid, buttons));
}

} // namespace tarnwick
