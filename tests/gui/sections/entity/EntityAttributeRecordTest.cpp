// A user fills a whole entity and attribute section of a new project
// through the property sheets alone, builds the section file, and opens it
// again.

#include "workspace/UserAtSheets.h"

namespace tarnwick::testing {
namespace {

// Root node of the section; every path below starts with it.
const std::string entitySection = "Entity and Attribute Information";

NodePath description(int number)
{
    return {entitySection, "Detailed Description", "Detailed Description " + std::to_string(number)};
}

// Example: `attribute(1, 2)` gives {…, "Detailed Description 1", "Attribute", "Attribute 2"}.
NodePath attribute(int descriptionNumber, int number)
{
    auto path = description(descriptionNumber);
    path.insert(path.end(), {"Attribute", "Attribute " + std::to_string(number)});
    return path;
}

NodePath domain(int descriptionNumber, int attributeNumber, int number)
{
    return below(attribute(descriptionNumber, attributeNumber),
                 {"Attribute Domain Values", "Attribute Domain Values " + std::to_string(number)});
}

// Path to the single overview record, which is filled last.
const NodePath overview{entitySection, "Overview Description", "Overview Description 1"};

// The label, definition and source typed into an Entity Type sheet.
struct EntityType {
    QString label, definition, source;
};

// The domain of one kind: the kind's button and its edits' texts in order.
struct Domain {
    // Name of the radio button that picks the domain kind; it is pressed before the edits are
    // typed.
    const char *kind;
    std::vector<std::pair<const char *, QString>> values;
};

// Paved and gravel share the enumerated kind and differ only in their texts; they fill domain
// records 1 and 2 of the first attribute.
const Domain paved{"RBtnEnumerated",
                   {{"EdtEnumeratedDomainValue", "P"},
                    {"EdtEnumeratedDomainValueDefinition", "Paved"},
                    {"EdtEnumeratedDomainValueDefinitionSource", "Producer defined"}}};
const Domain gravel{"RBtnEnumerated",
                    {{"EdtEnumeratedDomainValue", "G"},
                     {"EdtEnumeratedDomainValueDefinition", "Gravel"},
                     {"EdtEnumeratedDomainValueDefinitionSource", "Producer defined"}}};
// A range domain from 1 to 8, used for the LANES attribute.
const Domain lanes{"RBtnRange", {{"EdtRangeDomainMinimum", "1"}, {"EdtRangeDomainMaximum", "8"}}};
const Domain counties{"RBtnCodeset",
                      {{"EdtCodesetName", "FIPS 6-4"},
                       {"EdtCodesetSource", "National Institute of Standards and Technology"}}};
const Domain names{"RBtnUnrepresentable", {{"EdtUnrepresentableDomain", "Names as signed"}}};

// Each helper opens the sheets under one node by tree path, types, and closes with `ok`.
// `fillSection` adds each record before the first path that names it.
class EntityAttributeRecord : public UserAtSheets {
protected:
    void fillEntityType(int number, const EntityType &entity)
    {
        auto &sheet = openSheet(below(description(number), {"Entity Type"}));
        auto &general = page(sheet, "General");
        type(general, "EdtEntityTypeLabel", entity.label);
        type(general, "EdtEntityTypeDefinition", entity.definition);
        type(general, "EdtEntityTypeDefinitionSource", entity.source);
        ok(sheet);
    }

    // Fills the three sheets of one attribute; the definition source is always "Producer defined".
    void fillAttribute(const NodePath &attributePath, const QString &label, const QString &definition)
    {
        auto &labelSheet = openSheet(below(attributePath, {"Attribute Label"}));
        type(page(labelSheet, "General"), "EdtAttributeLabel", label);
        ok(labelSheet);
        auto &definitionSheet = openSheet(below(attributePath, {"Attribute Definition"}));
        typeMemo(page(definitionSheet, "General"), "MemAttributeDefinition", definition);
        ok(definitionSheet);
        auto &sourceSheet = openSheet(below(attributePath, {"Attribute Definition Source"}));
        type(page(sourceSheet, "General"), "EdtAttributeDefinitionSource", QStringLiteral("Producer defined"));
        ok(sourceSheet);
    }

    // The kind's button is pressed on the Domain page before the edits are typed. The edits are
    // looked up on the whole sheet, not on one page.
    void fillDomain(const NodePath &domainPath, const Domain &domain)
    {
        auto &sheet = openSheet(domainPath);
        press(page(sheet, "Domain"), domain.kind);
        for (const auto &[edit, text] : domain.values)
            type(sheet, edit, text);
        ok(sheet);
    }

    // For sheets whose General page holds one named edit.
    void fillOneEdit(const NodePath &path, const char *edit, const QString &text)
    {
        auto &sheet = openSheet(path);
        type(page(sheet, "General"), edit, text);
        ok(sheet);
    }

    void fillLanesDetails(const NodePath &lanesPath)
    {
        fillOneEdit(below(lanesPath, {"Attribute Units of Measure"}), "EdtAttributeUnitsofMeasure",
                    QStringLiteral("lanes"));
        fillOneEdit(below(lanesPath, {"Attribute Measurement Resolution"}), "EdtAttributeMeasurementResolution",
                    QStringLiteral("1"));

        auto &dates = openSheet(below(lanesPath, {"Date of Attribute Values"}));
        auto &grid = control<TControlGrid>(page(dates, "General"), "CtrlGridDateofAttributeValues");
        // Three dialogs are queued in press order: cell (0,0) takes 1990-05-01, cell (0,1) takes
        // 1995-12-31, and cell (1,0) of the added row takes January 1996. Reopened, the grid shows
        // "19900501|19951231 / 199601| / |".
        expectDialogs({day(QDate(1990, 5, 1)), day(QDate(1995, 12, 31)), month(1996, 1)});
        pressCellButton(grid, 0, 0);
        pressCellButton(grid, 0, 1);
        press(dates, "BtnNewDateofAttributeValues");
        pressCellButton(grid, 1, 0);
        ok(dates);

        auto &accuracy = openSheet(below(lanesPath, {"Attribute Value Accuracy Information"}));
        type(page(accuracy, "Accuracy"), "EdtAttributeValueAccuracy", QStringLiteral("0.95"));
        typeMemo(page(accuracy, "Explanation"), "MemAttributeValueAccuracyExplanation",
                 QStringLiteral("Counted in the field"));
        ok(accuracy);

        auto &frequency = openSheet(below(lanesPath, {"Attribute Measurement Frequency"}));
        choose(page(frequency, "General"), "CmboEnumerated", QStringLiteral("As needed"));
        ok(frequency);
    }

    // Record 1 gets two attributes, the first with two domain records. Record 2 gets two
    // attributes with a codeset and an unrepresentable domain. The overview comes last.
    void fillSection()
    {
        fillEntityType(1, {"ROADS", "Roads of the county", "Producer defined"});
        fillAttribute(attribute(1, 1), QStringLiteral("CLASS"), QStringLiteral("Class of the road\nas signed"));
        fillDomain(domain(1, 1, 1), paved);
        // Domain record 2 must be added before `domain(1, 1, 2)` is opened.
        addRecord(below(attribute(1, 1), {"Attribute Domain Values"}));
        fillDomain(domain(1, 1, 2), gravel);

        addRecord(below(description(1), {"Attribute"}));
        fillAttribute(attribute(1, 2), QStringLiteral("LANES"), QStringLiteral("Number of lanes"));
        fillDomain(domain(1, 2, 1), lanes);
        fillLanesDetails(attribute(1, 2));

        addRecord({entitySection, "Detailed Description"});
        fillEntityType(2, {"BRIDGES", "Bridges over rivers", "Producer defined"});
        fillAttribute(attribute(2, 1), QStringLiteral("COUNTY"), QStringLiteral("County of the bridge"));
        fillDomain(domain(2, 1, 1), counties);
        auto &frequency = openSheet(below(attribute(2, 1), {"Attribute Measurement Frequency"}));
        // The COUNTY frequency uses Other with typed text, so both frequency forms are built.
        press(page(frequency, "General"), "RBtnOther");
        type(frequency, "EdtAttributeMeasurementFrequencyDisplay", QStringLiteral("Each spring"));
        ok(frequency);
        addRecord(below(description(2), {"Attribute"}));
        fillAttribute(attribute(2, 2), QStringLiteral("NAME"), QStringLiteral("Name of the bridge"));
        fillDomain(domain(2, 2, 1), names);

        auto &overviewSheet = openSheet(overview);
        auto &citations = control<TControlGrid>(page(overviewSheet, "Detail Citation"),
                                                "CtrlGridEntityandAttributeDetailCitation");
        typeIntoCell(citations, 0, 0, QStringLiteral("Road data dictionary"));
        // The second citation needs a new row before cell (1, 0) exists.
        press(overviewSheet, "BtnNewEntityandAttributeDetailCitation");
        typeIntoCell(citations, 1, 0, QStringLiteral("Bridge inventory"));
        typeMemo(page(overviewSheet, "Overview"), "MemEntityandAttributeOverview",
                 QStringLiteral("Roads and bridges of the county"));
        ok(overviewSheet);
    }
};

// Copies the domain's edits and appends its button as "checked", e.g. lanes expects minimum 1,
// maximum 8 and RBtnRange checked.
std::vector<std::pair<const char *, QString>> shownDomain(const Domain &domain)
{
    auto controls = domain.values;
    controls.emplace_back(domain.kind, QStringLiteral("checked"));
    return controls;
}

// What the sheets show after the built file is opened again.
std::vector<SheetShows> expectedEntitySheets()
{
    // Attribute 1,1's frequency is never filled, yet it is expected to show RBtnEnumerated checked
    // with an empty combo.
    return {
        {below(description(1), {"Entity Type"}),
         {{"EdtEntityTypeLabel", "ROADS"},
          {"EdtEntityTypeDefinition", "Roads of the county"},
          {"EdtEntityTypeDefinitionSource", "Producer defined"}}},
        {below(attribute(1, 1), {"Attribute Label"}), {{"EdtAttributeLabel", "CLASS"}}},
        {below(attribute(1, 1), {"Attribute Definition"}), {{"MemAttributeDefinition", "Class of the road\nas signed"}}},
        {below(attribute(1, 1), {"Attribute Definition Source"}), {{"EdtAttributeDefinitionSource", "Producer defined"}}},
        {domain(1, 1, 1), shownDomain(paved)},
        {domain(1, 1, 2), shownDomain(gravel)},
        {below(attribute(1, 1), {"Attribute Measurement Frequency"}),
         {{"RBtnEnumerated", "checked"}, {"CmboEnumerated", ""}}},
        {below(attribute(1, 2), {"Attribute Label"}), {{"EdtAttributeLabel", "LANES"}}},
        {domain(1, 2, 1), shownDomain(lanes)},
        {below(attribute(1, 2), {"Attribute Units of Measure"}), {{"EdtAttributeUnitsofMeasure", "lanes"}}},
        {below(attribute(1, 2), {"Attribute Measurement Resolution"}), {{"EdtAttributeMeasurementResolution", "1"}}},
        {below(attribute(1, 2), {"Date of Attribute Values"}),
         {{"CtrlGridDateofAttributeValues", "19900501|19951231 / 199601| / |"}}},
        {below(attribute(1, 2), {"Attribute Value Accuracy Information"}),
         {{"EdtAttributeValueAccuracy", "0.95"}, {"MemAttributeValueAccuracyExplanation", "Counted in the field"}}},
        {below(attribute(1, 2), {"Attribute Measurement Frequency"}),
         {{"RBtnEnumerated", "checked"}, {"CmboEnumerated", "As needed"}}},
        {below(description(2), {"Entity Type"}),
         {{"EdtEntityTypeLabel", "BRIDGES"},
          {"EdtEntityTypeDefinition", "Bridges over rivers"},
          {"EdtEntityTypeDefinitionSource", "Producer defined"}}},
        {below(attribute(2, 1), {"Attribute Label"}), {{"EdtAttributeLabel", "COUNTY"}}},
        {domain(2, 1, 1), shownDomain(counties)},
        {below(attribute(2, 1), {"Attribute Measurement Frequency"}),
         {{"RBtnOther", "checked"}, {"EdtAttributeMeasurementFrequencyDisplay", "Each spring"}}},
        {below(attribute(2, 2), {"Attribute Label"}), {{"EdtAttributeLabel", "NAME"}}},
        {domain(2, 2, 1), shownDomain(names)},
        {overview,
         {{"MemEntityandAttributeOverview", "Roads and bridges of the county"},
          {"CtrlGridEntityandAttributeDetailCitation", "Road data dictionary / Bridge inventory / "}}},
    };
}

// Fills the section, requires the root to be complete, compares the built file with the expected
// file kept beside this source, then reopens it and checks the sheets.
TEST_F(EntityAttributeRecord, IsBuiltFromTheSheetsAndShownAgainWhenOpened)
{
    fillSection();
    // ASSERT stops here, so an incomplete section never reaches the file comparison.
    ASSERT_EQ(nodeAt({entitySection}).OverlayIndex, NodeOverlay::Complete);
    EXPECT_EQ(buildSectionFile(entitySection, ".EA"), expectedFile(__FILE__, "entity-attribute.EA"));

    // Read again into a new tree, as any file is opened.
    openBuiltSection(".EA");
    EXPECT_EQ(nodeAt({entitySection}).OverlayIndex, NodeOverlay::Complete);
    expectSheetsShow(expectedEntitySheets());
}

} // namespace
} // namespace tarnwick::testing
