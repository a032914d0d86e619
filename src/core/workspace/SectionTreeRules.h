#pragma once

#include <string>

namespace tarnwick {

class TMetaDGroup;
class TMetaDObject;
class SectionNode;
class SectionTree;

// The popup menus the section tree offers, by the node they open on.
enum class NodePopup {
    None,       // no element, or an alternative that is not chosen
    Dialog,     // Properties...
    Section,    // Expand
    TopSection, // Build, Expand
    Add,        // Expand, Add
    Remove,     // Expand, Remove
    Organization, // Build, Properties...
    Distribution, // Build, Expand, Add
};

NodePopup popupFor(const SectionNode &node);

// Properties is offered on nodes without sub-nodes.
bool propertiesEnabled(const SectionNode &node);
// A top-level node whose section is complete can be built on its own.
bool buildSectionEnabled(const SectionNode &node);
// An alternative that is not chosen cannot be expanded.
bool canExpand(const SectionNode &node);
// The status line's "Current Section -> " text.
std::string currentSectionText(SectionNode &node);

int overlayForFillState(int fillState);
int greyImage(int image);
int normalImage(int image);

// Makes the node the chosen alternative of its group when it is not yet:
// the previously chosen sibling is deactivated, greyed and collapsed, and
// the overlays are refreshed back to the first node. Returns whether
// anything changed.
bool chooseAlternative(SectionNode &node);

// After a project was read: the first alternative of each group that holds
// data becomes the chosen one, then every overlay follows its element.
void restoreAlternatives(SectionTree &tree);
void updateOverlays(SectionTree &tree);

// After a sheet stored its section: the section's node, then every node of
// an active element from its parent back in display order to the first
// top-level node met, take their recomputed fill states as overlays.
void refreshAfterEdit(SectionNode &node);
// Build metadata file is offered once every mandatory top-level section is complete.
bool buildMetadataEnabled(const TMetaDGroup &sections);

// Add and Remove of the tree's popups. Neither recomputes fill states.
void addRecord(SectionNode &node);
void removeRecord(SectionNode &node);

} // namespace tarnwick
