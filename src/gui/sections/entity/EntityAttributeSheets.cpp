/*
 * Lists the sheets of the entity and attribute section for the sheet catalog. One table gives the
 * sheets that have a class of their own. The other gives the sheets built from a
 * SingleControlDesign, which need only one control each. entityAttributeSheets hands both tables
 * over together as a SectionSheets.
 */
#include "EntityAttributeSheets.h"

#include "FrmAttributeDomainValues.h"
#include "FrmAttributeValueAccuracyInformation.h"
#include "FrmDateofAttributeValues.h"
#include "FrmEntityType.h"
#include "FrmOverViewDescription.h"
#include "sheets/SingleControlSheet.h"

#include <array>

namespace tarnwick {

namespace {

// Each entry ties a sheet type to the class name given as a string, in the order the classes are
// included above.
constexpr std::array entityAttributeClasses{
    sheetClass<TFrmEntityType>("TFrmEntityType"),
    sheetClass<TFrmAttributeDomainValues>("TFrmAttributeDomainValues"),
    sheetClass<TFrmAttributeValueAccuracyInformation>("TFrmAttributeValueAccuracyInformation"),
    sheetClass<TFrmDateofAttributeValues>("TFrmDateofAttributeValues"),
    sheetClass<TFrmOverViewDescription>("TFrmOverViewDescription"),
};

using Control = SingleControlDesign::Control;

// The fixed choices of the measurement frequency sheet below; the array holds exactly four names.
constexpr std::array<const char *, 4> measurementFrequencies{"Unknown", "As needed", "Irregular", "None planned"};

// Each design gives, in order, the sheet class name, its title, "General", the kind of control and
// the control's name. The resolution entry adds a hint. The frequency entry passes nullptr as its
// hint so that it can pass its list of choices.
constexpr std::array entityAttributeSingleControls{
    SingleControlDesign{"TFrmAttributeLabel", "Attribute Label", "General", Control::Edit, "EdtAttributeLabel"},
    SingleControlDesign{"TFrmAttributeDefinition", "Attribute Definition", "General", Control::Memo,
                        "MemAttributeDefinition"},
    SingleControlDesign{"TFrmAttributeDefinitionSource", "Attribute Definition Source", "General", Control::Edit,
                        "EdtAttributeDefinitionSource"},
    SingleControlDesign{"TFrmAttributeUnitsofMeasure", "Attribute Units of Measure", "General", Control::Edit,
                        "EdtAttributeUnitsofMeasure"},
    SingleControlDesign{"TFrmAttributeMeasurementResolution", "Attribute Measurement Resolution", "General",
                        Control::Edit, "EdtAttributeMeasurementResolution", "Enter Real Number > 0.0"},
    SingleControlDesign{"TFrmAttributeMeasurementFrequency", "Attribute Measurement Frequency", "General",
                        Control::SelectionsOrOther, "EdtAttributeMeasurementFrequency", nullptr,
                        measurementFrequencies},
};

} // namespace

// Both tables are namespace-scope constants, so they outlast any SectionSheets built from them.
SectionSheets entityAttributeSheets()
{
    return {entityAttributeClasses, entityAttributeSingleControls};
}

} // namespace tarnwick
