#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The geodetic model: the horizontal datum, the ellipsoid and its two
// numbers, which the user always types: choosing an ellipsoid fills nothing.
class TFrmGeodeticModel : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmGeodeticModel(SheetHost &host);
};

// The altitude system: datum, resolutions, distance units and encoding method.
class TFrmAltitude : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmAltitude(SheetHost &host);
};

// The depth system: a datum picked from the standard's list of tidal and
// chart datums or typed after "Other", resolutions, units and encoding.
class TFrmSRDepthDefinition : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmSRDepthDefinition(SheetHost &host);
};

} // namespace tarnwick
