#pragma once

#include "sheets/FrmPropertiesPages.h"

#include <array>

class QRadioButton;

namespace tarnwick {

// One domain of an attribute's values: an enumerated value, a range, a
// codeset or an unrepresentable domain. The user chooses the kind; the
// sheet never chooses one for him.
class TFrmAttributeDomainValues : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmAttributeDomainValues(SheetHost &host);

protected:
    void beforeLoadingControls() override;
    void afterLoadingControls() override;
    void afterSavingControls() override;

private:
    // A kind of domain, in the order of DomainKind.
    struct Kind {
        QRadioButton *button = nullptr;
        QWidget *page = nullptr;
    };
    // Shows the page of the chosen kind only.
    void showKindPage();
    int chosenKind() const;

    std::array<Kind, 4> m_kinds;
};

} // namespace tarnwick
