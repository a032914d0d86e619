#pragma once

#include "MetaLeaf.h"
#include "MetaSection.h"

namespace tarnwick {

// A repeated group of the standard that is nothing but its heading and the
// items below it, such as one quantitative accuracy assessment:
//
//     using TAssesmentRecordSection = MetaRecord<"Quantitative_Attribute_Accuracy_Assessment",
//                                                TAttributeAccuracyValueItem, TAttributeAccuracyExplanationItem>;
//
// Records are mandatory children of their list; the list opens one on
// reading the heading, `Tag`.
template <FixedText RecordTag, class... Items>
class MetaRecord : public TMetaSection {
public:
    static constexpr std::string_view Tag = RecordTag.view();

    MetaRecord()
        : TMetaSection({.TagName = Tag, .Obligation = Mandatory})
    {
        (Children.template Add<Items>(), ...);
    }
};

} // namespace tarnwick
