/*
 * Exercises searching and printing in the metadata standard window. findNextOrReport reports
 * through the active UserPrompts, so a ScriptedPrompts must exist before it is called, and each
 * message lands in its shown list; findNext instead returns a FindOutcome such as Found, NotFound
 * or Wrapped without reporting. FindDialog turns what the user typed and checked into one
 * findRequested signal per Find Next click. The printing tests build a PdfPrintout on the same
 * prompts, which answers the print dialog by writing a PDF file and then reads its text back.
 */
#include "standard/FindDialog.h"
#include "standard/Printing.h"
#include "standard/StandardWindow.h"
#include "standard/TextFinder.h"
#include "support/PdfPrintout.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <QTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::ScriptedPrompts;
using testing::PdfPrintout;

QString selected(const QTextEdit &edit)
{
    // Empty when the cursor holds no selection.
    return edit.textCursor().selectedText();
}

TEST(Find, SearchesForwardFromTheSelectionWithTheDialogsOptions)
{
    ScriptedPrompts prompts;
    QTextEdit edit;
    // Case-insensitive hits for "identification" start at 0 and 30; "Identify" is no hit because
    // it is shorter than the search text.
    edit.setPlainText("Identification Information -- identification of the data set. Identify.");

    findNextOrReport(nullptr, edit, {"identification"});
    EXPECT_EQ(selected(edit), "Identification");
    // The next search starts after the current selection, so it moves from the hit at 0 to the one
    // at 30.
    findNextOrReport(nullptr, edit, {"identification"});
    EXPECT_EQ(edit.textCursor().selectionStart(), 30);
    EXPECT_TRUE(prompts.shown.isEmpty());

    // After the last hit the search goes on once from the top, and says so.
    findNextOrReport(nullptr, edit, {"identification"});
    // Nothing follows 30, so the search wraps to the hit at 0 and reports it once.
    EXPECT_EQ(prompts.shown, QStringList{"information: Search Completed."});
    EXPECT_EQ(edit.textCursor().selectionStart(), 0);

    // A text that is nowhere is reported as such, and the selection stays.
    prompts.shown.clear();
    findNextOrReport(nullptr, edit, {"elevation"});
    EXPECT_EQ(prompts.shown, QStringList{"information: \"elevation\" was not found."});
    EXPECT_EQ(edit.textCursor().selectionStart(), 0);

    // Each request lists text, match case and whole word: uppercase text with match case fails,
    // and "Identif" as a whole word fails inside "Identify".
    struct Case {
        FindRequest request;
        FindOutcome outcome;
    };
    const std::vector<Case> cases{
        {{"identif", false, false}, FindOutcome::Found},
        {{"IDENTIFICATION", true, false}, FindOutcome::NotFound},
        {{"Identify", false, true}, FindOutcome::Found},
        {{"Identif", false, true}, FindOutcome::NotFound},
    };
    for (const auto &c : cases) {
        // Starting every case at the top keeps one case's selection from hiding a hit for the
        // next.
        edit.moveCursor(QTextCursor::Start);
        EXPECT_EQ(findNext(edit, c.request), c.outcome) << c.request.text.toStdString();
    }
    // From the end, a hit before the selection is found from the top.
    edit.moveCursor(QTextCursor::End);
    // Nothing follows the end, so the search restarts at the top and returns Wrapped rather than
    // Found.
    EXPECT_EQ(findNext(edit, {"Identify", false, true}), FindOutcome::Wrapped);
    EXPECT_EQ(selected(edit), "Identify");
}

TEST(Find, DialogReportsWhatTheUserTyped)
{
    FindDialog dialog;
    std::vector<FindRequest> requests;
    QObject::connect(&dialog, &FindDialog::findRequested, [&](const FindRequest &r) { requests.push_back(r); });
    auto *text = dialog.findChild<QLineEdit *>("EdtFindText");
    auto *findNextButton = dialog.findChild<QPushButton *>("BtnFindNext");
    // Find Next stays disabled while the search text is empty.
    EXPECT_FALSE(findNextButton->isEnabled());
    QTest::keyClicks(text, "Datum");
    QTest::mouseClick(dialog.findChild<QCheckBox *>("ChkMatchCase"), Qt::LeftButton);
    QTest::mouseClick(findNextButton, Qt::LeftButton);
    // One click yields exactly one request, carrying the checked match case and the untouched
    // whole word.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "Datum");
    EXPECT_TRUE(requests[0].matchCase);
    EXPECT_FALSE(requests[0].wholeWord);
}

TEST(StandardWindow, ClosingHidesItAndTellsTheMainWindow)
{
    TFrmRichView window;
    int closings = 0;
    QObject::connect(&window, &TFrmRichView::closedByUser, [&] { ++closings; });
    window.show();
    EXPECT_EQ(window.windowTitle(), "Metadata Reference");
    // No search has been made yet, so find next is disabled.
    EXPECT_FALSE(window.findChild<QAction *>("SpBFindNext")->isEnabled());
    EXPECT_FALSE(window.standardView()->document()->isEmpty());
    // Closing hides the window without destroying it and emits closedByUser exactly once.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closings, 1);
}

TEST(Printing, MetadataTextIsPrintedLineByLine)
{
    ScriptedPrompts prompts;
    // Installs the dialog answer in prompts, so the dialog of askToPrint prints to a PDF instead
    // of waiting for a user.
    PdfPrintout printout(prompts);
    QPrinter printer;
    ASSERT_TRUE(askToPrint(nullptr, printer, false));
    // Carriage returns and tabs must not stop any line from printing; only containment is checked
    // because the PDF text comes back laid out.
    printMetadataText("Identification_Information:\r\n\tCitation:\r\n\t\tTitle: Roads\r\n", printer);
    const auto text = printout.text();
    EXPECT_TRUE(text.contains("Identification_Information:")) << text.toStdString();
    EXPECT_TRUE(text.contains("Title: Roads")) << text.toStdString();
}

TEST(Printing, TheStandardsSelectionOrNothing)
{
    QTextEdit standard;
    standard.setPlainText("First part of the standard.\nSecond part of the standard.");
    ScriptedPrompts prompts;
    {
        // Only the selection is asked for, yet the edit has none, so printStandard returns false
        // and no file is written; the block ends this printout before a second one replaces the
        // dialog answer.
        PdfPrintout printout(prompts, QPrinter::Selection);
        QPrinter printer;
        ASSERT_TRUE(askToPrint(nullptr, printer, false));
        EXPECT_FALSE(printStandard(standard, printer));
        EXPECT_FALSE(printout.printed());
    }
    PdfPrintout printout(prompts, QPrinter::Selection);
    QPrinter printer;
    findNext(standard, {"Second part"});
    // Now "Second part" is selected, and true is passed where the empty case passed false.
    ASSERT_TRUE(askToPrint(nullptr, printer, true));
    EXPECT_TRUE(printStandard(standard, printer));
    // printStandard names the print job after the standard.
    EXPECT_EQ(printer.docName(), "Content Standards for Digital Geospatial Metadata");
    const auto text = printout.text();
    EXPECT_TRUE(text.contains("Second part")) << text.toStdString();
    // Only the selected line reaches the PDF.
    EXPECT_FALSE(text.contains("First part")) << text.toStdString();
}

} // namespace
} // namespace tarnwick
