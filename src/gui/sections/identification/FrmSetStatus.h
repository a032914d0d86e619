#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The data set's progress and how often it is maintained.
class TFrmSetStatus : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmSetStatus(SheetHost &host);
};

} // namespace tarnwick
