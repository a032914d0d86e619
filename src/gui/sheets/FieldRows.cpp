#include "FieldRows.h"

#include "MandatoryMark.h"

#include <QLabel>

namespace tarnwick {

FieldRows::FieldRows(QWidget *parent)
    : QGridLayout(parent)
{
    setColumnStretch(2, 1);
}

MandatoryMark *FieldRows::addField(const QString &label, QWidget *field, Mark mark)
{
    const int row = m_fields++;
    auto *marker = new MandatoryMark;
    marker->setVisible(mark == Mark::Shown);
    setColumnMinimumWidth(0, marker->width());
    auto *caption = new QLabel(label);
    caption->setBuddy(field);
    addWidget(marker, row, 0);
    addWidget(caption, row, 1);
    addWidget(field, row, 2);
    return marker;
}

} // namespace tarnwick
