/*
 * Two-page sheet: a line edit for the accuracy value with a real-number hint, and a memo for its
 * explanation, whose tab gets an object name of its own.
 */
#include "FrmAttributeValueAccuracyInformation.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tarnwick {

TFrmAttributeValueAccuracyInformation::TFrmAttributeValueAccuracyInformation(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Attribute Value Accuracy Information"));
    addPage(tr("Accuracy"), designEdit(QStringLiteral("EdtAttributeValueAccuracy"), tr("Enter Real Number")));
    addPage(tr("Explanation"), designMemo(QStringLiteral("MemAttributeValueAccuracyExplanation")))
        ->setObjectName(QStringLiteral("TabAttributeValueAccuracyExplanation"));
}

} // namespace tarnwick
