/*
 * Builds the recording capacity sheet on one untitled page. It holds a Density group with a value
 * list of real numbers and a Density Units group with a single edit.
 */
#include "FrmRecordingCapacity.h"

#include "ValueListGrid.h"
#include "sheets/GridEditor.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarnwick {

TFrmRecordingCapacity::TFrmRecordingCapacity(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Recording Capacity"));
    auto buttons =
        valueButtons(QStringLiteral("BtnAdd"), QStringLiteral("BtnRemove"), QStringLiteral("BtnClear"));
    // The list's buttons are captioned Add, Remove and Clear here, after valueButtons has made
    // them.
    buttons.newRow.caption = tr("Add");
    buttons.removeRow.caption = tr("Remove");
    buttons.clearRows.caption = tr("Clear");
    auto *density = new QGroupBox(tr("Density"));
    (new QVBoxLayout(density))
        ->addWidget(designValueList(*this, QStringLiteral("CtrlGridRecordingDensity"), QStringLiteral(" "), 175,
                                    tr("Enter Real Number > 0.0"), buttons));
    auto *units = new QGroupBox(tr("Density Units"));
    (new QVBoxLayout(units))->addWidget(designEdit(QStringLiteral("EdtDensityUnits")));

    // The density group gets stretch 1, so the list takes the spare height while the units edit
    // keeps its own height.
    auto *layout = new QVBoxLayout(addPage());
    layout->addWidget(density, 1);
    layout->addWidget(units);
}

} // namespace tarnwick
