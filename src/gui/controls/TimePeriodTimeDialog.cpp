/*
 * Adds an "Unknown" box below the kinds of "New Time". Checking it disables the time controls, and
 * the text becomes the unknown word instead of a time.
 */
#include "TimePeriodTimeDialog.h"

#include "DialogParts.h"
#include "common/TextConversion.h"
#include "values/ValueWords.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace tarnwick {

TTimePeriodTimeDialog::TTimePeriodTimeDialog(QWidget *parent)
    : TTimeDialog(parent)
    , m_unknown(createUnknownBox(this, [this](bool enabled) { setTimeEnabled(enabled); }))
{
    belowKinds()->addWidget(m_unknown);
}

QString TTimePeriodTimeDialog::computeTimeText() const
{
    // When the box is checked, the fields are not read at all.
    return m_unknown->isChecked() ? fromMetaText(UnknownWord) : TTimeDialog::computeTimeText();
}

} // namespace tarnwick
