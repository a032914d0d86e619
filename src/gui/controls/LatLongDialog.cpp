#include "LatLongDialog.h"

#include "DialogParts.h"
#include "NormalizingMaskEdit.h"
#include "common/TextConversion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace tarnwick {

struct TLatLongDialog::RowDesign {
    int row;
    QString caption;
    QString fieldName;
    QString mask;
    QString boxName;
    QStringList hemispheres;
};

using namespace Qt::StringLiterals;

TLatLongDialog::TLatLongDialog(QWidget *owner, LatLongKind kind)
    : QDialog(owner)
{
    setWindowTitle(u"New Lat./Long."_s);
    auto *layout = new QGridLayout(this);
    if (kind != LatLongKind::Longitude) {
        m_latitude = createRow(std::make_shared<TLatitude>(), {0,
                                                               u"Latitude"_s,
                                                               u"EdtLatitude"_s,
                                                               u"99.999999\u00b0"_s,
                                                               u"CmbLatitude"_s,
                                                               {u"+ North"_s, u"- South"_s}});
    }
    if (kind != LatLongKind::Latitude) {
        m_longitude = createRow(std::make_shared<TLongitude>(), {1,
                                                                 u"Longitude"_s,
                                                                 u"EdtLongitude"_s,
                                                                 u"999.999999\u00b0"_s,
                                                                 u"CmbLongitude"_s,
                                                                 {u"+ East"_s, u"- West"_s}});
    }
    layout->addWidget(createOkCancelButtons(this), 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TLatLongDialog::CoordinateRow TLatLongDialog::createRow(std::shared_ptr<TLatitude> coordinate,
                                                        const RowDesign &design)
{
    // Leaving the field shows what the dialog will make of it.
    auto check = [coordinate](std::string_view digits) {
        coordinate->SetValue(digits, coordinate->Sign);
        return coordinate->fieldDigits();
    };
    CoordinateRow row{coordinate, new NormalizingMaskEdit(design.mask, check, this),
                      new QComboBox(this)};
    row.field->setObjectName(design.fieldName);
    row.hemisphere->setObjectName(design.boxName);
    row.hemisphere->setEditable(true);
    row.hemisphere->addItems(design.hemispheres);

    auto *label = new QLabel(design.caption, this);
    auto *grid = static_cast<QGridLayout *>(layout());
    grid->addWidget(label, design.row, 0);
    grid->addWidget(row.field, design.row, 1);
    grid->addWidget(row.hemisphere, design.row, 2);
    return row;
}

QString TLatLongDialog::GetLatitudeText() const
{
    return textOf(m_latitude);
}

QString TLatLongDialog::GetLongitudeText() const
{
    return textOf(m_longitude);
}

void TLatLongDialog::accept()
{
    for (CoordinateRow *row : {&m_latitude, &m_longitude}) {
        if (row->coordinate) {
            row->coordinate->SetValue(row->field->digits(),
                                      hemisphereSign(toMetaText(row->hemisphere->currentText())));
        }
    }
    QDialog::accept();
}

QString TLatLongDialog::textOf(const CoordinateRow &row)
{
    return row.coordinate ? fromMetaText(row.coordinate->text()) : QString();
}

} // namespace tarnwick
