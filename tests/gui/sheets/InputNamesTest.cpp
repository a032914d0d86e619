/*
 * Checks that nameInputs gives each input in a tab widget an accessible name from what surrounds
 * it. The name comes from the caption row above the input, a group box around it, a radio button
 * paired with it by nameAfter, or its page title. A name set beforehand stays as it is. The
 * fixture builds the pages in a line and passes the sheet title "Description", which the sole
 * input of a sole page takes. Hidden pages are named like shown ones.
 */
#include "sheets/InputNames.h"
#include "PagesInALine.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace tarnwick::testing {
namespace {

struct InputNames : PagesInALine {
    // The sheet title passed here is what the second test expects for the sole input of a sole
    // page.
    void complete() { nameInputs(pages, QStringLiteral("Description")); }
};

TEST_F(InputNames, InputsAreNamedByTheirCaptionBoxPageOrButton)
{
    auto *captionedEdit = new QLineEdit;
    auto *boxed = new QLineEdit;
    auto *box = new QGroupBox(QStringLiteral("Time"));
    (new QVBoxLayout(box))->addWidget(boxed);
    auto *chosen = new QRadioButton(QStringLiteral("Version Number"));
    auto *chosenEdit = new QLineEdit;
    // nameAfter ties the edit to the radio button before naming runs, so the edit takes the
    // button's caption.
    nameAfter(*chosenEdit, *chosen);
    auto *ownName = new QLineEdit;
    ownName->setAccessibleName(QStringLiteral("Addresses"));
    addPage(QStringLiteral("Fields"),
            {captioned(QStringLiteral("&Publication Place:"), captionedEdit), box, chosen, chosenEdit, ownName});
    auto *memo = new QPlainTextEdit;
    addPage(QStringLiteral("Abstract"), {memo});
    auto *hiddenMemo = new QPlainTextEdit;
    addHiddenPage(QStringLiteral("Other Definition"), {hiddenMemo});
    complete();

    // The ampersand and the trailing colon are both dropped from the caption: "&Publication
    // Place:" gives "Publication Place".
    EXPECT_EQ(captionedEdit->accessibleName(), QStringLiteral("Publication Place"));
    EXPECT_EQ(boxed->accessibleName(), QStringLiteral("Time"));
    EXPECT_EQ(chosenEdit->accessibleName(), QStringLiteral("Version Number"));
    EXPECT_EQ(ownName->accessibleName(), QStringLiteral("Addresses"));
    // The memo has no caption, box or button, so its page title names it.
    EXPECT_EQ(memo->accessibleName(), QStringLiteral("Abstract"));
    // A hidden page still names its input after its own title.
    EXPECT_EQ(hiddenMemo->accessibleName(), QStringLiteral("Other Definition"));
}

// The only page of a sheet is often just "General": its sole input is
// named after the sheet.
TEST_F(InputNames, TheSoleInputOfTheOnlyPageIsNamedAfterTheSheet)
{
    auto *memo = new QPlainTextEdit;
    addPage(QStringLiteral("General"), {memo});
    auto *alternative = new QPlainTextEdit;
    addHiddenPage(QStringLiteral("Mercator"), {alternative});
    complete();
    // The hidden page does not stop "General" from counting as the only page, so the memo takes
    // the sheet title while the hidden page's input keeps its page title.
    EXPECT_EQ(memo->accessibleName(), QStringLiteral("Description"));
    EXPECT_EQ(alternative->accessibleName(), QStringLiteral("Mercator"));
}

} // namespace
} // namespace tarnwick::testing
