#include "TreeRecords.h"

#include "GridRecords.h"
#include "common/TextConversion.h"
#include "model/MetaItem.h"
#include "model/MetaSection.h"

#include <QTreeWidget>

#include <vector>

namespace tarnwick {

namespace {

// A node of an item without a value shows the item's tag; the tag is no
// value, so the node remembers it to save an empty value instead.
constexpr int placeholderRole = Qt::UserRole + 1;

QTreeWidgetItem *addNode(QTreeWidget &tree, QTreeWidgetItem *parent, std::string_view text)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    node->setText(0, fromMetaText(text));
    return node;
}

QTreeWidgetItem *addItemNode(QTreeWidget &tree, QTreeWidgetItem *parent, const TMetaItem &item)
{
    if (!item.Value.empty())
        return addNode(tree, parent, item.Value);
    auto *node = addNode(tree, parent, item.TagName);
    node->setData(0, placeholderRole, node->text(0));
    return node;
}

QString nodeValue(const QTreeWidgetItem &node)
{
    const QString text = node.text(0);
    return text == node.data(0, placeholderRole).toString() ? QString() : text;
}

bool isItem(const TMetaDObject *element)
{
    return dynamic_cast<const TMetaItem *>(element) != nullptr;
}

void addNodes(QTreeWidget &tree, TMetaSection &section, QTreeWidgetItem *parent, int depth, int levels)
{
    const int count = section.Children.Count();
    for (int i = 0; i < count; ++i) {
        auto *child = section.Children.Items(i);
        if (auto *item = dynamic_cast<TMetaItem *>(child)) {
            auto *node = addItemNode(tree, parent, *item);
            auto *subRecords = dynamic_cast<TMetaSection *>(section.Children.Items(i + 1));
            if (depth < levels - 1 && subRecords) {
                addNodes(tree, *subRecords, node, depth + 1, levels);
                ++i;
            }
            continue;
        }
        auto *record = dynamic_cast<TMetaSection *>(child);
        if (!record)
            continue;
        const bool namedRecord = isItem(record->Children.Items(0))
            && dynamic_cast<TMetaSection *>(record->Children.Items(1));
        if (namedRecord)
            addNodes(tree, *record, parent, depth, levels);
        else
            addNodes(tree, *record, addNode(tree, parent, record->TagName), depth + 1, levels);
    }
}

int depthOf(const QTreeWidgetItem &node)
{
    int depth = 0;
    for (auto *parent = node.parent(); parent; parent = parent->parent())
        ++depth;
    return depth;
}

std::vector<QTreeWidgetItem *> nodesInOrder(QTreeWidget &tree)
{
    std::vector<QTreeWidgetItem *> nodes;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

// A branch that ends above the last level holds no record: a thesaurus
// without keywords is left out of the record, though the user keeps seeing it.
bool reachesLastLevel(const QTreeWidgetItem &node, int depth, int levels)
{
    if (depth >= levels - 1)
        return true;
    for (int i = 0; i < node.childCount(); ++i) {
        if (reachesLastLevel(*node.child(i), depth + 1, levels))
            return true;
    }
    return false;
}

// A record named by its node: a single item takes the node text; a record
// of a name item and a section of sub-records takes it in the item and
// opens the section for the nodes below.
TMetaDObject *nameRecord(TMetaDObject &record, const QString &text)
{
    if (auto *item = dynamic_cast<TMetaItem *>(&record)) {
        item->Value = toMetaText(text);
        return item;
    }
    auto *section = dynamic_cast<TMetaSection *>(&record);
    if (section && section->Children.Count() == 2) {
        if (auto *name = dynamic_cast<TMetaItem *>(section->Children.Items(0)))
            name->Value = toMetaText(text);
        return section->Children.Items(1);
    }
    return &record;
}

TMetaSection *nearestOpenSection(const std::vector<TMetaDObject *> &open, int depth)
{
    for (int level = depth - 1; level >= 0; --level) {
        if (auto *section = dynamic_cast<TMetaSection *>(open[static_cast<std::size_t>(level)]))
            return section;
    }
    return nullptr;
}

} // namespace

void loadTreeNodes(QTreeWidget &tree, TMetaSection &section)
{
    addNodes(tree, section, nullptr, 0, section.TreeLevels);
}

void saveTreeNodes(QTreeWidget &tree, TMetaSection &section, const NodeRecordClassOf &recordClassOf)
{
    const int levels = section.TreeLevels;
    removeAllRecords(section);

    std::vector<TMetaDObject *> open(static_cast<std::size_t>(std::max(levels, 0)), nullptr);
    for (auto *node : nodesInOrder(tree)) {
        const int depth = depthOf(*node);
        if (depth >= levels || !reachesLastLevel(*node, depth, levels))
            continue;
        auto *owner = depth == 0 ? &section : nearestOpenSection(open, depth);
        auto *record = owner ? owner->AddRecord(recordClassOf(*node)) : nullptr;
        open[static_cast<std::size_t>(depth)] = record ? nameRecord(*record, nodeValue(*node)) : nullptr;
    }
}

} // namespace tarnwick
