#pragma once

#include "sheets/SheetTestSupport.h"

#include "model/MetaTextWriter.h"

#include <QLineEdit>
#include <QTableWidget>

namespace tarnwick::testing {

// Opens a sheet of type Sheet on a section as the main window does: loaded
// first, then shown as a child window.
template <class Sheet>
Sheet &openSheet(TestSheetHost &host, TMetaDObject &section)
{
    auto *sheet = new Sheet(host);
    host.area.addSubWindow(sheet);
    sheet->setDlgObject(&section);
    sheet->LoadControls();
    sheet->show();
    return *sheet;
}

// The project-file text of a section, as saving the project writes it.
inline std::string projectText(TMetaDObject &section)
{
    StringTextWriter file;
    section.UpdateFillState();
    section.WriteProject(file, 0);
    return file.text();
}

// Types into a cell's editor as a user would and leaves it with Return.
inline void typeIntoCell(QTableWidget &grid, int row, int column, const QString &text)
{
    grid.setCurrentCell(row, column);
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit *editor = nullptr;
    // Editors of cells edited before wait, hidden, for their deletion.
    for (auto *candidate : grid.viewport()->findChildren<QLineEdit *>()) {
        if (candidate->isVisible())
            editor = candidate;
    }
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

inline void typeInto(QWidget &sheet, const char *editName, const QString &text)
{
    auto &edit = control<QLineEdit>(sheet, editName);
    edit.clear();
    QTest::keyClicks(&edit, text);
}

} // namespace tarnwick::testing
