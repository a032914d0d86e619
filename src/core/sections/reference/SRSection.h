#pragma once

#include "model/MetaSection.h"

namespace tarnwick {

// The spatial reference section keeps the generic project writer, so in a
// project file its header carries one TAB; stored projects rely on that.
class TSRSection : public TMetaSection {
public:
    TSRSection();

    // Complete once a coordinate system is, as for any section whose
    // children are all "mandatory if applicable"; but a system given in part
    // applies to the data set and is not complete, so neither is the
    // section: the build would otherwise write it without that system.
    bool UpdateFillState() override;
    void WriteMetadata(MetaTextWriter &file, int level) override;
};

} // namespace tarnwick
