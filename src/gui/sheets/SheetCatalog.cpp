#include "SheetCatalog.h"

#include "sections/identification/FrmAConstraints.h"
#include "sections/identification/FrmCitation.h"
#include "sections/identification/FrmDescription.h"
#include "sections/identification/FrmGraphic.h"
#include "sections/identification/FrmKeyWords.h"
#include "sections/identification/FrmOptionalMemoSheets.h"
#include "sections/identification/FrmPtContact.h"
#include "sections/identification/FrmSecurity.h"
#include "sections/identification/FrmSetStatus.h"
#include "sections/identification/FrmSpatDomain.h"
#include "sections/identification/FrmTimePeriod.h"
#include "sections/metaref/FrmMRDates.h"
#include "sections/metaref/FrmMRstd.h"
#include "sections/metaref/FrmTimeConvention.h"
#include "sections/metaref/FrmUConstraints.h"

#include <array>
#include <utility>

namespace tarnwick {

namespace {

template <class Sheet>
TFrmPropertiesPages *createSheet(SheetHost &host)
{
    return new Sheet(host);
}

// Every property sheet of the program, by the form class that the element
// constructors name.
constexpr std::array<std::pair<std::string_view, SheetFactory>, 17> sheets{{
    {"TFrmAConstraints", &createSheet<TFrmAConstraints>},
    {"TFrmCitation", &createSheet<TFrmCitation>},
    {"TFrmDataSetCredit", &createSheet<TFrmDataSetCredit>},
    {"TFrmDescription", &createSheet<TFrmDescription>},
    {"TFrmGraphic", &createSheet<TFrmGraphic>},
    {"TFrmIDCitation", &createSheet<TFrmIDCitation>},
    {"TFrmKeyWords", &createSheet<TFrmKeyWords>},
    {"TFrmMRDates", &createSheet<TFrmMRDates>},
    {"TFrmMRstd", &createSheet<TFrmMRstd>},
    {"TFrmNative", &createSheet<TFrmNative>},
    {"TFrmPtContact", &createSheet<TFrmPtContact>},
    {"TFrmSecurity", &createSheet<TFrmSecurity>},
    {"TFrmSetStatus", &createSheet<TFrmSetStatus>},
    {"TFrmSpatDomain", &createSheet<TFrmSpatDomain>},
    {"TFrmTimePeriod", &createSheet<TFrmTimePeriod>},
    {"TFrmTimeConvention", &createSheet<TFrmTimeConvention>},
    {"TFrmUConstraints", &createSheet<TFrmUConstraints>},
}};

} // namespace

SheetFactory sheetFactory(std::string_view formClass)
{
    for (const auto &[name, factory] : sheets) {
        if (name == formClass)
            return factory;
    }
    return nullptr;
}

} // namespace tarnwick
