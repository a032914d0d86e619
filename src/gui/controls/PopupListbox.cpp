/*
 * Implements the drop-down list of a pick-list cell as a popup list widget. dropDown fills the
 * list, selects the cell's entry, places the list under or over the cell and takes the keyboard
 * focus. Keys that close the list, and a mouse release inside it, hide it. Printable keys go into
 * the type-ahead search held in m_search. Every hide, whatever its cause, goes through hideEvent,
 * which emits closedUp with the entry selected at that moment.
 */
#include "PopupListbox.h"

#include <QKeyEvent>
#include <QScreen>

namespace tarnwick {

bool isDropDownKey(const QKeyEvent *event)
{
    // Both Alt+Down and Alt+Up count, so one key press toggles the list whichever arrow is used.
    return event->modifiers().testFlag(Qt::AltModifier)
           && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up);
}

QRect dropDownGeometry(const QRect &cell, const QSize &listSize, const QRect &screen)
{
    // The list starts just under the cell's last pixel row. QRect's bottom is top + height - 1.
    QRect list(QPoint(cell.left(), cell.bottom() + 1), listSize);
    // For example, take a cell spanning rows 100 to 119 and a list 80 high: the list would cover
    // rows 120 to 199. If the screen ends at row 179, moveBottom(99) puts the list at rows 20 to
    // 99, just above the cell. There is no matching check against the top of the screen.
    if (list.bottom() > screen.bottom())
        list.moveBottom(cell.top() - 1);
    return list;
}

T_PopupListbox::T_PopupListbox(QWidget *editor)
    : QListWidget(editor)
{
    setObjectName(QStringLiteral("PopupList"));
    // As a Qt::Popup, the list grabs input and closes itself on a click outside it. That close
    // also arrives through hideEvent.
    setWindowFlags(Qt::Popup);
    // The click that closes the list must not reopen it from the button.
    setAttribute(Qt::WA_NoMouseReplay);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void T_PopupListbox::dropDown(const QStringList &entries, const QString &current, int dropDownRows,
                              const QRect &cell)
{
    clear();
    addItems(entries);
    // A fresh drop-down starts its type-ahead from empty text.
    m_search.clear();
    // The cell's entry starts selected; for any other text nothing is, and
    // the first Down selects the second entry, as from a selected first one.
    const QList<QListWidgetItem *> matches = findItems(current, Qt::MatchExactly);
    if (!matches.isEmpty())
        setCurrentItem(matches.constFirst());
    else
        setCurrentRow(0, QItemSelectionModel::NoUpdate);

    // For example, with 10 entries, dropDownRows 8, rows 18 pixels high and a 1-pixel frame, the
    // height is 8 * 18 + 2 = 146.
    const int visibleRows = std::min<int>(static_cast<int>(entries.size()), dropDownRows);
    const int height = visibleRows * sizeHintForRow(0) + 2 * frameWidth();
    // A widget not yet on a screen gives an empty rectangle here.
    const QRect screen = QWidget::screen() ? QWidget::screen()->availableGeometry() : QRect();
    setGeometry(dropDownGeometry(cell, QSize(cell.width(), height), screen));
    show();
    // The list takes focus so that keys reach keyPressEvent and not the editor.
    setFocus();
}

void T_PopupListbox::keyPressEvent(QKeyEvent *event)
{
    // This check comes before the switch, so Alt with an arrow closes the list instead of moving
    // the selection.
    if (isDropDownKey(event)) {
        hide();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Escape also closes with the current selection; hideEvent makes no difference between the
    // keys that close the list.
    case Qt::Key_Escape:
        hide();
        return;
    // Backspace only restarts the type-ahead. It does not change the selection.
    case Qt::Key_Backspace:
        m_search.clear();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Printable text, such as letters or digits, is used for type-ahead instead of Qt's own item
    // search. Arrows, Page Up and Page Down fall through to the list's usual navigation.
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        search(typed, event->timestamp());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void T_PopupListbox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // A release outside the list, for example after dragging out of it, leaves the list open.
    if (rect().contains(event->position().toPoint()))
        hide();
}

void T_PopupListbox::hideEvent(QHideEvent *event)
{
    QListWidget::hideEvent(event);
    const QList<QListWidgetItem *> selected = selectedItems();
    // Emits a null QString when nothing is selected, for example after dropDown opened the list
    // with no matching entry.
    emit closedUp(selected.isEmpty() ? QString() : selected.constFirst()->text());
}

void T_PopupListbox::search(const QString &typed, quint64 msecs)
{
    const QString text = m_search.type(typed, msecs);
    // The prefix match ignores case, since the flags leave out Qt::MatchCaseSensitive. When no
    // entry matches, the selection stays where it was.
    const QList<QListWidgetItem *> matches = findItems(text, Qt::MatchStartsWith);
    if (!matches.isEmpty())
        setCurrentItem(matches.constFirst());
}

} // namespace tarnwick
