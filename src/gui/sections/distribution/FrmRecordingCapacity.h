#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// How densely the offline media are recorded: the densities and their unit.
class TFrmRecordingCapacity : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmRecordingCapacity(SheetHost &host);
};

} // namespace tarnwick
