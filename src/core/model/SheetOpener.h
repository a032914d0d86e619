#pragma once

namespace tarnwick {

class TMetaDlgSection;

// The element model names property sheets only by their form-class name;
// the user interface installs the opener that turns a name into a sheet.
class SheetOpener {
public:
    virtual ~SheetOpener() = default;
    virtual void openSheet(TMetaDlgSection &section) = 0;
};

// The opener that Edit() of dialog sections uses; none by default (headless).
void setSheetOpener(SheetOpener *opener);
SheetOpener *sheetOpener();

} // namespace tarnwick
