#pragma once

#include "model/MetaSection.h"
#include "model/SheetOpener.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/Mnemonic.h"
#include "sheets/PropertySheetOpener.h"
#include "sheets/SheetHost.h"
#include "support/ScriptedPrompts.h"
#include "workspace/SectionTreeRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>


namespace tarnwick::testing {

// The main window as the sheets see it: a child-window area, the top-level
// sections, and what it does when a sheet opens and applies.
class TestSheetHost : public SheetHost {
public:
    explicit TestSheetHost(const TMetaDGroup &sections)
        : m_sections(sections)
    {
        area.resize(900, 700);
        area.show();
        // Focus moves as for a user only in the active window.
        area.activateWindow();
        if (!QTest::qWaitForWindowActive(&area))
            ADD_FAILURE() << "the main window did not become active";
    }

    QMdiArea area;
    SectionNode *current = nullptr;
    int fileViewStaleMarks = 0;
    bool buildMetadataEnabled = false;

    bool sheetOpen() const { return !m_sheet.isNull(); }

    QMdiArea &sheetArea() override { return area; }
    SectionNode *CurrentNode() const override { return current; }
    void sheetOpened(QMdiSubWindow &sheet) override { m_sheet = &sheet; }
    void markFileViewStale() override { ++fileViewStaleMarks; }
    // As the main window does it.
    void sectionApplied(SectionNode &node) override
    {
        refreshAfterEdit(node);
        markFileViewStale();
        buildMetadataEnabled = tarnwick::buildMetadataEnabled(m_sections);
    }

private:
    const TMetaDGroup &m_sections;
    QPointer<QMdiSubWindow> m_sheet;
};

// Installs an opener of sheets for the element model while it lives.
class InstalledOpener {
public:
    explicit InstalledOpener(SheetHost &host, PropertySheetOpener::Catalog catalog = &sheetFactory)
        : opener(host, catalog)
    {
        setSheetOpener(&opener);
    }
    ~InstalledOpener() { setSheetOpener(nullptr); }

    PropertySheetOpener opener;
};

// Closed sheets are deleted once the event loop gets to them.
inline void deleteClosedSheets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Widget>
Widget &control(QWidget &sheet, const char *name)
{
    auto *found = sheet.findChild<Widget *>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// Clicks a button near its left end, where check marks and radio marks sit.
inline void click(QWidget &sheet, const char *buttonName)
{
    auto &button = control<QAbstractButton>(sheet, buttonName);
    const QPoint nearLeftEnd(std::min(8, button.width() / 2), button.height() / 2);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, nearLeftEnd);
}

// Picks an entry of a drop-down list with the arrow keys, as a user would.
inline void chooseEntry(QComboBox &list, const QString &entry)
{
    QTest::keyClick(&list, Qt::Key_Home);
    for (int step = 0; step <= list.count() && list.currentText() != entry; ++step)
        QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.currentText(), entry);
}

// Empties the edit of that name and types into it.
inline void typeInto(QWidget &window, const char *editName, const QString &text)
{
    auto &edit = control<QLineEdit>(window, editName);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

// Presses Apply by its shortcut Alt+A from wherever the focus is, an open
// cell editor included, and waits for the button's click.
inline void applyByShortcut(QWidget &sheet)
{
    QSignalSpy clicked(&control<QAbstractButton>(sheet, "BtnApply"), &QAbstractButton::clicked);
    auto *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, 'a', Qt::AltModifier);
    EXPECT_TRUE(clicked.count() > 0 || clicked.wait(1000)) << "Alt+A did not press Apply";
}

// Opens a cell's editor as F2 does.
inline QLineEdit &openCell(QTableWidget &grid, int row, int column)
{
    grid.setFocus();
    grid.setCurrentCell(row, column);
    QTest::keyClick(&grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()));
    if (!editor)
        throw std::runtime_error("no editor in row " + std::to_string(row) + " column " + std::to_string(column));
    return *editor;
}

// Enter hands the text to the grid on the next turn of the event loop.
inline void enterCell(QLineEdit &editor)
{
    QTest::keyClick(&editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Types into a cell's editor as a user would and leaves it with Return.
inline void typeIntoCell(QTableWidget &grid, int row, int column, const QString &text)
{
    auto &editor = openCell(grid, row, column);
    QTest::keyClicks(&editor, text);
    enterCell(editor);
}

// Picks an entry of a cell's drop-down list with the arrow keys.
inline void pickInCell(QTableWidget &grid, int row, int column, const QString &entry)
{
    auto &editor = openCell(grid, row, column);
    QTest::keyClick(&editor, Qt::Key_Down, Qt::AltModifier);
    auto *list = editor.findChild<QListWidget *>(QStringLiteral("PopupList"));
    ASSERT_TRUE(list && list->isVisible());
    // From the first entry down; the keys must choose an entry, so that the
    // list does not stay on one it only points at.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < list->count() && (!list->currentItem() || list->currentItem()->text() != entry); ++step)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    enterCell(editor);
}

// Presses the button of a cell's editor, which opens the column's dialog;
// the scripted prompts answer it.
inline void pressCellButton(QTableWidget &grid, int row, int column)
{
    auto *button = openCell(grid, row, column).findChild<QToolButton *>(QStringLiteral("EditButton"));
    ASSERT_NE(button, nullptr) << "no button in row " << row << " column " << column;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The answer of a user who fills in a modal dialog and presses its OK.
inline std::function<int(QDialog &)> okAfter(std::function<void(QDialog &)> fillIn)
{
    return [fillIn = std::move(fillIn)](QDialog &dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << dialog.windowTitle().toStdString();
        fillIn(dialog);
        click(dialog, "BtnOk");
        return dialog.result();
    };
}

} // namespace tarnwick::testing
