/*
 * Defines the fixed rows of the section tree from Entity and Attribute Information down. Each
 * row's depth places it under the nearest shallower row above it. Its childPath gives the child
 * indexes from that row's element to its own, which match the constructors' Children order. Rows
 * marked isTreeNode head lists, and the top row and the domain values row name a class to create
 * instead of a path.
 */
#include "EntityAndAttributeTree.h"

#include "AttributeDomain.h"
#include "EntityAndAttributeSection.h"

namespace tarnwick {

const SectionTreeRows &entityAndAttributeTreeRows()
{
    // The function-local static is built once on the first call, and every caller shares it.
    // Reordering any Children.Add call needs matching childPath changes here. For example,
    // "Overview Description 1" uses {0, 0}: record 0 of the overview list, then that record's
    // child 0, its dialog section. "Entity Type" uses {0} and "Attribute" uses {1}, which are the
    // record's two children in constructor order.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Entity and Attribute Information", .image = NodeImage::KeyQuestionDots, .create = metaClassOf<TEntityandAttributeInformationSection>,
         .standardNumber = "Entity and Attribute Information --"},
        {.depth = 1, .text = "Detailed Description", .image = NodeImage::KeyQuestionDots, .childPath = {0},
         .isTreeNode = true},
        {.depth = 2, .text = "Detailed Description 1", .image = NodeImage::RecordDots, .childPath = {0}},
        {.depth = 3, .text = "Entity Type", .image = NodeImage::Key, .childPath = {0}},
        {.depth = 3, .text = "Attribute", .image = NodeImage::QuestionDots, .childPath = {1}, .isTreeNode = true},
        {.depth = 4, .text = "Attribute 1", .image = NodeImage::RecordDots, .childPath = {0}},
        {.depth = 5, .text = "Attribute Label", .image = NodeImage::Key, .childPath = {0}},
        {.depth = 5, .text = "Attribute Definition", .image = NodeImage::Key, .childPath = {1}},
        {.depth = 5, .text = "Attribute Definition Source", .image = NodeImage::Key, .childPath = {2}},
        {.depth = 5, .text = "Attribute Domain Values", .image = NodeImage::KeyDots, .childPath = {3},
         .isTreeNode = true},
        {.depth = 6, .text = "Attribute Domain Values 1", .image = NodeImage::Record,
         .create = metaClassOf<TAttributeDomainValuesDlgSection>, .isFirstRecord = true},
        {.depth = 5, .text = "Attribute Units of Measure", .image = NodeImage::KeyQuestion, .childPath = {4}},
        {.depth = 5, .text = "Attribute Measurement Resolution", .image = NodeImage::Question, .childPath = {5}},
        {.depth = 5, .text = "Date of Attribute Values", .image = NodeImage::Question, .childPath = {6}},
        {.depth = 5, .text = "Attribute Value Accuracy Information", .image = NodeImage::Question, .childPath = {7}},
        {.depth = 5, .text = "Attribute Measurement Frequency", .image = NodeImage::Question, .childPath = {8}},
        {.depth = 1, .text = "Overview Description", .image = NodeImage::KeyQuestionDots, .childPath = {1},
         .isTreeNode = true},
        // The first overview's node shows its dialog section, not the record.
        {.depth = 2, .text = "Overview Description 1", .image = NodeImage::Record, .childPath = {0, 0}},
    };
    return rows;
}

} // namespace tarnwick
