/*
 * Supplies the designed rows of the spatial reference section tree as one table in tree order,
 * where each row's depth nests it under the nearest earlier row one level up.
 */
#include "SpatialReferenceTree.h"

#include "GeodeticModel.h"
#include "HorizontalCoordinateSystem.h"
#include "SRSection.h"
#include "VerticalCoordinateSystem.h"

namespace tarnwick {

const SectionTreeRows &spatialReferenceTreeRows()
{
    using namespace NodeImage;
    using NodeState::Chosen;
    using NodeState::Unchosen;
    // The table is built on the first call and returned by reference, so every caller shares it.
    // Chosen marks Geographic and Map Projection, and Unchosen marks their alternatives. Rows with
    // childPath instead of create name a child by index: the vertical rows' {0} and {1} follow the
    // order in which TSRVerticalSection's constructor adds the altitude and depth dialogs.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Spatial Reference", .image = KeyQuestionDots, .create = metaClassOf<TSRSection>,
         .standardNumber = "Spatial Reference Information --"},
        {.depth = 1, .text = "Horizontal Coordinate System Definition", .image = KeyQuestionDots,
         .create = metaClassOf<TSRHorizontalSection>},
        {.depth = 2, .text = "Geographic", .image = Key, .state = Chosen, .create = metaClassOf<TGeographicDlg>},
        {.depth = 2, .text = "Planar", .image = GreyKeyDots, .state = Unchosen,
         .create = metaClassOf<TSRPlanars_Section>, .isTreeNode = true},
        {.depth = 3, .text = "Planar 1", .image = RecordDots, .create = metaClassOf<TSRPlanarSection>,
         .isFirstRecord = true},
        {.depth = 4, .text = "Map Projection", .image = Key, .state = Chosen, .childPath = {0}},
        {.depth = 4, .text = "Grid Coordinate System", .image = GreyKey, .state = Unchosen, .childPath = {1}},
        {.depth = 4, .text = "Local Planar", .image = GreyKey, .state = Unchosen, .childPath = {2}},
        {.depth = 4, .text = "Planar Coordinate Information", .image = Key, .childPath = {3}},
        {.depth = 2, .text = "Local", .image = GreyKey, .state = Unchosen, .create = metaClassOf<TLocalDlg>},
        {.depth = 2, .text = "Geodetic Model", .image = Question, .create = metaClassOf<TGeodeticModelDlg>},
        {.depth = 1, .text = "Vertical Coordinate System Definition", .image = KeyQuestionDots,
         .create = metaClassOf<TSRVerticalSection>},
        {.depth = 2, .text = "Altitude System Definition", .image = KeyQuestion, .childPath = {0}},
        {.depth = 2, .text = "Depth System Definition", .image = KeyQuestion, .childPath = {1}},
    };
    return rows;
}

} // namespace tarnwick
