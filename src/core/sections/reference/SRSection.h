#pragma once

#include "model/MetaSection.h"

namespace tarnwick {

// The spatial reference section keeps the generic project writer, so in a
// project file its header carries one TAB; stored projects rely on that.
class TSRSection : public TMetaSection {
public:
    TSRSection();

    void WriteMetadata(MetaTextWriter &file, int level) override;
};

} // namespace tarnwick
