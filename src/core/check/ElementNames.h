#pragma once

#include <string>

namespace tarnwick {

class TMetaDObject;

// The element's name as the reference writes it ("Publication Date"); an
// element the reference does not know is named by its tag with blanks.
std::string elementName(const TMetaDObject &element);
// The element's number in the standard, from the reference or from the
// section's own number; empty when it has none.
std::string elementNumber(const TMetaDObject &element);

} // namespace tarnwick
