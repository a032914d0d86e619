#pragma once

#include "sheets/FrmPropertiesPages.h"

#include <array>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace tarnwick {

class ContactAddressPicker;
class MandatoryMark;
class TContactAddressDynamicSection;

// A contact: the data set's point of contact, the metadata contact, a
// process step's contact and a distributor. The standard makes a contact
// person-primary or organization-primary; the element keeps both
// alternatives, and this sheet stores the names in the chosen one only.
class TFrmPtContact : public TFrmPropertiesPages {
    Q_OBJECT

public:
    explicit TFrmPtContact(SheetHost &host);

protected:
    void LoadEdit(QLineEdit &edit) override;
    void SaveEdit(QLineEdit &edit) override;
    void LoadMemo(QPlainTextEdit &memo) override;
    void SaveMemo(QPlainTextEdit &memo) override;
    void beforeLoadingControls() override;
    void afterSavingControls() override;

private:
    enum Alternative { PersonPrimary = 0, OrganizationPrimary = 1, NoAlternative = -1 };

    QWidget *contactPage();
    QWidget *addressPage();
    QWidget *phonePage();
    QWidget *instructionsPage();

    bool isName(const QLineEdit &edit) const;
    bool isAddressField(const QWidget &control) const;
    TMetaItem *addressItem(const QWidget &control) const;
    TContactAddressDynamicSection &addresses() const;
    void storeShownAddress();
    void showAddress();
    Alternative storedAlternative() const;
    TMetaItem *nameItem(Alternative alternative, const QLineEdit &edit) const;
    void showPriority();
    void showAddressType();

    QRadioButton *m_organization = nullptr;
    QRadioButton *m_person = nullptr;
    QLineEdit *m_personName = nullptr;
    QLineEdit *m_organizationName = nullptr;
    MandatoryMark *m_personMark = nullptr;
    MandatoryMark *m_organizationMark = nullptr;
    QLineEdit *m_addressType = nullptr;
    ContactAddressPicker *m_addressPicker = nullptr;
    std::vector<QWidget *> m_addressFields;
    std::array<QRadioButton *, 3> m_addressTypeButtons{};
};

} // namespace tarnwick
