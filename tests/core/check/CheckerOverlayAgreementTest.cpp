/*
 * Cross-checks two views of a record's completeness: the overlay each tree node shows and the
 * problems checkRecord reports. For every data-bearing node of several fixtures and of each
 * failing rule case, it counts the problems whose NodePath starts with that node's path. It
 * demands none under unchosen or inactive branches and empty optional nodes, and at least one
 * under partial nodes.
 */
#include "CheckFixture.h"
#include "FailingRuleCases.h"
#include "core/sections/SectionFixture.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::CheckedRecord;
using testing::listed;

// Builds the path from the top down by prepending each ancestor's text; the root, which has no
// parent, is left out, so a top section gives a one-element path such as {"Metadata Reference"}.
std::vector<std::string> textsTo(const SectionNode &node)
{
    std::vector<std::string> texts;
    for (const auto *at = &node; at; at = at->parent())
        if (at->parent())
            texts.insert(texts.begin(), at->Text.str());
    return texts;
}

bool under(const Problem &problem, const std::vector<std::string> &nodePath)
{
    // A prefix test, so problems on the node or any descendant count; the size check keeps
    // std::equal within the problem's path.
    return problem.NodePath.size() >= nodePath.size()
           && std::equal(nodePath.begin(), nodePath.end(), problem.NodePath.begin());
}

bool unchosen(const SectionNode &node)
{
    // Any ancestor that is unchosen or inactive exempts the whole branch below it.
    for (const auto *at = &node; at; at = at->parent())
        if (at->StateIndex == NodeState::Unchosen || (at->Data && !at->Data->Active))
            return true;
    return false;
}

// What the tree's overlays tell and what the checker reports must agree on
// every node: a half-filled node leads to a problem, an empty optional node
// or an alternative not chosen to none.
void expectAgreement(const std::string &name, const std::string &text)
{
    CheckedRecord record(text);
    for (const auto *node : record.project.Tree().nodesInOrder()) {
        // Nodes without Data carry no obligation or activity to compare.
        if (!node->Data)
            continue;
        const auto path = textsTo(*node);
        const auto problemsUnder = std::count_if(record.problems.begin(), record.problems.end(),
                                                 [&](const Problem &problem) { return under(problem, path); });
        const auto where = name + ": " + node->Text.str() + "\n" + listed(record.problems);
        if (unchosen(*node)) {
            EXPECT_EQ(problemsUnder, 0) << "unchosen " << where;
            continue;
        }
        if (node->OverlayIndex == NodeOverlay::Partial) {
            EXPECT_GT(problemsUnder, 0) << "partial " << where;
        }
        // Only the optional case is asserted for an empty node; a mandatory node with no overlay
        // is not checked here.
        if (node->OverlayIndex == NodeOverlay::None && node->Data->Obligation == Optional) {
            EXPECT_EQ(problemsUnder, 0) << "empty optional " << where;
        }
    }
}

TEST(CheckerOverlayAgreement, OnEveryNodeOfTheFixtures)
{
    expectAgreement("complete.met", testing::readCheckFixture("complete.met"));
    for (const char *fixture :
         {"identification/fixtures/complete.vnp", "identification/fixtures/half.vnp", "identification/fixtures/new.vnp",
          "dataquality/fixtures/roads.DQ", "organization/fixtures/raster.SDO", "organization/fixtures/vector-sdts.SDO",
          "reference/fixtures/geographic.vnp", "reference/fixtures/planar.vnp", "reference/fixtures/oblique-mercator.vnp"})
        expectAgreement(fixture, testing::readSectionFixture(fixture));
    // The one problem each rule case causes must not fall under an unchosen or empty optional
    // node.
    for (const auto &rule : testing::failingCases)
        expectAgreement(rule.rule, testing::completeRecordWith(rule.line, rule.replacement));
}

} // namespace
} // namespace tarnwick
