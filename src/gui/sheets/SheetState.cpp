/*
 * Turns what a sheet's input controls show into one string, so that two snapshots can be compared,
 * and pushes any open item-view editors into their models before a snapshot. Controls add entries
 * in findChildren order, joined by the ASCII unit separator; grids and trees add their whole
 * contents, and editors inside item views are skipped.
 */
#include "SheetState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace tarnwick {

namespace {

void appendCells(QStringList &state, const QTableWidget &grid)
{
    // The row count comes first so that an added empty row still changes the text: with one
    // column, no rows adds "0", while one empty row adds "1" and "".
    state << QString::number(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const auto *cell = grid.item(row, column);
            state << (cell ? cell->text() : QString());
        }
    }
}

void appendNodes(QStringList &state, QTreeWidget &tree)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        for (auto *parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        // Nodes come in pre-order as depth and text, so moving a node under another parent changes
        // the result, e.g. "1:keyword" becomes "0:keyword".
        state << QString::number(depth) + QLatin1Char(':') + (*it)->text(0);
    }
}

// Cell and node editors belong to their grid or tree.
bool insideItemView(const QWidget &widget)
{
    for (auto *parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

} // namespace

void commitOpenEditors(const QWidget &root)
{
    for (auto *view : root.findChildren<QAbstractItemView *>()) {
        // Only the editor at the current index is committed; commitData is a protected slot of
        // QAbstractItemView, hence the call by name.
        if (auto *editor = view->indexWidget(view->currentIndex()))
            QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor));
    }
}

QString controlsState(const QWidget &root)
{
    QStringList state;
    // A checkable button adds 1 or 0; push buttons, labels and other widgets add nothing.
    for (auto *widget : root.findChildren<QWidget *>()) {
        if (insideItemView(*widget))
            continue;
        // The line edit of a combo box or a spin box is part of it; a spin
        // box fills its line edit only once it is shown.
        if (auto *edit = qobject_cast<QLineEdit *>(widget);
            edit && !qobject_cast<QComboBox *>(edit->parent()) && !qobject_cast<QAbstractSpinBox *>(edit->parent()))
            state << edit->text();
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            state << QString::number(spin->value());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
            state << memo->toPlainText();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            state << combo->currentText();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            state << QString::number(button->isChecked());
        else if (auto *grid = qobject_cast<QTableWidget *>(widget))
            appendCells(state, *grid);
        else if (auto *tree = qobject_cast<QTreeWidget *>(widget))
            appendNodes(state, *tree);
    }
    return state.join(QChar(0x1f));
}

} // namespace tarnwick
