/*
 * Builds the citation sheet's pages: originators, publication date, title, representation form,
 * series, links with additional information, and publication place with publisher. The originator
 * grid is loaded and saved here rather than by the base class. Each originator item's value holds
 * the name with its role appended as a suffix: LoadGrid splits it into the two columns and
 * SaveGrid joins them again. Every other grid falls back to the base class. TFrmIDCitation adds a
 * last page whose button opens a dialog on the citation's larger work.
 */
#include "FrmCitation.h"

#include "LargerWorkDialog.h"
#include "PublicationDate.h"
#include "common/TextConversion.h"
#include "common/UserPrompts.h"
#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "sheets/DropDownList.h"
#include "sheets/FieldRows.h"
#include "sheets/GridEditor.h"
#include "sheets/OptionalMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace tarnwick {

namespace {

// The object name by which originatorsOf recognises the originator grid; the constructor passes
// the same constant to designGrid.
const QString originatorGrid = QStringLiteral("CtrlGridOriginator");
// Column positions follow the order of the column designs given to designGrid in the constructor.
constexpr int nameColumn = 0;
constexpr int roleColumn = 1;

// The roles of an originator, as the grid names them and as the standard
// appends them to the name.
struct OriginatorRole {
    QString type;
    std::string_view suffix;
};
// Order matters: LoadGrid stops at the first suffix it finds, so a name holding both suffixes is
// read as Editor.
const std::array<OriginatorRole, 2> roles{{{QStringLiteral("Editor"), "(ed.)"},
                                           {QStringLiteral("Compiler"), "(comp.)"}}};
// The third pick-list choice; a row with it gets no suffix on saving and is what LoadGrid shows
// for a name with no suffix.
const QString noRole = QStringLiteral("None");

// Lays out captioned fields in rows and pushes them to the top with a stretch; the page has no
// parent until addTab takes it.
QWidget *fieldsPage(std::initializer_list<std::pair<QString, QWidget *>> fields)
{
    auto *page = new QWidget;
    auto *rows = new FieldRows;
    for (const auto &[label, field] : fields)
        rows->addField(label, field);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(rows);
    layout->addStretch(1);
    return page;
}

} // namespace

TFrmCitation::TFrmCitation(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Citation"));

    auto *originators = designGrid(*this, originatorGrid,
                                   {{.Title = tr("Originator"), .Width = 175},
                                    {.Title = tr("Type"),
                                     .Width = 100,
                                     .colType = ctEnum,
                                     .PickList = {roles[0].type, roles[1].type, noRole}}},
                                   tr("Enter Text for Originator, Pick from the List for Type"));
    // Button names, captions with mnemonics and hints are all given here in full.
    addPage(tr("Originator(s)"),
            new GridEditor(*originators,
                           {.newRow = {QStringLiteral("BtnNewOriginator"), tr("&New"), tr("To Add One More Item")},
                            .removeRow = {QStringLiteral("BtnRemoveOriginator"), tr("&Remove"), tr("To Delete An Item")},
                            .clearRows = {QStringLiteral("BtnClearOriginators"), tr("&Clear All"),
                                          tr("To Delete All Items")}}));
    addPage(tr("Publication Date"), new PublicationDate(*this));
    // These pages go straight to pages().addTab, because fieldsPage has already built each whole
    // page.
    pages().addTab(fieldsPage({{tr("Title"), designEdit(QStringLiteral("EdtTitle"))},
                               {tr("Edition"), designEdit(QStringLiteral("EdtEdition"))}}),
                   tr("Title"));
    pages().addTab(fieldsPage({{tr("Representation Form"),
                                designDropDownList(*this, QStringLiteral("CmbRepForm"),
                                                   {tr("atlas"), tr("diagram"), tr("globe"), tr("map"), tr("model"),
                                                    tr("profile"), tr("remote-sensing image"), tr("section"),
                                                    tr("view")},
                                                   tr("Pick a Value from the List"))}}),
                   tr("Geo Data"));
    pages().addTab(fieldsPage({{tr("Series Name"), designEdit(QStringLiteral("EdtSeriesName"))},
                               {tr("Issue"), designEdit(QStringLiteral("EdtIssueName"))}}),
                   tr("Series"));

    auto *otherInfo = new QWidget;
    auto *links = new QGroupBox(tr("Online Links"));
    auto *linksLayout = new QVBoxLayout(links);
    auto *linkGrid = designGrid(*this, QStringLiteral("CtrlGridOnlineLink"), {{.Title = tr("URL"), .Width = 243}},
                                tr("Enter Internet Addresses (WWW, FTP...)"));
    linksLayout->addWidget(new GridEditor(
        *linkGrid, {.newRow = {QStringLiteral("BtnNewOnlineLink"), tr("&New"), tr("Add New URL Value")},
                    .removeRow = {QStringLiteral("BtnRemoveOnlineLink"), tr("&Remove"), tr("Delete URL Value")},
                    .clearRows = {QStringLiteral("BtnClearLinks"), tr("&Clear All"), tr("Delete All URL Values")}}));
    // The memo's "none" check box gets the object name ChkOtherInf.
    auto *details = new OptionalMemo(*this, QStringLiteral("MemAddtlInfo"), MemoFocus::TakeWhenEnabled);
    details->noneBox().setObjectName(QStringLiteral("ChkOtherInf"));
    auto *otherLayout = new QVBoxLayout(otherInfo);
    otherLayout->addWidget(links, 1);
    // The caption sits between the links and the memo and is tied to details->memo().
    otherLayout->addWidget(fieldCaption(tr("Additional Information"), details->memo()));
    otherLayout->addWidget(details, 1);
    pages().addTab(otherInfo, tr("Other Info"));

    pages().addTab(fieldsPage({{tr("Publication Place"), designEdit(QStringLiteral("EdtPubLocal"))},
                               {tr("Publisher"), designEdit(QStringLiteral("EdtPublisher"))}}),
                   tr("Publication Info"));
    // The sheet opens on the last page added so far, Publication Info.
    pages().setCurrentIndex(pages().count() - 1);
}

TMetaSection *TFrmCitation::originatorsOf(const QTableWidget &grid) const
{
    // Null for any other grid, and also when the bound element is not a TMetaSection; callers then
    // use the base class's handling.
    return grid.objectName() == originatorGrid ? dynamic_cast<TMetaSection *>(boundElement(grid)) : nullptr;
}

void TFrmCitation::LoadGrid(QTableWidget &grid)
{
    auto *originators = originatorsOf(grid);
    if (!originators) {
        TFrmPropertiesPages::LoadGrid(grid);
        return;
    }
    auto *rows = static_cast<TControlGrid *>(&grid);
    // The last row is filled and then a new one appended for each originator, so rows follow the
    // items in order and an empty row stays at the end.
    rows->ClearRows();
    for (const auto &element : originators->Children) {
        auto *originator = dynamic_cast<TMetaItem *>(element.get());
        // Children that are not items have no originator text and are skipped.
        if (!originator)
            continue;
        // Value holds the metadata text; fromMetaText converts the name for the grid once the
        // suffix is gone.
        std::string name = originator->Value;
        QString type = noRole;
        // Only the first suffix found is the role; "(ed.)" is looked for first.
        for (const auto &role : roles) {
            // The suffix is removed wherever it occurs in the name, not only at its end; e.g.
            // "Agency(comp.)" loads as name "Agency" with type Compiler.
            if (const auto at = name.find(role.suffix); at != std::string::npos) {
                name.erase(at, role.suffix.size());
                type = role.type;
                break;
            }
        }
        const int row = rows->rowCount() - 1;
        rows->setCellText(row, nameColumn, fromMetaText(name));
        rows->setCellText(row, roleColumn, type);
        rows->AppendRow();
    }
}

// Rebuilds the originator list from scratch: each row with a name or a type becomes one item, in
// row order.
void TFrmCitation::SaveGrid(QTableWidget &grid)
{
    auto *originators = originatorsOf(grid);
    if (!originators) {
        TFrmPropertiesPages::SaveGrid(grid);
        return;
    }
    auto *rows = static_cast<TControlGrid *>(&grid);
    originators->Children.Clear();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString name = rows->cellText(row, nameColumn);
        const QString type = rows->cellText(row, roleColumn);
        // Rows blank in both columns, such as the empty last row, are dropped; a row with a type
        // but no name still saves an item holding only the suffix.
        if (name.trimmed().isEmpty() && type.trimmed().isEmpty())
            continue;
        // The suffix is appended without a space; e.g. "Agency" with Compiler saves
        // "Agency(comp.)", and None adds nothing.
        std::string value = toMetaText(name);
        for (const auto &role : roles) {
            if (type == role.type)
                value += role.suffix;
        }
        // The value is written only when the new record is a TMetaItem.
        if (auto *originator = dynamic_cast<TMetaItem *>(originators->AddRecord()))
            originator->Value = std::move(value);
    }
}

TFrmIDCitation::TFrmIDCitation(SheetHost &host)
    : TFrmCitation(host)
{
    setWindowTitle(tr("Citation Information"));
    auto *largerWork = new QPushButton(tr("Larger Work Citation ..."));
    largerWork->setObjectName(QStringLiteral("BitBtn1"));
    largerWork->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The larger work page comes after all the pages of the base citation.
    addPage(tr("Larger Work Citation"), largerWork);
    connect(largerWork, &QPushButton::clicked, this, &TFrmIDCitation::editLargerWork);
}

void TFrmIDCitation::editLargerWork()
{
    // The larger work of the citation this sheet edits, whatever node the
    // user pressed since: it is the last child of the citation.
    auto *citation = dynamic_cast<TMetaSection *>(DlgObject());
    // The citation's last child is taken as the larger work section and that section's last child
    // as the element to edit; if a link is missing or is not a section, nothing opens.
    auto *largerWorks = citation ? dynamic_cast<TMetaSection *>(citation->Children.Last()) : nullptr;
    auto *largerWork = largerWorks ? largerWorks->Children.Last() : nullptr;
    if (!largerWork)
        return;
    // The dialog receives the host and the larger work element, and is run through
    // userPrompts().execDialog rather than on its own.
    LargerWorkDialog dialog(host(), *largerWork, this);
    userPrompts().execDialog(dialog);
}

} // namespace tarnwick
