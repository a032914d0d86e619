#pragma once

#include "common/UserPrompts.h"
#include "model/MetaSection.h"
#include "model/SheetOpener.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/PropertySheetOpener.h"
#include "sheets/SheetHost.h"
#include "workspace/SectionTree.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tarnwick::testing {

// The main window as the sheets see it: a child-window area, the section
// tree with its sections, and the flags and commands a sheet sets.
class TestSheetHost : public SheetHost {
public:
    TestSheetHost()
    {
        area.resize(900, 700);
        area.show();
    }

    QMdiArea area;
    SectionTree tree;
    TMetaDGroup topSections;
    SectionNode *current = nullptr;
    bool sheetOpen = false;
    int fileViewStaleMarks = 0;
    bool buildMetadataEnabled = false;

    QMdiArea &sheetArea() override { return area; }
    SectionNode *currentNode() const override { return current; }
    void setSheetOpen(bool open) override { sheetOpen = open; }
    void markFileViewStale() override { ++fileViewStaleMarks; }
    const TMetaDGroup &sections() const override { return topSections; }
    void setBuildMetadataEnabled(bool enabled) override { buildMetadataEnabled = enabled; }
};

// Answers questions and runs dialogs at once, as scripted by the test.
class ScriptedPrompts : public UserPrompts {
public:
    ScriptedPrompts() { setUserPrompts(this); }
    ~ScriptedPrompts() override { setUserPrompts(nullptr); }

    std::deque<QMessageBox::StandardButton> answers;
    QStringList questions;
    // Fills in a dialog and returns how it was closed.
    std::function<int(QDialog &)> runDialog;

    QMessageBox::StandardButton question(QWidget *, const QString &text, QMessageBox::StandardButtons) override
    {
        questions.append(text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return QMessageBox::Cancel;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int execDialog(QDialog &dialog) override
    {
        if (!runDialog) {
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return 0;
        }
        return runDialog(dialog);
    }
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

inline void click(QWidget &sheet, const char *buttonName)
{
    QTest::mouseClick(&control<QAbstractButton>(sheet, buttonName), Qt::LeftButton);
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
