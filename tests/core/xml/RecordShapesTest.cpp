// Shapes of records that came back changed: each element with children
// holds the same values after import and export, in one group, and
// exporting what was imported again gives the same document.

#include "XmlTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

struct ShapeCase {
    const char *name;
    // Inside <metadata>.
    std::string record;
    // What the export holds, compacted.
    std::string exported;
};

const std::string citation = "<citeinfo><origin>S</origin><pubdate>1999</pubdate><title>Src</title></citeinfo>";

const ShapeCase shapeCases[] = {
    {"TwoScalesStayInTheirSource",
     "<dataqual><lineage><srcinfo><srccite>" + citation
         + "</srccite><srcscale>24000</srcscale><srcscale>100000</srcscale><typesrc>paper</typesrc>"
           "<srccitea>S1</srccitea></srcinfo></lineage></dataqual>",
     // The second scale is kept as read, after the elements the source holds.
     "<srcscale>24000</srcscale><typesrc>paper</typesrc><srccitea>S1</srccitea><srcscale>100000</srcscale>"
     "</srcinfo>"},
    {"ADistributionThatBeginsWithItsDescription",
     "<distinfo><distrib><cntinfo><cntorgp><cntorg>D1</cntorg></cntorgp></cntinfo></distrib>"
     "<distliab>first</distliab></distinfo>"
     "<distinfo><resdesc>second</resdesc><distrib><cntinfo><cntorgp><cntorg>D2</cntorg></cntorgp></cntinfo>"
     "</distrib><distliab>later</distliab></distinfo>",
     "<cntorg>D2</cntorg></cntorgp></cntinfo></distrib><resdesc>second</resdesc><distliab>later</distliab>"},
    {"BothVersionsOfAFormat",
     "<distinfo><stdorder><digform><digtinfo><formname>SHP</formname><formvern>5.0</formvern>"
     "<formverd>20160930</formverd></digtinfo></digform></stdorder></distinfo>",
     "<formname>SHP</formname><formvern>5.0</formvern><formverd>20160930</formverd>"},
    {"AThesaurusAfterItsKeywords",
     "<idinfo><keywords><place><placekey>Oregon</placekey><placekey>Idaho</placekey><placekt>LCNH</placekt>"
     "</place></keywords></idinfo>",
     "<place><placekt>LCNH</placekt><placekey>Oregon</placekey><placekey>Idaho</placekey></place></keywords>"},
    {"EnumeratedDomainsInOneDomainValues",
     "<eainfo><detailed><enttyp><enttypl>roads</enttypl></enttyp><attr><attrlabl>CLASS</attrlabl><attrdomv>"
     "<edom><edomv>1</edomv><edomvd>one</edomvd></edom><edom><edomv>2</edomv><edomvd>two</edomvd></edom>"
     "</attrdomv></attr></detailed></eainfo>",
     "<attrdomv><edom><edomv>1</edomv><edomvd>one</edomvd></edom><edom><edomv>2</edomv><edomvd>two</edomvd>"
     "</edom></attrdomv>"},
    {"AnOnlineAndAnOfflineOptionInOneTransferOption",
     "<distinfo><stdorder><digform><digtinfo><formname>SHP</formname></digtinfo><digtopt><onlinopt><computer>"
     "<networka><networkr>http://x</networkr></networka></computer></onlinopt><offoptn><offmedia>CD-ROM"
     "</offmedia></offoptn></digtopt></digform></stdorder></distinfo>",
     "<digtopt><onlinopt><computer><networka><networkr>http://x</networkr></networka></computer></onlinopt>"
     "<offoptn><offmedia>CD-ROM</offmedia></offoptn></digtopt>"},
    {"TextThatLooksLikeATagInAKeptBlock",
     "<idinfo><methods><methdesc>Specimens were collected.\nidentified: 2/ P. marinus\nmore text</methdesc>"
     "</methods></idinfo>",
     "<methdesc>Specimens were collected.\nidentified: 2/ P. marinus\nmore text</methdesc>"},
};

class RecordShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RecordShape, ComesBackAsItWasGiven)
{
    TemporaryFolder folder;
    Project project;
    ASSERT_TRUE(importRecord(project, folder, "<metadata>" + GetParam().record + "</metadata>"));
    const auto exported = exportedXml(project);
    EXPECT_NE(compact(exported).find(GetParam().exported), std::string::npos) << compact(exported);

    Project again;
    ASSERT_TRUE(importRecord(again, folder, exported));
    EXPECT_EQ(exportedXml(again), exported);
}

INSTANTIATE_TEST_SUITE_P(Faults, RecordShape, ::testing::ValuesIn(shapeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
