/*
 * Builds the common frame of a property sheet as a child window of an MDI area: a tab widget of
 * pages above OK, Cancel and Apply. It moves values between the controls a sheet designed and the
 * elements of the edited section, matched by object name. LoadControls fills the controls through
 * per-type Load steps, wrapped by virtual hooks and the controlsLoaded signal, and then records a
 * state string of the controls; isChanged compares against it. Apply runs SaveControls, takes the
 * state again and refreshes the section tree or the fill states. Closing by the close box, Esc or
 * Ctrl+F4 asks whether to keep changes unless OK or Cancel already decided, and the user's size is
 * remembered per sheet class in QSettings.
 */
#include "FrmPropertiesPages.h"

#include "GridRecords.h"
#include "Hint.h"
#include "InputNames.h"
#include "MaskedEdit.h"
#include "PageMnemonics.h"
#include "MemoText.h"
#include "SheetHost.h"
#include "SheetState.h"
#include "TreeRecords.h"
#include "common/TextConversion.h"
#include "common/UserPrompts.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"
#include "workspace/SectionNode.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace tarnwick {

namespace {

// Saving a large section may take a moment.
class BusyCursor {
public:
    // Each object pairs one override with one restore in its destructor, so the cursor comes back
    // even when Apply returns early; copying is deleted so that no second restore can happen.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

TFrmPropertiesPages::TFrmPropertiesPages(SheetHost &host)
    : m_host(host)
{
    // A close that closeEvent accepts destroys the sheet; an ignored close event keeps it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Properties..."));

    auto *client = new QWidget;
    // Small sheets keep the size of the others, so that they do not jump about.
    client->setMinimumSize(332, 355);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // A sheet narrower than its page titles scrolls them.
    m_pages->tabBar()->setUsesScrollButtons(true);
    layout->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = hintedButton(QStringLiteral("BtnOk"), tr("OK"), tr("Save Changes and Close the Form"));
    auto *cancel =
        hintedButton(QStringLiteral("BtnCancel"), tr("Cancel"), tr("Close the Form without Saving Changes"));
    auto *apply =
        hintedButton(QStringLiteral("BtnApply"), tr("&Apply"), tr("Save Changes without Closing the Form"));
    // The three buttons are kept so that LoadControls can give them mnemonics along with the
    // pages.
    for (auto *button : {ok, cancel, apply}) {
        buttons->addWidget(button);
        m_sheetButtons.push_back(button);
    }
    layout->addLayout(buttons);
    setWidget(client);

    // OK saves first and then marks the close as decided, so closeEvent does not ask about changes
    // it has just stored.
    connect(ok, &QPushButton::clicked, this, [this] {
        Apply();
        m_closeDecided = true;
        close();
    });
    // Cancel marks the close as decided before closing, so pending changes are dropped without the
    // question.
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_closeDecided = true;
        close();
    });
    connect(apply, &QPushButton::clicked, this, &TFrmPropertiesPages::Apply);
    addPageShortcuts();
}

void TFrmPropertiesPages::addPageShortcuts()
{
    // Tab moves between controls, also out of memos; Ctrl with Tab or
    // PageDown moves between pages from wherever the focus is.
    const auto turn = [this](int step) {
        // Adding count before the modulo keeps the index non-negative: with 4 pages and page 0
        // current, a step of -1 gives (0 - 1 + 4) % 4 = 3, the last page.
        const int count = m_pages->count();
        if (count > 0)
            m_pages->setCurrentIndex((m_pages->currentIndex() + step + count) % count);
    };
    // Backward Tab is bound with and without Shift, so that both ways the key can arrive turn the
    // pages back.
    const std::pair<QKeySequence, int> keys[]{{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                              {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                              {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
                                              {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto &[key, step] : keys) {
        auto *shortcut = new QShortcut(key, this);
        // The shortcuts fire only while the focus is inside this sheet, so several open sheets
        // each turn only their own pages.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [turn, step] { turn(step); });
    }
    // The child window's own Close command answers Ctrl+F4 where the
    // desktop binds it there; elsewhere the sheet adds it.
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    // A second binding of Ctrl+F4 would make the key ambiguous where the standard Close command
    // already uses it.
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(ctrlF4)) {
        auto *closeKey = new QShortcut(ctrlF4, this);
        closeKey->setContext(Qt::WidgetWithChildrenShortcut);
        connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    }
}

void TFrmPropertiesPages::showAllPageTitles()
{
    // Without scroll buttons, the tab bar's size hint has to cover every title.
    m_pages->tabBar()->setUsesScrollButtons(false);
    // The sizes the layout keeps were taken with scrolling titles.
    m_pages->updateGeometry();
}

QWidget *TFrmPropertiesPages::addPage(const QString &title)
{
    auto *page = new QWidget;
    // Only the first page gets this object name; later pages stay unnamed.
    if (m_pages->count() == 0)
        page->setObjectName(QStringLiteral("TabGeneral"));
    m_pages->addTab(page, title);
    return page;
}

QWidget *TFrmPropertiesPages::addPage(const QString &title, QWidget *content)
{
    auto *page = addPage(title);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(content);
    // A list or an edit that does not grow vertically is pushed to the top by the stretch, while a
    // memo or a grid fills the page.
    if (!(content->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag))
        layout->addStretch(1);
    return page;
}

QPlainTextEdit *TFrmPropertiesPages::designMemo(const QString &name, QWidget *parent)
{
    auto *memo = designControl<QPlainTextEdit>(name, parent);
    // A TAB in the text would be taken for indentation in the metadata file.
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHint(*memo, tr("Enter Text"));
    return memo;
}

QLineEdit *TFrmPropertiesPages::designEdit(const QString &name, const QString &hint, QWidget *parent)
{
    auto *edit = designControl<QLineEdit>(name, parent);
    setHint(*edit, hint);
    return edit;
}

void TFrmPropertiesPages::LoadControls()
{
    // The concrete sheet has built all its pages by now: what its design
    // leaves out for the keyboard and for screen readers is completed.
    if (!m_keyboardAccessCompleted) {
        completeMnemonics(*m_pages, m_sheetButtons);
        nameInputs(*m_pages, windowTitle());
        // The flag makes this run once, even if LoadControls runs again on the same sheet.
        m_keyboardAccessCompleted = true;
    }
    // The node is taken at load time; Apply later compares its data with the dialog section.
    m_sectionNode = m_host.CurrentNode();
    beforeLoadingControls();
    transferControls(Transfer::Load);
    afterLoadingControls();
    emit controlsLoaded();
    // The state is taken after the hooks, the signal and the rules it triggers, so what they put
    // in the controls does not count as a user change.
    m_appliedState = controlsState(*widget());
    noteEmptyElements();
}

void TFrmPropertiesPages::SaveControls()
{
    m_host.markFileViewStale();
    // Taken before the signal and the hooks, which may change the controls. When nothing changed,
    // the proposal controls are skipped and their elements stay empty: opening a record and
    // pressing Apply leaves a designed default unstored, while any real edit stores it too.
    const bool untouched = !isChanged();
    emit savingControls();
    beforeSavingControls();
    transferControls(Transfer::Save, untouched ? m_proposals : std::vector<QPointer<QWidget>>{});
    afterSavingControls();
}

void TFrmPropertiesPages::noteEmptyElements()
{
    m_proposals.clear();
    for (const auto &control : m_designedControls) {
        // Only line edits and combo boxes can hold proposals; memos, grids and trees never do.
        const bool oneLine = qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control);
        if (const auto *item = oneLine ? boundItem(*control) : nullptr; item && item->Value.empty())
            m_proposals.push_back(control);
    }
}

bool TFrmPropertiesPages::isChanged() const
{
    // Edits that are still open are committed first, so that text being typed counts as a change.
    commitOpenEditors(*widget());
    return controlsState(*widget()) != m_appliedState;
}

void TFrmPropertiesPages::transferControls(Transfer direction, const std::vector<QPointer<QWidget>> &kept)
{
    const bool load = direction == Transfer::Load;
    for (const auto &control : m_designedControls) {
        // Controls in kept are skipped in either direction; loading passes none.
        if (std::find(kept.begin(), kept.end(), control) != kept.end())
            continue;
        // MaskedEdit is tested before QLineEdit, so it takes its own steps even where the cast to
        // QLineEdit would also succeed. Controls of other types, and controls already deleted, for
        // which the QPointer is null, match no branch and are passed over.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            load ? LoadMemo(*memo) : SaveMemo(*memo);
        else if (auto *masked = qobject_cast<MaskedEdit *>(control))
            load ? LoadMaskEdit(*masked) : SaveMaskEdit(*masked);
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            load ? LoadEdit(*edit) : SaveEdit(*edit);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            load ? LoadComboBox(*combo) : SaveComboBox(*combo);
        else if (auto *grid = qobject_cast<QTableWidget *>(control))
            load ? LoadGrid(*grid) : SaveGrid(*grid);
        else if (auto *tree = qobject_cast<QTreeWidget *>(control))
            load ? LoadTree(*tree) : SaveTree(*tree);
    }
}

void TFrmPropertiesPages::Apply()
{
    BusyCursor busy;
    SaveControls();
    // The new state makes isChanged false right after Apply.
    m_appliedState = controlsState(*widget());
    // Elements that were saved empty count as proposals again.
    noteEmptyElements();
    // Without a section there is no tree node or fill state to refresh.
    if (!m_dlgObject)
        return;
    // The node shows the section being edited; without one only the fill states change.
    if (m_sectionNode && m_sectionNode->Data == m_dlgObject)
        m_host.sectionApplied(*m_sectionNode);
    else
        m_dlgObject->UpdateFillState();
}

bool TFrmPropertiesPages::ConfirmClose()
{
    if (!askToKeepChanges())
        return false;
    // Setting the flag before close keeps closeEvent from asking a second time.
    m_closeDecided = true;
    close();
    return true;
}

bool TFrmPropertiesPages::askToKeepChanges()
{
    const auto answer = userPrompts().question(
        this, tr("Save changes to ") + windowTitle() + tr(" section ?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Any answer other than Yes or No, such as Cancel or dismissing the box, counts as cancel, and
    // the sheet stays open.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return false;
    if (answer == QMessageBox::Yes)
        Apply();
    return true;
}

void TFrmPropertiesPages::closeEvent(QCloseEvent *event)
{
    // The checks short-circuit: the state is compared only when the close is undecided, and the
    // question is asked only when something changed.
    if (!m_closeDecided && isChanged() && !askToKeepChanges()) {
        event->ignore();
        return;
    }
    // Setting the flag here keeps a repeated close event from asking again.
    m_closeDecided = true;
    // The size is stored only inside an MDI area, when the sheet is not maximized, and only when
    // it differs from the size the sheet opened with, so a sheet that was not resized leaves the
    // stored size alone.
    if (mdiArea() && !isMaximized() && size() != m_openedSize)
        QSettings().setValue(sizeKey(), size());
    QMdiSubWindow::closeEvent(event);
}

void TFrmPropertiesPages::keyPressEvent(QKeyEvent *event)
{
    // Esc reaches the sheet only when no list, cell or dialog of it took it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // close goes through closeEvent, so Esc asks about changes just as the close box does.
        close();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}

TMetaDObject *TFrmPropertiesPages::boundElement(const QWidget &control) const
{
    // The control name is converted with toMetaText before the lookup; without a dialog section
    // nothing is bound.
    return m_dlgObject ? m_dlgObject->FindByName(toMetaText(control.objectName())) : nullptr;
}

TMetaItem *TFrmPropertiesPages::boundItem(const QWidget &control) const
{
    // Null when the bound element is not a TMetaItem, as with sections and memo items.
    return dynamic_cast<TMetaItem *>(boundElement(control));
}

void TFrmPropertiesPages::LoadMemo(QPlainTextEdit &memo)
{
    // Elements of any other type leave the memo as designed.
    if (auto *item = dynamic_cast<TMetaMemoItem *>(boundElement(memo)))
        memo.setPlainText(memoText(item->Lines));
}

void TFrmPropertiesPages::SaveMemo(QPlainTextEdit &memo)
{
    if (auto *item = dynamic_cast<TMetaMemoItem *>(boundElement(memo)))
        item->Lines = memoLines(memo.toPlainText());
}

void TFrmPropertiesPages::LoadEdit(QLineEdit &edit)
{
    // An empty value keeps the text the sheet designed, which Apply stores
    // once the user changed something in the sheet.
    if (auto *item = boundItem(edit); item && !item->Value.empty()) {
        edit.setText(fromMetaText(item->Value));
        // A long value shows its start, not its end.
        edit.setCursorPosition(0);
    }
}

void TFrmPropertiesPages::SaveEdit(QLineEdit &edit)
{
    if (auto *item = boundItem(edit))
        item->Value = toMetaText(edit.text());
}

void TFrmPropertiesPages::LoadMaskEdit(MaskedEdit &edit)
{
    // Unlike LoadEdit, this loads an empty value as well, replacing whatever text the edit was
    // designed with.
    if (auto *item = boundItem(edit)) {
        edit.setText(fromMetaText(item->Value));
        edit.setCursorPosition(0);
    }
}

void TFrmPropertiesPages::SaveMaskEdit(MaskedEdit &edit)
{
    if (auto *item = boundItem(edit))
        item->Value = toMetaText(edit.text());
}

void TFrmPropertiesPages::LoadComboBox(QComboBox &combo)
{
    auto *item = boundItem(combo);
    if (!item || item->Value.empty())
        return;
    const auto value = fromMetaText(item->Value);
    // The match is exact and case-sensitive: a file value "yes" does not match an entry "Yes", so
    // "yes" is appended as an extra entry.
    auto index = combo.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A value from a file that the list does not offer is shown as it is and
    // kept, unless the user picks another entry.
    if (index < 0) {
        combo.addItem(value);
        index = combo.count() - 1;
    }
    combo.setCurrentIndex(index);
}

void TFrmPropertiesPages::SaveComboBox(QComboBox &combo)
{
    // currentText also stores a value that LoadComboBox appended.
    if (auto *item = boundItem(combo))
        item->Value = toMetaText(combo.currentText());
}

void TFrmPropertiesPages::bindGridColumns(const QTableWidget &grid, std::vector<int> itemOfColumn)
{
    // A new binding replaces an earlier one for the same grid.
    m_gridColumnItems[&grid] = std::move(itemOfColumn);
}

int TFrmPropertiesPages::gridColumnItem(const QTableWidget &grid, int column) const
{
    const auto found = m_gridColumnItems.find(&grid);
    // Unbound grids, and columns past the end of the list, map to themselves: with {2, 0} bound,
    // column 0 edits child 2, column 1 edits child 0 and column 2 edits child 2.
    if (found == m_gridColumnItems.end() || column >= static_cast<int>(found->second.size()))
        return column;
    return found->second[static_cast<std::size_t>(column)];
}

void TFrmPropertiesPages::LoadGrid(QTableWidget &grid)
{
    // The lambda captures the grid by reference and is used only during this call.
    if (auto *section = dynamic_cast<TMetaSection *>(boundElement(grid)))
        loadGridRecords(grid, *section, [&](int column) { return gridColumnItem(grid, column); });
}

void TFrmPropertiesPages::SaveGrid(QTableWidget &grid)
{
    if (auto *section = dynamic_cast<TMetaSection *>(boundElement(grid)))
        saveGridRecords(grid, *section, [&](int column) { return gridColumnItem(grid, column); });
}

void TFrmPropertiesPages::LoadTree(QTreeWidget &tree)
{
    if (auto *section = dynamic_cast<TMetaSection *>(boundElement(tree)))
        loadTreeNodes(tree, *section);
}

void TFrmPropertiesPages::SaveTree(QTreeWidget &tree)
{
    if (auto *section = dynamic_cast<TMetaSection *>(boundElement(tree)))
        saveTreeNodes(tree, *section, [this](QTreeWidgetItem &node) { return NodeRecordClass(node); });
}

TMetaClass TFrmPropertiesPages::NodeRecordClass(QTreeWidgetItem &)
{
    // A null class stands for the section's own record class for every node.
    return nullptr;
}

void TFrmPropertiesPages::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    // m_openedSize is invalid until fitIntoArea first runs, so fitting happens only on the first
    // show; the move happens on every show.
    if (mdiArea() && !m_openedSize.isValid())
        fitIntoArea();
    // A sheet opens in the top left corner of the child-window area.
    if (!isMaximized())
        move(0, 0);
    if (m_initialFocus)
        m_initialFocus->setFocus();
}

QString TFrmPropertiesPages::sizeKey() const
{
    // The key is built from the concrete class name in the meta-object, so all sheets of one class
    // share one stored size.
    return QStringLiteral("Sheets/%1/size").arg(QLatin1String(metaObject()->className()));
}

void TFrmPropertiesPages::fitIntoArea()
{
    const QSize room = mdiArea()->viewport()->size();
    const QSize given = QSettings().value(sizeKey()).toSize();
    if (given.isValid()) {
        // A stored size is shrunk to the area's viewport, for example after the main window got
        // smaller.
        resize(given.boundedTo(room));
    } else {
        // Wide enough for every page title where the area has the room.
        QSize wanted = sizeHint();
        // With a sheet hint of width 400 and a tab widget hint of 380, besideTitles is 20; a tab
        // bar of 500 with an overlap of 2 gives titlesEnd 504, so the width becomes max(400, 524)
        // = 524 before it is bounded by the room and raised to the minimum.
        const int besideTitles = wanted.width() - m_pages->sizeHint().width();
        const int titlesEnd =
            m_pages->tabBar()->sizeHint().width() + 2 * m_pages->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap);
        wanted.setWidth(qMax(wanted.width(), besideTitles + titlesEnd));
        resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
    }
    // Recorded so that closeEvent stores only a size the user changed, and so that showEvent fits
    // only once.
    m_openedSize = size();
}

} // namespace tarnwick
