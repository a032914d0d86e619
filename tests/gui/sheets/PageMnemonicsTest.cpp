#include "sheets/PageMnemonics.h"
#include "PagesInALine.h"
#include "sheets/Mnemonic.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace tarnwick::testing {
namespace {

// The pages with the buttons a sheet shows under them.
struct PageMnemonics : PagesInALine {
    QPushButton ok{QStringLiteral("OK")};
    QPushButton apply{QStringLiteral("&Apply")};

    void complete() { completeMnemonics(pages, {&ok, &apply}); }
};

TEST_F(PageMnemonics, EveryCaptionGetsALetterOfItsOwnAndDesignedLettersStay)
{
    auto *title = new QLineEdit;
    auto *save = new QPushButton(QStringLiteral("&Save"));
    auto &page = addPage(QStringLiteral("Title"), {captioned(QStringLiteral("Title"), title), save});
    addPage(QStringLiteral("Series"), {new QPushButton(QStringLiteral("Search"))});
    complete();

    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_EQ(apply.text(), QStringLiteral("&Apply"));
    QString letters;
    for (const auto &caption : {pages.tabText(0), pages.tabText(1), ok.text(), apply.text(), save->text(),
                                page.findChild<QLabel *>()->text()}) {
        const auto letter = mnemonicOf(caption);
        ASSERT_TRUE(letter) << caption.toStdString();
        EXPECT_FALSE(letters.contains(*letter)) << caption.toStdString();
        letters.append(*letter);
    }
    // The button of the other page may reuse a letter of this page, not a title's.
    const auto search = mnemonicOf(pages.widget(1)->findChild<QPushButton *>()->text());
    ASSERT_TRUE(search);
    EXPECT_FALSE(QString(mnemonicOf(pages.tabText(0)).value()).contains(*search));
}

// When the first letters of the titles would leave a caption of a page
// without, the titles take the letters the pages need least.
TEST_F(PageMnemonics, TitlesGiveWayToCaptionsWithFewLetters)
{
    addPage(QStringLiteral("Tu"), {captioned(QStringLiteral("T"), new QLineEdit)});
    complete();
    EXPECT_EQ(pages.tabText(0), QStringLiteral("T&u"));
    EXPECT_EQ(pages.widget(0)->findChild<QLabel *>()->text(), QStringLiteral("&T"));
}

// A letter could not tell buttons of one caption apart; each follows its
// field by Tab instead.
TEST_F(PageMnemonics, ButtonsRepeatingACaptionGetNoLetter)
{
    auto *west = new QPushButton(QStringLiteral("Clear Value"));
    auto *east = new QPushButton(QStringLiteral("Clear Value"));
    auto *other = new QPushButton(QStringLiteral("Clear All"));
    addPage(QStringLiteral("Bounds"), {west, east, other});
    complete();
    EXPECT_EQ(west->text(), QStringLiteral("Clear Value"));
    EXPECT_EQ(east->text(), QStringLiteral("Clear Value"));
    EXPECT_TRUE(mnemonicOf(other->text()));
}

// Pages of a stack and pages the design hides are shown one at a time:
// they may share letters with each other, never with what is always shown.
TEST_F(PageMnemonics, AlternativesShareLetters)
{
    auto *stack = new QStackedWidget;
    auto *first = new QPushButton(QStringLiteral("Go"));
    auto *second = new QPushButton(QStringLiteral("Go on"));
    for (auto *button : {first, second}) {
        auto *stackPage = new QWidget;
        (new QVBoxLayout(stackPage))->addWidget(button);
        stack->addWidget(stackPage);
    }
    addPage(QStringLiteral("General"), {stack});
    addHiddenPage(QStringLiteral("Mercator"), {new QLineEdit});
    addHiddenPage(QStringLiteral("Miller"), {new QLineEdit});
    complete();
    EXPECT_EQ(first->text(), QStringLiteral("&Go"));
    EXPECT_EQ(second->text(), QStringLiteral("&Go on"));
    EXPECT_EQ(pages.tabText(0), QStringLiteral("G&eneral"));
    EXPECT_EQ(pages.tabText(1), QStringLiteral("&Mercator"));
    EXPECT_EQ(pages.tabText(2), QStringLiteral("&Miller"));
}

// A box around a single field is its caption; a box of several fields is none.
TEST_F(PageMnemonics, ABoxAroundOneFieldGetsALetter)
{
    auto *single = new QGroupBox(QStringLiteral("Westernmost Longitude"));
    (new QVBoxLayout(single))->addWidget(new QLineEdit);
    auto *several = new QGroupBox(QStringLiteral("Range"));
    auto *layout = new QVBoxLayout(several);
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLineEdit);
    addPage(QStringLiteral("Bounds"), {single, several});
    complete();
    EXPECT_EQ(single->title(), QStringLiteral("&Westernmost Longitude"));
    EXPECT_EQ(several->title(), QStringLiteral("Range"));
}

} // namespace
} // namespace tarnwick::testing
