#pragma once

#include "values/Coordinate.h"

#include <QDialog>

#include <memory>

class QComboBox;

namespace tarnwick {

class NormalizingMaskEdit;
struct CoordinateRowDesign;

// Which coordinates a "New Lat./Long." dialog asks for.
enum class LatLongKind { Both = 0, Latitude = 1, Longitude = 2 };

// "New Lat./Long.": a latitude and/or a longitude in decimal degrees with
// their hemispheres, given as the standard's signed decimal degrees.
class TLatLongDialog : public QDialog {
    Q_OBJECT

public:
    TLatLongDialog(QWidget *owner, LatLongKind kind);

    // The coordinate texts, valid after OK; empty for a coordinate the
    // dialog does not ask for.
    QString GetLatitudeText() const;
    QString GetLongitudeText() const;

    void accept() override;

private:
    // A coordinate with its field and hemisphere box. The field checks the
    // coordinate when it loses focus, which may happen while the dialog's
    // children are destroyed, so the field shares it.
    struct CoordinateRow {
        std::shared_ptr<TLatitude> coordinate;
        NormalizingMaskEdit *field = nullptr;
        QComboBox *hemisphere = nullptr;
    };
    CoordinateRow createRow(std::shared_ptr<TLatitude> coordinate,
                            const CoordinateRowDesign &design);
    static QString textOf(const CoordinateRow &row);

    CoordinateRow m_latitude;
    CoordinateRow m_longitude;
};

} // namespace tarnwick
