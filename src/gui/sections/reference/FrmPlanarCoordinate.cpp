/*
 * Builds the planar coordinate sheet: an encoding method list, a page for each representation, and
 * a FixedChoice for distance units. The chosen method decides which representation page is
 * visible, both at construction and after loading. After saving, the section bound to the other
 * representation is reset, so only the one in use remains.
 */
#include "FrmPlanarCoordinate.h"

#include "FixedChoice.h"
#include "common/TextConversion.h"
#include "FrmGeographic.h"
#include "model/ResetSection.h"
#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"
#include "values/ClosedListEntries.h"

#include <QComboBox>
#include <QTabWidget>

namespace tarnwick {

namespace {

// A control of each representation, to find its section by.
constexpr const char *coordinateControl = "EdtAbscissaResolution";
// Each name is later looked up with findChild; the parent of its bound element is the
// representation's section.
constexpr const char *distanceBearingControl = "EdtDistanceResolution";

} // namespace

TFrmPlanarCoordinate::TFrmPlanarCoordinate(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Planar Coordinate Information"));
    const auto listHint = tr("Pick Value from the List");
    const auto resolutionHint = tr("Enter Real Number > 0.0");

    auto *general = new FieldRows(addPage());
    m_method = designDropDownList(*this, QStringLiteral("CmbPlanarCoordinateEncodingMethod"),
                                  fromMetaTexts(planarCoordinateEncodingMethodEntries),
                                  listHint);
    general->addField(tr("Planar Coordinate Encoding Method"), m_method);
    // Row 1 lies below the only field; stretching it keeps the field at the top.
    general->setRowStretch(1, 1);

    m_coordinatePage = addPage(tr("Coordinate Representation"));
    auto *coordinates = new FieldRows(m_coordinatePage);
    coordinates->addField(tr("Abscissa Resolution"), designEdit(QLatin1String(coordinateControl), resolutionHint));
    coordinates->addField(tr("Ordinate Resolution"), designEdit(QStringLiteral("EdtOrdinateResolution"), resolutionHint));
    coordinates->setRowStretch(2, 1);

    m_distanceBearingPage = addPage(tr("Distance and Bearing Representation"));
    auto *distanceBearing = new FieldRows(m_distanceBearingPage);
    distanceBearing->addField(tr("Distance Resolution"),
                              designEdit(QLatin1String(distanceBearingControl), resolutionHint));
    distanceBearing->addField(tr("Bearing Resolution"), designEdit(QStringLiteral("EdtBearingResolution"), resolutionHint));
    distanceBearing->addField(tr("Bearing Units"), designDropDownList(*this, QStringLiteral("CmbBearingUnits"),
                                                                      TFrmGeographic::angleUnits(), listHint));
    distanceBearing->addField(tr("Reference Direction"),
                              designDropDownList(*this, QStringLiteral("CmbReferenceDirection"),
                                                 fromMetaTexts(bearingReferenceDirectionEntries), listHint));
    distanceBearing->addField(
        tr("Reference Meridian"),
        designDropDownList(*this, QStringLiteral("CmbReferenceMeridian"),
                           fromMetaTexts(bearingReferenceMeridianEntries), listHint));
    distanceBearing->setRowStretch(5, 1);

    // Start choice 0 selects Meters for a new record.
    addPage(tr("Planar Distance Units"),
            new FixedChoice(*this, {.editName = QStringLiteral("EdtPlanarDistanceUnits"),
                                    .editHint = tr("Enter Text"),
                                    .fixed = {{QStringLiteral("RBtnMeters"), tr("Meters")},
                                              {QStringLiteral("RBtnFeet"), tr("International Feet")},
                                              {QStringLiteral("RadioButton1"), tr("Survey Feet")}},
                                    .otherName = QStringLiteral("RBtnOther2"),
                                    .startChoice = 0}));
    // The representation pages come and go; their titles stay readable.
    showAllPageTitles();
    // Sets page visibility from the current method before any record is loaded; with no method,
    // both pages are hidden.
    showRepresentation();
    connect(m_method, &QComboBox::currentIndexChanged, this, &TFrmPlanarCoordinate::showRepresentation);
}

TFrmPlanarCoordinate::Representation TFrmPlanarCoordinate::chosenRepresentation() const
{
    // Methods at indices 0 and 2 use coordinate pairs and index 1 uses distance and bearing; any
    // other index, including -1 for no choice, hides both pages.
    switch (m_method->currentIndex()) {
    case 0:
    case 2:
        return Representation::Coordinates;
    case 1:
        return Representation::DistanceAndBearing;
    default:
        return Representation::None;
    }
}

void TFrmPlanarCoordinate::showRepresentation()
{
    const auto chosen = chosenRepresentation();
    // setTabVisible keeps the page in the tab widget, so its index and content survive being
    // hidden.
    pages().setTabVisible(pages().indexOf(m_coordinatePage), chosen == Representation::Coordinates);
    pages().setTabVisible(pages().indexOf(m_distanceBearingPage), chosen == Representation::DistanceAndBearing);
}

void TFrmPlanarCoordinate::afterLoadingControls()
{
    showRepresentation();
}

void TFrmPlanarCoordinate::afterSavingControls()
{
    const char *unused = nullptr;
    // For example, method index 1 gives DistanceAndBearing, so the coordinate section, found
    // through EdtAbscissaResolution, is reset.
    switch (chosenRepresentation()) {
    case Representation::Coordinates:
        unused = distanceBearingControl;
        break;
    case Representation::DistanceAndBearing:
        unused = coordinateControl;
        break;
    case Representation::None:
        return;
    }
    // A control bound to no element resets nothing; otherwise the element's parent, the whole
    // representation section, is reset.
    if (auto *item = boundElement(*findChild<QWidget *>(QLatin1String(unused))))
        resetSection(*item->Parent());
}

} // namespace tarnwick
