/*
 * Gives screen-reader names to the inputs on a sheet's tab pages that have none. nameInputs counts
 * the visible tabs. namePageInputs then collects each page's inputs through the recursive inputsIn
 * and drops hidden ones. It tries a buddy label's caption, then the title of a group box holding
 * only that input, then the page or sheet title. All captions pass through readable, which strips
 * the mnemonic, outer blanks and one trailing colon.
 */
#include "InputNames.h"

#include "Mnemonic.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <vector>

namespace tarnwick {

namespace {

bool takesInput(const QWidget &widget)
{
    return qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QPlainTextEdit *>(&widget)
        || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget)
        || qobject_cast<const QAbstractItemView *>(&widget);
}

// Example: "&Name: " becomes "Name"; only one trailing colon is removed.
QString readable(const QString &caption)
{
    QString text = withoutMnemonic(caption).trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

QString captionOf(const QWidget &input, const QWidget &page)
{
    for (const auto *label : page.findChildren<QLabel *>()) {
        const auto *buddy = label->buddy();
        // A label whose buddy hands its focus to this input also names it.
        if (buddy && (buddy == &input || buddy->focusProxy() == &input))
            return readable(label->text());
    }
    return {};
}

// The title of the nearest box around the input that holds no other input.
QString soleBoxTitle(const QWidget &input, const QWidget &page)
{
    for (auto *parent = input.parentWidget(); parent && parent != &page; parent = parent->parentWidget()) {
        // Only the innermost group box is tried; if it holds other inputs the search stops with no
        // name rather than climbing further.
        if (auto *box = qobject_cast<QGroupBox *>(parent))
            return inputsIn(*box).size() == 1 ? readable(box->title()) : QString();
    }
    return {};
}

void namePageInputs(QWidget &page, const QString &title)
{
    auto inputs = inputsIn(page);
    // Edits that only hold a value for the controls shown in their place
    // are never seen.
    std::erase_if(inputs, [](const QWidget *input) { return input->isHidden(); });
    for (auto *input : inputs) {
        if (!input->accessibleName().isEmpty())
            continue;
        QString name = captionOf(*input, page);
        if (name.isEmpty())
            name = soleBoxTitle(*input, page);
        // The page title is used only when exactly one shown input remains.
        if (name.isEmpty() && inputs.size() == 1)
            name = readable(title);
        input->setAccessibleName(name);
    }
}

} // namespace

std::vector<QWidget *> inputsIn(QWidget &scope)
{
    std::vector<QWidget *> inputs;
    for (auto *child : scope.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (takesInput(*child)) {
            inputs.push_back(child);
            // An input's own children are not searched, so the edit inside a combo box or spin box
            // is never listed separately.
            continue;
        }
        const auto inner = inputsIn(*child);
        inputs.insert(inputs.end(), inner.begin(), inner.end());
    }
    return inputs;
}

void nameAfter(QWidget &input, const QAbstractButton &button)
{
    auto *named = input.focusProxy() ? input.focusProxy() : &input;
    named->setAccessibleName(readable(button.text()));
}

void nameInputs(QTabWidget &pages, const QString &sheetCaption)
{
    int shownPages = 0;
    for (int i = 0; i < pages.count(); ++i)
        shownPages += pages.isTabVisible(i) ? 1 : 0;
    for (int i = 0; i < pages.count(); ++i) {
        // The title of a sheet's only page says less than the sheet's own.
        const bool onlyPage = shownPages == 1 && pages.isTabVisible(i);
        namePageInputs(*pages.widget(i), onlyPage ? sheetCaption : pages.tabText(i));
    }
}

} // namespace tarnwick
