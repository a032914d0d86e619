#pragma once

#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

using TFormatNameItem = MetaLeaf<TMetaItem, "Format_Name", "CmbFormatName", Mandatory>;
using TFormatVersionNumberItem = MetaLeaf<TMetaItem, "Format_Version_Number", "EdtFormatVersionNumber", Mandatory>;
using TFormatVersionDateItem = MetaLeaf<TMetaItem, "Format_Version_Date", "EdtFormatVersionDate", Mandatory>;
using TFormatSpecificationItem = MetaLeaf<TMetaItem, "Format_Specification", "EdtFormatSpecification">;

// A format is identified by either its version number or its version date;
// the active one of the two is the one the metadata states.
class TFormatVersionNumber_VersionDateandSpecificationSection
    : public DeclaredElement<TFormatVersionNumber_VersionDateandSpecificationSection, TMetaSection,
                             TFormatVersionNumberItem, TFormatVersionDateItem, TFormatSpecificationItem> {
public:
    static constexpr MetaTraits traits{};

    // A version line read makes the version that holds data the active one,
    // the number when both do.
    TMetaDObject *FindByLine(std::string_view line) override;
    // Complete when the active version is filled; partial when anything else is.
    bool UpdateFillState() override;
    // The project keeps the chosen version only, so that reading it back
    // chooses it again; the other one too while the chosen one is empty, so
    // that nothing typed is lost.
    void WriteProject(MetaTextWriter &file, int level) override;

private:
    TMetaItem &versionNumber() const;
    TMetaItem &versionDate() const;
};

using TFormatInformationContentMemoItem
    = MetaLeaf<TMetaMemoItem, "Format_Information_Content", "MemFormatInformationContent">;
using TFileDecompressionTechniqueItem
    = MetaLeaf<TMetaItem, "File_Decompression_Technique", "EdtFileDecompressionTechnique", MandatoryIfApplicable>;
using TTransferSizeItem = MetaLeaf<TMetaItem, "Transfer_Size", "EdtTransferSize">;

struct TDigitalTransferInformationDlgSection
    : DeclaredElement<TDigitalTransferInformationDlgSection, TMetaDlgSection, TFormatNameItem,
                      TFormatVersionNumber_VersionDateandSpecificationSection, TFormatInformationContentMemoItem,
                      TFileDecompressionTechniqueItem, TTransferSizeItem> {
    static constexpr MetaTraits traits{.TagName = "Digital_Transfer_Information",
                                       .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.1 ",
                                       .FormClass = "TFrmDigitalTransferInformation"};
};

} // namespace tarnwick
