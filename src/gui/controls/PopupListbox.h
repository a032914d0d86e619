#pragma once

#include "IncrementalSearch.h"

#include <QListWidget>

namespace tarnwick {

// Alt+Down and Alt+Up open and close a cell's drop-down list or dialog.
bool isDropDownKey(const QKeyEvent *event);

// Where a drop-down list of `listSize` opens for a cell at `cell` (screen
// coordinates): below the cell, or above it when it would leave the bottom
// of `screen`.
QRect dropDownGeometry(const QRect &cell, const QSize &listSize, const QRect &screen);

// The drop-down list of a pick-list cell: a popup of the editor's width that
// closes on Enter, Escape, Alt+Up or Alt+Down, a mouse release or a click
// elsewhere, and hands over the entry selected at that moment.
class T_PopupListbox : public QListWidget {
    Q_OBJECT

public:
    explicit T_PopupListbox(QWidget *editor);

    // Opens the list below or above `cell` (screen coordinates) with at most
    // `dropDownRows` entries visible, `current` selected when it is one.
    void dropDown(const QStringList &entries, const QString &current, int dropDownRows,
                  const QRect &cell);

signals:
    // The list closed; `entry` is the selected entry, null when none is.
    void closedUp(const QString &entry);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void search(const QString &typed, quint64 msecs);

    IncrementalSearch m_search;
};

} // namespace tarnwick
