#pragma once

// A user at the main window who fills property sheets with clicks and keys
// and answers the value dialogs they open, and what the sheets show.

#include "MainFormFixture.h"

#include "controls/ControlGrid.h"
#include "controls/GuiTestSupport.h"
#include "sheets/SheetTestSupport.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarnwick::testing {

using NodePath = std::vector<std::string>;
using FillIn = std::function<void(QDialog &)>;

inline std::string fileText(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// ---- how a user answers the value dialogs

inline FillIn day(QDate date)
{
    return [date](QDialog &dialog) { control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(date); };
}

// A date of which only the year and the month are known.
inline FillIn month(int year, int monthOfYear)
{
    return [=](QDialog &dialog) {
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(year, monthOfYear, 1));
        click(dialog, "ChkDay");
    };
}

inline FillIn timeOfDay(const QString &digits, const char *kind)
{
    return [=](QDialog &dialog) {
        tarnwick::typeInto(control<QLineEdit>(dialog, "EdtTime"), digits);
        click(dialog, kind);
    };
}

inline FillIn pressed(const char *button)
{
    return [=](QDialog &dialog) { click(dialog, button); };
}

// What the controls of the sheet opened by a node show.
struct SheetShows {
    NodePath node;
    std::vector<std::pair<const char *, QString>> controls;
};

// The main window with the program's own section tree.
class UserAtSheets : public MainFormFixture {
protected:
    UserAtSheets()
    {
        showWindow(sectionTreeRows());
        prompts.dialogAnswer = [this](QDialog &dialog) { return answer(dialog); };
    }

    ~UserAtSheets() override { EXPECT_TRUE(dialogFillIns.empty()) << dialogFillIns.size() << " dialogs not shown"; }

    // The value dialogs the next actions open, in order, each answered with OK.
    void expectDialogs(std::initializer_list<FillIn> fillIns) { dialogFillIns.insert(dialogFillIns.end(), fillIns); }

    SectionNode &nodeAt(const NodePath &path)
    {
        auto *found = window->project().Tree().findPath(path);
        if (!found)
            throw std::runtime_error("no node " + path.back());
        return *found;
    }

    // A double click on the node opens its sheet.
    TFrmPropertiesPages &openSheet(const NodePath &path)
    {
        doubleClick(nodeAt(path));
        for (auto *child : window->childArea()->subWindowList()) {
            if (auto *sheet = qobject_cast<TFrmPropertiesPages *>(child); sheet && !sheet->isHidden())
                return *sheet;
        }
        throw std::runtime_error("no sheet opened for " + path.back());
    }

    void ok(TFrmPropertiesPages &sheet)
    {
        press(sheet, "BtnOk");
        deleteClosedSheets();
    }

    // "Add" from the node's popup menu.
    void addRecord(const NodePath &list)
    {
        click(nodeAt(list), Qt::RightButton);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup) << list.back();
        // The distribution list's own popup names it without a shortcut.
        for (auto *action : popup->actions()) {
            if (action->text().remove(u'&') == QStringLiteral("Add")) {
                action->trigger();
                break;
            }
        }
        popup->close();
    }

    // The page of that title, brought to the front as a click on its tab does.
    static QWidget &page(QWidget &sheet, const QString &title)
    {
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        for (int index = 0; index < pages.count(); ++index) {
            if (pages.tabText(index) == title) {
                pages.setCurrentIndex(index);
                return *pages.widget(index);
            }
        }
        throw std::runtime_error("no page " + title.toStdString());
    }

    // Clicks the button of that name; the fixture's own click is for tree nodes.
    static void press(QWidget &window, const char *button) { testing::click(window, button); }
    static void type(QWidget &page, const char *edit, const QString &text) { typeInto(page, edit, text); }
    // Types the memo's lines, each but the last ended with Return.
    static void typeMemo(QWidget &page, const char *memo, const QString &text)
    {
        auto &field = control<QPlainTextEdit>(page, memo);
        const auto lines = text.split(u'\n');
        for (int line = 0; line < lines.size(); ++line) {
            if (line > 0)
                QTest::keyClick(&field, Qt::Key_Return);
            QTest::keyClicks(&field, lines[line]);
        }
    }
    static void choose(QWidget &page, const char *list, const QString &entry)
    {
        chooseEntry(control<QComboBox>(page, list), entry);
    }

    // "Build" from the popup menu of a top-level section's node; answers the
    // text of the section file written beside the (new) project.
    std::string buildSectionFile(const std::string &section, const std::string &extension)
    {
        click(nodeAt({section}), Qt::RightButton);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            throw std::runtime_error("no popup menu on " + section);
        trigger(popup, QStringLiteral("Build"));
        popup->close();
        return fileText(folder.path("New Project" + extension));
    }

    // Opens the section file that buildSectionFile wrote, without saving the new project.
    void openBuiltSection(const std::string &extension)
    {
        prompts.answers = {QMessageBox::No};
        prompts.fileNames = {QString::fromStdString(folder.path("New Project" + extension))};
        QTest::mouseClick(toolButton("SpBOpen"), Qt::LeftButton);
    }

    // Opens each node's sheet, compares what its controls show, and cancels.
    void expectSheetsShow(const std::vector<SheetShows> &sheets);

    std::deque<FillIn> dialogFillIns;

private:
    int answer(QDialog &dialog)
    {
        if (dialogFillIns.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        const auto fillIn = dialogFillIns.front();
        dialogFillIns.pop_front();
        showActive(dialog);
        fillIn(dialog);
        press(dialog, "BtnOk");
        return dialog.result();
    }
};

// A file of the "data" folder beside the test's source file.
inline std::string expectedFile(const char *testSource, const std::string &name)
{
    return fileText((std::filesystem::path(testSource).parent_path() / "data" / name).string());
}

// What a control of a sheet shows, in one line.
inline QString shown(QWidget &sheet, const char *name)
{
    auto &widget = control<QWidget>(sheet, name);
    if (auto *edit = qobject_cast<QLineEdit *>(&widget))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(&widget))
        return memo->toPlainText();
    if (auto *list = qobject_cast<QComboBox *>(&widget))
        return list->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto *grid = qobject_cast<TControlGrid *>(&widget)) {
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column)
                cells << grid->cellText(row, column);
            rows << cells.join(u'|');
        }
        return rows.join(QStringLiteral(" / "));
    }
    if (auto *tree = qobject_cast<QTreeWidget *>(&widget)) {
        QStringList nodes;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            nodes << ((*it)->parent() ? QStringLiteral("> ") : QString()) + (*it)->text(0);
        return nodes.join(QStringLiteral(" / "));
    }
    throw std::runtime_error(std::string("no value shown by ") + name);
}

inline void UserAtSheets::expectSheetsShow(const std::vector<SheetShows> &sheets)
{
    for (const auto &[node, controls] : sheets) {
        auto &sheet = openSheet(node);
        for (const auto &[name, text] : controls)
            EXPECT_EQ(shown(sheet, name), text) << node.back() << " " << name;
        press(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

} // namespace tarnwick::testing
