// Every sheet can be filled in with the keyboard alone and read out by a
// screen reader: the Tab key follows the layout of each page, every input
// is named and reached by its caption's mnemonic, every page title and
// button carries a mnemonic, and no two mnemonics of a page clash.

#include "controls/GuiTestSupport.h"
#include "sections/SectionSheetFixture.h"
#include "sheets/MandatoryMark.h"
#include "sheets/Mnemonic.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace tarnwick::testing {
namespace {

bool takesInput(const QWidget &widget)
{
    return qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QPlainTextEdit *>(&widget)
        || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget)
        || qobject_cast<const QAbstractItemView *>(&widget);
}

// The inputs a user fills on the page; the edit inside a combo box or a
// spin box and the headers of a grid belong to it.
void appendInputs(const QWidget &scope, const QWidget &page, std::vector<QWidget *> &inputs)
{
    for (auto *child : scope.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&page))
            continue;
        if (takesInput(*child))
            inputs.push_back(child);
        else
            appendInputs(*child, page, inputs);
    }
}

std::vector<QWidget *> inputsOf(const QWidget &page)
{
    std::vector<QWidget *> inputs;
    appendInputs(page, page, inputs);
    return inputs;
}

// The label whose mnemonic reaches the input, if any.
const QLabel *captionOf(const QWidget &input, const QWidget &page)
{
    for (const auto *label : page.findChildren<QLabel *>()) {
        if (label->buddy() == &input)
            return label;
    }
    return nullptr;
}

// The name that a screen reader announces: the input's own, or its
// caption's text, which the toolkit lends to the input.
QString accessibleNameOf(const QWidget &input, const QWidget &page)
{
    if (!input.accessibleName().isEmpty())
        return input.accessibleName();
    const auto *caption = captionOf(input, page);
    return caption ? withoutMnemonic(caption->text()) : QString();
}

// Widgets that the Tab key reaches on the page, whatever the data enables.
bool tabStop(const QWidget &widget, const QWidget &page)
{
    return widget.focusPolicy() & Qt::TabFocus && !widget.focusProxy() && widget.isVisibleTo(&page)
        && !qobject_cast<const QTabBar *>(&widget);
}

// The items of a layout in the order a reader takes them: rows from top
// to bottom, each from left to right.
std::vector<QLayoutItem *> itemsInReadingOrder(QLayout &layout)
{
    std::vector<std::pair<std::pair<int, int>, QLayoutItem *>> items;
    auto *grid = qobject_cast<QGridLayout *>(&layout);
    for (int i = 0; i < layout.count(); ++i) {
        int row = i;
        int column = 0;
        if (grid) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        }
        items.push_back({{row, column}, layout.itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<QLayoutItem *> ordered;
    for (const auto &[position, item] : items)
        ordered.push_back(item);
    return ordered;
}

// The tab stops of a layout in reading order; a box or a widget with a
// layout of its own is read whole where it stands.
void appendInLayoutOrder(QLayout &layout, const QWidget &page, std::vector<QWidget *> &order);

void appendWidget(QWidget &widget, const QWidget &page, std::vector<QWidget *> &order)
{
    if (tabStop(widget, page))
        order.push_back(&widget);
    if (widget.layout() && !takesInput(widget))
        appendInLayoutOrder(*widget.layout(), page, order);
}

void appendInLayoutOrder(QLayout &layout, const QWidget &page, std::vector<QWidget *> &order)
{
    for (auto *item : itemsInReadingOrder(layout)) {
        if (auto *widget = item->widget())
            appendWidget(*widget, page, order);
        else if (auto *inner = item->layout())
            appendInLayoutOrder(*inner, page, order);
    }
}

// The page's tab stops in the order the Tab key visits them.
std::vector<QWidget *> tabOrder(const std::vector<QWidget *> &stops)
{
    std::vector<QWidget *> order;
    if (stops.empty())
        return order;
    QWidget *widget = stops.front();
    do {
        if (std::find(stops.begin(), stops.end(), widget) != stops.end())
            order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != stops.front() && order.size() <= stops.size());
    return order;
}

// The widgets of the page in reading order, as the user sees them: inputs,
// buttons and labels; boxes and editors of several widgets read whole.
void appendLeavesInLayoutOrder(QLayout &layout, const QWidget &page, std::vector<QWidget *> &order)
{
    for (auto *item : itemsInReadingOrder(layout)) {
        auto *widget = item->widget();
        if (widget && !widget->isVisibleTo(&page))
            continue;
        if (widget && widget->layout() && !takesInput(*widget))
            appendLeavesInLayoutOrder(*widget->layout(), page, order);
        else if (widget)
            order.push_back(widget);
        else if (auto *inner = item->layout())
            appendLeavesInLayoutOrder(*inner, page, order);
    }
}

QStringList described(const std::vector<QWidget *> &widgets)
{
    QStringList names;
    for (const auto *widget : widgets)
        names << describedWidget(*widget);
    return names;
}

using SheetKeyboard = SectionSheetFixture;

// Runs `check` on every page of every sheet, named for the failure messages.
template <class Check>
void forEveryPage(SheetKeyboard &fixture, Check check)
{
    for (const auto &path : everySheetNode) {
        auto &sheet = fixture.open(path);
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        for (int i = 0; i < pages.count(); ++i)
            check(sheet, pages, *pages.widget(i), sheet.windowTitle().toStdString() + ", page " + pages.tabText(i).toStdString());
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

TEST_F(SheetKeyboard, TabFollowsTheLayoutOnEveryPage)
{
    forEveryPage(*this, [](TFrmPropertiesPages &, QTabWidget &, QWidget &page, const std::string &where) {
        std::vector<QWidget *> stops;
        appendInLayoutOrder(*page.layout(), page, stops);
        EXPECT_FALSE(stops.empty()) << where << ": nothing takes the focus";
        EXPECT_EQ(described(tabOrder(stops)), described(stops)) << where;
    });
}

// A caption that Alt with a letter may reach while a page is shown.
struct Reachable {
    QString what;
    QString caption;
    // A box that captions no single input may go without; so may buttons
    // that repeat each other's caption on the page, which a letter could
    // not tell apart.
    bool needsMnemonic = true;
};

// The titles of the pages shown with the page, the sheet's buttons, and
// the page's buttons, boxes and labels of fields.
std::vector<Reachable> reachableFrom(TFrmPropertiesPages &sheet, QTabWidget &pages, QWidget &page)
{
    std::vector<Reachable> reachable;
    for (int i = 0; i < pages.count(); ++i) {
        if (pages.isTabVisible(i) || pages.widget(i) == &page)
            reachable.push_back({QStringLiteral("page"), pages.tabText(i)});
    }
    for (auto *button : {"BtnOk", "BtnCancel", "BtnApply"})
        reachable.push_back({QStringLiteral("button"), control<QPushButton>(sheet, button).text()});
    QStringList buttonCaptions;
    for (const auto *button : page.findChildren<QAbstractButton *>())
        buttonCaptions << withoutMnemonic(button->text());
    for (const auto *button : page.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&page) && !button->text().isEmpty())
            reachable.push_back({describedWidget(*button), button->text(),
                                 buttonCaptions.count(withoutMnemonic(button->text())) == 1});
    }
    for (const auto *label : page.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&page) && label->buddy())
            reachable.push_back({QStringLiteral("label"), label->text()});
    }
    for (const auto *group : page.findChildren<QGroupBox *>()) {
        if (group->isVisibleTo(&page))
            reachable.push_back({QStringLiteral("box"), group->title(), inputsOf(*group).size() == 1});
    }
    return reachable;
}

// Alt with a letter must reach one control of the page.
TEST_F(SheetKeyboard, NoTwoMnemonicsOfAPageClash)
{
    forEveryPage(*this, [](TFrmPropertiesPages &sheet, QTabWidget &pages, QWidget &page, const std::string &where) {
        std::map<QChar, QString> taken;
        for (const auto &[what, caption, needed] : reachableFrom(sheet, pages, page)) {
            const auto letter = mnemonicOf(caption);
            if (!letter)
                continue;
            const auto [at, added] = taken.emplace(*letter, what + u' ' + caption);
            EXPECT_TRUE(added) << where << ": " << (what + u' ' + caption).toStdString() << " and "
                               << at->second.toStdString() << " share Alt+" << QString(*letter).toStdString();
        }
    });
}

// Alt with a letter reaches every page, every button and every input that
// has a caption.
TEST_F(SheetKeyboard, EveryPageButtonAndCaptionHasAMnemonic)
{
    forEveryPage(*this, [](TFrmPropertiesPages &sheet, QTabWidget &pages, QWidget &page, const std::string &where) {
        QStringList without;
        for (const auto &[what, caption, needed] : reachableFrom(sheet, pages, page)) {
            if (needed && !mnemonicOf(caption))
                without << what + QStringLiteral(" \"") + caption + u'"';
        }
        EXPECT_TRUE(without.isEmpty()) << where << ": without a mnemonic: " << without.join(", ").toStdString();
    });
}

// A screen reader announces every input by a name of its own: its
// caption's words, without the mnemonic's '&' or a closing colon.
TEST_F(SheetKeyboard, EveryInputIsNamed)
{
    forEveryPage(*this, [](TFrmPropertiesPages &, QTabWidget &, QWidget &page, const std::string &where) {
        QStringList unnamed;
        QStringList misnamed;
        std::map<QString, QString> named;
        for (const auto *input : inputsOf(page)) {
            const auto name = accessibleNameOf(*input, page);
            if (name.isEmpty())
                unnamed << describedWidget(*input);
            else if (name.contains(u'&') || name.endsWith(u':') || name != name.trimmed())
                misnamed << describedWidget(*input) + QStringLiteral(" \"") + name + u'"';
            else if (const auto [at, added] = named.emplace(name, describedWidget(*input)); !added)
                misnamed << describedWidget(*input) + QStringLiteral(" and ") + at->second + QStringLiteral(" \"") + name
                        + u'"';
        }
        EXPECT_TRUE(unnamed.isEmpty()) << where << ": inputs without a name: " << unnamed.join(", ").toStdString();
        EXPECT_TRUE(misnamed.isEmpty()) << where << ": names with marks, or shared: "
                                        << misnamed.join(", ").toStdString();
    });
}

// The label standing before an input names it, and its mnemonic takes the
// focus there.
TEST_F(SheetKeyboard, TheCaptionBeforeAnInputIsItsBuddy)
{
    forEveryPage(*this, [](TFrmPropertiesPages &, QTabWidget &, QWidget &page, const std::string &where) {
        std::vector<QWidget *> leaves;
        appendLeavesInLayoutOrder(*page.layout(), page, leaves);
        std::erase_if(leaves, [](const QWidget *leaf) { return qobject_cast<const MandatoryMark *>(leaf); });
        QStringList strays;
        for (std::size_t i = 1; i < leaves.size(); ++i) {
            const auto *caption = qobject_cast<const QLabel *>(leaves[i - 1]);
            if (!caption || caption->text().isEmpty() || !takesInput(*leaves[i]))
                continue;
            const auto *buddy = caption->buddy();
            if (!buddy || (buddy != leaves[i] && buddy->focusProxy() != leaves[i]))
                strays << QStringLiteral("label \"%1\" before %2").arg(caption->text(), describedWidget(*leaves[i]));
        }
        EXPECT_TRUE(strays.isEmpty()) << where << ": captions that do not lead to their input: "
                                      << strays.join(", ").toStdString();
    });
}

// Alt with the letter of a page's title shows the page, and Alt with the
// letter of a field's caption puts the focus into the field.
TEST_F(SheetKeyboard, AltWithACaptionsLetterReachesItsPageOrField)
{
    const auto press = [](QWidget &target, const QString &caption) {
        if (const auto letter = mnemonicOf(caption))
            QTest::keyClick(&target, letter->toLatin1(), Qt::AltModifier);
    };
    for (const auto &path : everySheetNode) {
        auto &sheet = open(path);
        host.area.setActiveSubWindow(&sheet);
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        const auto where = sheet.windowTitle().toStdString();
        for (int i = 0; i < pages.count(); ++i) {
            if (!pages.isTabVisible(i))
                continue;
            press(*pages.currentWidget(), pages.tabText(i));
            ASSERT_EQ(pages.currentIndex(), i) << where << ": " << pages.tabText(i).toStdString();
            for (const auto *label : pages.currentWidget()->findChildren<QLabel *>()) {
                auto *field = label->buddy();
                if (!field || !label->isVisible() || !field->isEnabled())
                    continue;
                press(*pages.currentWidget(), label->text());
                EXPECT_EQ(QApplication::focusWidget(), field->focusProxy() ? field->focusProxy() : field)
                    << where << ": " << label->text().toStdString();
            }
            // A box around a single field takes the focus into the field.
            for (const auto *box : pages.currentWidget()->findChildren<QGroupBox *>()) {
                const auto fields = inputsOf(*box);
                if (!box->isVisible() || fields.size() != 1 || !fields.front()->isEnabled())
                    continue;
                press(*pages.currentWidget(), box->title());
                EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget())) << where << ": " << box->title().toStdString();
            }
        }
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

// A field that is a grid with buttons under it is reached by its label.
TEST_F(SheetKeyboard, TheMnemonicOfAListsLabelReachesItsGrid)
{
    auto &sheet = open({"Identification", "Point of Contact"});
    host.area.setActiveSubWindow(&sheet);
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    for (int i = 0; i < pages.count(); ++i) {
        if (withoutMnemonic(pages.tabText(i)) == QStringLiteral("Phone"))
            pages.setCurrentIndex(i);
    }
    for (const auto &[key, grid] : {std::pair{Qt::Key_V, "CtrlGridPhVoice"}, std::pair{Qt::Key_F, "CtrlGridPhFax"},
                                    std::pair{Qt::Key_E, "CtrlGridPhEMail"}}) {
        QTest::keyClick(pages.currentWidget(), key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &control<QWidget>(sheet, grid)) << grid;
    }
}

} // namespace
} // namespace tarnwick::testing
