#pragma once

#include <libxml/tree.h>

namespace tarnwick {

// Brings a tree in the text form's shape (XmlTreeBuilder) into the shape of
// the XML schema of the standard's 1998 edition; see the list of
// differences beside the code.
void applySchemaShape(xmlNode *root);

} // namespace tarnwick
