#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// Security classification of the data set, and of the metadata itself.
class TFrmSecurity : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmSecurity(SheetHost &host);
};

} // namespace tarnwick
