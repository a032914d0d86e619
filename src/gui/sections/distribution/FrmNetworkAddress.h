#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The names or addresses under which the computer serves the data, one
// per row.
class TFrmNetworkAddress : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmNetworkAddress(SheetHost &host);
};

} // namespace tarnwick
