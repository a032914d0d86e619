#include "FieldRows.h"

#include "MandatoryMark.h"

#include <QLabel>

namespace tarnwick {

QLabel *fieldCaption(const QString &caption, QWidget &field)
{
    auto *label = new QLabel(caption);
    label->setBuddy(field.focusProxy() ? field.focusProxy() : &field);
    return label;
}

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
    // Labels line up after the marks once any field is marked.
    if (mark == Mark::Shown)
        setColumnMinimumWidth(0, marker->width());
    auto *caption = fieldCaption(label, *field);
    // The label of a field of several lines stands by its first line.
    const bool tall = field->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
    const Qt::Alignment alignment = tall ? Qt::AlignTop : Qt::AlignVCenter;
    addWidget(marker, row, 0, alignment);
    addWidget(caption, row, 1, alignment);
    addWidget(field, row, 2);
    if (tall)
        setRowStretch(row, 1);
    return marker;
}

} // namespace tarnwick
