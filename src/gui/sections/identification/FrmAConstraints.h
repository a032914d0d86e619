#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// Access constraints of the data set, and of the metadata itself.
class TFrmAConstraints : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmAConstraints(SheetHost &host);
};

} // namespace tarnwick
