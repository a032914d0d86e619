#pragma once

#include "sections/identification/FrmTimePeriod.h"

namespace tarnwick {

// When the data is available from the distributor: a time period without a
// currentness reference, of dates that are known.
class TFrmDistributionTimePer : public TFrmTimePeriod {
    Q_OBJECT

public:
    explicit TFrmDistributionTimePer(SheetHost &host);
};

} // namespace tarnwick
