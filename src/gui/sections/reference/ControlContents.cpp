/*
 * Decides whether a widget area holds any text, and empties it, across line edits, plain-text
 * memos and table grids. Both public functions gather each kind of control through controlsIn and
 * walk them in the same order. They skip line edits that isStandalone finds inside item views or
 * combo boxes.
 */
#include "ControlContents.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace tarnwick {

namespace {

bool isBlank(const QString &text)
{
    // Text made only of spaces or line breaks counts as no data.
    return text.trimmed().isEmpty();
}

// Line edits inside lists and cell editors are parts of those controls.
bool isStandalone(const QLineEdit &edit)
{
    // Walks every ancestor up to the top-level widget, so an edit nested at any depth under a view
    // or combo box is excluded.
    for (auto *parent = edit.parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(parent) || parent->inherits("QComboBox"))
            return false;
    }
    return true;
}

// The area itself is one of its controls when it is a single edit.
template <class Control>
QList<Control *> controlsIn(const QWidget &area)
{
    // findChildren searches all descendants recursively, not only direct children.
    auto controls = area.findChildren<Control *>();
    if (auto *itself = qobject_cast<Control *>(const_cast<QWidget *>(&area)))
        controls.prepend(itself);
    return controls;
}

} // namespace

bool holdsData(const QWidget &area)
{
    // Returns at the first non-blank control, so a grid is reached only when no edit or memo holds
    // text.
    for (const auto *edit : controlsIn<QLineEdit>(area)) {
        if (isStandalone(*edit) && !isBlank(edit->text()))
            return true;
    }
    for (const auto *memo : controlsIn<QPlainTextEdit>(area)) {
        if (!isBlank(memo->toPlainText()))
            return true;
    }
    for (const auto *grid : controlsIn<QTableWidget>(area)) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                // Cells never filled have no item and are skipped.
                if (const auto *cell = grid->item(row, column); cell && !isBlank(cell->text()))
                    return true;
            }
        }
    }
    return false;
}

void clearControls(QWidget &area)
{
    for (auto *edit : controlsIn<QLineEdit>(area)) {
        if (isStandalone(*edit))
            edit->clear();
    }
    for (auto *memo : controlsIn<QPlainTextEdit>(area))
        memo->clear();
    for (auto *grid : controlsIn<QTableWidget>(area)) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (auto *cell = grid->item(row, column))
                    cell->setText({});
            }
        }
    }
}

} // namespace tarnwick
