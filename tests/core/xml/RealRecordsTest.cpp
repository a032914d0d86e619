/*
 * Imports every .xml file under the records test data and checks that export keeps each group, an
 * element with children, at the same place with the same values, allowing only the listed known
 * differences. It also checks that importing the export again gives the same export. recordNames
 * lists the files in sorted order, and each file becomes one test instance named by its stem.
 */
#include "FixedPoint.h"
#include "XmlGroups.h"
#include "XmlTestSupport.h"
#include "records/KnownDifferences.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using namespace testing;

// Sorted so that the instance order does not depend on the order the directory is listed in.
std::vector<std::string> recordNames()
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(xmlTestData("records"))) {
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Where a published record does not come back group for group.
const std::vector<KnownDifference> knownDifferences = {
    {{"01-usgs-wind-turbines.xml"},
     "metadata/eainfo/detailed/enttyp",
     DifferenceCause::RepairOfAForbiddenShape,
     "enttypl and enttypd each hold a title element; the schema gives them text only, so the title's text "
     "becomes their value",
     "Values given as child elements were read as their text: metadata/eainfo/detailed/enttyp/enttypl"},
};

// Groups are compared in both directions: those lost or reshaped on export, and those the export
// added.
std::vector<RecordDifference> groupDifferences(const std::string &original, const std::string &exported)
{
    const auto before = xmlGroups(original);
    const auto after = xmlGroups(exported);
    std::vector<RecordDifference> differences;
    for (const auto &group : groupsMissing(before, after))
        differences.push_back({group.Path, "did not come back as one group: " + describe(group)});
    for (const auto &group : groupsMissing(after, before))
        differences.push_back({group.Path, "was not in the record: " + describe(group)});
    return differences;
}

class RealXmlRecord : public ::testing::TestWithParam<std::string> {};

// Each element with children comes back as one element at the same place,
// holding the same values: no group is split, merged or moved, no value
// lost; a record the schema accepts stays valid.
TEST_P(RealXmlRecord, ComesBackGroupForGroup)
{
    const auto path = xmlTestData("records/" + GetParam());
    const auto original = readBytes(path);
    Project project;
    const auto result = project.ImportXml(path.string());
    ASSERT_TRUE(result) << result.reason;
    const auto exported = exportedXml(project);

    // Fails on any difference not listed for this file, with the import warning passed along.
    expectOnlyKnownDifferences(GetParam(), groupDifferences(original, exported), knownDifferences, result.warning);
    // Schema validity is required of an export only when its original was valid.
    if (SchemaValidator::instance().errorsOf(original).empty()) {
        EXPECT_EQ(SchemaValidator::instance().errorsOf(exported), "");
    }
}

TEST_P(RealXmlRecord, ExportIsAFixedPoint)
{
    Project project;
    ASSERT_TRUE(project.ImportXml(xmlTestData("records/" + GetParam()).string()));
    const auto first = exportedXml(project);
    TemporaryFolder folder;
    // The second import goes through importRecord with a temporary folder, and its export must
    // equal the first.
    ASSERT_TRUE(importRecord(project, folder, first));
    EXPECT_EQ(fuzz::describeNonFixedPoint("export", first, exportedXml(project)), "");
}

INSTANTIATE_TEST_SUITE_P(Published, RealXmlRecord, ::testing::ValuesIn(recordNames()), [](const auto &info) {
    // The name is the file name up to the first dot, with hyphens turned into underscores, since
    // googletest names allow only letters, digits and underscores.
    auto name = info.param.substr(0, info.param.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace tarnwick
