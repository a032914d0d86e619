#pragma once

#include "SectionTreeRow.h"

namespace tarnwick {

class SectionTree;
class TMetaDGroup;
class TMetaSection;

// Which texts the nodes get: as designed (program start) or those of the
// untouched copy from which New refills the tree.
enum class TreeTexts { Designed, Copy };

// The designed rows of all seven top-level sections, in display order.
const SectionTreeRows &sectionTreeRows();

// Creates the top-level sections in `sections` with the elements the rows
// name, and the bound nodes in `tree`.
void BuildSectionTree(SectionTree &tree, TMetaDGroup &sections, TreeTexts texts = TreeTexts::Designed);
void BuildSectionTree(SectionTree &tree, TMetaDGroup &sections, const SectionTreeRows &rows,
                      TreeTexts texts = TreeTexts::Designed);

} // namespace tarnwick
