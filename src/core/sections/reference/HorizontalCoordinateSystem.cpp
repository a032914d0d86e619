/*
 * Builds the horizontal coordinate system sections and the repeatable planar systems, and derives
 * their fill states through the either-or rule. The horizontal section and each planar system
 * treat their first three children as alternatives, while the planar list treats every record as
 * one. The planar list claims each "Planar" heading as a record and passes other lines on to its
 * last record.
 */
#include "HorizontalCoordinateSystem.h"

#include "EitherOrFillState.h"
#include "GridCoordinateSystem.h"
#include "MapProjection.h"
#include "PlanarCoordinateInformation.h"
#include "model/Text.h"
#include "workspace/RecordNodes.h"

namespace tarnwick {

namespace {

constexpr std::string_view planarTag = "Planar";
// Added systems are captioned as the first one, "Planar 1", with their number.
constexpr std::string_view planarNodePrefix = "Planar ";
// Geographic, planar and local; the three planar branches of a planar system.
constexpr EitherOrGroup firstThreeChildren{.first = 0, .count = 3};

} // namespace

TSRHorizontalSection::TSRHorizontalSection()
    : TMetaSection({.TagName = "Horizontal_Coordinate_System_Definition", .Obligation = MandatoryIfApplicable,
                    .StandardNumber = " 4.1 "})
{
}

bool TSRHorizontalSection::UpdateFillState()
{
    return updateEitherOrFillState(*this, firstThreeChildren);
}

TGeographicDlg::TGeographicDlg()
    : TMetaDlgSection({.TagName = "Geographic", .Obligation = Mandatory, .StandardNumber = " 4.1.1 ",
                       .FormClass = "TFrmGeographic"})
{
    Children.Add<TLatitudeResolutionItem>();
    Children.Add<TLongitudeResolutionItem>();
    Children.Add<TGeographicCoordinateUnitsItem>();
}

// Every planar system has the same four branches, whether it was built with
// the section tree or added later.
TSRPlanarSection::TSRPlanarSection()
    : TMetaSection({.TagName = planarTag, .Obligation = Mandatory, .StandardNumber = " 4.1.2 "})
{
    // Map projection, grid and local planar are children 0 to 2 and form the alternatives; planar
    // coordinate information at index 3 counts as an ordinary mandatory child.
    Children.Add<TMapProjectionDlg>();
    Children.Add<TGridCoordinateSystemDlg>();
    Children.Add<TLocalPlanarDlg>();
    Children.Add<TPlanarCoordinateDlg>();
}

bool TSRPlanarSection::UpdateFillState()
{
    return updateEitherOrFillState(*this, firstThreeChildren);
}

TSRPlanars_Section::TSRPlanars_Section()
    : TMetaDynamicSection({.Obligation = Mandatory, .StandardNumber = " 4.1.2 "})
{
}

TMetaDObject *TSRPlanars_Section::FindByLine(std::string_view line)
{
    if (LineKey(line) == planarTag)
        return ClaimRecord();
    // Lines that come before the first claimed heading are declined; later lines go to the last
    // record.
    if (!FirstRecordClaimed)
        return nullptr;
    return Children.Last() ? Children.Last()->FindByLine(line) : nullptr;
}

TMetaDObject *TSRPlanars_Section::AddRecord(TMetaClass)
{
    // Records are always planar systems; the class argument is ignored.
    auto &record = Children.Add<TSRPlanarSection>();
    addRecordNodes(*this, record, nextRecordText(*this, std::string(planarNodePrefix)));
    return &record;
}

bool TSRPlanars_Section::UpdateFillState()
{
    // With every record an alternative, one complete planar system completes the list, and no
    // mandatory child lies outside the group.
    return updateEitherOrFillState(*this, {.first = 0, .count = Children.Count()});
}

TLocalDlg::TLocalDlg()
    : TMetaDlgSection({.TagName = "Local", .Obligation = Mandatory, .StandardNumber = " 4.1.3 ",
                       .FormClass = "TFrmLocalHorizontal"})
{
    Children.Add<TLocalDescriptItem>();
    Children.Add<TGeoreferenceItem>();
}

TLocalPlanarDlg::TLocalPlanarDlg()
{
    // Renames the section and its first two children in place. Since this body adds no children,
    // both must already exist when it runs.
    TagName = "Local_Planar";
    FormClass = "TFrmLocalPlanar";
    StandardNumber = " 4.1.2.3 ";
    Children.Items(0)->TagName = "Local_Planar_Description";
    Children.Items(1)->TagName = "Local_Planar_Georeference_Information";
}

} // namespace tarnwick
