/*
 * Keeps a private copy of a contact's address records and lets the user step through, add and
 * remove them with a combo box and two buttons. load copies the records in, store copies the copy
 * back, and m_shown is the index of the record that the page's controls show. Before moving to
 * another address the picker emits leavingAddress, so that the sheet saves the controls into the
 * old record. After the move it emits addressShown, so that the sheet loads the new one.
 */
#include "ContactAddressPicker.h"

#include "sections/identification/Contact.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarnwick {

ContactAddressPicker::ContactAddressPicker(QWidget *parent)
    : QWidget(parent)
    , m_copy(std::make_unique<TContactAddressDynamicSection>())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("CmbAddress"));
    m_list->setToolTip(tr("The contact's addresses, such as a mailing and a physical one"));
    auto *label = new QLabel(tr("A&ddress"));
    label->setBuddy(m_list);
    // The address fields below are named "Address" too.
    m_list->setAccessibleName(tr("Addresses of the contact"));
    auto *add = new QPushButton(tr("&New Address"));
    add->setObjectName(QStringLiteral("BtnNewAddress"));
    m_remove = new QPushButton(tr("Re&move Address"));
    m_remove->setObjectName(QStringLiteral("BtnRemoveAddress"));
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(add);
    layout->addWidget(m_remove);

    connect(m_list, &QComboBox::activated, this, &ContactAddressPicker::showAddress);
    connect(add, &QPushButton::clicked, this, &ContactAddressPicker::addAddress);
    connect(m_remove, &QPushButton::clicked, this, &ContactAddressPicker::removeAddress);
    // The copy is still empty here, so the list shows nothing until load fills it.
    listAddresses();
}

ContactAddressPicker::~ContactAddressPicker() = default;

void ContactAddressPicker::load(const TContactAddressDynamicSection &addresses)
{
    m_copy->Assign(addresses);
    if (m_copy->Children.Count() == 0)
        m_copy->AddRecord();
    m_shown = 0;
    listAddresses();
}

void ContactAddressPicker::store(TContactAddressDynamicSection &addresses) const
{
    addresses.Assign(*m_copy);
    // FirstRecord is set from the target's children after the copy, so that it refers to the first
    // of those.
    addresses.FirstRecord = addresses.Children.Items(0);
}

TMetaSection &ContactAddressPicker::shownAddress() const
{
    // Precondition: m_shown indexes an existing child, which load, addAddress and removeAddress
    // keep true.
    return static_cast<TMetaSection &>(*m_copy->Children.Items(m_shown));
}

void ContactAddressPicker::showAddress(int index)
{
    // Choosing the shown address again, or an index outside the list, does nothing and emits no
    // signal.
    if (index == m_shown || index < 0 || index >= m_copy->Children.Count())
        return;
    // Emitted while m_shown still names the old address, so that the sheet saves into that one.
    emit leavingAddress();
    m_shown = index;
    listAddresses();
    emit addressShown();
}

void ContactAddressPicker::addAddress()
{
    emit leavingAddress();
    m_copy->AddRecord();
    // The new record is appended, so it is the last; e.g. with 2 addresses m_shown becomes 2,
    // listed as "Address 3 of 3".
    m_shown = m_copy->Children.Count() - 1;
    listAddresses();
    emit addressShown();
}

void ContactAddressPicker::removeAddress()
{
    // A contact keeps one address: the standard requires it.
    if (m_copy->Children.Count() < 2)
        return;
    // No leavingAddress is emitted: the shown record is taken out, so its controls are not saved
    // into it.
    m_copy->Children.Extract(shownAddress());
    // The previous address is shown; e.g. removing index 2 of 3 shows index 1, and removing index
    // 0 shows the former second address, now at index 0.
    m_shown = std::max(0, m_shown - 1);
    listAddresses();
    emit addressShown();
}

void ContactAddressPicker::listAddresses()
{
    const int count = m_copy->Children.Count();
    // The entries are rebuilt and renumbered on every change, so removal leaves no gap, and
    // setCurrentIndex then selects the shown address again.
    m_list->clear();
    for (int i = 0; i < count; ++i)
        m_list->addItem(tr("Address %1 of %2").arg(i + 1).arg(count));
    m_list->setCurrentIndex(m_shown);
    // Remove is disabled with one address left, matching the check in removeAddress.
    m_remove->setEnabled(count > 1);
}

} // namespace tarnwick
