#pragma once

#include "workspace/TreeRecordList.h"

namespace tarnwick {

class TSourceInformationDynamicSection : public TreeRecordList {
public:
    TSourceInformationDynamicSection();
};

class TProcessStepDynamicSection : public TreeRecordList {
public:
    TProcessStepDynamicSection();
};

// Lineage (2.5): the section tree adds the two lists.
class TLineageSection : public TMetaSection {
public:
    TLineageSection();
};

} // namespace tarnwick
