#pragma once

#include "model/MetaItem.h"
#include "model/MetaRecord.h"

namespace tarnwick {

// The point and vector object types of one description (SDTS or VPF), each
// with its count, entered row by row in the sheet's grid.
//
// The standard puts every type and count pair under a heading of its own,
// which is the record's tag: the list writes no heading itself, and a
// heading read opens a record. Files that list all pairs under one heading
// read alike, because a type line opens the next record itself once the last
// record has a type.
class ObjectCountList : public TMetaDynamicGridSection {
public:
    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;

protected:
    ObjectCountList(const MetaTraits &traits, TMetaClass recordClass, std::string_view recordTag,
                    std::string_view typeTag);

private:
    TMetaClass m_recordClass;
    std::string_view m_recordTag;
    std::string_view m_typeTag;
};

// SDTS and VPF objects are counted under the same tag.
inline constexpr FixedText pointAndVectorObjectCountTag = "Point_and_Vector_Object_Count";

inline constexpr FixedText sdtsObjectTypeTag = "SDTS_Point_and_Vector_Object_Type";
using TSDTSPointandVectorObjectTypeItem = MetaLeaf<TMetaItem, sdtsObjectTypeTag, "", Mandatory>;
using TSDTSPointandVectorObjectCountItem = MetaLeaf<TMetaItem, pointAndVectorObjectCountTag>;

using TSDTSTermsDescriptionRecordSection =
    MetaRecord<"SDTS_Terms_Description", TSDTSPointandVectorObjectTypeItem, TSDTSPointandVectorObjectCountItem>;

class TSDTSTermsDescriptionDynamicGridSection : public ObjectCountList {
public:
    TSDTSTermsDescriptionDynamicGridSection();
};

inline constexpr FixedText vpfObjectTypeTag = "VPF_Point_and_Vector_Object_Type";
using TVPFPointandVectorObjectTypeItem = MetaLeaf<TMetaItem, vpfObjectTypeTag, "", Mandatory>;
using TVPFPointandVectorObjectCountItem = MetaLeaf<TMetaItem, pointAndVectorObjectCountTag>;

using TVPFTermsDescriptionRecordSection = MetaRecord<"VPF_Point_and_Vector_Object_Information",
                                                     TVPFPointandVectorObjectTypeItem, TVPFPointandVectorObjectCountItem>;

class TVPFTermsDescriptionDynamicGridSection : public ObjectCountList {
public:
    TVPFTermsDescriptionDynamicGridSection();
};

// The sheet offers "0" to "3" and "none"; other stored values load as "none".
using TVPFTopologyLevelItem = MetaLeaf<TMetaItem, "VPF_Topology_Level", "CmbTopology", Mandatory>;

class TVPFTermsDescriptionSection : public TMetaSection {
public:
    TVPFTermsDescriptionSection();
};

} // namespace tarnwick
