#pragma once

#include <QLineEdit>

#include <functional>
#include <string>
#include <string_view>

namespace tarnwick {

// A masked field of fixed digit positions (a time, a differential, a
// coordinate) that rewrites its digits into their normal form when the user
// leaves it, so that what the field shows is what the dialog will return.
class NormalizingMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    using Normalizer = std::function<std::string(std::string_view digits)>;

    NormalizingMaskEdit(const QString &inputMask, Normalizer normalize, QWidget *parent = nullptr);

    // The digit positions as typed, separators removed; a position left
    // blank holds a character that is not a digit.
    std::string digits() const;
    void setDigits(std::string_view digits);

    // Rewrites the field into its normal form now.
    void normalize();

    // Wide enough for the filled mask, not wider.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Normalizer m_normalize;
};

} // namespace tarnwick
