/*
 * Chooses between alternative object information sections and derives fill states from the chosen
 * one. Active marks the choice: choose sets one alternative and clears the other, and chosenOf
 * returns the first Active one. Headings read through FindByLine choose a kind, and in the
 * reference method section the method line also chooses one while no heading has. Children are
 * reached by fixed index, so each constructor's Add order must match its accessors.
 */
#include "DirectSpatialReference.h"

#include "PointVectorTerms.h"
#include "model/Text.h"

namespace tarnwick {

namespace {

// Casts the child at index to Element without a check; callers pass the index at which their
// constructor added that type.
template <class Element>
Element &childAt(const TMetaSection &section, int index)
{
    return static_cast<Element &>(*section.Children.Items(index));
}

// The chosen one of two alternatives, or none.
TMetaSection *chosenOf(TMetaSection &first, TMetaSection &second)
{
    // If both are Active, the first one wins.
    return first.Active ? &first : second.Active ? &second : nullptr;
}

void choose(TMetaSection &chosen, TMetaSection &other)
{
    chosen.Active = true;
    other.Active = false;
}

} // namespace

ObjectInformationKind objectInformationKind(std::string_view method)
{
    // Blanks around the name are dropped before comparing, so a blank method names no kind; "
    // raster " gives Raster and "Grid" gives Other.
    const auto named = trimmed(method);
    if (named.empty())
        return ObjectInformationKind::None;
    if (equalsIgnoreCase(named, "Point") || equalsIgnoreCase(named, "Vector"))
        return ObjectInformationKind::PointVector;
    if (equalsIgnoreCase(named, "Raster"))
        return ObjectInformationKind::Raster;
    return ObjectInformationKind::Other;
}

TPointandVectorObjectInformationSection::TPointandVectorObjectInformationSection()
    : TMetaSection({.TagName = "Point_and_Vector_Object_Information"})
{
    // Neither kind of object information is chosen in a new project.
    Active = false;
    // This order fixes the indexes: sdtsTerms reads child 0 and vpfTerms reads child 1.
    Children.Add<TSDTSTermsDescriptionDynamicGridSection>();
    Children.Add<TVPFTermsDescriptionSection>();
}

TSDTSTermsDescriptionDynamicGridSection &TPointandVectorObjectInformationSection::sdtsTerms() const
{
    return childAt<TSDTSTermsDescriptionDynamicGridSection>(*this, 0);
}

TVPFTermsDescriptionSection &TPointandVectorObjectInformationSection::vpfTerms() const
{
    return childAt<TVPFTermsDescriptionSection>(*this, 1);
}

TMetaDObject *TPointandVectorObjectInformationSection::FindByLine(std::string_view line)
{
    // The SDTS list answers its record heading only in exact case, as a
    // record tag; here the heading also chooses SDTS, in any case.
    if (equalsIgnoreCase(LineKey(line), TSDTSTermsDescriptionRecordSection::Tag)) {
        // Every heading chooses SDTS and opens a new record in its list. Returning the list makes
        // the following type and count lines go to it.
        choose(sdtsTerms(), vpfTerms());
        sdtsTerms().AddRecord();
        return &sdtsTerms();
    }
    // Any other line goes to the base lookup. Only a hit on the VPF description itself chooses
    // VPF; any other result leaves the choice as it is.
    auto *found = TMetaSection::FindByLine(line);
    if (found == &vpfTerms())
        choose(vpfTerms(), sdtsTerms());
    return found;
}

bool TPointandVectorObjectInformationSection::UpdateFillState()
{
    auto *chosen = chosenOf(sdtsTerms(), vpfTerms());
    if (!chosen) {
        FillState = fsEmpty;
        return false;
    }
    // The section copies the chosen description's fill state and returns its completeness; the
    // unchosen description is not recomputed.
    const bool complete = chosen->UpdateFillState();
    FillState = chosen->FillState;
    return complete;
}

TRasterObjectInformationSection::TRasterObjectInformationSection()
    : TMetaSection({.TagName = "Raster_Object_Information"})
{
    // Inactive in a new project, like the point and vector section; the method section's
    // FindByLine chooses between the two.
    Active = false;
    Children.Add<TRasterObjectTypeItem>();
    Children.Add<TRowCountItem>();
    Children.Add<TColumnCountItem>();
    Children.Add<TVerticalCountItem>();
}

TDirectSpacialReferenceMethodSection::TDirectSpacialReferenceMethodSection()
    : TMetaSection({.Obligation = MandatoryIfApplicable})
{
    // This order fixes the indexes: method 0, point and vector 1, raster 2.
    Children.Add<TDirectSpacialReferenceMethodItem>();
    Children.Add<TPointandVectorObjectInformationSection>();
    Children.Add<TRasterObjectInformationSection>();
}

TDirectSpacialReferenceMethodItem &TDirectSpacialReferenceMethodSection::method() const
{
    return childAt<TDirectSpacialReferenceMethodItem>(*this, 0);
}

TPointandVectorObjectInformationSection &TDirectSpacialReferenceMethodSection::pointAndVector() const
{
    return childAt<TPointandVectorObjectInformationSection>(*this, 1);
}

TRasterObjectInformationSection &TDirectSpacialReferenceMethodSection::raster() const
{
    return childAt<TRasterObjectInformationSection>(*this, 2);
}

TMetaDObject *TDirectSpacialReferenceMethodSection::FindByLine(std::string_view line)
{
    auto *found = TMetaSection::FindByLine(line);
    if (found == &pointAndVector()) {
        choose(pointAndVector(), raster());
    } else if (found == &raster()) {
        choose(raster(), pointAndVector());
    } else if (found == &method() && !pointAndVector().Active && !raster().Active) {
        const auto kind = objectInformationKind(method().Value);
        if (kind == ObjectInformationKind::PointVector)
            choose(pointAndVector(), raster());
        else if (kind == ObjectInformationKind::Raster)
            choose(raster(), pointAndVector());
    }
    return found;
}

bool TDirectSpacialReferenceMethodSection::UpdateFillState()
{
    auto *chosen = chosenOf(pointAndVector(), raster());
    if (!chosen) {
        FillState = fsEmpty;
        return false;
    }
    const bool complete = chosen->UpdateFillState();
    // A partial kind leaves the section partial and passes on the kind's own result.
    if (chosen->FillState == fsPartial) {
        FillState = fsPartial;
        return complete;
    }
    // Any other state of the chosen kind, empty included, makes the section complete and returns
    // true, even when the kind itself reported false.
    FillState = fsComplete;
    return true;
}

} // namespace tarnwick
