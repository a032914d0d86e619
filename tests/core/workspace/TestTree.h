/*
 * Builds a small section tree from a fixed row table for the rule tests: a top section holding a
 * Horizontal group with the Geographic and Planar alternatives, a Steps record list with one
 * record, and a second top-level dialog. Each row gives depth, text, image, state and the element
 * class to create, and BuildSectionTree turns the rows into nodes and elements. TestTree reaches
 * nodes by child-index paths from the root, has named shortcuts for the nodes the tests use, and
 * valueOf returns a dialog's first item.
 */
#pragma once

#include "ElementBuilders.h"
#include "workspace/RecordNodes.h"
#include "workspace/SectionTree.h"
#include "workspace/SectionTreeBuilder.h"

namespace tarnwick::testing {

// A small section tree with a group of alternatives and a record list.
struct TestTop : TopSection {
    TestTop() { TagName = "Test_Information"; }
};

struct TestChoice : TMetaDlgSection {
    TestChoice()
        : TMetaDlgSection({.TagName = "Choice", .Obligation = MandatoryIfApplicable, .StandardNumber = " 1.1 "})
    {
        item(Children, "Value", "", Mandatory);
    }
};

struct TestStep : TMetaSection {
    TestStep()
        : TMetaSection({.TagName = "Step", .Obligation = Mandatory})
    {
        item(Children, "Description", "", Mandatory);
    }
};

struct TestStepList : TMetaDynamicSection {
    TestStepList() { Obligation = Mandatory; }

    // Adds a TestStep element, then builds its nodes with a text from nextRecordText and the "Step
    // " prefix, and returns the new element.
    TMetaDObject *AddRecord(TMetaClass = nullptr) override
    {
        auto &record = Children.Add<TestStep>();
        addRecordNodes(*this, record, nextRecordText(*this, "Step "));
        return &record;
    }
};

inline const SectionTreeRows &testTreeRows()
{
    // Row order and depth give the nesting: Geographic and Planar sit under Horizontal, Step 1
    // under Steps, and Description under Step 1.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Test", .image = NodeImage::KeyDots, .create = metaClassOf<TestTop>},
        {.depth = 1, .text = "Horizontal", .image = NodeImage::KeyQuestionDots, .create = metaClassOf<TMetaSection>},
        {.depth = 2, .text = "Geographic", .state = NodeState::Chosen, .create = metaClassOf<TestChoice>},
        {.depth = 2, .text = "Planar", .image = NodeImage::GreyKey, .state = NodeState::Unchosen,
         .create = metaClassOf<TestChoice>, .standardNumber = " 1.2 "},
        {.depth = 1, .text = "Steps", .image = NodeImage::KeyDots, .create = metaClassOf<TestStepList>,
         .isTreeNode = true},
        {.depth = 2, .text = "Step 1", .image = NodeImage::RecordDots, .create = metaClassOf<TestStep>,
         .isFirstRecord = true},
        {.depth = 3, .text = "Description", .childPath = {0}, .copyText = "Step Description"},
        {.depth = 0, .text = "Second", .image = NodeImage::Question, .create = metaClassOf<TestChoice>},
    };
    return rows;
}

struct TestTree {
    SectionTree tree;
    TMetaDGroup sections;

    // Texts default to Designed; TreeTexts::Copy makes rows that have a copyText use it.
    explicit TestTree(TreeTexts texts = TreeTexts::Designed) { BuildSectionTree(tree, sections, testTreeRows(), texts); }

    // Each index selects a child one level down, starting at the root, so an empty path returns
    // the root itself.
    SectionNode &node(const std::vector<int> &path)
    {
        SectionNode *node = &tree.root();
        for (int index : path)
            node = node->child(index);
        return *node;
    }
    SectionNode &top() { return node({0}); }
    SectionNode &geographic() { return node({0, 0, 0}); }
    SectionNode &planar() { return node({0, 0, 1}); }
    SectionNode &steps() { return node({0, 1}); }
    TMetaItem &valueOf(SectionNode &choice)
    {
        return static_cast<TMetaItem &>(*static_cast<TMetaSection *>(choice.Data)->Children.Items(0));
    }
};

} // namespace tarnwick::testing
