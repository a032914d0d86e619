/*
 * Gives GUI tests a fixture that fills property sheets the way a user does, through clicks and
 * keystrokes on the main window and the section tree. A test opens a node's sheet by
 * double-clicking it, brings pages to the front by their tab titles, and types into edits, memos,
 * combo boxes and grid cells. Modal value dialogs are answered from a queue of FillIn callbacks. A
 * test queues them with expectDialogs before the click that opens them; the prompt hook takes the
 * front entry, fills the dialog and presses its OK button, and the destructor fails the test if
 * any entry is left. The fill helpers chain these steps for whole pages, and shown flattens a
 * control's visible state into one string for comparison.
 */
#pragma once

// A user at the main window of the designed section tree who fills sheets
// with clicks and keys only and answers the value dialogs they open; the
// files the program wrote and what the sheets show, to compare.

#include "MainFormFixture.h"
#include "NodePath.h"

#include "controls/ControlGrid.h"
#include "controls/GuiTestSupport.h"
#include "sheets/SheetTestSupport.h"
#include "support/FileBytes.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarnwick::testing {

using FillIn = std::function<void(QDialog &)>;

// ---- how a user answers the value dialogs

inline FillIn day(QDate date)
{
    // Only selects the date on the calendar; answer presses the dialog's OK button afterwards.
    return [date](QDialog &dialog) { control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(date); };
}

// A date of which only the year and the month are known.
inline FillIn month(int year, int monthOfYear)
{
    return [=](QDialog &dialog) {
        // The calendar always holds a full date, so day 1 of the month is selected; the ChkDay
        // click that follows is what enters the month-only choice.
        control<QCalendarWidget>(dialog, "Calendar").setSelectedDate(QDate(year, monthOfYear, 1));
        click(dialog, "ChkDay");
    };
}

// The digits go into EdtTime as keystrokes, then the button named by kind is clicked; this file
// passes RBtnLocal or RBtnUniversal. kind is captured as a pointer, so it must outlive the lambda,
// as string literals do.
inline FillIn timeOfDay(const QString &digits, const char *kind)
{
    return [=](QDialog &dialog) {
        tarnwick::typeInto(control<QLineEdit>(dialog, "EdtTime"), digits);
        click(dialog, kind);
    };
}

// For dialogs answered by a single button; fillTimePeriod uses it with RBtnPresent for the end of
// a range.
inline FillIn pressed(const char *button)
{
    return [=](QDialog &dialog) { click(dialog, button); };
}

// "New Lat./Long.": the digits of whichever coordinates it asks for; north
// and west, as the Tarn basin lies.
inline FillIn coordinates(const QString &latitude, const QString &longitude)
{
    // Each field is filled only if this dialog has it, so one helper serves dialogs asking for
    // latitude, longitude or both; whenever a longitude is asked for, its combo is set to its
    // second entry.
    return [=](QDialog &dialog) {
        if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdtLatitude")))
            tarnwick::typeInto(*field, latitude);
        if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("EdtLongitude"))) {
            tarnwick::typeInto(*field, longitude);
            control<QComboBox>(dialog, "CmbLongitude").setCurrentIndex(1);
        }
    };
}

// A thesaurus name of the user's own ("Other") or a keyword typed.
inline FillIn typedName(const QString &name)
{
    return [=](QDialog &dialog) {
        // Clicked only when present, so the same helper also works on dialogs that offer just
        // Edit1.
        if (dialog.findChild<QAbstractButton *>(QStringLiteral("RadioButton2")))
            click(dialog, "RadioButton2");
        typeInto(dialog, "Edit1", name);
    };
}

inline FillIn listedKeyword(const QString &keyword)
{
    // The exact entry is scrolled into view first, so its visual rect lies inside the viewport and
    // the click at its centre hits it. ASSERT_FALSE returns only from this lambda, so answer still
    // presses OK after a missing keyword.
    return [=](QDialog &dialog) {
        auto &list = control<QListWidget>(dialog, "LstKeys");
        const auto found = list.findItems(keyword, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        list.scrollToItem(found.first());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
    };
}

// One contact page's values. In fillContact, empty voice, tdd, fax or email values leave their
// grid untouched, while every other field is typed even when empty.
struct Contact {
    QString person, organization, position, address, city, state, zip, country;
    QString voice, tdd, fax, email, hours, instructions;
};

// ---- the user at the main window

class SheetFilling : public MainFormFixture {
protected:
    SheetFilling()
    {
        showWindow(sectionTreeRows());
        // From here on, every modal dialog the window shows is answered through answer and the
        // queue.
        prompts.dialogAnswer = [this](QDialog &dialog) { return answer(dialog); };
    }

    // Entries left over mean dialogs the test expected never opened; their count is reported.
    ~SheetFilling() override { EXPECT_TRUE(dialogFillIns.empty()) << dialogFillIns.size() << " dialogs not shown"; }
    // Entries go to the back, so dialogs must open in the order they were queued. Queue them
    // before the click, because the modal dialog is answered while that click is still running.
    void expectDialogs(std::initializer_list<FillIn> fillIns) { dialogFillIns.insert(dialogFillIns.end(), fillIns); }

    SectionNode &nodeAt(const NodePath &path)
    {
        // Throws with the last path element instead of returning null, so a misspelt path stops
        // the test at once.
        auto *found = window->project().Tree().findPath(path);
        if (!found)
            throw std::runtime_error("no node " + path.back());
        return *found;
    }

    // A double click on the node opens its sheet.
    TFrmPropertiesPages &openSheet(const NodePath &path)
    {
        doubleClick(nodeAt(path));
        // The first visible sheet in the sheet area is returned; hidden sheets are skipped, so a
        // closed sheet that has not yet been deleted is never picked.
        for (auto *child : window->childArea()->subWindowList()) {
            if (auto *sheet = qobject_cast<TFrmPropertiesPages *>(child); sheet && !sheet->isHidden())
                return *sheet;
        }
        throw std::runtime_error("no sheet opened for " + path.back());
    }

    void ok(TFrmPropertiesPages &sheet)
    {
        press(sheet, "BtnOk");
        // Removes sheets closed by OK, so that a later openSheet finds only the new sheet.
        deleteClosedSheets();
    }

    // The page of that title, brought to the front as a click on its tab does.
    static QWidget &page(QWidget &sheet, const QString &title)
    {
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        for (int index = 0; index < pages.count(); ++index) {
            // Tab texts are compared without their mnemonic, so a tab shown as "&Title" matches
            // "Title".
            if (withoutMnemonic(pages.tabText(index)) == title) {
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
        // "a\nb" becomes keyClicks "a", Return, keyClicks "b"; a trailing newline ends with a
        // Return and an empty keyClicks call.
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

    // ---- the sheets, filled as a user fills them

    void fillCitation(TFrmPropertiesPages &sheet, const QString &title)
    {
        auto &originators = control<TControlGrid>(page(sheet, "Originator(s)"), "CtrlGridOriginator");
        // Row 0 exists from the start; row 1 exists only after BtnNewOriginator, so the press must
        // come before the second row is typed.
        typeIntoCell(originators, 0, 0, QStringLiteral("U.S. Geological Survey"));
        pickInCell(originators, 0, 1, QStringLiteral("Compiler"));
        press(sheet, "BtnNewOriginator");
        typeIntoCell(originators, 1, 0, QStringLiteral("Ann Lee"));
        pickInCell(originators, 1, 1, QStringLiteral("Editor"));
        // Checks that the role picked in the newly added row actually stuck.
        EXPECT_EQ(originators.cellText(1, 1), QStringLiteral("Editor"));

        auto &published = page(sheet, "Publication Date");
        // Both dialogs are queued first: the month answers BtnNewDate and the time answers
        // BtnNewTime, in that order.
        expectDialogs({month(1997, 3), timeOfDay(QStringLiteral("12300000"), "RBtnLocal")});
        press(published, "BtnNewDate");
        press(published, "BtnNewTime");

        auto &titled = page(sheet, "Title");
        type(titled, "EdtTitle", title);
        type(titled, "EdtEdition", QStringLiteral("Second"));
        choose(page(sheet, "Geo Data"), "CmbRepForm", QStringLiteral("map"));
        auto &series = page(sheet, "Series");
        type(series, "EdtSeriesName", QStringLiteral("Open-File Report"));
        type(series, "EdtIssueName", QStringLiteral("97-112"));

        auto &other = page(sheet, "Other Info");
        typeIntoCell(control<TControlGrid>(other, "CtrlGridOnlineLink"), 0, 0, QStringLiteral("http://example.org/tarn"));
        // ChkOtherInf is pressed before the memo is typed into.
        press(other, "ChkOtherInf");
        typeMemo(other, "MemAddtlInfo", QStringLiteral("Digitized from 1:24000 sheets"));

        auto &publication = page(sheet, "Publication Info");
        type(publication, "EdtPubLocal", QStringLiteral("Reston, Virginia"));
        type(publication, "EdtPublisher", QStringLiteral("U.S. Geological Survey"));
    }

    void fillLargerWork(TFrmPropertiesPages &sheet)
    {
        expectDialogs({[](QDialog &dialog) {
            // The larger-work dialog holds a nested sheet of its own, filled with the same page
            // helpers; answer then presses the dialog's OK button.
            auto &largerWork = *dialog.findChild<TFrmPropertiesPages *>();
            typeIntoCell(control<TControlGrid>(page(largerWork, "Originator(s)"), "CtrlGridOriginator"), 0, 0,
                         QStringLiteral("Tarn Basin Commission"));
            press(page(largerWork, "Publication Date"), "RBtnDateUnk");
            type(page(largerWork, "Title"), "EdtTitle", QStringLiteral("Atlas of the Tarn Basin"));
        }});
        press(page(sheet, "Larger Work Citation"), "BitBtn1");
    }

    void fillTimePeriod(TFrmPropertiesPages &sheet)
    {
        auto &period = page(sheet, "Time Period of Information");
        // RBtnRange is chosen first, so the range grids are the ones used.
        press(period, "RBtnRange");
        // Three dialogs, in click order: the begin date from cell (0,0), the begin time from cell
        // (0,1), and the end date from the other grid, answered with RBtnPresent.
        expectDialogs({day(QDate(1995, 1, 1)), timeOfDay(QStringLiteral("08000000"), "RBtnUniversal"),
                       pressed("RBtnPresent")});
        pressCellButton(control<TControlGrid>(period, "CtrlGridRange"), 0, 0);
        pressCellButton(control<TControlGrid>(period, "CtrlGridRange"), 0, 1);
        pressCellButton(control<TControlGrid>(period, "ControlGridRangeEndDate"), 0, 0);
        press(page(sheet, "Currentness Reference"), "RadioButton2");
    }

    void fillContact(TFrmPropertiesPages &sheet, const Contact &contact)
    {
        auto &who = page(sheet, "Contact");
        type(who, "EdtPer", contact.person);
        type(who, "EdtOrg", contact.organization);
        type(who, "EdtPosition", contact.position);
        auto &where = page(sheet, "Address");
        press(where, "RadioButton1");
        typeMemo(where, "MemAddr", contact.address);
        type(where, "EdtAddrCity", contact.city);
        type(where, "EdtAddrSt", contact.state);
        type(where, "EdtZipCode", contact.zip);
        type(where, "EdtAddrCntry", contact.country);
        auto &phone = page(sheet, "Phone");
        // Pairs each phone grid's object name with its value from the contact.
        for (const auto &[grid, number] : {std::pair{"CtrlGridPhVoice", contact.voice}, {"CtrlGridPhTdd", contact.tdd},
                                           {"CtrlGridPhFax", contact.fax}, {"CtrlGridPhEMail", contact.email}}) {
            if (!number.isEmpty())
                typeIntoCell(control<TControlGrid>(phone, grid), 0, 0, number);
        }
        auto &instructions = page(sheet, "Instructions");
        type(instructions, "EdtInstHours", contact.hours);
        typeMemo(instructions, "MemInstContactInst", contact.instructions);
    }

    // Protected, so tests can inspect the pending answers directly.
    std::deque<FillIn> dialogFillIns;

private:
    int answer(QDialog &dialog)
    {
        // A dialog with no queued answer fails the test and is rejected without being touched.
        if (dialogFillIns.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        const auto fillIn = dialogFillIns.front();
        // The entry is popped before filling, so a dialog opened while this one is being filled
        // takes the next entry.
        dialogFillIns.pop_front();
        // The dialog is made active so that the clicks and keystrokes of the fill-in reach it.
        showActive(dialog);
        fillIn(dialog);
        press(dialog, "BtnOk");
        // Returns whatever result the OK press left on the dialog.
        return dialog.result();
    }
};

inline std::string fileText(const std::string &path)
{
    return fileBytes(path);
}

// What a control of a sheet shows, in one line.
inline QString shown(QWidget &sheet, const char *name)
{
    // Types are tried in order: line edit text, memo text, combo box current text, a button's
    // checked state as a word, a grid, then a tree. Any other type throws.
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
        // A 2×2 grid holding a, b, c, d reads "a|b / c|d".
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
        // Items come in pre-order; any item with a parent gets "> ", whatever its depth, so deeper
        // levels are not told apart.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            nodes << ((*it)->parent() ? QStringLiteral("> ") : QString()) + (*it)->text(0);
        return nodes.join(QStringLiteral(" / "));
    }
    throw std::runtime_error(std::string("no value shown by ") + name);
}


} // namespace tarnwick::testing
