#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// Optional texts of the identification section that a data set may lack.

class TFrmDataSetCredit : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmDataSetCredit(SheetHost &host);
};

class TFrmNative : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmNative(SheetHost &host);
};

} // namespace tarnwick
