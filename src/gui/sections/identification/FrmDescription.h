#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The data set's abstract, purpose and supplemental information.
class TFrmDescription : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmDescription(SheetHost &host);
};

} // namespace tarnwick
