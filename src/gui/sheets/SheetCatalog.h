#pragma once

#include <string_view>

namespace tarnwick {

class SheetHost;
class TFrmPropertiesPages;

using SheetFactory = TFrmPropertiesPages *(*)(SheetHost &host);

// The sheet of a form class, as dialog sections name it; none for a form
// class without a sheet.
SheetFactory sheetFactory(std::string_view formClass);

} // namespace tarnwick
