// Every sheet can be filled in with the keyboard alone: the Tab key follows
// the layout of each page, and no two mnemonics of a page clash.

#include "sections/SectionSheetFixture.h"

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

// The letter after the single '&' of a caption, if any.
QChar mnemonicOf(const QString &caption)
{
    for (int at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&')
            return caption[at + 1].toLower();
    }
    return {};
}

bool takesInput(const QWidget &widget)
{
    return qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QPlainTextEdit *>(&widget)
        || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget)
        || qobject_cast<const QAbstractItemView *>(&widget);
}

// Widgets that the Tab key reaches on the page, whatever the data enables.
bool tabStop(const QWidget &widget, const QWidget &page)
{
    return widget.focusPolicy() & Qt::TabFocus && !widget.focusProxy() && widget.isVisibleTo(&page)
        && !qobject_cast<const QTabBar *>(&widget);
}

// The widgets of a layout in the order a reader takes them: rows from top
// to bottom, each from left to right; a box or a widget with a layout of
// its own is read whole where it stands.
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
    for (const auto &[position, item] : items) {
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

QString described(const QWidget &widget)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(widget.metaObject()->className()), widget.objectName());
}

QStringList described(const std::vector<QWidget *> &widgets)
{
    QStringList names;
    for (const auto *widget : widgets)
        names << described(*widget);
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

// Alt with a letter must reach one control of the page: the page titles,
// the sheet's buttons and the page's buttons, boxes and labels of fields
// share the letters.
TEST_F(SheetKeyboard, NoTwoMnemonicsOfAPageClash)
{
    forEveryPage(*this, [](TFrmPropertiesPages &sheet, QTabWidget &pages, QWidget &page, const std::string &where) {
        std::vector<QString> captions;
        for (int i = 0; i < pages.count(); ++i)
            captions.push_back(QStringLiteral("page ") + pages.tabText(i));
        for (auto *button : {"BtnOk", "BtnCancel", "BtnApply"})
            captions.push_back(QStringLiteral("button ") + control<QPushButton>(sheet, button).text());
        for (auto *button : page.findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(&page))
                captions.push_back(QStringLiteral("button ") + button->text());
        }
        for (auto *label : page.findChildren<QLabel *>()) {
            if (label->isVisibleTo(&page) && label->buddy())
                captions.push_back(QStringLiteral("label ") + label->text());
        }
        for (auto *group : page.findChildren<QGroupBox *>()) {
            if (group->isVisibleTo(&page))
                captions.push_back(QStringLiteral("box ") + group->title());
        }
        std::map<QChar, QString> taken;
        for (const auto &caption : captions) {
            const auto letter = mnemonicOf(caption);
            if (letter.isNull())
                continue;
            const auto [at, added] = taken.emplace(letter, caption);
            EXPECT_TRUE(added) << where << ": " << caption.toStdString() << " and " << at->second.toStdString()
                               << " share Alt+" << QString(letter).toStdString();
        }
    });
}

// A field that is a grid with buttons under it is reached by its label.
TEST_F(SheetKeyboard, TheMnemonicOfAListsLabelReachesItsGrid)
{
    auto &sheet = open({"Identification", "Point of Contact"});
    host.area.setActiveSubWindow(&sheet);
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    for (int i = 0; i < pages.count(); ++i) {
        if (pages.tabText(i) == QStringLiteral("Phone"))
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
