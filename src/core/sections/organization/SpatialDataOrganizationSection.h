#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

class TSpacialDataOrganizationDlgSection : public TopLevelSection<TMetaDlgSection, TopLevelBuild::WhenComplete> {
public:
    TSpacialDataOrganizationDlgSection();
};

} // namespace tarnwick
