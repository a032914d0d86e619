/*
 * Reads the type and count pairs of SDTS and VPF point and vector lists into records, and builds
 * both list classes. ObjectCountList keeps the record class and the record and type tags that each
 * subclass passes in. FindByLine routes a line by its exact key, and AddRecord creates records of
 * the stored class. The VPF description holds a topology level item and its list, and starts
 * inactive.
 */
#include "PointVectorTerms.h"

#include "model/Text.h"

namespace tarnwick {

namespace {

enum RecordItem { TypeItem = 0, CountItem = 1 };

// Treats the record as a section and returns its child by index: the type comes first and the
// count second, matching the record's declared item order.
TMetaItem &itemOf(TMetaDObject &record, RecordItem which)
{
    return static_cast<TMetaItem &>(*static_cast<TMetaSection &>(record).Children.Items(which));
}

} // namespace

ObjectCountList::ObjectCountList(const MetaTraits &traits, TMetaClass recordClass, std::string_view recordTag,
                                 std::string_view typeTag)
    : TMetaDynamicGridSection(traits)
    , m_recordClass(recordClass)
    , m_recordTag(recordTag)
    , m_typeTag(typeTag)
{
}

TMetaDObject *ObjectCountList::FindByLine(std::string_view line)
{
    // Tags of repeated records are matched with their exact letter case.
    const auto key = LineKey(line);
    auto *last = Children.Last();
    if (key == m_recordTag) {
        AddRecord();
    } else if (key == m_typeTag) {
        // Reuses the last record while its type is still empty, as after a heading opened it.
        // Otherwise a new record takes the type, so a second type line under one heading starts a
        // second pair.
        auto *record = (last && itemOf(*last, TypeItem).Value.empty()) ? last : AddRecord();
        itemOf(*record, TypeItem).Value = LineValue(line);
    } else if (key == pointAndVectorObjectCountTag.view() && last) {
        itemOf(*last, CountItem).Value = LineValue(line);
    } else {
        return nullptr;
    }
    // The list stays the open element, so the next pair comes here too.
    return this;
}

TMetaDObject *ObjectCountList::AddRecord(TMetaClass)
{
    // The argument is ignored; every record is of the class given at construction.
    return &Children.Create(m_recordClass);
}

TSDTSTermsDescriptionDynamicGridSection::TSDTSTermsDescriptionDynamicGridSection()
    : ObjectCountList({.ControlName = "CtrlGridSDTS", .Obligation = Mandatory},
                      metaClassOf<TSDTSTermsDescriptionRecordSection>, TSDTSTermsDescriptionRecordSection::Tag,
                      sdtsObjectTypeTag.view())
{
}

TVPFTermsDescriptionDynamicGridSection::TVPFTermsDescriptionDynamicGridSection()
    : ObjectCountList({.ControlName = "CtrlGridVPF", .Obligation = Mandatory},
                      metaClassOf<TVPFTermsDescriptionRecordSection>, TVPFTermsDescriptionRecordSection::Tag,
                      vpfObjectTypeTag.view())
{
}

TVPFTermsDescriptionSection::TVPFTermsDescriptionSection()
    : TMetaSection({.TagName = "VPF_Terms_Description", .Obligation = Mandatory})
{
    // SDTS is the description chosen until the sheet or a file says otherwise.
    Active = false;
    Children.Add<TVPFTopologyLevelItem>();
    Children.Add<TVPFTermsDescriptionDynamicGridSection>();
}

} // namespace tarnwick
