/*
 * Builds the attribute accuracy sheet and its horizontal and vertical positional variants through
 * one constructor that takes a Design. Each sheet has a memo page for the report and a grid page
 * of value and explanation rows with new, remove and clear buttons. The variants differ only in
 * caption, report page title and grid hint. The control names are the same for all three.
 */
#include "FrmAttributeAccuracy.h"

#include "controls/ControlGrid.h"
#include "sheets/GridEditor.h"

#include <QPlainTextEdit>

namespace tarnwick {

namespace {

// The positional reports measure in meters.
TFrmAttributeAccuracy::Design positionalDesign(const QString &caption)
{
    // Both positional sheets get the same report title and the meters hint, so only the caption
    // passed in tells them apart.
    return {caption, TFrmAttributeAccuracy::tr("Accuracy Report"),
            TFrmAttributeAccuracy::tr("Enter Real Number for Value in Meters and Text for Explanation")};
}

} // namespace

TFrmAttributeAccuracy::TFrmAttributeAccuracy(SheetHost &host)
    : TFrmAttributeAccuracy(host, {tr("Attribute Accuracy"), tr("Attribute Accuracy Report"), tr("Enter Text")})
{
}

TFrmAttributeAccuracy::TFrmAttributeAccuracy(SheetHost &host, const Design &design)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(design.caption);
    addPage(design.reportTitle, designMemo(QStringLiteral("MemAttributeAccuracyReport")));
    // Two columns, Value at 150 and Explanation at 200 wide. The Design's hint goes to the grid,
    // so the positional sheets ask for meters while attribute accuracy asks for text.
    auto *grid = designGrid(*this, QStringLiteral("ControlGridAssesmentRecords"),
                            {{.Title = tr("Value"), .Width = 150}, {.Title = tr("Explanation"), .Width = 200}},
                            design.gridHint);
    auto *assessments = addPage(tr("Quantitative Accuracy Assesment"),
                                new GridEditor(*grid, entryButtons(QStringLiteral("NewAssesmentbtn"),
                                                                   QStringLiteral("RemoveAssesmentbtn"),
                                                                   QStringLiteral("ClearAllAssesmentbtn"))));
    assessments->setObjectName(QStringLiteral("TabQuantitativeAttributeAccuracyAssesment"));
    showAllPageTitles();
    // The assessments page is shown first, although the report page was added before it.
    pages().setCurrentWidget(assessments);
}

TFrmHorizontalPositionalAccuracy::TFrmHorizontalPositionalAccuracy(SheetHost &host)
    : TFrmAttributeAccuracy(host, positionalDesign(tr("Horizontal Positional Accuracy")))
{
}

TFrmVerticalPositionalAccuracy::TFrmVerticalPositionalAccuracy(SheetHost &host)
    : TFrmAttributeAccuracy(host, positionalDesign(tr("Vertical Positional Accuracy")))
{
}

} // namespace tarnwick
