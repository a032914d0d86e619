#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "sections/identification/Citation.h"

namespace tarnwick {

// One source of the lineage (2.5.1) and its parts, each edited in its own sheet.

// The source's citation: the data set citation's subtree and sheet, larger
// work included.
class TDataQualitySourceCitationDlgSection : public TCitationInfoDlg {
public:
    TDataQualitySourceCitationDlgSection();
};

class TDataQualitySourceCitationSection : public TMetaSection {
public:
    TDataQualitySourceCitationSection();
};

using TSourceScaleDenominatorItem =
    MetaLeaf<TMetaItem, "Source_Scale_Denominator", "EdtSourceScaleDenominator", MandatoryIfApplicable>;

class TSourceScaleDenominatorDlgSection : public TMetaDlgSection {
public:
    TSourceScaleDenominatorDlgSection();
};

using TTypeSourceMediaItem = MetaLeaf<TMetaItem, "Type_of_Source_Media", "EdtTypeSourceMedia", Mandatory>;

class TTypeSourceMediaDlgSection : public TMetaDlgSection {
public:
    TTypeSourceMediaDlgSection();
};

// The source's time period of content with its currentness reference; the
// time period sheet serves it as it serves the data set's own, through the
// same control name.
class TSourceTimePeriodofContentDlgSection : public TMetaDlgSection {
public:
    // Not the data set's currentness item: this one writes the source's tag.
    using TCurrentnessRefItem =
        MetaLeaf<TMetaItem, "Source_Currentness_Reference", "EdtCurrentness", Mandatory>;

    TSourceTimePeriodofContentDlgSection();
};

class TSourceTimePeriodofContentSection : public TMetaSection {
public:
    TSourceTimePeriodofContentSection();
};

using TSourceCitationAbbreviationItem =
    MetaLeaf<TMetaItem, "Source_Citation_Abbreviation", "EdtSourceCitationAbbreviation", Mandatory>;

class TSourceCitationAbbreviationDlgSection : public TMetaDlgSection {
public:
    TSourceCitationAbbreviationDlgSection();
};

using TSourceContributionItem = MetaLeaf<TMetaMemoItem, "Source_Contribution", "MemSourceContribution", Mandatory>;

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
