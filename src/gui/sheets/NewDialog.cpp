/*
 * A one-line text dialog whose edit is focused on opening and where OK with empty text closes it
 * as rejected.
 */
#include "NewDialog.h"

#include "controls/DialogParts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarnwick {

TNewDialog::TNewDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_edit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("New"));
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setAccessibleName(QStringLiteral("New value"));
    // Wide enough for about 40 average characters; the fixed-size layout keeps the dialog at its
    // size hint.
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 40);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addStretch();
    layout->addWidget(createOkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_edit->setFocus();
}

QString TNewDialog::EnteredText() const
{
    return m_edit->text();
}

void TNewDialog::accept()
{
    // An empty entry turns OK into reject(), so exec() returns Rejected.
    if (m_edit->text().isEmpty())
        reject();
    else
        QDialog::accept();
}

} // namespace tarnwick
