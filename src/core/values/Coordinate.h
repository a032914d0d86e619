#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// One latitude in decimal degrees as typed into its masked field: two digits
// of whole degrees and six decimals, within 90 degrees of the equator.
class TLatitude {
public:
    TLatitude()
        : TLatitude(2, 90)
    {
    }

    std::string Degrees;  // the whole degrees, as many digits as the field has
    std::string Fraction; // the six decimal digits
    std::string Sign;     // "+" or "-"
    bool OutOfRange = false;

    // Takes the field's digits (without the decimal point) and the sign.
    void SetValue(std::string_view digits, std::string_view sign);
    // The whole degrees, or zeros when the value lies beyond the limit
    // (which sets OutOfRange).
    std::string GetDegrees();

    // What the field shows after the value was checked: an out-of-range
    // value shows as zero.
    std::string fieldDigits();
    // The standard's text: sign, degrees, ".", six decimals.
    std::string text();

protected:
    TLatitude(std::size_t degreeDigits, int limit)
        : m_degreeDigits(degreeDigits)
        , m_limit(limit)
    {
    }

private:
    static constexpr std::size_t FractionDigits = 6;

    std::size_t m_degreeDigits;
    int m_limit;
};

// One longitude: three digits of whole degrees, within 180 degrees of
// Greenwich.
class TLongitude : public TLatitude {
public:
    TLongitude()
        : TLatitude(3, 180)
    {
    }
};

// The sign of a coordinate from the text of its editable hemisphere box,
// whose entries start with "+" or "-". A box the user emptied means the
// first hemisphere (north or east); a typed south or west counts as "-".
std::string hemisphereSign(std::string_view boxText);

} // namespace tarnwick
