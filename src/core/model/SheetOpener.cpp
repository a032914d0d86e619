/*
 * Keeps the one installed sheet opener in a file-local pointer, null until setSheetOpener is
 * called.
 */
#include "SheetOpener.h"

namespace tarnwick {

namespace {
SheetOpener *installedOpener = nullptr;
}

void setSheetOpener(SheetOpener *opener)
{
    installedOpener = opener;
}

SheetOpener *sheetOpener()
{
    return installedOpener;
}

} // namespace tarnwick
