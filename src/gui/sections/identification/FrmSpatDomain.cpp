/*
 * Builds the spatial domain sheet from two pages: four bounding-coordinate edits, each with a
 * new-value and a clear button, and a polygon tree. The tree nests polygons, rings, points and
 * each point's latitude and longitude, one level each. A node's depth decides both which buttons
 * updateButtons enables and which record class NodeRecordClass reports for it. Polygon captions
 * are numbered from one and renumbered after loading and removal, and m_polygonCount gives the
 * next number.
 */
#include "FrmSpatDomain.h"

#include "controls/LatLongDialog.h"
#include "controls/ValueDialogs.h"
#include "model/MetaItem.h"
#include "sections/identification/SpatialDomain.h"
#include "sheets/Hint.h"
#include "sheets/MandatoryMark.h"
#include "sheets/ObjectSpeedButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>

namespace tarnwick {

namespace {

// The polygons' captions, numbered as the section tree numbers its records.
const QString polygonText = QStringLiteral("Data Set G-Polygon ");
// Ring captions double as the ring kind: NodeRecordClass and updateButtons compare node text with
// them.
const QString outerRingText = QStringLiteral("Data_Set_G-Polygon_Outer_G-Ring");
const QString innerRingText = QStringLiteral("Data_Set_G-Polygon_Exclusion_G-Ring");
const QString pointText = QStringLiteral("Point");

// Depth counts ancestors, so a top-level polygon is 0 and a latitude or longitude node is 3.
enum Depth { PolygonDepth, RingDepth, PointDepth, CoordinateDepth };

int depthOf(const QTreeWidgetItem &node)
{
    int depth = 0;
    for (auto *parent = node.parent(); parent; parent = parent->parent())
        ++depth;
    return depth;
}

struct BoundDesign {
    QString caption;
    const char *edit;
    const char *valueType;
};

// The blanks leave room for the mandatory mark.
const std::array<BoundDesign, 4> bounds{{
    {QStringLiteral("Westernmost Longitude (+ East)      "), "EdtWest", "Long"},
    {QStringLiteral("Easternmost Longitude (+ East)      "), "EdtEast", "Long"},
    {QStringLiteral("Northernmost Latitude (+ North)      "), "EdtNorth", "Lat"},
    {QStringLiteral("Southernmost Latitude (+ North)      "), "Edtsouth", "Lat"},
}};

QPushButton *treeButton(QGridLayout &layout, int row, const char *name, const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    setHint(*button, hint);
    layout.addWidget(button, row, 1);
    return button;
}

} // namespace

TFrmSpatDomain::TFrmSpatDomain(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Identification - Spatial Domain"));
    addPage(tr("Bounding Coordinates"), createBoundingPage());
    addPage(tr("Bounding Polygon(s)"), createPolygonsPage());
    pages().setCurrentIndex(1);
}

QWidget *TFrmSpatDomain::createBoundingPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    // Two groups per row: index 0 (West) and 1 (East) fill row 0, and 2 (North) and 3 (South) fill
    // row 1.
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const auto &bound = bounds[i];
        auto *group = new QGroupBox(bound.caption);
        auto *edit = designEdit(QLatin1String(bound.edit), tr("Enter Real Number or from Right Button"));
        auto *row = new QHBoxLayout(group);
        row->addWidget(new MandatoryMark);
        row->addWidget(edit, 1);
        // Named after the coordinate: BtnNewWest, BtnClearWest, ...
        const QString coordinate = edit->objectName().mid(3);
        // Only the new-value button gets the coordinate's value type, Long or Lat.
        auto *newValue = createObjectSpeedButton(*edit, QStringLiteral("BtnNew") + coordinate, tr("New Value"),
                                                 tr("New Value"), QLatin1String(bound.valueType));
        auto *clear = createObjectSpeedButton(*edit, QStringLiteral("BtnClear") + coordinate, tr("Clear Value"),
                                              tr("Clear Value"));
        for (auto *button : {newValue, clear}) {
            connect(button, &QToolButton::clicked, button, &TObjectSpeedButton::enterValue);
            row->addWidget(button);
        }
        layout->addWidget(group, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    // Row 2 takes the spare height, which keeps the four groups at the top.
    layout->setRowStretch(2, 1);
    return page;
}

QWidget *TFrmSpatDomain::createPolygonsPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    m_polygons = designControl<QTreeWidget>(QStringLiteral("trVPolygons"));
    m_polygons->setHeaderHidden(true);
    // The captions carry structure, so the user cannot edit them.
    m_polygons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_polygons, 0, 0, 7, 1);
    auto *polygon = treeButton(*layout, 0, "BtnPolygon", tr("New &Polygon"), tr("Add New G-Polygon"));
    m_outerRing = treeButton(*layout, 1, "BtnOuterRing", tr("New &Outer Ring"), tr("Add New Outer G-Ring"));
    m_innerRing = treeButton(*layout, 2, "BtnInnerRing", tr("New &Inner Ring"), tr("Add New Inner G-Ring"));
    m_newPoint = treeButton(*layout, 3, "BtnNewPoint", tr("Ne&w Point"), tr("Add New G-Ring Point"));
    m_remove = treeButton(*layout, 4, "BtnRemove", tr("&Remove"), tr("Delete G-Polygon"));
    auto *clear = treeButton(*layout, 5, "Button12", tr("&Clear"), tr("Delete All G-Polygons"));
    layout->setRowStretch(6, 1);
    // Rings and points need a suitable current node, which updateButtons checks.
    for (auto *button : {m_outerRing, m_innerRing, m_newPoint})
        button->setEnabled(false);

    connect(polygon, &QPushButton::clicked, this, &TFrmSpatDomain::addPolygon);
    connect(m_outerRing, &QPushButton::clicked, this, [this] { addRing(outerRingText); });
    connect(m_innerRing, &QPushButton::clicked, this, [this] { addRing(innerRingText); });
    connect(m_newPoint, &QPushButton::clicked, this, &TFrmSpatDomain::addPoint);
    connect(m_remove, &QPushButton::clicked, this, &TFrmSpatDomain::removeNode);
    connect(clear, &QPushButton::clicked, this, &TFrmSpatDomain::clearPolygons);
    // Follows the current item rather than the selection; every add and remove method reads
    // currentItem too.
    connect(m_polygons, &QTreeWidget::currentItemChanged, this, &TFrmSpatDomain::updateButtons);
    return page;
}

void TFrmSpatDomain::LoadTree(QTreeWidget &tree)
{
    TFrmPropertiesPages::LoadTree(tree);
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        // Every node at point depth gets the same caption that addPoint gives a new point.
        if (depthOf(**it) == PointDepth)
            (*it)->setText(0, pointText);
    }
    // Resets the count so that new polygons continue after the loaded ones.
    renumberPolygons();
}

TMetaClass TFrmSpatDomain::NodeRecordClass(QTreeWidgetItem &node)
{
    switch (depthOf(node)) {
    case RingDepth:
        // A ring node whose caption is not the outer ring text is taken as an exclusion ring.
        return node.text(0) == outerRingText ? metaClassOf<TORingSection> : metaClassOf<TERingSection>;
    case CoordinateDepth:
        // A point's first child is its latitude and its second its longitude, the order in which
        // addPoint creates them.
        return node.parent()->indexOfChild(&node) == 0 ? metaClassOf<TGRingLatItem> : metaClassOf<TGRingLongItem>;
    default:
        // Polygons and points report no class.
        return nullptr;
    }
}

void TFrmSpatDomain::renumberPolygons()
{
    m_polygonCount = m_polygons->topLevelItemCount();
    for (int i = 0; i < m_polygonCount; ++i)
        m_polygons->topLevelItem(i)->setText(0, polygonText + QString::number(i + 1));
}

void TFrmSpatDomain::addPolygon()
{
    // With two polygons, for example, the new one is captioned Data Set G-Polygon 3 and becomes
    // current.
    auto *node = new QTreeWidgetItem(m_polygons, {polygonText + QString::number(++m_polygonCount)});
    m_polygons->setCurrentItem(node);
}

void TFrmSpatDomain::addRing(const QString &text)
{
    // The ring buttons are enabled only while a polygon is current.
    auto *polygon = m_polygons->currentItem();
    if (!polygon)
        return;
    new QTreeWidgetItem(polygon, {text});
    polygon->setExpanded(true);
    // Checks the buttons again so that a second outer ring cannot be added to this polygon.
    updateButtons();
}

void TFrmSpatDomain::addPoint()
{
    auto *selected = m_polygons->currentItem();
    if (!selected || depthOf(*selected) == PolygonDepth)
        return;
    // A point belongs to its ring, whatever node below the ring is selected:
    // a point nested deeper would be dropped on saving.
    auto *ring = selected;
    while (depthOf(*ring) > RingDepth)
        ring = ring->parent();
    TLatLongDialog dialog(this, LatLongKind::Both);
    // When no latitude comes back, nothing is added.
    const auto latitude = runValueDialog(dialog, [&dialog] { return dialog.GetLatitudeText(); });
    if (!latitude)
        return;
    auto *point = new QTreeWidgetItem(ring, {pointText});
    // Latitude goes first and longitude second, the order NodeRecordClass relies on.
    new QTreeWidgetItem(point, {*latitude});
    new QTreeWidgetItem(point, {dialog.GetLongitudeText()});
    ring->setExpanded(true);
    point->setExpanded(true);
}

void TFrmSpatDomain::removeNode()
{
    delete m_polygons->currentItem();
    // After a delete the tree makes another item current. The captions are renumbered only when
    // that item is a polygon, which closes the gap a removed polygon leaves.
    if (auto *selected = m_polygons->currentItem(); selected && depthOf(*selected) == PolygonDepth)
        renumberPolygons();
    updateButtons();
}

void TFrmSpatDomain::clearPolygons()
{
    m_polygons->clear();
    // The next polygon is numbered 1 again.
    m_polygonCount = 0;
    updateButtons();
}

void TFrmSpatDomain::updateButtons()
{
    auto *selected = m_polygons->currentItem();
    if (!selected) {
        for (auto *button : {m_outerRing, m_innerRing, m_newPoint})
            button->setEnabled(false);
        return;
    }
    const int depth = depthOf(*selected);
    // A latitude or longitude cannot be removed on its own, so every point keeps both coordinates.
    m_remove->setEnabled(depth != CoordinateDepth);
    bool hasOuterRing = false;
    for (int i = 0; i < selected->childCount(); ++i)
        hasOuterRing = hasOuterRing || selected->child(i)->text(0) == outerRingText;
    // New Point is allowed at any depth below a polygon, because addPoint climbs up to the ring.
    m_newPoint->setEnabled(depth != PolygonDepth);
    m_innerRing->setEnabled(depth == PolygonDepth);
    // A polygon takes at most one outer ring but any number of exclusion rings.
    m_outerRing->setEnabled(depth == PolygonDepth && !hasOuterRing);
}

} // namespace tarnwick
