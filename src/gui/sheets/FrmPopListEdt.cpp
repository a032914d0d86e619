/*
 * Opens a tool dialog that stays on top and lets the user select several entries of a list. The
 * text passed in decides, through preselectedEntries, which entries start selected. On accept, the
 * selected entries are joined by listSelectionText into the entered text. Texts are turned into
 * meta text for those shared functions and back again. Ok, Return and Enter accept, while None
 * only clears the selection.
 */
#include "FrmPopListEdt.h"

#include "common/TextConversion.h"
#include "values/ListSelectionText.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

std::vector<std::string> metaTexts(const QStringList &texts)
{
    // The texts are converted in order, so each index still matches its list row.
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        converted.push_back(toMetaText(text));
    return converted;
}

QToolButton *createBarButton(const char *objectName, const QString &hint,
                             QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(hint);
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    // The hint serves both as the visible label and as the tooltip, shown beside the standard
    // icon.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TFrmPopListEdt::TFrmPopListEdt(QWidget *owner, const QString &text, const QStringList &entries)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Select Items..."));
    auto *ok = createBarButton("SpBOk", QStringLiteral("Ok"), QStyle::SP_DialogOkButton, this);
    auto *none =
        createBarButton("SpBNone", QStringLiteral("None"), QStyle::SP_DialogResetButton, this);
    connect(ok, &QToolButton::clicked, this, &TFrmPopListEdt::accept);
    // None only deselects and leaves the dialog open, so Ok is still needed to confirm an empty
    // choice.
    connect(none, &QToolButton::clicked, m_list, &QListWidget::clearSelection);

    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setAccessibleName(QStringLiteral("Items"));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->addItems(entries);
    // One flag per entry, in entry order; the loop below reads it by row index.
    const std::vector<bool> preselected = preselectedEntries(metaTexts(entries), toMetaText(text));
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setSelected(preselected[static_cast<std::size_t>(row)]);

    auto *bar = new QHBoxLayout;
    bar->addWidget(ok);
    bar->addWidget(none);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_list);
    // The list takes focus at once, so the arrow keys and space act on it.
    m_list->setFocus();
}

void TFrmPopListEdt::accept()
{
    QStringList chosen;
    // The chosen entries are gathered in list order, not in the order they were clicked.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            chosen.append(m_list->item(row)->text());
    }
    // The joined text is converted back from meta text and kept as the entered text for the owner
    // to read.
    m_enteredText = fromMetaText(listSelectionText(metaTexts(chosen)));
    QDialog::accept();
}

// Enter confirms the choice, as the default button of other dialogs does.
void TFrmPopListEdt::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter accept. Other keys go to QDialog, so Escape
    // still rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        QDialog::keyPressEvent(event);
}

} // namespace tarnwick
