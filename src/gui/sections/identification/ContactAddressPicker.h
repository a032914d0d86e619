#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;

namespace tarnwick {

class TContactAddressDynamicSection;
class TMetaSection;

// The addresses of a contact, shown one at a time on the address page. The
// sheet edits a copy of the records, so that Cancel leaves them as they
// were and OK stores them all at once.
class ContactAddressPicker : public QWidget {
    Q_OBJECT

public:
    explicit ContactAddressPicker(QWidget *parent = nullptr);
    ~ContactAddressPicker() override;

    // Takes a copy of the contact's addresses and shows the first.
    void load(const TContactAddressDynamicSection &addresses);
    // Writes the copy back into the contact's addresses.
    void store(TContactAddressDynamicSection &addresses) const;
    // The address the controls of the page show.
    TMetaSection &shownAddress() const;

signals:
    // The controls are about to show another address: store them into the shown one.
    void leavingAddress();
    // The controls are to show the shown address, a new one being empty.
    void addressShown();

private:
    void showAddress(int index);
    void addAddress();
    void removeAddress();
    void listAddresses();

    std::unique_ptr<TContactAddressDynamicSection> m_copy;
    int m_shown = 0;
    QComboBox *m_list = nullptr;
    QPushButton *m_remove = nullptr;
};

} // namespace tarnwick
