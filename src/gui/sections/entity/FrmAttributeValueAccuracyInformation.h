#pragma once

#include "sheets/FrmPropertiesPages.h"

namespace tarnwick {

// How accurate the attribute's values are, as a number and in words.
class TFrmAttributeValueAccuracyInformation : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmAttributeValueAccuracyInformation(SheetHost &host);
};

} // namespace tarnwick
