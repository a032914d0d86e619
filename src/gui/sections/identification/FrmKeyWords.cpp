/*
 * Builds the keywords sheet as four tabbed pages, one per keyword kind, from a fixed table of
 * per-kind settings. Each page pairs a tree with a column of buttons. The tree's top-level nodes
 * are thesauri and their children are keywords. The buttons add a thesaurus through the kind's
 * dialog, add a keyword under the selected thesaurus, remove the selected node or clear the tree.
 * The tree's selection decides which buttons are enabled, and the add methods repeat the same
 * checks before they change the tree; loaded and added nodes are all made editable in place.
 */
#include "FrmKeyWords.h"

#include "KeywordDialogs.h"
#include "common/UserPrompts.h"
#include "sheets/Hint.h"
#include "sheets/MandatoryMark.h"
#include "sheets/RecordTree.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <array>

namespace tarnwick {

namespace {

// Compared with the selected thesaurus caption to decide whether a theme keyword comes from the
// fixed-list dialog instead of free text.
const QString triServiceThesaurus = QStringLiteral("Tri - Service Spatial Data Standard");

// A thesaurus dialog run through the user prompts; an empty name is no answer.
template <class Dialog>
QString askThesaurus(QWidget *parent)
{
    Dialog dialog(parent);
    return userPrompts().execDialog(dialog) == QDialog::Accepted ? dialog.thesaurusName() : QString();
}

} // namespace

struct TFrmKeyWords::KindPage {
    QString title;
    const char *tree;
    const char *newThesaurus;
    QString newThesaurusHint;
    const char *newKeyword;
    const char *remove;
    const char *clear;
    // An instantiation of askThesaurus for the kind's dialog; its empty result means the user gave
    // no name.
    QString (*askThesaurus)(QWidget *parent);
    // The kind whose fixed keyword list a thesaurus may offer.
    bool offersTriServiceKeywords;
};

TFrmKeyWords::TFrmKeyWords(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Keywords"));
    const QString addHint = tr("Add New Entry");
    // Static storage matters here: the button connections capture references to these entries, so
    // they must outlive every sheet. Being static, the table and its translated captions are built
    // on the first construction only.
    static const std::array<KindPage, 4> kinds{{
        {tr("Theme"), "trVTheme", "BtnNewThemeThesaurus", addHint, "BtnKeywordsTheme", "BtnRemoveTheme",
         "BtnClearThemes", &askThesaurus<TFrmNewThesaurusTheme>, true},
        {tr("Place"), "trVPlace", "Button1", addHint, "BtnKeywordsPlace", "Button3", "Button5",
         &askThesaurus<TFrmNewThesaurusPlace>, false},
        {tr("Stratum"), "trVStratum", "Button4", tr("Add Entry"), "BtnKeywordsStratum", "Button7", "Button10",
         &askThesaurus<TFrmNewThesaurusStratum>, false},
        {tr("Temporal"), "trVTemp", "Button8", addHint, "BtnKeywordsTemporal", "Button11", "Button12",
         &askThesaurus<TFrmNewThesaurusTemporal>, false},
    }};
    for (const auto &kind : kinds)
        addKindPage(kind);
    // Opens the last page added, the temporal one.
    pages().setCurrentIndex(pages().count() - 1);
}

void TFrmKeyWords::addKindPage(const KindPage &kind)
{
    auto *page = addPage(kind.title);
    auto *layout = new QGridLayout(page);
    auto *tree = designControl<RecordTree>(QLatin1String(kind.tree));
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The theme page puts its mark on row 0, so its tree spans rows 1 to 5 and its buttons take
    // rows 1 to 4; the other pages start tree and buttons at row 0.
    int row = 0;
    // The theme is the one kind the standard requires.
    if (kind.offersTriServiceKeywords)
        layout->addWidget(new MandatoryMark, row++, 0, Qt::AlignLeft);
    layout->addWidget(tree, row, 0, 5, 1);
    auto addButton = [&](const char *name, const QString &caption, const QString &hint) {
        auto *button = new QPushButton(caption);
        button->setObjectName(QLatin1String(name));
        setHint(*button, hint);
        layout->addWidget(button, row++, 1);
        return button;
    };
    auto *newThesaurus = addButton(kind.newThesaurus, tr("New &Thesaurus"), kind.newThesaurusHint);
    auto *newKeyword = addButton(kind.newKeyword, tr("New &Keyword(s)"), tr("Add New Entry"));
    auto *remove = addButton(kind.remove, tr("&Remove"), tr("Delete Entry"));
    auto *clear = addButton(kind.clear, tr("&Clear"), tr("Delete All Entries"));
    // Stretches the row after the last button so the buttons stay packed at the top.
    layout->setRowStretch(row, 1);
    // Nothing is selected yet; the selection handler below enables these.
    newKeyword->setEnabled(false);
    remove->setEnabled(false);

    connect(newThesaurus, &QPushButton::clicked, this, [this, tree, &kind] { addThesaurus(*tree, kind); });
    connect(newKeyword, &QPushButton::clicked, this, [this, tree, &kind] { addKeyword(*tree, kind); });
    // Deleting a node also deletes its child nodes, so removing a thesaurus drops its keywords
    // with it.
    connect(remove, &QPushButton::clicked, tree, [tree] { delete tree->selectedNode(); });
    connect(clear, &QPushButton::clicked, tree, &QTreeWidget::clear);
    // The buttons act on the node the user sees selected, never on one
    // that is only current.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [tree, newKeyword, remove] {
        auto *selected = tree->selectedNode();
        // Keywords go only under a thesaurus, which is a node with no parent.
        newKeyword->setEnabled(selected && !selected->parent());
        remove->setEnabled(selected != nullptr);
    });
}

void TFrmKeyWords::LoadTree(QTreeWidget &tree)
{
    TFrmPropertiesPages::LoadTree(tree);
    // Marks every loaded node editable so that a double click or the edit key renames a thesaurus
    // or keyword.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
}

void TFrmKeyWords::addThesaurus(RecordTree &tree, const KindPage &kind)
{
    const QString name = kind.askThesaurus(this);
    // An empty name, from a cancelled dialog or an empty entry, leaves the tree unchanged.
    if (name.isEmpty())
        return;
    auto *node = new QTreeWidgetItem(&tree, {name});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    tree.setCurrentItem(node);
}

void TFrmKeyWords::addKeyword(RecordTree &tree, const KindPage &kind)
{
    auto *thesaurus = tree.selectedNode();
    // Repeats the button's rule, since the button state changes only when the selection changes.
    if (!thesaurus || thesaurus->parent())
        return;
    QString keyword;
    // Only the theme kind offers the fixed list, and only under a thesaurus captioned exactly as
    // triServiceThesaurus; any other caption falls back to free text.
    if (kind.offersTriServiceKeywords && thesaurus->text(0) == triServiceThesaurus) {
        TFrmNewTriKeys dialog(this);
        if (userPrompts().execDialog(dialog) == QDialog::Accepted)
            keyword = dialog.keyword();
    } else {
        TFrmNewKeys dialog(this);
        if (userPrompts().execDialog(dialog) == QDialog::Accepted)
            keyword = dialog.EnteredText();
    }
    if (keyword.isEmpty())
        return;
    auto *node = new QTreeWidgetItem(thesaurus, {keyword});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    // Expands the thesaurus so the new keyword is visible.
    tree.expandItem(thesaurus);
}

} // namespace tarnwick
