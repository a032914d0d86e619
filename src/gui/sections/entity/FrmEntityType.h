#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The entity type that a detailed description describes: its label, its
// definition and where the definition comes from.
class TFrmEntityType : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmEntityType(SheetHost &host);
};

} // namespace tarnwick
