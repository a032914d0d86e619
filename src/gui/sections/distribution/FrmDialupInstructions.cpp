/*
 * Builds the dialup instructions sheet on four pages. Settings holds rows for the line's speeds,
 * data bits, stop bits and a parity list. Compression offers four standard protocols or a text of
 * the user's own. Telephone and File Name each hold a one-column value list with new, remove and
 * clear buttons. The constructor does all the work, and the sheet overrides no load or save hook.
 */
#include "FrmDialupInstructions.h"

#include "ValueListGrid.h"
#include "common/TextConversion.h"
#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"
#include "sheets/GridEditor.h"
#include "sheets/SelectionsOrOther.h"
#include "values/ClosedListEntries.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace tarnwick {

TFrmDialupInstructions::TFrmDialupInstructions(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Dialup Instructions"));
    // The settings are stored as typed; the hints tell what the standard expects.
    auto *settings = new QVBoxLayout(addPage(tr("Settings")));
    auto *fields = new FieldRows;
    // Every row except Highest BPS is added with Mark::Shown; Highest BPS takes addField's default
    // mark.
    fields->addField(tr("Lowest BPS"), designEdit(QStringLiteral("EdtLowestBPS"), tr("Enter Integer Number >= 110")),
                     FieldRows::Mark::Shown);
    fields->addField(tr("Highest BPS"),
                     designEdit(QStringLiteral("EdtHighestBPS"), tr("Enter Integer Number >= Lowest BPS")));
    fields->addField(tr("Data Bits"),
                     designEdit(QStringLiteral("EdtNumberDataBits"), tr("Enter Integer Number (7<= Value <= 8)")),
                     FieldRows::Mark::Shown);
    fields->addField(tr("Stop Bits"),
                     designEdit(QStringLiteral("EdtNumberStopBits"), tr("Enter Integer Number (1<= Value <= 2)")),
                     FieldRows::Mark::Shown);
    // The parity choices come from parityEntries through fromMetaTexts.
    fields->addField(tr("Parity"),
                     designDropDownList(*this, QStringLiteral("CmbParity"),
                                        fromMetaTexts(parityEntries),
                                        tr("Pick Value from the List")),
                     FieldRows::Mark::Shown);
    settings->addLayout(fields);
    settings->addStretch(1);

    // The object names TabCompression, TabTelephone and TabFileName go on the page that addPage
    // returns, not on the control inside it.
    addPage(tr("Compression"), new SelectionsOrOther(*this, QStringLiteral("EdtCompressionSupport"),
                                                     {tr("V.32"), tr("V.32bis"), tr("V.42"), tr("V.42bis")}))
        ->setObjectName(QStringLiteral("TabCompression"));
    // Both lists use width 195 and the same text hint; only the grid and button names differ.
    addPage(tr("Telephone"),
            designValueList(*this, QStringLiteral("CtrlGridDialupTelephone"), tr("Telephone"), 195, tr("Enter Text"),
                            valueButtons(QStringLiteral("BtnNewDialupTelephone"),
                                         QStringLiteral("BtnRemoveDialupTelephone"),
                                         QStringLiteral("BtnClearDialupTelephone"))))
        ->setObjectName(QStringLiteral("TabTelephone"));
    addPage(tr("File Name"),
            designValueList(*this, QStringLiteral("CtrlGridDialupFileName"), tr("File Name"), 195, tr("Enter Text"),
                            valueButtons(QStringLiteral("BtnNewDialupFileName"),
                                         QStringLiteral("BtnRemoveDialupFileName"),
                                         QStringLiteral("BtnClearDialupFileName"))))
        ->setObjectName(QStringLiteral("TabFileName"));
}

} // namespace tarnwick
