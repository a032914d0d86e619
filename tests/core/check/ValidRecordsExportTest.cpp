// A record in which the check finds no error is one that catalogues take:
// its XML export is valid by the FGDC schema. The check's own complete record
// is not among them yet: its enumerated attributes give units of measure,
// which the 1994 standard places in the attribute and the 1998 schema only
// in a range domain.
#include "CheckFixture.h"
#include "xml/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::testing {
namespace {

TEST(ValidRecordsExport, RecordsWithoutErrorsExportToSchemaValidXml)
{
    const std::vector<std::filesystem::path> completeRecords{
        xmlTestData("complete-record.met"),
    };
    for (const auto &path : completeRecords) {
        CheckedRecord record(readBytes(path));
        ASSERT_EQ(countProblems(record.problems).Errors, 0) << path << "\n" << listed(record.problems);
        EXPECT_EQ(SchemaValidator::instance().errorsOf(exportedXml(record.project)), "") << path;
    }
}

} // namespace
} // namespace tarnwick::testing
