#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// Geographic coordinates: the resolutions of latitude and longitude and
// the units they are given in.
class TFrmGeographic : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmGeographic(SheetHost &host);

    // The units of angles the standard offers, for coordinates and bearings.
    static QStringList angleUnits();
};

} // namespace tarnwick
