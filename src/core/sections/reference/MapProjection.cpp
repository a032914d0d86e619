/*
 * Builds the map projection sheet's section tree. One named-choice section holds the projection
 * name, then one parameter section per projection of the standard, then the other projection's
 * definition.
 */
#include "MapProjection.h"

#include "ProjectionSections.h"

namespace tarnwick {

TMapProjectionDlg::TMapProjectionDlg()
    : TNamedChoiceDlgSection({.TagName = "Map_Projection", .Obligation = Mandatory, .StandardNumber = " 4.1.2.1 ",
                              .FormClass = "TFrmMapPrj"})
{
    // The order of these children is fixed: the name is at index 0, the projections at 1 to 21 and
    // the other definition at 22. These are the child numbers the projection table's entries
    // carry, so an insertion here shifts every entry after it.
    Children.Add<TMapProjectionNameItem>();
    Children.Add<TAlbersConicalEqualAreaSection>();
    Children.Add<TAzimuthalEquidistantSection>();
    Children.Add<TEquidistantConicSection>();
    Children.Add<TEquirectangularSection>();
    Children.Add<TGeneralVerticalNearSidedPerspectiveSection>();
    Children.Add<TGnomonicSection>();
    Children.Add<TLambertAzimuthalEqualAreaSection>();
    Children.Add<TLambertConformalConicSection>();
    Children.Add<TMercatorSection>();
    Children.Add<TModifiedStereographicAlaskaSection>();
    Children.Add<TMillerCylindricalSection>();
    Children.Add<TObliqueMercatorSection>();
    Children.Add<TOrthographicSection>();
    Children.Add<TPolarStereographicSection>();
    Children.Add<TPolyconicSection>();
    Children.Add<TRobinsonSection>();
    Children.Add<TSinusoidalSection>();
    Children.Add<TSpaceObliqueMercatorSection>();
    Children.Add<TStereographicSection>();
    Children.Add<TTransverseMercatorSection>();
    Children.Add<TVanDerGrintenSection>();
    Children.Add<TOtherProjectionItem>();
}

} // namespace tarnwick
