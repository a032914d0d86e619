#include "SRSection.h"

namespace tarnwick {

TSRSection::TSRSection()
    : TMetaSection({.TagName = "Spatial_Reference_Information", .Obligation = MandatoryIfApplicable})
{
}

void TSRSection::WriteMetadata(MetaTextWriter &file, int)
{
    if (Active && FillState == fsComplete)
        writeAtMargin(file, WriteMode::Build);
}

} // namespace tarnwick
