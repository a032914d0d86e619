// A record in which the check finds no error and no problem of its XML
// encoding is one that catalogues take: its XML export is valid by the FGDC
// schema.
#include "CheckFixture.h"
#include "xml/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::testing {
namespace {

TEST(ValidRecordsExport, RecordsWithoutErrorsExportToSchemaValidXml)
{
    const std::vector<std::filesystem::path> completeRecords{
        xmlTestData("complete-record.met"),
        checkFixturePath("complete.met"),
    };
    for (const auto &path : completeRecords) {
        CheckedRecord record(readBytes(path));
        ASSERT_EQ(countProblems(record.problems).Errors, 0) << path << "\n" << listed(record.problems);
        EXPECT_EQ(SchemaValidator::instance().errorsOf(exportedXml(record.project)), "") << path;
    }
}

} // namespace
} // namespace tarnwick::testing
