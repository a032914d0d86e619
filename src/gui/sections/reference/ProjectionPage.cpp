/*
 * Builds the parameter pages of map projections and the edits they are made of.
 * designProjectionParameters lays out a two-column grid with a caption and controls for each
 * parameter slot. Through designParameter, a slot becomes a plain edit, an edit with value buttons
 * for latitudes and longitudes, a two-row grid for standard parallels or oblique line points, or
 * the azimuth's fields. A run of either-or slots is gathered into one AlternativeParameters group,
 * and HintWording decides whether hints state value ranges.
 */
#include "ProjectionPage.h"

#include "AlternativeParameters.h"
#include "controls/ControlGrid.h"
#include "sections/reference/ProjectionSections.h"
#include "sections/reference/ProjectionTable.h"
#include "sheets/FieldRows.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/GridEditor.h"
#include "sheets/Hint.h"
#include "sheets/ObjectSpeedButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarnwick {

namespace {

QString projectionPageText(const char *text)
{
    return QCoreApplication::translate("tarnwick::ProjectionPage", text);
}

QString captionOf(const ParameterDescription &description)
{
    // The caption is copied into a std::string because a string_view need not end in a null
    // character, which translate requires.
    return projectionPageText(std::string(description.caption).c_str());
}

QString nameOf(std::string_view controlName)
{
    // The view's size is passed along, so the name needs no terminator.
    return QString::fromLatin1(controlName.data(), static_cast<qsizetype>(controlName.size()));
}

QString parameterHint(TMetaClass elementClass, const ParameterDescription &description, HintWording wording)
{
    // Grid system wording spells out ranges and map projection wording does not; a latitude then
    // reads only "Enter Value from Right Button".
    const bool ranges = wording == HintWording::GridSystem;
    // A parameter's coordinate kind wins over its element class, so any latitude or longitude gets
    // a coordinate hint.
    switch (description.coordinate) {
    case CoordinateKind::Latitude:
        return ranges ? projectionPageText("Enter Value from Right Button (-90.0 <= Value <= 90.0)")
                      : projectionPageText("Enter Value from Right Button");
    case CoordinateKind::Longitude:
        return ranges ? projectionPageText("Enter Value from Right Button (-180.0 <= Value <= 180.0)")
                      : projectionPageText("Enter Value from Right Button");
    case CoordinateKind::None:
        break;
    }
    if (elementClass == parameter::falseEasting || elementClass == parameter::falseNorthing)
        return projectionPageText("Enter Real Number");
    if (elementClass == parameter::standardParallel)
        return projectionPageText("Enter Real Number (-90.0 <= Value <= 90.0)");
    if (elementClass == parameter::landsatNumber)
        return projectionPageText("Enter Integer (< 0 Value < 5)");
    if (elementClass == parameter::pathNumber)
        return projectionPageText("Enter Integer (0 < Value < 251 for Landsats 1,2,3 or 0 < Value < 233 for Landsats 4,5)");
    // Map projection wording allows azimuths from -180.0, while grid system wording starts at 0.0.
    if (elementClass == metaClassOf<TAzimuthalAngleItem>)
        return ranges ? projectionPageText("Enter Real Number (0.0 <= Value <= 360.0)")
                      : projectionPageText("Enter Real Number (-180.0 <= Value <= 360.0)");
    // Scale factors and the height of the perspective point.
    return projectionPageText("Enter Real Number > 0.0");
}

const char *valueTypeOf(CoordinateKind coordinate)
{
    switch (coordinate) {
    case CoordinateKind::Latitude:
        return "Lat";
    case CoordinateKind::Longitude:
        return "Long";
    case CoordinateKind::None:
        break;
    }
    // nullptr marks a parameter without a coordinate value type; designParameterEdit then returns
    // the bare edit.
    return nullptr;
}

QWidget *designItemParameter(TFrmPropertiesPages &sheet, TMetaClass elementClass, std::string_view controlName,
                             HintWording wording)
{
    // describeParameter must return a description for every class that reaches here.
    const auto &description = *describeParameter(elementClass);
    return designParameterEdit(sheet, nameOf(controlName), parameterHint(elementClass, description, wording),
                               valueTypeOf(description.coordinate));
}

// A grid of two rows, one per parallel or point, with a button that
// empties the cell under the cursor.
QWidget *twoRowGrid(TFrmPropertiesPages &sheet, const QString &name, T_GridColumns columns, const QString &hint)
{
    auto *grid = designGrid(sheet, name, std::move(columns), hint);
    grid->setRowCount(2);
    grid->setVerticalHeaderLabels({QStringLiteral("1 ->"), QStringLiteral("2 ->")});
    grid->verticalHeader()->show();
    // Both rows and every column in view, without scrolling.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setMinimumWidth(grid->designedWidth() + grid->verticalHeader()->sizeHint().width());
    // The fixed height is the header plus two rows plus the top and bottom frame, so exactly the
    // two rows show.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + 2 * grid->rowHeight(0)
                         + 2 * grid->frameWidth());
    // mid(8) drops the eight-letter prefix, so "CtrlGridObliqueLinePoints" becomes
    // "BtnClearCellObliqueLinePoints".
    auto *clearCell = hintedButton(QStringLiteral("BtnClearCell") + name.mid(8), projectionPageText("Clear Cell"),
                                   projectionPageText("Delete Value"));
    QObject::connect(clearCell, &QPushButton::clicked, grid, [grid] {
        // With no current cell, as before the grid is first clicked, the button does nothing.
        if (grid->currentRow() >= 0 && grid->currentColumn() >= 0)
            grid->setCellText(grid->currentRow(), grid->currentColumn(), {});
    });
    auto *box = new QWidget;
    // Focusing the box moves focus to the grid.
    box->setFocusProxy(grid);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    layout->addWidget(clearCell, 0, Qt::AlignTop);
    layout->addStretch(1);
    return box;
}

QWidget *standardParallelsGrid(TFrmPropertiesPages &sheet, std::string_view controlName)
{
    auto *group = new QGroupBox(projectionPageText("Standard Parallel       "));
    auto *layout = new QVBoxLayout(group);
    // A single masked column with a pick button; its two rows hold the first and second parallel.
    layout->addWidget(twoRowGrid(sheet, nameOf(controlName),
                                 {{.Title = QStringLiteral(" -90 <= Standard Parallel >= 90"), .Width = 156,
                                   .colType = ctMasked, .ButtonStyle = cbsPick}},
                                 projectionPageText("Enter Real Number")));
    layout->addWidget(new QLabel(projectionPageText("(Minimum : 1)")));
    return group;
}

QWidget *obliqueLinePointsGrid(TFrmPropertiesPages &sheet, HintWording wording)
{
    const auto hint = wording == HintWording::GridSystem
        ? projectionPageText("Enter Real Number (-90.0 <= Latitude <= 90.0, -180.0 <= Longitude <= 180.0)")
        : projectionPageText("Enter Value from Right Button");
    return twoRowGrid(sheet, QStringLiteral("CtrlGridObliqueLinePoints"),
                      {{.Title = projectionPageText("Oblique Line Latitude"), .colType = ctLat, .ButtonStyle = cbsEllipsis},
                       {.Title = projectionPageText("Oblique Line Longitude"), .colType = ctLong, .ButtonStyle = cbsEllipsis}},
                      hint);
}

// The azimuth's two items, bound by the names their section gives them.
QWidget *obliqueLineAzimuthFields(TFrmPropertiesPages &sheet, HintWording wording)
{
    // A section object is made only to read its children's classes and control names, so the edits
    // carry the names the section binds to.
    TObliqueLineAzimuthSection azimuth;
    auto *fields = new QWidget;
    auto *layout = new QGridLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const auto &item : azimuth.Children) {
        const auto &description = *describeParameter(item->ClassType());
        auto *parameter = designItemParameter(sheet, item->ClassType(), item->ControlName, wording);
        layout->addWidget(fieldCaption(captionOf(description), *parameter), row, 0);
        layout->addWidget(parameter, row, 1);
        ++row;
    }
    layout->setColumnStretch(1, 1);
    return fields;
}

// The controls of one parameter; sections of several values come with
// their own captions.
QWidget *designParameter(TFrmPropertiesPages &sheet, const ParameterSlot &slot, HintWording wording)
{
    // Three element classes are whole sections with their own controls; every other slot is a
    // single item with one edit.
    if (slot.elementClass == parameter::standardParallels)
        return standardParallelsGrid(sheet, slot.controlName);
    if (slot.elementClass == parameter::obliqueLineAzimuth)
        return obliqueLineAzimuthFields(sheet, wording);
    if (slot.elementClass == parameter::obliqueLinePoints)
        return obliqueLinePointsGrid(sheet, wording);
    return designItemParameter(sheet, slot.elementClass, slot.controlName, wording);
}

bool hasOwnCaption(const ParameterSlot &slot)
{
    // Only the standard parallels group carries its own caption; the azimuth and oblique line
    // point controls still get a caption from their description.
    return slot.elementClass == parameter::standardParallels;
}

} // namespace

QWidget *designParameterEdit(TFrmPropertiesPages &sheet, const QString &name, const QString &hint,
                             const char *valueType)
{
    auto *edit = sheet.designEdit(name, hint);
    if (!valueType)
        return edit;
    // Room for a coordinate as the dialog writes it.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-000.000000000")));
    auto *row = new QWidget;
    // Focus on the row goes to the edit.
    row->setFocusProxy(edit);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    // Named after the edit: SpBNewACEALongCentralMeridian, SpBClear...
    const auto parameterName = name.mid(3);
    // Only the New Value button is given the value type; the clear button gets none.
    auto *newValue = createObjectSpeedButton(*edit, QStringLiteral("SpBNew") + parameterName,
                                             projectionPageText("New Value"), projectionPageText("New Value"),
                                             QLatin1String(valueType));
    auto *clear = createObjectSpeedButton(*edit, QStringLiteral("SpBClear") + parameterName,
                                          projectionPageText("Clear Value"), projectionPageText("Clear Value"));
    for (auto *button : {newValue, clear}) {
        QObject::connect(button, &QToolButton::clicked, button, &TObjectSpeedButton::enterValue);
        layout->addWidget(button);
    }
    return row;
}

QWidget *designProjectionParameters(TFrmPropertiesPages &sheet, const ParameterSectionLayout &layout,
                                    HintWording wording)
{
    auto *page = new QWidget;
    auto *rows = new QGridLayout(page);
    int row = 0;
    // addRow advances row once per slot; captioned slots fill columns 0 and 1, while
    // self-captioned ones span both.
    const auto addRow = [&](const ParameterSlot &slot, QWidget *controls) {
        if (hasOwnCaption(slot)) {
            rows->addWidget(controls, row, 0, 1, 2);
        } else {
            rows->addWidget(fieldCaption(captionOf(*describeParameter(slot.elementClass)), *controls), row, 0);
            rows->addWidget(controls, row, 1);
        }
        ++row;
    };

    const auto &alternatives = layout.eitherOr;
    std::vector<AlternativeParameters::Alternative> choices;
    int index = 0;
    for (const auto &slot : layout.parameters) {
        // Slots in [first, first + count) are alternatives. With first 2 and count 2 over five
        // slots, slots 0 and 1 take rows 0 and 1, the group takes row 2 and slot 4 takes row 3.
        const bool isAlternative = index >= alternatives.first && index < alternatives.first + alternatives.count;
        ++index;
        if (!isAlternative) {
            addRow(slot, designParameter(sheet, slot, wording));
            continue;
        }
        // A slot without a control name is named by its parameter caption instead.
        choices.push_back({.caption = captionOf(*describeParameter(slot.elementClass)),
                           .controls = designParameter(sheet, slot, wording),
                           .name = slot.controlName.empty() ? std::string(describeParameter(slot.elementClass)->caption)
                                                            : std::string(slot.controlName)});
        // The group takes the place of its first alternative.
        if (static_cast<int>(choices.size()) == alternatives.count) {
            rows->addWidget(new AlternativeParameters(sheet, std::move(choices)), row++, 0, 1, 2);
            // clear() leaves choices empty after the move, ready for reuse.
            choices.clear();
        }
    }
    // The stretch row below the last one keeps all rows at the top, and column 1 takes the spare
    // width.
    rows->setRowStretch(row, 1);
    rows->setColumnStretch(1, 1);
    return page;
}

} // namespace tarnwick
