/*
 * Constructs the mandatory metadata reference top-level section and its contact section, which
 * holds one contact dialog numbered 7.4.
 */
#include "MRSection.h"

#include "sections/identification/Contact.h"

namespace tarnwick {

TMRSection::TMRSection()
    : TopLevelSection({.TagName = "Metadata_Reference_Information", .Obligation = Mandatory})
{
}

TMetadataContactSection::TMetadataContactSection()
    : TMetaSection({.TagName = "Metadata_Contact", .Obligation = Mandatory})
{
    Children.Add<TContactInfoDlg>().StandardNumber = " 7.4 ";
}

} // namespace tarnwick
