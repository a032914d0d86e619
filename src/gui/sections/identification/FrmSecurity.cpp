/*
 * Builds a one-page sheet with a Classification group and a handling memo below it. The group
 * holds a free-text system name and a drop-down of fixed classification levels. The memo carries a
 * label of its own.
 */
#include "FrmSecurity.h"

#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarnwick {

TFrmSecurity::TFrmSecurity(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Data Set Security"));
    auto *classification = new QGroupBox(tr("Classification"));
    auto *fields = new FieldRows(classification);
    fields->addField(tr("Class System Name"), designEdit(QStringLiteral("EdtSecurityClassSystem")));
    fields->addField(tr("Security Classification"),
                     designDropDownList(*this, QStringLiteral("CmbSecurityClass"),
                                        {tr("Top Secret"), tr("Secret"), tr("Confidential"), tr("Restricted"),
                                         tr("Unclassified"), tr("Sensitive"), tr("Other")},
                                        tr("Pick from the List")));

    auto *handling = designMemo(QStringLiteral("MemSecurityDescript"));
    auto *handlingLabel = new QLabel(tr("Security Handling Description"));
    // The buddy lets the label pass focus to the memo.
    handlingLabel->setBuddy(handling);

    auto *layout = new QVBoxLayout(addPage());
    layout->addWidget(classification);
    layout->addWidget(handlingLabel);
    // Stretch factor 1 gives the memo all the spare height, so the group keeps its natural size.
    layout->addWidget(handling, 1);
}

} // namespace tarnwick
