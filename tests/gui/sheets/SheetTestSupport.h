#pragma once

#include "model/MetaSection.h"
#include "model/SheetOpener.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/PropertySheetOpener.h"
#include "sheets/SheetHost.h"
#include "support/ScriptedPrompts.h"
#include "workspace/SectionTreeRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>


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

} // namespace tarnwick::testing
