#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/MetaSection.h"

namespace tarnwick {

// Citation_Information: the reference to a work, used wherever the standard
// cites one (the data set itself, a cross reference, a larger work, a
// lineage source). The user supplies the tagged parent of the cited role and
// the dialog section's StandardNumber.

// An originator's role rides on its value as the suffix "(ed.)" or "(comp.)".
using TOriginatorItem = MetaLeaf<TMetaItem, "Originator", "", Mandatory>;

// One "Originator" line per originator, at the level of the other items.
class TOriginatorSection : public TMetaDynamicSection {
public:
    TOriginatorSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

using TPubDateItem = MetaLeaf<TMetaItem, "Publication_Date", "EdtPubDate", Mandatory>;
using TPubTimeItem = MetaLeaf<TMetaItem, "Publication_Time", "EdtPubTime">;
using TTitleItem = MetaLeaf<TMetaItem, "Title", "EdtTitle", Mandatory>;
using TEditionItem = MetaLeaf<TMetaItem, "Edition", "EdtEdition">;
using TGeoSpatialPresentationFormItem = MetaLeaf<TMetaItem, "Geospatial_Data_Presentation_Form", "CmbRepForm">;

using TSeriesNameItem = MetaLeaf<TMetaItem, "Series_Name", "EdtSeriesName", Mandatory>;
using TIssueIdItem = MetaLeaf<TMetaItem, "Issue_Identification", "EdtIssueName", Mandatory>;

class TSeriesInfoSection : public TMetaSection {
public:
    TSeriesInfoSection();
};

using TPubPlaceItem = MetaLeaf<TMetaItem, "Publication_Place", "EdtPubLocal", Mandatory>;
using TPublisherItem = MetaLeaf<TMetaItem, "Publisher", "EdtPublisher", Mandatory>;

class TPubInfoSection : public TMetaSection {
public:
    TPubInfoSection();
};

using TOtherCitDetailItem = MetaLeaf<TMetaMemoItem, "Other_Citation_Details", "MemAddtlInfo">;

using TOnlineLinkItem = MetaLeaf<TMetaItem, "Online_Linkage", "", Mandatory>;

// One online link: a record of its own so that the grid binds it by row.
class TOnlineLink_Section : public TMetaSection {
public:
    TOnlineLink_Section();
};

// One "Online_Linkage" line per link, at the level of the other items.
class TOnlineLinksSection : public TMetaDynamicSection {
public:
    TOnlineLinksSection();

    TMetaDObject *FindByLine(std::string_view line) override;
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override;
};

// The citation of a cross reference; base of the other citation sheets.
class TCitationInfoDlg : public TMetaDlgSection {
public:
    TCitationInfoDlg();

protected:
    explicit TCitationInfoDlg(std::string_view formClass);
};

// A larger work's citation, edited from a button of its parent's sheet.
class TNonChildCitationInfoDlg : public TCitationInfoDlg {
public:
    TNonChildCitationInfoDlg();
};

class TLargerWorksSection : public TMetaSection {
public:
    TLargerWorksSection();
};

// The data set's own citation, which may name a larger work it belongs to.
class TIDCitationInfoDlg : public TCitationInfoDlg {
public:
    TIDCitationInfoDlg();
};

} // namespace tarnwick
