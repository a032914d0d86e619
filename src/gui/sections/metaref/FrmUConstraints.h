#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// Use constraints of the data set, and of the metadata itself.
class TFrmUConstraints : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmUConstraints(SheetHost &host);
};

} // namespace tarnwick
