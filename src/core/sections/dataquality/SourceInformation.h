#pragma once

#include "model/MetaItem.h"
#include "model/MetaSection.h"

namespace tarnwick {

// One source of the lineage (2.5.1) and its parts, each edited in its own sheet.

// The source's citation, the identification citation with a larger work.
class TDataQualitySourceCitationSection : public TMetaSection {
public:
    TDataQualitySourceCitationSection();
};

class TSourceScaleDenominatorItem : public TMetaItem {
public:
    TSourceScaleDenominatorItem()
        : TMetaItem({.TagName = "Source_Scale_Denominator", .ControlName = "EdtSourceScaleDenominator",
                     .Obligation = MandatoryIfApplicable})
    {
    }
};

class TSourceScaleDenominatorDlgSection : public TMetaDlgSection {
public:
    TSourceScaleDenominatorDlgSection();
};

class TTypeSourceMediaItem : public TMetaItem {
public:
    TTypeSourceMediaItem()
        : TMetaItem({.TagName = "Type_of_Source_Media", .ControlName = "EdtTypeSourceMedia", .Obligation = Mandatory})
    {
    }
};

class TTypeSourceMediaDlgSection : public TMetaDlgSection {
public:
    TTypeSourceMediaDlgSection();
};

// The source's time period of content with its currentness reference; the
// time period sheet serves it as it serves the data set's own.
class TSourceTimePeriodofContentDlgSection : public TMetaDlgSection {
public:
    // Not the data set's currentness item: this one writes the source's tag.
    class TCurrentnessRefItem : public TMetaItem {
    public:
        TCurrentnessRefItem()
            : TMetaItem({.TagName = "Source_Currentness_Reference", .ControlName = "EdtCurrentness",
                         .Obligation = Mandatory})
        {
        }
    };

    TSourceTimePeriodofContentDlgSection();
};

class TSourceTimePeriodofContentSection : public TMetaSection {
public:
    TSourceTimePeriodofContentSection();
};

class TSourceCitationAbbreviationItem : public TMetaItem {
public:
    TSourceCitationAbbreviationItem()
        : TMetaItem({.TagName = "Source_Citation_Abbreviation", .ControlName = "EdtSourceCitationAbbreviation",
                     .Obligation = Mandatory})
    {
    }
};

class TSourceCitationAbbreviationDlgSection : public TMetaDlgSection {
public:
    TSourceCitationAbbreviationDlgSection();
};

class TSourceContributionItem : public TMetaMemoItem {
public:
    TSourceContributionItem()
        : TMetaMemoItem({.TagName = "Source_Contribution", .ControlName = "MemSourceContribution",
                         .Obligation = Mandatory})
    {
    }
};

class TSourceContributionDlgSection : public TMetaDlgSection {
public:
    TSourceContributionDlgSection();
};

class TSourceInformationRecordSection : public TMetaSection {
public:
    static constexpr std::string_view Tag = "Source_Information";
    TSourceInformationRecordSection();
};

} // namespace tarnwick
