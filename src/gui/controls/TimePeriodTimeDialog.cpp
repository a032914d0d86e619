#include "TimePeriodTimeDialog.h"

#include "common/TextConversion.h"
#include "values/ValueWords.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace tarnwick {

TTimePeriodTimeDialog::TTimePeriodTimeDialog(QWidget *parent)
    : TTimeDialog(parent)
    , m_unknown(new QCheckBox(QStringLiteral("Unknown"), this))
{
    m_unknown->setObjectName(QStringLiteral("ChkUnknown"));
    belowKinds()->addWidget(m_unknown);
    connect(m_unknown, &QCheckBox::toggled, this,
            [this](bool unknown) { setTimeEnabled(!unknown); });
}

QString TTimePeriodTimeDialog::computeTimeText() const
{
    return m_unknown->isChecked() ? fromMetaText(UnknownWord) : TTimeDialog::computeTimeText();
}

} // namespace tarnwick
