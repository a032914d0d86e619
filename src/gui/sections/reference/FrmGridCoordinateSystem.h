#pragma once

#include "ProjectionSheet.h"

#include <vector>

class QComboBox;

namespace tarnwick {

struct GridSystemEntry;

// The grid coordinate system of a planar system: the system's name, a page
// per system with its zone, and for the state plane and ARC systems a list
// of the projections they may be defined on, each with a page of its own.
class TFrmGridCoordinateSystem : public TFrmProjectionPages {
    Q_OBJECT

public:
    explicit TFrmGridCoordinateSystem(SheetHost &host);

protected:
    void afterLoadingControls() override;

private:
    // The pages of one grid system element; the state plane systems of
    // 1927 and 1983 share them.
    struct SystemPages {
        int child;
        QWidget *page;
        // The list choosing among several projections, and a page per projection.
        QComboBox *projectionList = nullptr;
        std::vector<QWidget *> projectionPages;
    };

    void addSystemPages(const GridSystemEntry &entry);
    // The projection list names the projection whose page holds data; the
    // list itself is stored nowhere.
    void chooseProjectionsFromData();
    // The page of the named system and of the projection its list names;
    // for a name no entry matches, every page that holds something.
    void showChosenSystem();

    QComboBox *m_systems = nullptr;
    std::vector<SystemPages> m_systemPages;
};

} // namespace tarnwick
