#include "Coordinate.h"

#include "DigitField.h"
#include "model/Text.h"

namespace tarnwick {

void TLatitude::SetValue(std::string_view digits, std::string_view sign)
{
    OutOfRange = false;
    const std::string field = digitField(digits, m_degreeDigits + FractionDigits);
    Degrees = field.substr(0, m_degreeDigits);
    Fraction = field.substr(m_degreeDigits);
    Sign = sign;
}

std::string TLatitude::GetDegrees()
{
    if (exceedsLimit(Degrees, Fraction, m_limit)) {
        OutOfRange = true;
        return std::string(m_degreeDigits, '0');
    }
    return Degrees;
}

std::string TLatitude::fieldDigits()
{
    const std::string degrees = GetDegrees();
    return degrees + (OutOfRange ? std::string(FractionDigits, '0') : Fraction);
}

std::string TLatitude::text()
{
    // Out of range the whole value is zero, as the field shows it; zero
    // degrees with the typed decimals would be a different place.
    const std::string digits = fieldDigits();
    return Sign + digits.substr(0, m_degreeDigits) + "." + digits.substr(m_degreeDigits);
}

std::string hemisphereSign(std::string_view boxText)
{
    const std::string_view text = trimmed(boxText);
    if (text.empty())
        return "+";
    switch (text.front()) {
    case '-':
    case 'S':
    case 's':
    case 'W':
    case 'w':
        return "-";
    default:
        return "+";
    }
}

} // namespace tarnwick
