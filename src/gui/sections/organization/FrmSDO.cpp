/*
 * Builds the spatial data organization sheet and ties its pages to the direct reference method.
 * The raster and point/vector pages are shown only for the kind of objects the method implies,
 * through showKindPages. On load, afterLoadingControls takes that kind from which parts of the
 * bound section are active. On save, beforeSavingControls writes the kind the method list now
 * implies into those Active flags. m_methodChosen is set by a user pick and reset on each load,
 * and it decides whether an empty method clears both kinds.
 */
#include "FrmSDO.h"

#include "common/TextConversion.h"
#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "sections/organization/DirectSpatialReference.h"
#include "sections/organization/PointVectorTerms.h"
#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"
#include "sheets/GridEditor.h"
#include "sheets/InputNames.h"
#include "sheets/NamedRadioButton.h"
#include "sheets/OptionalMemo.h"
#include "sheets/WhenChosen.h"
#include "values/ClosedListEntries.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace tarnwick {

namespace {

// "&Clear" under the object lists, with the list's own button names.
GridButtons objectListButtons(const QString &list)
{
    // The three buttons take their names from the list, e.g. "SDTS" gives BtnNewSDTS,
    // BtnRemoveSDTS and BtnClearSDTS.
    auto buttons = entryButtons(QStringLiteral("BtnNew") + list, QStringLiteral("BtnRemove") + list,
                                QStringLiteral("BtnClear") + list);
    buttons.clearRows.caption = TFrmSDO::tr("&Clear");
    return buttons;
}

// Type and count columns of an object list. Only the type column's width and entries differ: 160
// for SDTS, 100 for VPF.
T_GridColumns objectColumns(int typeWidth, QStringList types)
{
    return {{.Title = TFrmSDO::tr("Object Type"), .Width = typeWidth, .colType = ctEnum, .PickList = std::move(types)},
            {.Title = TFrmSDO::tr("Count"), .Width = 90, .colType = ctMasked, .ButtonStyle = cbsPick}};
}

} // namespace

TFrmSDO::TFrmSDO(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Spatial Data Organization"));
    addPage(tr("Indirect Reference"),
            new OptionalMemo(*this, QStringLiteral("MemIndirectRef"), MemoFocus::TakeWhenEnabled));
    addPage(tr("Direct Reference Method"), methodPage());
    addPage(tr("Raster"), rasterPage());
    // The index is read right after adding, because showKindPages shows and hides tabs by index.
    m_rasterPage = pages().count() - 1;
    addPage(tr("Point/Vector"), pointVectorPage());
    m_pointVectorPage = pages().count() - 1;
    showAllPageTitles();
    // Wide enough for every title, so that a page shown for another method
    // does not cut them.
    pages().setMinimumWidth(pages().tabBar()->sizeHint().width()
                            + 2 * pages().style()->pixelMetric(QStyle::PM_TabBarBaseOverlap));
    // Both kind pages stay hidden until a load or a pick says otherwise.
    showKindPages(ObjectInformationKind::None);
}

// The empty entry is appended last, after the method entries.
QWidget *TFrmSDO::methodPage()
{
    // The empty entry takes the direct reference back.
    m_method = designDropDownList(*this, QStringLiteral("CmbDirectSpacialReferenceMethod"),
                                  fromMetaTexts(directSpatialReferenceMethodEntries) << QString(),
                                  tr("Pick Value from the List"));
    // activated is emitted only for the user's choices, not for a current index set by loading, so
    // m_methodChosen marks user picks only.
    connect(m_method, &QComboBox::activated, this, [this] {
        m_methodChosen = true;
        showKindPages(objectInformationKind(toMetaText(m_method->currentText())));
    });
    return m_method;
}

QWidget *TFrmSDO::rasterPage()
{
    auto *page = new QWidget;
    auto *fields = new FieldRows(page);
    fields->addField(tr("Raster Object Type"),
                     designDropDownList(*this, QStringLiteral("CmbRasterObjectType"),
                                        fromMetaTexts(rasterObjectTypeEntries),
                                        tr("Pick Value from the List")),
                     FieldRows::Mark::Shown);
    // Three integer fields, none of them marked mandatory.
    for (const auto &[label, name] : {std::pair{tr("Row Count"), "EdtRowCount"},
                                      {tr("Column Count"), "EdtColumnCount"},
                                      {tr("Vertical Count"), "EdtVerticalCount"}})
        fields->addField(label, designEdit(QLatin1String(name), tr("Enter Integer")));
    fields->setRowStretch(4, 1);
    return page;
}

QWidget *TFrmSDO::pointVectorPage()
{
    auto *kind = new QGroupBox(tr("Point / Vector Description Type"));
    m_sdts = namedRadioButton("RBtnSDTS", tr("Spatial Data Transfer Standard"));
    m_vpf = namedRadioButton("RBtnVPF", tr("Vector Product Format"));
    auto *kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(m_sdts);
    kindLayout->addWidget(m_vpf);

    // SDTS is added first (index 0) and VPF second (index 1), which is what the handlers below
    // rely on.
    m_descriptions = new QStackedWidget;
    m_descriptions->setObjectName(QStringLiteral("Notebook1"));
    m_descriptions->addWidget(sdtsPage());
    m_descriptions->addWidget(vpfPage());

    auto *page = new QWidget;
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kind);
    layout->addWidget(m_descriptions, 1);

    // Checked before whenChosen is connected, so the stack's own starting index 0 shows SDTS.
    m_sdts->setChecked(true);
    whenChosen(*m_sdts, this, [this] { m_descriptions->setCurrentIndex(0); });
    whenChosen(*m_vpf, this, [this] { m_descriptions->setCurrentIndex(1); });
    // The description shown and its button never disagree.
    connect(m_descriptions, &QStackedWidget::currentChanged, this,
            [this](int shown) { (shown == 0 ? m_sdts : m_vpf)->setChecked(true); });
    return page;
}

QWidget *TFrmSDO::sdtsPage()
{
    auto *grid = designGrid(*this, QStringLiteral("CtrlGridSDTS"),
                            objectColumns(160, fromMetaTexts(sdtsObjectTypeEntries)),
                            tr("Pick from the List for Type, Enter Integer for Count"));
    // The grid takes its caption from the SDTS button, which pointVectorPage creates before
    // calling this.
    nameAfter(*grid, *m_sdts);
    auto *page = new GridEditor(*grid, objectListButtons(QStringLiteral("SDTS")));
    page->setObjectName(QStringLiteral("SDTS"));
    return page;
}

QWidget *TFrmSDO::vpfPage()
{
    // The level values are not translated, so they are offered exactly as written.
    auto *topology = designDropDownList(*this, QStringLiteral("CmbTopology"),
                                        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("none")},
                                        tr("Pick Value from the List"));
    auto *grid = designGrid(*this, QStringLiteral("CtrlGridVPF"),
                            objectColumns(100, fromMetaTexts(vpfObjectTypeEntries)),
                            tr("Pick Value from the List for Type, Enter Integer for Count"));
    nameAfter(*grid, *m_vpf);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("VPF"));
    auto *fields = new FieldRows;
    fields->addField(tr("Topology Level"), topology, FieldRows::Mark::Shown);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(new GridEditor(*grid, objectListButtons(QStringLiteral("VPF"))), 1);
    return page;
}

// Any kind other than Raster or PointVector, such as None or Other, hides both pages.
void TFrmSDO::showKindPages(ObjectInformationKind kind)
{
    pages().setTabVisible(m_rasterPage, kind == ObjectInformationKind::Raster);
    pages().setTabVisible(m_pointVectorPage, kind == ObjectInformationKind::PointVector);
}

// The section is the parent of the item bound to the method list. It is null when nothing is
// bound, or when the parent is of another type, since dynamic_cast then yields null.
TDirectSpacialReferenceMethodSection *TFrmSDO::methodSection() const
{
    auto *method = boundItem(*m_method);
    return method ? dynamic_cast<TDirectSpacialReferenceMethodSection *>(method->Parent()) : nullptr;
}

// If point/vector is active, that page wins over raster. The SDTS button is checked only when its
// terms are active; otherwise VPF is, even when neither is active.
void TFrmSDO::afterLoadingControls()
{
    // Reset first, so only picks made after this load count.
    m_methodChosen = false;
    auto *direct = methodSection();
    if (!direct)
        return;
    // What the section writes decides the pages, whatever the method says.
    showKindPages(direct->pointAndVector().Active ? ObjectInformationKind::PointVector
                  : direct->raster().Active        ? ObjectInformationKind::Raster
                                                   : ObjectInformationKind::None);
    (direct->pointAndVector().sdtsTerms().Active ? m_sdts : m_vpf)->setChecked(true);
}

void TFrmSDO::beforeSavingControls()
{
    auto *direct = methodSection();
    if (!direct)
        return;
    auto &pointVector = direct->pointAndVector();
    auto &raster = direct->raster();
    // Example: a method of kind Raster sets raster active and point/vector inactive, whatever was
    // loaded.
    switch (objectInformationKind(toMetaText(m_method->currentText()))) {
    case ObjectInformationKind::PointVector:
        pointVector.Active = true;
        raster.Active = false;
        break;
    case ObjectInformationKind::Raster:
        pointVector.Active = false;
        raster.Active = true;
        break;
    case ObjectInformationKind::None:
        // Only the user's own empty choice takes the direct reference back.
        if (m_methodChosen) {
            // Reached only when the empty entry itself was picked since the load.
            pointVector.Active = false;
            raster.Active = false;
        }
        break;
    case ObjectInformationKind::Other:
        // A method of another name keeps the kinds the file chose.
        break;
    }
    // Exactly one set of terms is active on every save, even when point/vector itself is not.
    pointVector.sdtsTerms().Active = m_sdts->isChecked();
    pointVector.vpfTerms().Active = !m_sdts->isChecked();
}

} // namespace tarnwick
