/*
 * Sheet for an attribute's domain: a Domain page of radio buttons, one per kind, and one page of
 * line edits per kind, of which only the chosen kind's page is visible. Before loading, the record
 * is asked to create every kind so that each page has elements to load. After loading, the button
 * of the record's active kind is checked. After saving, the chosen kind becomes the record's
 * active kind and the edits of the other kinds' pages are cleared. kindDesigns and m_kinds follow
 * the order of DomainKind, so an index names the same kind in all three.
 */
#include "FrmAttributeDomainValues.h"

#include "sections/entity/AttributeDomain.h"
#include "sheets/FieldRows.h"
#include "sheets/Hint.h"
#include "sheets/WhenChosen.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// One line edit on a kind's page: the object name passed to designEdit and its caption, marked
// with QT_TR_NOOP and translated where it is used.
struct KindField {
    const char *editName;
    const char *caption;
};

// Everything built for one kind: its radio button, its page and the fields on that page.
struct KindDesign {
    const char *buttonName;
    const char *buttonCaption;
    const char *pageName;
    const char *pageTitle;
    std::vector<KindField> fields;
};

// In the order of DomainKind.
const std::array<KindDesign, 4> kindDesigns{{
    {"RBtnEnumerated", QT_TR_NOOP("Enumerated"), "TabEnumeratedDomain", QT_TR_NOOP("Enumerated Domain"),
     {{"EdtEnumeratedDomainValue", QT_TR_NOOP("Value")},
      {"EdtEnumeratedDomainValueDefinition", QT_TR_NOOP("Value Definition")},
      {"EdtEnumeratedDomainValueDefinitionSource", QT_TR_NOOP("Value Definition Source")}}},
    {"RBtnRange", QT_TR_NOOP("Range"), "TabRangeDomain", QT_TR_NOOP("Range Domain"),
     {{"EdtRangeDomainMinimum", QT_TR_NOOP("Minimum")}, {"EdtRangeDomainMaximum", QT_TR_NOOP("Maximum")}}},
    {"RBtnCodeset", QT_TR_NOOP("Codeset"), "TabCodesetDomain", QT_TR_NOOP("Codeset Domain"),
     {{"EdtCodesetName", QT_TR_NOOP("Name")}, {"EdtCodesetSource", QT_TR_NOOP("Source")}}},
    {"RBtnUnrepresentable", QT_TR_NOOP("Unrepresentable"), "TabUnrepresentableDomain",
     QT_TR_NOOP("Unrepresentable Domain"), {{"EdtUnrepresentableDomain", QT_TR_NOOP("Description")}}},
}};

// Returned by chosenKind when no button is checked, which is the case right after construction.
constexpr int noKind = -1;

} // namespace

TFrmAttributeDomainValues::TFrmAttributeDomainValues(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Attribute Domain Values"));
    auto *domainPage = addPage(tr("Domain"));
    // What OK does to the other kinds is told where the kind is chosen.
    const QString hint = tr("Select One Value|Select one kind of domain. OK or Apply empties the pages of the "
                            "other kinds: the record holds the chosen kind only.");
    setHint(*domainPage, hint);
    // The radio buttons share the Domain page as parent, so as auto-exclusive Qt radio buttons at
    // most one of them is checked at a time.
    auto *buttons = new QVBoxLayout(domainPage);
    for (std::size_t index = 0; index < kindDesigns.size(); ++index) {
        const auto &design = kindDesigns[index];
        auto &kind = m_kinds[index];
        kind.button = new QRadioButton(tr(design.buttonCaption));
        kind.button->setObjectName(QLatin1String(design.buttonName));
        setHint(*kind.button, hint);
        buttons->addWidget(kind.button);
        // Every button runs the same showKindPage, which reads all the buttons anew, so the lambda
        // needs no index.
        whenChosen(*kind.button, this, [this] { showKindPage(); });

        // The kind pages follow the Domain page in kind order; showKindPage finds each one by its
        // widget, not by a fixed tab position.
        kind.page = addPage(tr(design.pageTitle));
        kind.page->setObjectName(QLatin1String(design.pageName));
        auto *layout = new QVBoxLayout(kind.page);
        auto *fields = new FieldRows;
        for (const auto &field : design.fields)
            fields->addField(tr(field.caption), designEdit(QLatin1String(field.editName)), FieldRows::Mark::Shown);
        layout->addLayout(fields);
        layout->addStretch(1);
    }
    buttons->addStretch(1);
    // No button is checked yet, so this hides all four kind pages until a kind is chosen or
    // loaded.
    showKindPage();
}

// Returns the index of the first checked button, or noKind; e.g. with Codeset checked the result
// is 2.
int TFrmAttributeDomainValues::chosenKind() const
{
    for (std::size_t index = 0; index < m_kinds.size(); ++index) {
        if (m_kinds[index].button->isChecked())
            return static_cast<int>(index);
    }
    return noKind;
}

void TFrmAttributeDomainValues::showKindPage()
{
    const int chosen = chosenKind();
    // indexOf finds a tab even while it is hidden; only the tab whose index equals chosen is
    // shown, so noKind hides all four.
    for (std::size_t index = 0; index < m_kinds.size(); ++index)
        pages().setTabVisible(pages().indexOf(m_kinds[index].page), static_cast<int>(index) == chosen);
}

void TFrmAttributeDomainValues::beforeLoadingControls()
{
    // Every page edits its kind's elements, which the record creates only
    // when a kind is read or asked for.
    if (auto *record = dynamic_cast<TAttributeDomainValuesDlgSection *>(DlgObject()))
        record->createEveryKind();
}

// Checks the button whose kind element is the very object the record holds as active, comparing
// addresses. With no record, or no active kind, no button is checked.
void TFrmAttributeDomainValues::afterLoadingControls()
{
    auto *record = dynamic_cast<TAttributeDomainValuesDlgSection *>(DlgObject());
    const auto *active = record ? record->activeKind() : nullptr;
    for (std::size_t index = 0; index < m_kinds.size(); ++index) {
        // kind() must return a reference into the record for the address comparison to match.
        if (active && &record->kind(static_cast<DomainKind>(index)) == active)
            m_kinds[index].button->setChecked(true);
    }
}

void TFrmAttributeDomainValues::afterSavingControls()
{
    // Runs once the controls have been saved, so the choice of kind is applied last.
    auto *record = dynamic_cast<TAttributeDomainValuesDlgSection *>(DlgObject());
    if (!record)
        return;
    const int chosen = chosenKind();
    // With no kind chosen, the record is left without an active kind and no page is cleared.
    if (chosen == noKind) {
        record->chooseKind(nullptr);
        return;
    }
    record->chooseKind(&record->kind(static_cast<DomainKind>(chosen)));
    // The pages of the abandoned kinds show what the record now holds.
    for (std::size_t index = 0; index < m_kinds.size(); ++index) {
        // The chosen kind's page keeps what the user typed.
        if (static_cast<int>(index) == chosen)
            continue;
        for (auto *edit : m_kinds[index].page->findChildren<QLineEdit *>())
            edit->clear();
    }
}

} // namespace tarnwick
