#pragma once

#include "model/DeclaredElement.h"

namespace tarnwick {

struct TFormatNameItem : DeclaredElement<TFormatNameItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Format_Name", .ControlName = "CmbFormatName", .Obligation = Mandatory};
};
struct TFormatVersionNumberItem : DeclaredElement<TFormatVersionNumberItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Format_Version_Number", .ControlName = "EdtFormatVersionNumber",
                                       .Obligation = Mandatory};
};
struct TFormatVersionDateItem : DeclaredElement<TFormatVersionDateItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Format_Version_Date", .ControlName = "EdtFormatVersionDate",
                                       .Obligation = Mandatory};
};
struct TFormatSpecificationItem : DeclaredElement<TFormatSpecificationItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Format_Specification", .ControlName = "EdtFormatSpecification"};
};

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

private:
    TMetaItem &versionNumber() const;
    TMetaItem &versionDate() const;
};

struct TFormatInformationContentMemoItem : DeclaredElement<TFormatInformationContentMemoItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Format_Information_Content",
                                       .ControlName = "MemFormatInformationContent"};
};
struct TFileDecompressionTechniqueItem : DeclaredElement<TFileDecompressionTechniqueItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "File_Decompression_Technique",
                                       .ControlName = "EdtFileDecompressionTechnique",
                                       .Obligation = MandatoryIfApplicable};
};
struct TTransferSizeItem : DeclaredElement<TTransferSizeItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Transfer_Size", .ControlName = "EdtTransferSize"};
};

struct TDigitalTransferInformationDlgSection
    : DeclaredElement<TDigitalTransferInformationDlgSection, TMetaDlgSection, TFormatNameItem,
                      TFormatVersionNumber_VersionDateandSpecificationSection, TFormatInformationContentMemoItem,
                      TFileDecompressionTechniqueItem, TTransferSizeItem> {
    static constexpr MetaTraits traits{.TagName = "Digital_Transfer_Information", .Obligation = Mandatory,
                                       .StandardNumber = " 6.4.2.1 ", .FormClass = "TFrmDigitalTransferInformation"};
};

} // namespace tarnwick
