#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"

namespace tarnwick {

class TSDTSTermsDescriptionDynamicGridSection;
class TVPFTermsDescriptionSection;

// The direct spatial reference method (3.2) and the object information of
// the kind it names (3.3 point and vector, 3.4 raster). Both kinds, and the
// SDTS and VPF descriptions of point and vector data, are alternatives: the
// chosen one is Active, the other keeps its content but is not written.

// The kind of object information a direct spatial reference method names
// ("Point" and "Vector" name point and vector objects); letter case and
// surrounding blanks do not count.
enum class ObjectInformationKind { None, PointVector, Raster, Other };
ObjectInformationKind objectInformationKind(std::string_view method);

// "Point", "Vector" or "Raster".
using TDirectSpacialReferenceMethodItem =
    MetaLeaf<TMetaItem, "Direct_Spatial_Reference_Method", "CmbDirectSpacialReferenceMethod", Mandatory>;

class TPointandVectorObjectInformationSection : public TMetaSection {
public:
    TPointandVectorObjectInformationSection();

    TSDTSTermsDescriptionDynamicGridSection &sdtsTerms() const;
    TVPFTermsDescriptionSection &vpfTerms() const;

    // A description heading read also chooses that description.
    TMetaDObject *FindByLine(std::string_view line) override;
    // As the chosen description; empty while none is chosen.
    bool UpdateFillState() override;
};

using TRasterObjectTypeItem = MetaLeaf<TMetaItem, "Raster_Object_Type", "CmbRasterObjectType", Mandatory>;
using TRowCountItem = MetaLeaf<TMetaItem, "Row_Count", "EdtRowCount">;
using TColumnCountItem = MetaLeaf<TMetaItem, "Column_Count", "EdtColumnCount">;
using TVerticalCountItem = MetaLeaf<TMetaItem, "Vertical_Count", "EdtVerticalCount", MandatoryIfApplicable>;

class TRasterObjectInformationSection : public TMetaSection {
public:
    TRasterObjectInformationSection();
};

class TDirectSpacialReferenceMethodSection : public TMetaSection {
public:
    TDirectSpacialReferenceMethodSection();

    TDirectSpacialReferenceMethodItem &method() const;
    TPointandVectorObjectInformationSection &pointAndVector() const;
    TRasterObjectInformationSection &raster() const;

    // An object information heading read chooses that kind; so does the
    // method line while no heading has, because a build leaves out empty
    // object information and the method alone must survive reopening.
    TMetaDObject *FindByLine(std::string_view line) override;
    // Complete when the chosen kind is empty or complete, partial when it
    // is partial, empty while no kind is chosen.
    bool UpdateFillState() override;
};

} // namespace tarnwick
