#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The time convention of the times that the metadata holds.
class TFrmTimeConvention : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmTimeConvention(SheetHost &host);
};

} // namespace tarnwick
