#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace tarnwick {

class SheetHost;
class TFrmPropertiesPages;
struct SingleControlDesign;

using SheetFactory = std::function<TFrmPropertiesPages *(SheetHost &host)>;

// A sheet that is a class of its own, by the form class that names it.
struct SheetClass {
    std::string_view formClass;
    TFrmPropertiesPages *(*create)(SheetHost &host);
};

template <class Sheet>
constexpr SheetClass sheetClass(std::string_view formClass)
{
    return {formClass, [](SheetHost &host) -> TFrmPropertiesPages * { return new Sheet(host); }};
}

// The sheets of one section of the standard: its sheet classes and the
// designs of its single-control sheets.
struct SectionSheets {
    std::span<const SheetClass> classes;
    std::span<const SingleControlDesign> singleControls;
};

// The sheet of a form class, as dialog sections name it; none for a form
// class without a sheet.
SheetFactory sheetFactory(std::string_view formClass);

} // namespace tarnwick
