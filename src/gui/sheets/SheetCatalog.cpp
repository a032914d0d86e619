/*
 * Finds the factory for a form class by searching the section tables in a fixed order: a sheet
 * class yields its own create function, a single-control design yields a function that builds a
 * TFrmSingleControl from that design.
 */
#include "SheetCatalog.h"

#include "SingleControlSheet.h"
#include "sections/dataquality/DataQualitySheets.h"
#include "sections/distribution/DistributionSheets.h"
#include "sections/entity/EntityAttributeSheets.h"
#include "sections/identification/IdentificationSheets.h"
#include "sections/metaref/MetadataReferenceSheets.h"
#include "sections/organization/SpatialOrganizationSheets.h"
#include "sections/reference/SpatialReferenceSheets.h"

#include <array>

namespace tarnwick {

SheetFactory sheetFactory(std::string_view formClass)
{
    // Every property sheet of the program, section by section.
    static const std::array sections{identificationSheets(),     dataQualitySheets(),
                                     spatialOrganizationSheets(), spatialReferenceSheets(),
                                     entityAttributeSheets(),     distributionSheets(),
                                     metadataReferenceSheets()};
    // The first match wins: a form class listed twice opens the earlier section's sheet, and
    // within a section a sheet class before a single-control design.
    for (const auto &section : sections) {
        for (const auto &sheet : section.classes) {
            if (sheet.formClass == formClass)
                return sheet.create;
        }
        for (const auto &design : section.singleControls) {
            if (design.formClass == formClass)
                return [&design](SheetHost &host) -> TFrmPropertiesPages * {
                    return new TFrmSingleControl(host, design);
                };
        }
    }
    // An empty function means the form class has no sheet.
    return {};
}

} // namespace tarnwick
