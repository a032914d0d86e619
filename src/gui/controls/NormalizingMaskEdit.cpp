#include "NormalizingMaskEdit.h"

#include "common/TextConversion.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace tarnwick {

namespace {

// The character shown in a digit position not typed yet.
constexpr QChar BlankPosition = u'_';

} // namespace

NormalizingMaskEdit::NormalizingMaskEdit(const QString &inputMask, Normalizer normalize,
                                         QWidget *parent)
    : QLineEdit(parent)
    , m_normalize(std::move(normalize))
{
    setInputMask(inputMask + u';' + BlankPosition);
}

std::string NormalizingMaskEdit::digits() const
{
    // The displayed text keeps blank positions in place, so that a digit is
    // read by where it stands and not by how many came before it.
    QString positions;
    for (QChar character : displayText()) {
        if (character.isDigit() || character == BlankPosition)
            positions.append(character);
    }
    return toMetaText(positions);
}

void NormalizingMaskEdit::setDigits(std::string_view digits)
{
    setText(fromMetaText(digits));
}

void NormalizingMaskEdit::normalize()
{
    setDigits(m_normalize(digits()));
}

QSize NormalizingMaskEdit::sizeHint() const
{
    QString filled = displayText();
    filled.replace(BlankPosition, u'0');
    const QMargins margins = textMargins();
    const QSize text(fontMetrics().horizontalAdvance(filled) + margins.left() + margins.right()
                         + 2 * fontMetrics().averageCharWidth(),
                     QLineEdit::sizeHint().height());
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

void NormalizingMaskEdit::focusOutEvent(QFocusEvent *event)
{
    normalize();
    QLineEdit::focusOutEvent(event);
}

} // namespace tarnwick
