/*
 * Builds a small section tree for the GUI tests. Tag constants are bound, with obligations, to
 * generic section classes through class templates. A static table of rows gives each node's depth,
 * caption, image, radio state and the class that creates its section. Item nodes point by child
 * path into their parent section's children. The two record lists add records through AddRecord,
 * which also adds their tree nodes. surveyProjectText gives a file written in the same tags, for
 * tests that open a project.
 */
#pragma once

#include "core/ElementBuilders.h"
#include "model/Text.h"
#include "workspace/RecordNodes.h"
#include "workspace/SectionTreeRow.h"

// A small section tree of the real tree's shapes, made of generic classes:
// the top-level nodes carry the real texts, so that the popups that depend
// on them show; Lineage holds a record list read from its own tag; the
// horizontal coordinate system holds three alternatives, each applicable
// only when chosen; distribution is a top-level record list.
namespace tarnwick::testing {

// The tags of the test elements.
inline constexpr char identificationTag[] = "Identification_Information";
inline constexpr char dataQualityTag[] = "Data_Quality_Information";
inline constexpr char organizationTag[] = "Spatial_Data_Organization_Information";
inline constexpr char referenceTag[] = "Spatial_Reference_Information";
inline constexpr char distributionTag[] = "Distribution_Information";
inline constexpr char metadataReferenceTag[] = "Metadata_Reference_Information";
inline constexpr char statusTag[] = "Status";
inline constexpr char progressTag[] = "Progress";
inline constexpr char noTag[] = "";
inline constexpr char cloudCoverTag[] = "Cloud_Cover";
inline constexpr char geographicTag[] = "Geographic";
inline constexpr char latitudeTag[] = "Latitude_Resolution";
inline constexpr char planarCoordinateTag[] = "Planar_Coordinate_Information";
inline constexpr char encodingTag[] = "Planar_Coordinate_Encoding_Method";
inline constexpr char localTag[] = "Local";
inline constexpr char localDescriptionTag[] = "Local_Description";
inline constexpr char metadataDateTag[] = "Metadata_Date";
inline constexpr char liabilityTag[] = "Distribution_Liability";
inline constexpr char lineageTag[] = "Lineage";
inline constexpr char horizontalTag[] = "Horizontal_Coordinate_System_Definition";
inline constexpr char planarTag[] = "Planar";

// A const char pointer template argument needs an object with linkage, which the inline constexpr
// tag arrays provide, so each alias below is a distinct type.
template <class Base, TopLevelBuild build, const char *tag, std::uint8_t obligation>
struct TestTopLevel : TopLevelSection<Base, build> {
    TestTopLevel()
    {
        // Tag and obligation are set on the base after it is built, because TopLevelSection is
        // constructed here without arguments.
        this->TagName = tag;
        this->Obligation = obligation;
    }
};

using TestIdentification = TestTopLevel<TMetaSection, TopLevelBuild::WhenActive, identificationTag, Mandatory>;
using TestDataQuality =
    TestTopLevel<TMetaSection, TopLevelBuild::WhenComplete, dataQualityTag, MandatoryIfApplicable>;
using TestReference = TestTopLevel<TMetaSection, TopLevelBuild::WhenComplete, referenceTag, MandatoryIfApplicable>;
using TestMetadataReference =
    TestTopLevel<TMetaSection, TopLevelBuild::WhenActive, metadataReferenceTag, Mandatory>;

// A sheet with one mandatory item.
template <const char *tag, const char *itemTag, std::uint8_t obligation = Mandatory>
struct OneItemSheet : TMetaDlgSection {
    // Tag, obligation and the form class pass through designated initializers. The one item is
    // always Mandatory, whatever obligation the sheet itself carries.
    OneItemSheet()
        : TMetaDlgSection({.TagName = tag, .Obligation = obligation, .FormClass = "TFrmTest"})
    {
        item(Children, itemTag, "", Mandatory);
    }
};

using TestStatus = OneItemSheet<statusTag, progressTag>;
using TestCloudCover = OneItemSheet<noTag, cloudCoverTag, Optional>;
using TestGeographic = OneItemSheet<geographicTag, latitudeTag, MandatoryIfApplicable>;
using TestPlanarCoordinate = OneItemSheet<planarCoordinateTag, encodingTag>;
using TestLocal = OneItemSheet<localTag, localDescriptionTag, MandatoryIfApplicable>;
using TestMetadataDate = OneItemSheet<noTag, metadataDateTag>;
using TestLiability = OneItemSheet<noTag, liabilityTag>;

struct TestDistributionRecord : TMetaSection {
    // A distribution record holds just the liability sheet, which the row "Distribution Liability"
    // reaches as child 0.
    TestDistributionRecord() { Children.Add<TestLiability>(); }
};

struct TestStepRecord : TMetaSection {
    TestStepRecord()
        : TMetaSection({.TagName = "Process_Step", .Obligation = Mandatory})
    {
        // The order of these two items is what the rows' child paths rely on: 0 is the description
        // and 1 is the date.
        item(Children, "Process_Description", "", Mandatory);
        item(Children, "Process_Date", "", Mandatory);
    }
};

struct TestStepList : TMetaDynamicSection {
    TestStepList() { Obligation = Mandatory; }

    TMetaDObject *FindByLine(std::string_view line) override
    {
        // Only a line whose key is "Process_Step" is matched to a record of this list; any other
        // key yields null.
        return LineKey(line) == "Process_Step" ? ClaimRecord() : nullptr;
    }
    TMetaDObject *AddRecord(TMetaClass = nullptr) override
    {
        auto &record = Children.Add<TestStepRecord>();
        addRecordNodes(*this, record, nextRecordText(*this, "Process Step "));
        return &record;
    }
};

struct TestOrganization
    : TestTopLevel<TMetaDlgSection, TopLevelBuild::WhenComplete, organizationTag, MandatoryIfApplicable> {
    // The organization section is a dialog section holding one mandatory item in place of child
    // sheets.
    TestOrganization() { item(Children, "Direct_Spatial_Reference_Method", "", Mandatory); }
};

struct TestDistribution
    : TestTopLevel<TMetaDynamicSection, TopLevelBuild::WhenComplete, distributionTag, MandatoryIfApplicable> {
    TMetaDObject *AddRecord(TMetaClass = nullptr) override
    {
        auto &record = Children.Add<TestDistributionRecord>();
        addRecordNodes(*this, record, nextRecordText(*this, "Distribution Information "));
        return &record;
    }
};

template <const char *tag, std::uint8_t obligation>
struct TestSection : TMetaSection {
    TestSection()
        : TMetaSection({.TagName = tag, .Obligation = obligation})
    {
    }
};

using TestLineage = TestSection<lineageTag, Mandatory>;
using TestHorizontal = TestSection<horizontalTag, Mandatory>;
using TestPlanar = TestSection<planarTag, MandatoryIfApplicable>;

// The table is a function-local static, so it is built once on first call and the returned
// reference stays valid for every window made from it.
inline const SectionTreeRows &guiTestTreeRows()
{
    using namespace NodeImage;
    // Depth gives nesting by order: a row belongs to the nearest earlier row one level up. Under
    // Horizontal, Geographic starts Chosen while Planar and Local start Unchosen, as alternatives
    // of one choice. The standardNumber strings are what selecting a node looks up in the
    // standard's text.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Identification", .image = KeyDots, .create = metaClassOf<TestIdentification>,
         .standardNumber = "Identification Information --"},
        {.depth = 1, .text = "Status", .create = metaClassOf<TestStatus>, .standardNumber = " 1.4 "},
        {.depth = 0, .text = "Data Quality", .image = KeyQuestionDots, .create = metaClassOf<TestDataQuality>},
        {.depth = 1, .text = "Lineage", .image = KeyDots, .create = metaClassOf<TestLineage>},
        {.depth = 2, .text = "Process Step", .image = KeyDots, .create = metaClassOf<TestStepList>,
         .isTreeNode = true},
        {.depth = 3, .text = "Process Step 1", .image = RecordDots, .create = metaClassOf<TestStepRecord>,
         .isFirstRecord = true},
        {.depth = 4, .text = "Process Description", .childPath = {0}},
        {.depth = 4, .text = "Process Date", .childPath = {1}, .copyText = "Date of Process"},
        {.depth = 1, .text = "Cloud Cover", .image = Question, .create = metaClassOf<TestCloudCover>},
        {.depth = 0, .text = "Spatial Data Organization", .image = KeyQuestion,
         .create = metaClassOf<TestOrganization>},
        {.depth = 0, .text = "Spatial Reference", .image = KeyQuestionDots, .create = metaClassOf<TestReference>},
        {.depth = 1, .text = "Horizontal Coordinate System Definition", .image = KeyQuestionDots,
         .create = metaClassOf<TestHorizontal>},
        {.depth = 2, .text = "Geographic", .state = NodeState::Chosen, .create = metaClassOf<TestGeographic>},
        {.depth = 2, .text = "Planar", .image = GreyKeyDots, .state = NodeState::Unchosen, .create = metaClassOf<TestPlanar>},
        {.depth = 3, .text = "Planar Coordinate Information", .create = metaClassOf<TestPlanarCoordinate>},
        {.depth = 2, .text = "Local", .image = GreyKey, .state = NodeState::Unchosen, .create = metaClassOf<TestLocal>},
        {.depth = 0, .text = "Distribution Information", .image = KeyQuestionDots,
         .create = metaClassOf<TestDistribution>, .isTreeNode = true},
        {.depth = 1, .text = "Distribution Information 1", .image = RecordDots,
         .create = metaClassOf<TestDistributionRecord>, .isFirstRecord = true},
        {.depth = 2, .text = "Distribution Liability", .childPath = {0}},
        {.depth = 0, .text = "Metadata Reference", .image = KeyDots, .create = metaClassOf<TestMetadataReference>},
        {.depth = 1, .text = "Date Information", .create = metaClassOf<TestMetadataDate>},
    };
    return rows;
}

// A project in which the identification and metadata reference sections
// are complete and the planar branch, not the geographic one, holds data.
inline std::string surveyProjectText()
{
    // The project fills identification and metadata reference, and puts data under Planar rather
    // than Geographic. Data quality, organization and distribution are left out.
    return crlf({"Identification_Information:", "\tStatus:", "\t\tProgress: Complete",
                 "Spatial_Reference_Information:", "\tHorizontal_Coordinate_System_Definition:", "\t\tPlanar:",
                 "\t\t\tPlanar_Coordinate_Information:", "\t\t\t\tPlanar_Coordinate_Encoding_Method: coordinate pair",
                 "Metadata_Reference_Information:", "\tMetadata_Date: 19970115"});
}

} // namespace tarnwick::testing
