#include "PageMnemonics.h"

#include "InputNames.h"
#include "Mnemonic.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <map>

namespace tarnwick {

namespace {

// A caption of a page that a mnemonic can reach: its text and how to set it.
struct Caption {
    QString text;
    std::function<void(const QString &)> setText;
    bool isButton = false;
};

Caption captionOfButton(QAbstractButton &button)
{
    return {button.text(), [&button](const QString &text) { button.setText(text); }, true};
}

// A box that holds one input is its caption, whose mnemonic puts the focus
// into the box; the letter of another box is kept.
void addBoxCaption(QGroupBox &box, std::vector<Caption> &captions)
{
    if (inputsIn(box).size() == 1)
        captions.push_back({box.title(), [&box](const QString &text) { box.setTitle(text); }});
    else if (mnemonicOf(box.title()))
        captions.push_back({box.title(), {}});
}

// The captions of `scope` and the stacked widgets inside it, whose pages
// are shown one at a time and so may reuse each other's letters. The cells
// of a grid are no captions: their editors come and go.
void collectCaptions(QWidget &scope, std::vector<Caption> &captions, std::vector<QStackedWidget *> &stacks)
{
    for (auto *child : scope.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *button = qobject_cast<QAbstractButton *>(child); button && !button->text().isEmpty())
            captions.push_back(captionOfButton(*button));
        else if (auto *label = qobject_cast<QLabel *>(child); label && label->buddy())
            captions.push_back({label->text(), [label](const QString &text) { label->setText(text); }});
        else if (auto *box = qobject_cast<QGroupBox *>(child))
            addBoxCaption(*box, captions);
        if (auto *stack = qobject_cast<QStackedWidget *>(child))
            stacks.push_back(stack);
        else if (!qobject_cast<QAbstractItemView *>(child))
            collectCaptions(*child, captions, stacks);
    }
}

QString lettersOf(const std::vector<Caption> &captions)
{
    QString letters;
    for (const auto &caption : captions) {
        if (const auto letter = mnemonicOf(caption.text))
            letters.append(*letter);
    }
    return letters;
}

// The captions of a page with those of every stacked widget on it.
std::vector<Caption> allCaptionsOf(QWidget &page)
{
    std::vector<Caption> captions;
    std::vector<QStackedWidget *> stacks;
    collectCaptions(page, captions, stacks);
    // Stacks found inside a stack's pages join the walk.
    for (std::size_t s = 0; s < stacks.size(); ++s) {
        for (int j = 0; j < stacks[s]->count(); ++j)
            collectCaptions(*stacks[s]->widget(j), captions, stacks);
    }
    return captions;
}

Caption captionOfPage(QTabWidget &pages, int index)
{
    return {pages.tabText(index), [&pages, index](const QString &text) { pages.setTabText(index, text); }};
}

// One way of giving letters to the captions of a sheet, tried before it
// is applied.
class LetterPlan {
public:
    // How the captions reachable from every page choose: by the first
    // letters of their words, or by the letters the pages' captions need
    // least, when the first way leaves a caption of a page without.
    enum class Shared { Initials, LeastNeeded };

    LetterPlan(QTabWidget &pages, const std::vector<QAbstractButton *> &sheetButtons, Shared shared)
        : m_pages(pages)
        , m_sheetButtons(sheetButtons)
        , m_shared(shared)
    {
    }

    // Returns how many captions were left without a letter; only an applied
    // plan changes the captions.
    int run(bool apply);

private:
    void assignLetters(std::vector<Caption> &captions, QString &taken, bool shared);
    QChar chosenLetter(const Caption &caption, const QString &taken, bool shared) const;
    void completeScope(QWidget &scope, QString taken);
    void countNeeds();

    QTabWidget &m_pages;
    const std::vector<QAbstractButton *> &m_sheetButtons;
    Shared m_shared;
    bool m_apply = false;
    int m_left = 0;
    // How many captions of the pages could take each letter.
    std::map<QChar, int> m_needs;
};

QChar LetterPlan::chosenLetter(const Caption &caption, const QString &taken, bool shared) const
{
    const QString free = freeMnemonics(caption.text, taken);
    if (free.isEmpty() || !shared || m_shared == Shared::Initials)
        return free.isEmpty() ? QChar() : free.front();
    const auto need = [this](QChar letter) {
        const auto found = m_needs.find(letter);
        return found == m_needs.end() ? 0 : found->second;
    };
    return *std::min_element(free.begin(), free.end(), [&need](QChar a, QChar b) { return need(a) < need(b); });
}

// Gives each caption without a mnemonic a letter not yet taken, the caption
// with the fewest letters left first, so that short captions such as "OK"
// are not left without. Buttons that repeat each other's caption within
// `captions` get none: a letter could not tell them apart, and each is
// reached by Tab from the field it stands beside.
void LetterPlan::assignLetters(std::vector<Caption> &captions, QString &taken, bool shared)
{
    std::vector<Caption *> pending;
    for (auto &caption : captions) {
        const auto plain = withoutMnemonic(caption.text);
        const bool repeated = caption.isButton
            && std::count_if(captions.begin(), captions.end(), [&plain](const Caption &other) {
                   return other.isButton && withoutMnemonic(other.text) == plain;
               }) > 1;
        if (!mnemonicOf(caption.text) && caption.setText && !repeated)
            pending.push_back(&caption);
    }
    while (!pending.empty()) {
        const auto fewest = std::min_element(pending.begin(), pending.end(), [&taken](auto *a, auto *b) {
            return freeMnemonics(a->text, taken).size() < freeMnemonics(b->text, taken).size();
        });
        auto &caption = **fewest;
        pending.erase(fewest);
        const QChar letter = chosenLetter(caption, taken, shared);
        if (letter.isNull()) {
            ++m_left;
            continue;
        }
        // Every other free letter counts as taken, so that the chosen one is marked.
        QString others = freeMnemonics(caption.text, taken);
        others.remove(letter);
        caption.text = *withFreeMnemonic(caption.text, taken + others);
        if (m_apply)
            caption.setText(caption.text);
        taken.append(letter);
    }
}

void LetterPlan::completeScope(QWidget &scope, QString taken)
{
    std::vector<Caption> captions;
    std::vector<QStackedWidget *> stacks;
    collectCaptions(scope, captions, stacks);
    taken += lettersOf(captions);
    assignLetters(captions, taken, false);
    for (auto *stack : stacks) {
        for (int i = 0; i < stack->count(); ++i)
            completeScope(*stack->widget(i), taken);
    }
}

void LetterPlan::countNeeds()
{
    for (int i = 0; i < m_pages.count(); ++i) {
        for (const auto &caption : allCaptionsOf(*m_pages.widget(i))) {
            if (mnemonicOf(caption.text))
                continue;
            for (const QChar letter : freeMnemonics(caption.text, {}))
                ++m_needs[letter];
        }
    }
}

// Pages that the design hides are alternatives that the data chooses
// between: their titles may share letters with each other, never with the
// titles always shown, the sheet's buttons or what their own page holds.
int LetterPlan::run(bool apply)
{
    m_apply = apply;
    m_left = 0;
    if (m_shared == Shared::LeastNeeded && m_needs.empty())
        countNeeds();
    std::vector<int> shownPages;
    std::vector<int> alternativePages;
    for (int i = 0; i < m_pages.count(); ++i)
        (m_pages.isTabVisible(i) ? shownPages : alternativePages).push_back(i);

    // Letters that the design gave to the captions of the pages stay theirs.
    QString designedOnShownPages;
    for (const int i : shownPages)
        designedOnShownPages += lettersOf(allCaptionsOf(*m_pages.widget(i)));

    std::vector<Caption> everywhere;
    for (auto *button : m_sheetButtons)
        everywhere.push_back(captionOfButton(*button));
    for (const int i : shownPages)
        everywhere.push_back(captionOfPage(m_pages, i));
    QString taken = lettersOf(everywhere) + designedOnShownPages;
    for (const int i : alternativePages)
        taken += lettersOf(allCaptionsOf(*m_pages.widget(i)));
    assignLetters(everywhere, taken, true);
    const QString reachableEverywhere = lettersOf(everywhere);

    QString alternativeTitles;
    for (const int i : alternativePages) {
        std::vector<Caption> title{captionOfPage(m_pages, i)};
        QString takenByTitle =
            reachableEverywhere + designedOnShownPages + lettersOf(allCaptionsOf(*m_pages.widget(i)));
        assignLetters(title, takenByTitle, true);
        completeScope(*m_pages.widget(i), reachableEverywhere + lettersOf(title));
        alternativeTitles += lettersOf(title);
    }
    for (const int i : shownPages)
        completeScope(*m_pages.widget(i), reachableEverywhere + alternativeTitles);
    return m_left;
}

} // namespace

void completeMnemonics(QTabWidget &pages, const std::vector<QAbstractButton *> &sheetButtons)
{
    LetterPlan byInitials(pages, sheetButtons, LetterPlan::Shared::Initials);
    if (byInitials.run(false) == 0) {
        byInitials.run(true);
        return;
    }
    LetterPlan(pages, sheetButtons, LetterPlan::Shared::LeastNeeded).run(true);
}

} // namespace tarnwick
