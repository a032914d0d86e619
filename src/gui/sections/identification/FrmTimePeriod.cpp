/*
 * Edits a time period as one of three alternatives, each in its own TControlGrid of date and time
 * columns: a single date, a start and end range, or a list of dates. A design can also add a page
 * that picks the reference the currentness is measured against. The radio buttons call
 * showAlternative, which shows one group and empties the grids of the others. LoadGrid and
 * SaveGrid move the one row of the single and range grids to and from the first record under each
 * grid's bound section, and hand the list grid to the base class; loading also picks the
 * alternative from what is stored. The currentness edit and its three radio buttons keep each
 * other in step through currentnessChosen and currentnessTextChanged.
 */
#include "FrmTimePeriod.h"

#include "common/TextConversion.h"
#include "controls/ControlGrid.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "sheets/FieldRows.h"
#include "sheets/GridEditor.h"
#include "sheets/Hint.h"
#include "sheets/Mnemonic.h"
#include "sheets/NamedRadioButton.h"
#include "sheets/WhenChosen.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace tarnwick {

namespace {

// Two columns, Date and Time, each 100 wide and with an ellipsis button. Only the date type
// changes between grids.
T_GridColumns dateTimeColumns(T_ColumnType dateType, T_ColumnType timeType)
{
    return {{.Title = QStringLiteral("Date"), .Width = 100, .colType = dateType, .ButtonStyle = cbsEllipsis},
            {.Title = QStringLiteral("Time"), .Width = 100, .colType = timeType, .ButtonStyle = cbsEllipsis}};
}

// Makes a "Clear Cell" button with no parent; it gets one when a layout adds it. The caller gives
// the object name and the hint.
QPushButton *clearCellButton(const char *name, const QString &hint)
{
    auto *button = new QPushButton(QObject::tr("Clear Cell"));
    button->setObjectName(QLatin1String(name));
    setHint(*button, hint);
    return button;
}

// The items of the one record of a single date or of a range end, which
// the grid's one row shows column by column.
std::vector<TMetaItem *> rowItems(TMetaDObject *bound, int columns)
{
    std::vector<TMetaItem *> items;
    // A bound element that is not a section, or a section with no children, gives an empty list,
    // and LoadGrid and SaveGrid then touch no cell or item.
    auto *section = dynamic_cast<TMetaSection *>(bound);
    auto *record = section && section->Children.Count() > 0 ? dynamic_cast<TMetaSection *>(section->Children.Items(0))
                                                            : nullptr;
    // Gives at most as many items as the grid has columns and the record has children: a
    // two-column grid over a record of one child gives one item. An entry is null where the child
    // is not a TMetaItem.
    for (int column = 0; record && column < columns && column < record->Children.Count(); ++column)
        items.push_back(dynamic_cast<TMetaItem *>(record->Children.Items(column)));
    return items;
}

} // namespace

// The strings are only marked here and are translated later by tr() in the context
// tarnwick::TFrmTimePeriod. That must stay the class's own translation context, or the lookups
// find no translation.
const TimePeriodDesign timePeriodOfContent{
    .caption = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Time Period of Content"),
    .pageTitle = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Time Period of Information"),
    .currentnessPage = true,
    .startDate = ctUnknownDate,
    .endDate = ctPresentDate,
    .time = ctUnknownTime,
    .gridHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Enter Values from the Button"),
    .clearCellHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Delete the Value"),
    .newHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Add New Entry"),
    .removeHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Delete Entry"),
    .clearHint = QT_TRANSLATE_NOOP("tarnwick::TFrmTimePeriod", "Delete All Entries"),
};

TFrmTimePeriod::TFrmTimePeriod(SheetHost &host, const TimePeriodDesign &design)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr(design.caption));
    const QString dateHint = tr(design.gridHint);
    // The grids load in this order: a stored range wins over a single date,
    // and a list is shown unless a range is stored as well.
    m_multiple = designGrid(*this, QStringLiteral("CtrlGridMultiple"), dateTimeColumns(design.startDate, design.time),
                            dateHint);
    // The list grid gets New, Remove and Clear buttons built from these object names, captions and
    // hints.
    auto *multiple = new GridEditor(*m_multiple, {.newRow = {QStringLiteral("BtnNewMult"), tr("New"), tr(design.newHint)},
                                                 .removeRow = {QStringLiteral("BtnRemovemult"), tr("Remove"),
                                                               tr(design.removeHint)},
                                                 .clearRows = {QStringLiteral("BtnClearMult"), tr("Clear"),
                                                               tr(design.clearHint)}});
    m_single = designGrid(*this, QStringLiteral("CtrlGridSingle"), dateTimeColumns(design.startDate, design.time),
                          dateHint);
    // The range end uses the design's end date type, ctPresentDate for the content's time period,
    // while the other three grids use the start date type.
    m_rangeEnd = designGrid(*this, QStringLiteral("ControlGridRangeEndDate"),
                            dateTimeColumns(design.endDate, design.time), dateHint);
    m_rangeStart = designGrid(*this, QStringLiteral("CtrlGridRange"), dateTimeColumns(design.startDate, design.time),
                              dateHint);
    // One row that never scrolls: the title row and the row of the date.
    for (auto *grid : {m_single, m_rangeStart, m_rangeEnd}) {
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The height is the header, plus row 0, plus the frame on both sides. A 24-pixel header, a
        // 30-pixel row and a 1-pixel frame give 24 + 30 + 2 = 56 pixels.
        grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + grid->rowHeight(0) + 2 * grid->frameWidth());
    }
    // The range grids report their focus to eventFilter. The Range group's single Clear Cell
    // button then knows which of the two grids was used last, even after the click has put the
    // focus elsewhere.
    m_rangeStart->installEventFilter(this);
    m_rangeEnd->installEventFilter(this);

    // Built here and not in createAlternativesPage, which adds m_multipleGroup to its page. The
    // group must therefore exist before addPage below runs.
    m_multipleGroup = new QGroupBox(tr("Multiple"));
    auto *multipleLayout = new QGridLayout(m_multipleGroup);
    multipleLayout->addWidget(fieldCaption(tr("Date"), *multiple), 0, 0);
    multipleLayout->addWidget(new QLabel(tr("- (Minimum of 2.)")), 0, 1);
    multipleLayout->addWidget(multiple, 1, 0, 1, 2);

    addPage(tr(design.pageTitle), createAlternativesPage(design));
    // Without currentnessPage, m_currentness, m_otherCurrentness and m_currentnessButtons stay
    // null or empty, and the currentness slots are never connected.
    if (design.currentnessPage)
        addPage(tr("Currentness Reference"), createCurrentnessPage());
}

QWidget *TFrmTimePeriod::createAlternativesPage(const TimePeriodDesign &design)
{
    auto *options = new QGroupBox(tr("Date / Time Options"));
    setHint(*options, tr("Select A Value"));
    m_singleButton = namedRadioButton("RBtnSingle", tr("Single"));
    m_rangeButton = namedRadioButton("RBtnRange", tr("Range"));
    m_multipleButton = namedRadioButton("RBtnMult", tr("Multiple"));
    auto *optionsLayout = new QHBoxLayout(options);
    for (auto *button : {m_singleButton, m_rangeButton, m_multipleButton})
        optionsLayout->addWidget(button);

    m_singleGroup = new QGroupBox(tr("Single"));
    auto *clearSingle = clearCellButton("BtnClearSingle", tr(design.clearCellHint));
    auto *singleLayout = new QVBoxLayout(m_singleGroup);
    singleLayout->addWidget(fieldCaption(tr("Date"), *m_single));
    singleLayout->addWidget(m_single);
    singleLayout->addWidget(clearSingle, 0, Qt::AlignRight);
    singleLayout->addStretch(1);

    m_rangeGroup = new QGroupBox(tr("Range"));
    auto *clearRange = clearCellButton("BtnClearRange", tr(design.clearCellHint));
    auto *rangeLayout = new QVBoxLayout(m_rangeGroup);
    rangeLayout->addWidget(fieldCaption(tr("Start Date"), *m_rangeStart));
    rangeLayout->addWidget(m_rangeStart);
    rangeLayout->addWidget(fieldCaption(tr("End Date"), *m_rangeEnd));
    rangeLayout->addWidget(m_rangeEnd);
    rangeLayout->addWidget(clearRange, 0, Qt::AlignRight);
    rangeLayout->addStretch(1);

    auto *page = new QWidget;
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(options);
    // Each group gets stretch 1. Only one is visible at a time, so it takes the page's free
    // height.
    for (auto *group : {m_singleGroup, m_rangeGroup, m_multipleGroup})
        layout->addWidget(group, 1);

    // Single is the starting alternative. LoadGrid switches only when a list or a range start is
    // stored, so a stored single date, or no data at all, leaves Single shown.
    m_singleButton->setChecked(true);
    m_rangeGroup->hide();
    m_multipleGroup->hide();
    // Choosing another alternative empties the grids of the others; a second
    // click on the chosen one keeps what they hold.
    whenChosen(*m_singleButton, this, [this] { showAlternative(Alternative::Single); });
    whenChosen(*m_rangeButton, this, [this] { showAlternative(Alternative::Range); });
    whenChosen(*m_multipleButton, this, [this] { showAlternative(Alternative::Multiple); });
    // currentColumn() is -1 when the grid has no current cell, and then nothing is cleared.
    connect(clearSingle, &QPushButton::clicked, this, [this] {
        if (m_single->currentColumn() >= 0)
            m_single->setCellText(0, m_single->currentColumn(), QString());
    });
    connect(clearRange, &QPushButton::clicked, this, &TFrmTimePeriod::clearRangeCell);
    return page;
}

QWidget *TFrmTimePeriod::createCurrentnessPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *publication = namedRadioButton("RadioButton1", tr("Publication Date"));
    auto *ground = namedRadioButton("RadioButton2", tr("Ground Condition"));
    m_otherCurrentness = namedRadioButton("RBtnOther", tr("Other"));
    // The order matters: currentnessChosen compares the edit with the first two entries, and
    // currentnessTextChanged checks them in this order and reaches Other last.
    m_currentnessButtons = {publication, ground, m_otherCurrentness};
    m_currentness = designEdit(QStringLiteral("EdtCurrentness"));
    // The edit starts with the publication reference, matching the checked button, and stays
    // disabled until Other is chosen.
    m_currentness->setText(publication->text());
    m_currentness->setEnabled(false);
    publication->setChecked(true);
    for (auto *button : m_currentnessButtons) {
        layout->addWidget(button);
        whenChosen(*button, this, [this, button] { currentnessChosen(*button); });
    }
    layout->addWidget(m_currentness);
    layout->addStretch(1);
    // Connected after the setText above, so building the page does not run currentnessTextChanged.
    connect(m_currentness, &QLineEdit::textChanged, this, &TFrmTimePeriod::currentnessTextChanged);
    return page;
}

void TFrmTimePeriod::showAlternative(Alternative alternative)
{
    // Every radio button is set, not only the chosen one, so a call from LoadGrid also moves the
    // check mark to the alternative found in the data.
    const std::array<std::pair<Alternative, QRadioButton *>, 3> buttons{
        {{Alternative::Single, m_singleButton}, {Alternative::Range, m_rangeButton},
         {Alternative::Multiple, m_multipleButton}}};
    for (const auto &[shown, button] : buttons)
        button->setChecked(shown == alternative);
    m_singleGroup->setVisible(alternative == Alternative::Single);
    m_rangeGroup->setVisible(alternative == Alternative::Range);
    m_multipleGroup->setVisible(alternative == Alternative::Multiple);
    // The grids are emptied on every call. Switching from Range to Single and back to Range
    // therefore loses the range dates.
    if (alternative != Alternative::Single)
        m_single->ClearRows();
    if (alternative != Alternative::Range) {
        m_rangeStart->ClearRows();
        m_rangeEnd->ClearRows();
    }
    if (alternative != Alternative::Multiple)
        m_multiple->ClearRows();
}

void TFrmTimePeriod::LoadGrid(QTableWidget &grid)
{
    // A bound list with at least one child first switches to Multiple, which empties the single
    // and range grids. The base class then loads the list.
    if (&grid == m_multiple) {
        if (auto *list = dynamic_cast<TMetaSection *>(boundElement(grid)); list && list->Children.Count() > 0)
            showAlternative(Alternative::Multiple);
        TFrmPropertiesPages::LoadGrid(grid);
        return;
    }
    // In the single and range grids, column c of row 0 takes the value of child c of the first
    // record. An item that is missing or is not a TMetaItem shows as an empty cell.
    const auto items = rowItems(boundElement(grid), grid.columnCount());
    for (int column = 0; column < static_cast<int>(items.size()); ++column) {
        const auto *item = items[static_cast<std::size_t>(column)];
        const QString value = item ? fromMetaText(item->Value) : QString();
        static_cast<TControlGrid &>(grid).setCellText(0, column, value);
        // Only a non-empty range start selects Range, and only once. A stored range start shows
        // Range and empties the single and list grids; a stored end alone leaves the shown
        // alternative as it was.
        if (&grid == m_rangeStart && !value.isEmpty() && m_rangeGroup->isHidden())
            showAlternative(Alternative::Range);
    }
}

void TFrmTimePeriod::SaveGrid(QTableWidget &grid)
{
    if (&grid == m_multiple) {
        TFrmPropertiesPages::SaveGrid(grid);
        return;
    }
    // Cell text is written back only into items that already exist. Without a record, or where the
    // record has fewer children than the grid has columns, the extra cells are not saved and no
    // item is created.
    const auto items = rowItems(boundElement(grid), grid.columnCount());
    for (int column = 0; column < static_cast<int>(items.size()); ++column) {
        if (auto *item = items[static_cast<std::size_t>(column)])
            item->Value = toMetaText(static_cast<TControlGrid &>(grid).cellText(0, column));
    }
}

bool TFrmTimePeriod::eventFilter(QObject *watched, QEvent *event)
{
    // Focus on either range grid makes it the target of Clear Cell. The event is still passed on,
    // so the grids handle focus as usual.
    if (event->type() == QEvent::FocusIn && (watched == m_rangeStart || watched == m_rangeEnd))
        m_lastRangeGrid = static_cast<TControlGrid *>(watched);
    return TFrmPropertiesPages::eventFilter(watched, event);
}

void TFrmTimePeriod::clearRangeCell()
{
    // Before either range grid had the focus there is no cell to clear.
    if (m_lastRangeGrid && m_lastRangeGrid->currentColumn() >= 0)
        m_lastRangeGrid->setCellText(0, m_lastRangeGrid->currentColumn(), QString());
}

void TFrmTimePeriod::currentnessChosen(QRadioButton &button)
{
    // For Publication Date or Ground Condition, the edit shows that button's text as
    // withoutMnemonic returns it, and is locked.
    if (&button != m_otherCurrentness) {
        // setText also emits textChanged, and currentnessTextChanged then checks the same button
        // again, so the two handlers agree.
        m_currentness->setText(withoutMnemonic(button.text()));
        m_currentness->setEnabled(false);
        return;
    }
    m_currentness->setEnabled(true);
    // Text left by one of the two fixed references is cleared for typing, while a reference typed
    // under Other earlier is kept.
    if (withoutMnemonic(m_currentnessButtons.first()->text()) == m_currentness->text()
        || withoutMnemonic(m_currentnessButtons.at(1)->text()) == m_currentness->text())
        m_currentness->clear();
    // The focus moves to the edit only while it is shown.
    if (m_currentness->isVisible()) {
        m_currentness->setFocus();
        m_currentness->deselect();
    }
}

void TFrmTimePeriod::currentnessTextChanged(const QString &text)
{
    // The standard's two fixed references select their button; any other
    // text is an "Other" reference.
    for (auto *button : m_currentnessButtons) {
        // Checks the first button whose text matches, or Other when the loop reaches it. "Ground
        // Condition" checks the second button, while "Survey" matches neither and checks Other.
        if (button == m_otherCurrentness || withoutMnemonic(button->text()) == text) {
            button->setChecked(true);
            return;
        }
    }
}

} // namespace tarnwick
