/*
 * Checks findStandardPlace against the standard's text: every StandardNumber in a new Project's
 * section tree must lead to a line beginning with that number in the document readRtf builds from
 * FGDC.rtf. A small document then fixes the search rules for case, first match and empty text.
 */
#include "common/TextConversion.h"
#include "model/MetaSection.h"
#include "standard/DataFolder.h"
#include "standard/RtfReader.h"
#include "standard/StandardSearch.h"
#include "workspace/Project.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Depth-first; an element that is no TMetaSection ends its branch, and a section with an empty
// number adds nothing but is still descended.
void collectStandardNumbers(TMetaDObject &element, std::vector<std::string> &numbers)
{
    auto *section = dynamic_cast<TMetaSection *>(&element);
    if (!section)
        return;
    if (!section->StandardNumber.empty())
        numbers.emplace_back(section->StandardNumber);
    for (const auto &child : section->Children)
        collectStandardNumbers(*child, numbers);
}

TEST(StandardDocument, EveryStandardNumberOfTheTreeIsFoundAtItsElement)
{
    const auto path = dataFilePath(QStringLiteral("FGDC.rtf"));
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto rtf = file.readAll();
    QTextDocument document;
    // The bytes from readAll are passed as is, with their explicit size.
    readRtf(document, std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));

    Project project;
    std::vector<std::string> numbers;
    for (const auto &section : project.Sections())
        collectStandardNumbers(*section, numbers);
    // A floor on the count keeps an empty tree from passing the loop below with nothing checked.
    ASSERT_GE(numbers.size(), 7u);
    for (const auto &number : numbers) {
        const auto place = findStandardPlace(document, fromMetaText(number));
        ASSERT_FALSE(place.isNull()) << number;
        // The place is the element's own entry, not a mention elsewhere.
        const auto line = place.block().text();
        EXPECT_TRUE(line.startsWith(fromMetaText(number))) << number << ": " << line.toStdString();
    }
}

TEST(StandardDocument, SearchIgnoresCaseAndFindsTheFirstPlace)
{
    QTextDocument document;
    // Each \par is followed by one delimiter space and one kept space, so the later blocks begin
    // with " 1.5 ".
    readRtf(document, "{\\rtf1 Identification Information --\\par  1.5 Spatial Domain\\par  1.5 again\\par}");
    EXPECT_EQ(findStandardPlace(document, "identification information --").selectionStart(), 0);
    // Two blocks contain " 1.5 "; the first of them, block 1, is returned.
    EXPECT_EQ(findStandardPlace(document, " 1.5 ").block().blockNumber(), 1);
    EXPECT_TRUE(findStandardPlace(document, " 9.9 ").isNull());
    // An empty search text finds nothing.
    EXPECT_TRUE(findStandardPlace(document, "").isNull());
}

} // namespace
} // namespace tarnwick
