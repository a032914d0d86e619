/*
 * Builds the four-page contact sheet: contact names, address, phone lists and instructions. Most
 * controls load and save through the base sheet, but the overridden Load and Save methods route
 * the two name edits and the address fields elsewhere. Names go into the person-primary or
 * organization-primary alternative that the radio buttons pick. Address fields read and write
 * whichever address the picker shows. The picker gets the stored list in beforeLoadingControls and
 * signals before leaving an address, so the fields are saved into it. It signals again after
 * showing one, so they are reloaded, and it hands the list back in afterSavingControls.
 */
#include "FrmPtContact.h"

#include "ContactAddressPicker.h"
#include "common/TextConversion.h"
#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "sections/identification/Contact.h"
#include "sheets/FieldRows.h"
#include "sheets/GridEditor.h"
#include "sheets/MandatoryMark.h"
#include "sheets/MemoText.h"
#include "sheets/Mnemonic.h"
#include "sheets/WhenChosen.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <initializer_list>

namespace tarnwick {

namespace {

QRadioButton *addRadioButton(QLayout &layout, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    layout.addWidget(button);
    return button;
}

// Stacks the groups top to bottom and pushes them up with a trailing stretch.
QWidget *groupPage(std::initializer_list<QWidget *> groups)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (auto *group : groups)
        layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

QWidget *fieldPage(const std::function<void(FieldRows &)> &addFields)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *fields = new FieldRows;
    addFields(*fields);
    layout->addLayout(fields);
    // Adds the stretch only when no field grows vertically, so a memo or grid that can grow gets
    // the spare height instead.
    if (!(fields->expandingDirections() & Qt::Vertical))
        layout->addStretch(1);
    return page;
}

} // namespace

TFrmPtContact::TFrmPtContact(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Point of Contact"));
    pages().addTab(contactPage(), tr("Contact"));
    pages().addTab(addressPage(), tr("Address"));
    pages().addTab(phonePage(), tr("Phone"));
    pages().addTab(instructionsPage(), tr("Instructions"));
}

QWidget *TFrmPtContact::contactPage()
{
    auto *priority = new QGroupBox(tr("Priority"));
    auto *priorityButtons = new QHBoxLayout(priority);
    m_organization = addRadioButton(*priorityButtons, "RBtnOrganization", tr("Organization"));
    m_person = addRadioButton(*priorityButtons, "RBtnPerson", tr("Person"));
    priorityButtons->addStretch(1);
    // Person-primary stays the default until LoadEdit finds a stored alternative.
    m_person->setChecked(true);

    auto *information = new QGroupBox(tr("Contact Information"));
    auto *fields = new FieldRows(information);
    m_personName = designEdit(QStringLiteral("EdtPer"));
    m_organizationName = designEdit(QStringLiteral("EdtOrg"));
    m_personMark = fields->addField(tr("Person"), m_personName);
    m_organizationMark = fields->addField(tr("Organization"), m_organizationName);
    fields->addField(tr("Title"), designEdit(QStringLiteral("EdtPosition")));
    showPriority();
    // The two buttons are exclusive, so watching one of them catches every change of priority.
    connect(m_person, &QRadioButton::toggled, this, &TFrmPtContact::showPriority);

    return groupPage({priority, information});
}

QWidget *TFrmPtContact::addressPage()
{
    auto *type = new QGroupBox(tr("Address Type"));
    auto *typeButtons = new QVBoxLayout(type);
    m_addressTypeButtons = {addRadioButton(*typeButtons, "RadioButton1", tr("mailing address")),
                            addRadioButton(*typeButtons, "RadioButton2", tr("physical address")),
                            addRadioButton(*typeButtons, "RadioButton3", tr("mailing and physical address"))};
    // Mailing and physical is the default type, which showAddress also restores for each address
    // it shows.
    m_addressTypeButtons[2]->setChecked(true);
    // The buttons are a view of this hidden edit, which holds the stored text.
    m_addressType = designControl<QLineEdit>(QStringLiteral("EdtAddrType"), type);
    m_addressType->setText(withoutMnemonic(m_addressTypeButtons[2]->text()));
    m_addressType->hide();
    for (auto *button : m_addressTypeButtons)
        whenChosen(*button, this, [this, button] { m_addressType->setText(withoutMnemonic(button->text())); });
    // The reverse path: text loaded into the edit checks the matching button.
    connect(m_addressType, &QLineEdit::textChanged, this, &TFrmPtContact::showAddressType);

    auto *information = new QGroupBox(tr("Address Information"));
    auto *fields = new FieldRows(information);
    // Its height is fixed below. With 15-pixel line spacing and a 1-pixel frame that is 45 + 2 + 8
    // = 55 pixels, unless the minimum size hint is taller.
    auto *address = designMemo(QStringLiteral("MemAddr"));
    // Room for a street, a suite and a box number.
    address->setFixedHeight(std::max(address->fontMetrics().lineSpacing() * 3 + 2 * address->frameWidth() + 8,
                                     address->minimumSizeHint().height()));
    auto *city = designEdit(QStringLiteral("EdtAddrCity"));
    auto *state = designEdit(QStringLiteral("EdtAddrSt"));
    auto *zip = designEdit(QStringLiteral("EdtZipCode"));
    auto *country = designEdit(QStringLiteral("EdtAddrCntry"));
    // Only the first four fields show the mandatory mark; Country has none.
    fields->addField(tr("Address"), address, FieldRows::Mark::Shown);
    fields->addField(tr("City"), city, FieldRows::Mark::Shown);
    fields->addField(tr("State / Province"), state, FieldRows::Mark::Shown);
    fields->addField(tr("Zip Code"), zip, FieldRows::Mark::Shown);
    fields->addField(tr("Country"), country);
    // These fields, including the hidden type edit, are stored per address: isAddressField routes
    // them to the picker's shown address, where each is found by its object name.
    m_addressFields = {m_addressType, address, city, state, zip, country};

    m_addressPicker = new ContactAddressPicker;
    // Saves the fields into the address about to be left, before the picker switches.
    connect(m_addressPicker, &ContactAddressPicker::leavingAddress, this, &TFrmPtContact::storeShownAddress);
    // Refills the fields from the newly shown address.
    connect(m_addressPicker, &ContactAddressPicker::addressShown, this, &TFrmPtContact::showAddress);
    return groupPage({m_addressPicker, type, information});
}

namespace {

// A contact may give any number of each kind of number and address: one
// grid each, a row per line of the record. Alt with the letter of a list's
// label reaches its grid; the buttons under the four grids share captions,
// so they carry no mnemonic and follow the grid by Tab.
struct NumberList {
    const char *label;
    const char *name;
    const char *column;
    FieldRows::Mark mark;
};

// The labels are only marked for translation in this class's context; tr translates them when the
// page is built. Only the voice list shows the mandatory mark.
constexpr std::array numberLists{
    NumberList{QT_TRANSLATE_NOOP("TFrmPtContact", "&Voice"), "PhVoice", "Telephone number", FieldRows::Mark::Shown},
    NumberList{QT_TRANSLATE_NOOP("TFrmPtContact", "&TDD / TTY"), "PhTdd", "Telephone number", FieldRows::Mark::Hidden},
    NumberList{QT_TRANSLATE_NOOP("TFrmPtContact", "&Facsimile"), "PhFax", "Telephone number", FieldRows::Mark::Hidden},
    NumberList{QT_TRANSLATE_NOOP("TFrmPtContact", "&E-Mail Address"), "PhEMail", "Address", FieldRows::Mark::Hidden},
};

} // namespace

QWidget *TFrmPtContact::phonePage()
{
    return fieldPage([this](FieldRows &fields) {
        for (const auto &list : numberLists) {
            const auto name = QString::fromLatin1(list.name);
            const auto label = tr(list.label);
            // Object names derive from the list name: PhVoice gives CtrlGridPhVoice,
            // BtnNewPhVoice, BtnRemovePhVoice and BtnClearPhVoice. The last argument is the label
            // without its ampersand, followed by a per-row note.
            auto *grid = designGrid(*this, QStringLiteral("CtrlGrid") + name, {{.Title = tr(list.column), .Width = 200}},
                                    QString(label).remove(u'&') + tr(" (one per row)"));
            // Room for three numbers; a longer list scrolls.
            grid->horizontalHeader()->setStretchLastSection(true);
            // Caps the height at the header, plus three default rows, plus both frame edges.
            grid->setMaximumHeight(grid->horizontalHeader()->sizeHint().height()
                                   + 3 * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
            auto buttons = entryButtons(QStringLiteral("BtnNew") + name, QStringLiteral("BtnRemove") + name,
                                        QStringLiteral("BtnClear") + name);
            for (auto *button : {&buttons.newRow, &buttons.removeRow, &buttons.clearRows})
                button->caption.remove(u'&');
            auto *editor = new GridEditor(*grid, buttons, GridEditor::Buttons::Beside);
            fields.addField(label, editor, list.mark);
        }
    });
}

QWidget *TFrmPtContact::instructionsPage()
{
    return fieldPage([this](FieldRows &fields) {
        fields.addField(tr("Contact Hours"), designEdit(QStringLiteral("EdtInstHours")));
        fields.addField(tr("Contact Instructions"), designMemo(QStringLiteral("MemInstContactInst")));
    });
}

void TFrmPtContact::showPriority()
{
    // The mandatory mark follows the chosen priority, so only the primary name is marked.
    m_personMark->setVisible(m_person->isChecked());
    m_organizationMark->setVisible(!m_person->isChecked());
}

void TFrmPtContact::showAddressType()
{
    // The most common address type is the one looked at first.
    for (auto it = m_addressTypeButtons.rbegin(); it != m_addressTypeButtons.rend(); ++it) {
        // Captions are compared without mnemonics, the form in which they are stored.
        if (withoutMnemonic((*it)->text()) == m_addressType->text()) {
            (*it)->setChecked(true);
            return;
        }
    }
    // A stored type that no button names stays as it is and no button claims it.
    for (auto *button : m_addressTypeButtons) {
        // An exclusive button cannot be unchecked directly, so exclusivity is turned off around
        // the uncheck.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

bool TFrmPtContact::isName(const QLineEdit &edit) const
{
    return &edit == m_personName || &edit == m_organizationName;
}

TFrmPtContact::Alternative TFrmPtContact::storedAlternative() const
{
    // Without a section behind the sheet there is nothing stored to choose from.
    auto *contact = dynamic_cast<TMetaSection *>(DlgObject());
    if (!contact)
        return NoAlternative;
    // The enum values double as child indices. Person-primary is tried first, so it wins when both
    // alternatives hold data.
    for (auto alternative : {PersonPrimary, OrganizationPrimary}) {
        auto *names = contact->Children.Items(alternative);
        if (names && names->FillState != fsEmpty)
            return alternative;
    }
    return NoAlternative;
}

TMetaItem *TFrmPtContact::nameItem(Alternative alternative, const QLineEdit &edit) const
{
    auto *contact = dynamic_cast<TMetaSection *>(DlgObject());
    auto *names = contact ? dynamic_cast<TMetaSection *>(contact->Children.Items(alternative)) : nullptr;
    if (!names)
        return nullptr;
    // Each alternative holds its primary name first.
    const bool primary = (&edit == m_personName) == (alternative == PersonPrimary);
    return dynamic_cast<TMetaItem *>(names->Children.Items(primary ? 0 : 1));
}

bool TFrmPtContact::isAddressField(const QWidget &control) const
{
    return std::find(m_addressFields.begin(), m_addressFields.end(), &control) != m_addressFields.end();
}

TMetaItem *TFrmPtContact::addressItem(const QWidget &control) const
{
    // Looks up the control's object name, such as EdtAddrCity, in the address the picker shows. A
    // name with no item gives null, and the field is then skipped.
    return dynamic_cast<TMetaItem *>(m_addressPicker->shownAddress().FindByName(toMetaText(control.objectName())));
}

TContactAddressDynamicSection &TFrmPtContact::addresses() const
{
    // The sheet must be editing a section; the loop takes its first child that is an address list.
    auto &contact = static_cast<TMetaSection &>(*DlgObject());
    for (const auto &child : contact.Children) {
        if (auto *list = dynamic_cast<TContactAddressDynamicSection *>(child.get()))
            return *list;
    }
    // A contact section must carry its address list, otherwise loading and saving cannot go on.
    throw std::logic_error("a contact without its address list");
}

void TFrmPtContact::beforeLoadingControls()
{
    // Runs before the controls load, so the address fields then read the address the picker shows.
    m_addressPicker->load(addresses());
}

void TFrmPtContact::afterSavingControls()
{
    // Runs after the controls are saved, so the last shown address is already written when the
    // picker stores the list.
    m_addressPicker->store(addresses());
}

void TFrmPtContact::storeShownAddress()
{
    // Goes through SaveMemo and SaveEdit, whose overrides write each field into the shown address.
    for (auto *field : m_addressFields) {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            SaveMemo(*memo);
        else if (auto *edit = qobject_cast<QLineEdit *>(field))
            SaveEdit(*edit);
    }
}

void TFrmPtContact::showAddress()
{
    // A new address starts as the sheet designed it.
    m_addressType->setText(withoutMnemonic(m_addressTypeButtons[2]->text()));
    // The other fields are cleared so a previous address's values do not linger when the new one
    // lacks them. The type edit keeps its default, which LoadEdit overwrites only with a non-empty
    // stored value.
    for (auto *field : m_addressFields) {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
            memo->clear();
            LoadMemo(*memo);
        } else if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            if (edit != m_addressType)
                edit->clear();
            LoadEdit(*edit);
        }
    }
}

void TFrmPtContact::LoadMemo(QPlainTextEdit &memo)
{
    if (!isAddressField(memo)) {
        TFrmPropertiesPages::LoadMemo(memo);
        return;
    }
    // The memo's lines are joined into one text for the editor; a missing or non-memo item leaves
    // the editor empty.
    if (auto *item = dynamic_cast<TMetaMemoItem *>(addressItem(memo)))
        memo.setPlainText(memoText(item->Lines));
}

void TFrmPtContact::SaveMemo(QPlainTextEdit &memo)
{
    if (!isAddressField(memo)) {
        TFrmPropertiesPages::SaveMemo(memo);
        return;
    }
    // Splits the editor text back into the item's lines.
    if (auto *item = dynamic_cast<TMetaMemoItem *>(addressItem(memo)))
        item->Lines = memoLines(memo.toPlainText());
}

void TFrmPtContact::LoadEdit(QLineEdit &edit)
{
    if (isAddressField(edit)) {
        // An empty value keeps the text the sheet designed, which Apply then stores.
        if (auto *item = addressItem(edit); item && !item->Value.empty())
            edit.setText(fromMetaText(item->Value));
        return;
    }
    if (!isName(edit)) {
        TFrmPropertiesPages::LoadEdit(edit);
        return;
    }
    // Only the name edits reach this point; both find the same alternative and check the same
    // radio button.
    const auto alternative = storedAlternative();
    // With nothing stored, the person default stays and the edit is left as it is.
    if (alternative == NoAlternative)
        return;
    (alternative == PersonPrimary ? m_person : m_organization)->setChecked(true);
    if (auto *item = nameItem(alternative, edit); item && !item->Value.empty())
        edit.setText(fromMetaText(item->Value));
}

void TFrmPtContact::SaveEdit(QLineEdit &edit)
{
    // Address fields write into the shown address, never through the base sheet.
    if (isAddressField(edit)) {
        if (auto *item = addressItem(edit))
            item->Value = toMetaText(edit.text());
        return;
    }
    if (!isName(edit)) {
        TFrmPropertiesPages::SaveEdit(edit);
        return;
    }
    const auto chosen = m_person->isChecked() ? PersonPrimary : OrganizationPrimary;
    const auto other = chosen == PersonPrimary ? OrganizationPrimary : PersonPrimary;
    // The matching item in the other alternative is emptied: switching to organization-primary,
    // for example, clears the names left in person-primary.
    if (auto *item = nameItem(chosen, edit))
        item->Value = toMetaText(edit.text());
    if (auto *item = nameItem(other, edit))
        item->Value.clear();
}

} // namespace tarnwick
