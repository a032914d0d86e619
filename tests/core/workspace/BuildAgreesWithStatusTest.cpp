// What the tree and the status of a section call complete is what Build
// metadata file writes, over every record fixture of the project; what it
// leaves out of a section holding values, it reports.
#include "check/SectionsLeftOut.h"
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"
#include "workspace/SectionTreeRules.h"
#include "support/RecordFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

const fs::path testsFolder = fs::path(__FILE__).parent_path().parent_path().parent_path();

// Whether the built text holds the section: its heading at the margin.
bool holdsSection(const std::string &built, std::string_view tag)
{
    const auto heading = std::string(tag) + ":\r\n";
    return built.starts_with(heading) || built.find("\n" + heading) != std::string::npos;
}

TEST(BuildAgreesWithStatus, OverEveryRecordFixture)
{
    const auto records = testing::recordFilesBelow(testsFolder);
    ASSERT_GT(records.size(), 40u) << "the fixtures moved";
    for (const auto &record : records) {
        SCOPED_TRACE(record.string());
        Project project;
        if (!project.Open(record.string())) {
            ADD_FAILURE() << "not read";
            continue;
        }
        StringTextWriter writer;
        project.writeMetadata(writer);
        const auto &built = writer.text();
        const auto leftOut = sectionsLeftOut(project);
        for (int i = 0; i < project.Tree().topLevelCount(); ++i) {
            const auto &node = *project.Tree().topLevel(i);
            const auto &section = *node.Data;
            SCOPED_TRACE(node.Text.str());
            const bool complete = section.FillState == fsComplete;
            const bool written = holdsSection(built, section.TagName);
            // The mandatory sections are written whenever they are active.
            EXPECT_EQ(written, complete || (section.Obligation == Mandatory && section.Active));
            EXPECT_EQ(node.OverlayIndex, overlayForFillState(section.FillState));
            const auto reported = std::find_if(leftOut.begin(), leftOut.end(),
                                               [&](const SectionLeftOut &entry) { return entry.Name == node.Text; });
            if (!written && section.FillState != fsEmpty) {
                ASSERT_NE(reported, leftOut.end()) << "left out without a word";
                EXPECT_TRUE(reported->Whole);
                EXPECT_FALSE(reported->FirstProblems.empty()) << "left out, but the check finds nothing missing";
            } else if (reported != leftOut.end()) {
                EXPECT_FALSE(reported->Whole);
                EXPECT_GT(reported->PartCount, 0u);
            }
        }
    }
}

} // namespace
} // namespace tarnwick
