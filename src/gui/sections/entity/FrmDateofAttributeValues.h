#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// The dates or periods to which the attribute's values apply, one row each;
// the ending date of a row may be left out.
class TFrmDateofAttributeValues : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmDateofAttributeValues(SheetHost &host);
};

} // namespace tarnwick
