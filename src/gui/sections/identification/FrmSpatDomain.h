#pragma once

#include "sheets/FrmPropertiesPages.h"

class QPushButton;

namespace tarnwick {

// The bounding coordinates of the data set and its G-polygons: rings of
// latitude/longitude points, edited as a tree of polygon, ring, point and
// coordinate nodes.
class TFrmSpatDomain : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmSpatDomain(SheetHost &host);

protected:
    // Points have no tag of their own, and polygons are told apart by number.
    void LoadTree(QTreeWidget &tree) override;
    TMetaClass NodeRecordClass(QTreeWidgetItem &node) override;

private:
    QWidget *createBoundingPage();
    QWidget *createPolygonsPage();
    void addPolygon();
    void addRing(const QString &text);
    void addPoint();
    void removeNode();
    void clearPolygons();
    // Numbers the polygons 1, 2, ... in display order.
    void renumberPolygons();
    void updateButtons();

    QTreeWidget *m_polygons = nullptr;
    QPushButton *m_outerRing = nullptr;
    QPushButton *m_innerRing = nullptr;
    QPushButton *m_newPoint = nullptr;
    QPushButton *m_remove = nullptr;
    int m_polygonCount = 0;
};

} // namespace tarnwick
