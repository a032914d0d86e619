/*
 * Builds "New Lat./Long." with a row for each coordinate the kind asks for. Each row shares one
 * coordinate object between its field's normalizer and the dialog. On leaving the field, the
 * normalizer parses the typed digits with the coordinate's current sign and shows the coordinate's
 * digits back. On OK, accept parses each row once more, this time with the sign read from the
 * hemisphere box. The text getters then format whichever coordinate exists.
 */
#include "LatLongDialog.h"

#include "DialogParts.h"
#include "NormalizingMaskEdit.h"
#include "common/TextConversion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace tarnwick {

// One coordinate's row: its caption, its field (whole degrees, six decimals
// and the degree sign) and its hemisphere box.
struct CoordinateRowDesign {
    // The grid row the coordinate occupies: latitude takes row 0 and longitude row 1, so row 2
    // stays free for the buttons.
    int row;
    const char *caption;
    const char *fieldName;
    const char *mask;
    const char *boxName;
    // The hemisphere box's entries, in order: the positive hemisphere first, then the negative
    // one.
    const char *hemispheres[2];
};

namespace {

constexpr CoordinateRowDesign LatitudeRow{
    0, "Latitude", "EdtLatitude", "99.999999\u00b0", "CmbLatitude", {"+ North", "- South"}};
constexpr CoordinateRowDesign LongitudeRow{
    1, "Longitude", "EdtLongitude", "999.999999\u00b0", "CmbLongitude", {"+ East", "- West"}};

} // namespace

TLatLongDialog::TLatLongDialog(QWidget *owner, LatLongKind kind)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("New Lat./Long."));
    auto *layout = new QGridLayout(this);
    // With the kind Both, neither test excludes a row, so both rows are built. Latitude leaves out
    // the longitude row, and Longitude leaves out the latitude row. The member for a row left out
    // keeps a null coordinate.
    if (kind != LatLongKind::Longitude)
        m_latitude = createRow(std::make_shared<TLatitude>(), LatitudeRow);
    if (kind != LatLongKind::Latitude)
        m_longitude = createRow(std::make_shared<TLongitude>(), LongitudeRow);
    // The grid must exist before createRow runs, because createRow looks it up through layout().
    // The buttons span all three columns below the coordinate rows.
    layout->addWidget(createOkCancelButtons(this), 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    // SetFixedSize makes the dialog take its layout's size hint, so the dialog cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TLatLongDialog::CoordinateRow TLatLongDialog::createRow(std::shared_ptr<TLatitude> coordinate,
                                                        const CoordinateRowDesign &design)
{
    // Leaving the field shows what the dialog will make of it.
    auto check = [coordinate](std::string_view digits) {
        // This parses with the sign already stored in the coordinate, not the sign in the
        // hemisphere box. The hemisphere only takes effect in accept.
        coordinate->SetValue(digits, coordinate->Sign);
        return coordinate->fieldDigits();
    };
    CoordinateRow row{coordinate,
                      new NormalizingMaskEdit(QString::fromUtf8(design.mask), check, this),
                      new QComboBox(this)};
    row.field->setObjectName(QString::fromLatin1(design.fieldName));
    row.hemisphere->setObjectName(QString::fromLatin1(design.boxName));
    row.hemisphere->setEditable(true);
    for (const char *hemisphere : design.hemispheres)
        row.hemisphere->addItem(QString::fromLatin1(hemisphere));

    auto *label = new QLabel(QString::fromLatin1(design.caption), this);
    label->setBuddy(row.field);
    row.field->setAccessibleName(label->text());
    row.hemisphere->setAccessibleName(label->text() + QStringLiteral(" hemisphere"));
    // The cast holds because the constructor installed a QGridLayout before making any row.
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
    // A row the kind left out has a null coordinate and is skipped. So the latitude row of a
    // Longitude dialog is skipped, and its text stays empty.
    for (CoordinateRow *row : {&m_latitude, &m_longitude}) {
        if (row->coordinate) {
            // The hemisphere box is editable, so its current text may be typed by the user rather
            // than picked. hemisphereSign receives that text as entered.
            row->coordinate->SetValue(row->field->digits(),
                                      hemisphereSign(toMetaText(row->hemisphere->currentText())));
        }
    }
    QDialog::accept();
}

// A row the dialog does not ask for has no coordinate and gives an empty string.
QString TLatLongDialog::textOf(const CoordinateRow &row)
{
    return row.coordinate ? fromMetaText(row.coordinate->text()) : QString();
}

} // namespace tarnwick
