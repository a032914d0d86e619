#pragma once

#include "DataSetDescription.h"
#include "workspace/SectionTreeBuilder.h"

#include <set>

namespace tarnwick {

class Project;

// Whether the part's place in the project already holds something the
// user entered or read, which filling it would replace.
bool partHoldsValues(Project &project, DescribedPart part);

inline const std::set<DescribedPart> everyDescribedPart{DescribedPart::SpatialDomain, DescribedPart::SpatialReference,
                                                        DescribedPart::SpatialDataOrganization,
                                                        DescribedPart::EntityAndAttribute};

// Replaces the chosen parts of the project by what the data set states;
// everything else keeps its values. The project's element tree is read
// afresh, as opening a file does.
void fillFromDescription(Project &project, const DataSetDescription &description,
                         const std::set<DescribedPart> &chosen, TreeTexts texts = TreeTexts::Designed);

} // namespace tarnwick
