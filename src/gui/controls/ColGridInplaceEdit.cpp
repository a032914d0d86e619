/*
 * Implements the editor a control grid opens in a cell. It is a line edit that, as its column's
 * button style asks, gets a drop-down button for the pick list or an ellipsis button for a value
 * dialog. Both paths end in choose, which sets the text and emits valueChosen. Keys reach the same
 * paths through pressButton and the clearing check. The list popup is created on first use and
 * reused after that.
 */
#include "ColGridInplaceEdit.h"

#include "ColumnValueDialog.h"
#include "PopupListbox.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace tarnwick {

namespace {

T_ColumnButtonStyle editStyleOf(const T_Column &column)
{
    const T_ColumnButtonStyle style = column.buttonStyle();
    // A pick button with nothing to pick is dropped, so an enum column with an empty pick list
    // edits as plain text.
    if (style == cbsPick && column.PickList.isEmpty())
        return cbsNone;
    return style;
}

} // namespace

bool isClearingKey(const QKeyEvent *event)
{
    return event->modifiers() == Qt::NoModifier
        && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace);
}

TColGridInplaceEdit::TColGridInplaceEdit(const T_Column &column, QWidget *parent)
    : QLineEdit(parent)
    , m_column(column)
    , m_style(editStyleOf(column))
{
    setObjectName(QStringLiteral("InplaceEdit"));
    setFrame(false);
    // Dialog-only columns refuse typing; their text changes only through choose.
    setReadOnly(column.takesDialogValuesOnly());
    if (m_style != cbsNone)
        createButton();
}

void TColGridInplaceEdit::createButton()
{
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("EditButton"));
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setFocusPolicy(Qt::NoFocus);
    if (m_style == cbsPick) {
        m_button->setArrowType(Qt::DownArrow);
        // The list opens on mouse press rather than on release.
        connect(m_button, &QToolButton::pressed, this, &TColGridInplaceEdit::toggleList);
    } else {
        m_button->setText(QStringLiteral("..."));
        connect(m_button, &QToolButton::clicked, this, &TColGridInplaceEdit::askValue);
    }
    // The button is as wide as a scroll bar, and the same width is kept as a right text margin so
    // the text never runs under it.
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_button->setFixedWidth(width);
    setTextMargins(0, 0, width, 0);
}

void TColGridInplaceEdit::pressButton()
{
    if (m_style == cbsPick)
        toggleList();
    else if (m_style == cbsEllipsis)
        askValue();
}

void TColGridInplaceEdit::keyPressEvent(QKeyEvent *event)
{
    if (isDropDownKey(event) && m_style != cbsNone) {
        pressButton();
        return;
    }
    // A date, time or coordinate is never typed, but it may be taken back.
    if (isReadOnly() && isClearingKey(event)) {
        choose(QString());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TColGridInplaceEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (m_button)
        m_button->setGeometry(width() - m_button->width(), 0, m_button->width(), height());
}

void TColGridInplaceEdit::toggleList()
{
    if (m_list && m_list->isVisible()) {
        m_list->hide();
        return;
    }
    if (!m_list) {
        m_list = new T_PopupListbox(this);
        connect(m_list, &T_PopupListbox::closedUp, this, [this](const QString &entry) {
            // A null entry means the list closed without a choice, and the cell keeps its text.
            if (!entry.isNull())
                choose(entry);
        });
    }
    m_list->dropDown(m_column.PickList, text(), m_column.DropDownRows,
                     QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void TColGridInplaceEdit::askValue()
{
    if (const std::optional<QString> value = askColumnValue(m_column, text(), this))
        choose(*value);
}

void TColGridInplaceEdit::choose(const QString &value)
{
    setText(value);
    emit valueChosen();
}

} // namespace tarnwick
