#include "XmlTestSupport.h"
#include "model/Text.h"
#include "model/Windows1252.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tarnwick {
namespace {

using namespace testing;

// A value as the text form can hold it and as export may spell it: outside
// Windows-1252 a '?', blanks and line ends collapsed, letters in one case
// (export writes closed lists in the schema's spelling).
std::string comparable(std::string_view utf8)
{
    const auto text = windows1252FromUtf8(utf8).Text;
    std::string value;
    for (char c : trimmed(text)) {
        if (static_cast<unsigned char>(c) <= ' ') {
            if (!value.empty() && value.back() != ' ')
                value.push_back(' ');
            continue;
        }
        value.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return value;
}

// Every value of a document's leaves, counted; the older G-ring string
// counts as its numbers, as import reads it into points, and an address as
// its lines, which export writes as one address element each.
std::map<std::string, int> leafValues(const std::string &xml)
{
    std::map<std::string, int> values;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "record.xml", nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document)
        return values;
    const auto visit = [&](auto &self, xmlNode *node) -> void {
        for (; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE)
                continue;
            if (xmlChildElementCount(node) > 0) {
                self(self, node->children);
                continue;
            }
            auto *content = xmlNodeGetContent(node);
            const std::string text(reinterpret_cast<const char *>(content));
            xmlFree(content);
            const auto name = std::string_view(reinterpret_cast<const char *>(node->name));
            if (name == "address") {
                for (std::size_t start = 0; start <= text.size();) {
                    const auto end = std::min(text.find('\n', start), text.size());
                    if (const auto line = comparable(text.substr(start, end - start)); !line.empty())
                        ++values[line];
                    start = end + 1;
                }
                continue;
            }
            const auto value = comparable(text);
            if (name == "gring") {
                std::string number;
                for (char c : value + " ") {
                    if (c == ' ' || c == ',') {
                        if (!number.empty())
                            ++values[number];
                        number.clear();
                    } else {
                        number.push_back(c);
                    }
                }
            } else if (!value.empty()) {
                ++values[value];
            }
        }
    };
    visit(visit, xmlDocGetRootElement(document.get()));
    return values;
}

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

class RealXmlRecord : public ::testing::TestWithParam<std::string> {};

TEST_P(RealXmlRecord, ImportsAndExportsEveryValueAndStaysValid)
{
    const auto original = readBytes(xmlTestData("records/" + GetParam()));
    Project project;
    const auto result = project.ImportXml(xmlTestData("records/" + GetParam()).string());
    ASSERT_TRUE(result) << result.reason;
    const auto exported = exportedXml(project);

    const auto exportedValues = leafValues(exported);
    for (const auto &[value, count] : leafValues(original)) {
        const auto found = exportedValues.find(value);
        EXPECT_GE(found == exportedValues.end() ? 0 : found->second, count) << value;
    }
    if (SchemaValidator::instance().errorsOf(original).empty()) {
        EXPECT_EQ(SchemaValidator::instance().errorsOf(exported), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Published, RealXmlRecord, ::testing::ValuesIn(recordNames()), [](const auto &info) {
    auto name = info.param.substr(0, info.param.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace tarnwick
